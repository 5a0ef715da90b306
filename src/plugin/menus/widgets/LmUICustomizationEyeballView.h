#pragma once

#include "hostlib/widgets/views/LmIconSuiteButtonView.h"

/// The eye of the interface customisation: a button showing whether an entry is shown, selected while it is.
class LmUICustomizationEyeballView final : public LmIconSuiteButtonView {
public:
    using LmIconSuiteButtonView::LmIconSuiteButtonView;
};

/// The class of its boss, and the resource of its icon.
inline constexpr auto kLmUICustomizationEyeballBoss = IdFromName<ClassID>("LmUICustomizationEyeballBoss");
inline constexpr ResourceID kEyeballIcon{91175};
