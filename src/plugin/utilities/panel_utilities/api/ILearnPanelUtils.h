#pragma once

// The Learn panel, an extension panel that the application bar's Learn button opens and closes.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class ILearnPanelUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ILearnPanelUtils");

    /// Shows the Learn panel when it is not shown and hides it otherwise, logging either; nothing while its extension
    /// is not installed.
    virtual void ToggleLearnPanel() = 0;
    /// Shows or hides the application bar's Learn button.
    virtual void SetLearnVisible(bool visible) = 0;
};

/// The extension whose panel the Learn panel is.
inline constexpr char16_t kLearnPanelExtensionID[] = u"com.corvane.tovrin.OnBoardingForLearnPanel.extension";
