#pragma once

// Every palette at once, and panels by their actions, for the callers that reach them through the utilities boss.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class IPaletteUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPaletteUtils");

    /// Resetting keeps the reference panel's group and hides the others, loads the start-up workspace, or puts every
    /// panel in a floating palette of its own, in one column along the right side of the palette area, with the
    /// panels of the testing actions together in one more.
    enum ResetMode : std::int32_t { kKeepReferenceGroup = 0, kDefaultWorkspace = 1, kTestingArrangement = 2 };

    /// The user's show-or-hide command: every palette when `all`, else every one but the toolbars.
    virtual void ShowHidePalettes(bool all) = 0;
    virtual void InvalidateAllPalettes() = 0;
    virtual void ResetPalettes(std::int32_t mode) = 0;
    [[nodiscard]] virtual bool IsPanelShownByAction(const ActionID& action) = 0;
    virtual void HidePanelByAction(ActionID action) = 0;
    virtual void ShowPanelByAction(ActionID action, bool activate) = 0;
};
