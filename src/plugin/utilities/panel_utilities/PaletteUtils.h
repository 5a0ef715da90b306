#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/panel_utilities/api/IPaletteUtils.h"

class IPanelMgr;

/// The palette services of the utilities boss, over the panel manager and the palette library; it keeps nothing.
class PaletteUtils final : public CZqUnknown<IPaletteUtils> {
public:
    /// The panel whose group resetting keeps.
    static constexpr ActionID kReferencePanelAction{56584};

    using CZqUnknown::CZqUnknown;

    void ShowHidePalettes(bool all) override;
    void InvalidateAllPalettes() override;
    void ResetPalettes(std::int32_t mode) override;
    [[nodiscard]] bool IsPanelShownByAction(const ActionID& action) override;
    void HidePanelByAction(ActionID action) override;
    void ShowPanelByAction(ActionID action, bool activate) override;

private:
    /// Hides every palette whose group is not the reference panel's.
    static void HideOutsideReferenceGroup(IPanelMgr& panels);
    /// False when the start-up workspace could not be loaded.
    static bool LoadDefaultWorkspace(IPanelMgr& panels);
};

inline constexpr ImplementationOf<IPaletteUtils> kPaletteUtilsImpl{91325};
