#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/tips/ITip.h"

// The tool tip of the touch status bar's two navigation buttons: which way a press moves, and whether by page, by
// spread or by master spread, as the front layout view shows its document.

inline constexpr ImplementationOf<ITip> kTouchStatusBarNavigateButtonTipImpl{91171};
/// The class of the navigation buttons, which the status bar's view resource names.
inline constexpr auto kTouchNavigateButtonBoss = IdFromName<ClassID>("TouchNavigateButtonBoss");

class TouchStatusBarNavigateButtonTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint where) const override;
};
