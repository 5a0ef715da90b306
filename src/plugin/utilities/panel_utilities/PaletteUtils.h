#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/panels/PaletteRef.h"
#include "plugin/utilities/panel_utilities/api/IPaletteUtils.h"

class IPanelMgr;

/// The palette services of the utilities boss, over the panel manager and the palette library; it keeps nothing.
class PaletteUtils final : public CZqUnknown<IPaletteUtils> {
public:
    /// The panel whose group resetting keeps.
    static constexpr ActionID kReferencePanelAction{56584};
    /// The actions whose names hold this go together in the testing arrangement's own palette.
    static constexpr char16_t kTestingActionMark[] = u"VIVEZ Testing";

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
    static void ArrangeForTesting(IPanelMgr& panels);
    /// Gives every panel that shares a tab group a floating palette of its own, and gathers the testing actions'
    /// panels in one; answers that one's tab group, empty when there is none.
    static PaletteRef SplitPanelsIntoOwnPalettesAndReturnTestingTabGroup(IPanelMgr& panels);
    /// Stacks the top-level palettes in one column along the right side of the palette area, opens what they hold,
    /// and puts the testing palette apart.
    static void ArrangePalettesOnRightSide(IPanelMgr& panels, const PaletteRef& testingGroup);
    /// A new floating palette, holding nothing yet.
    static PaletteRef NewFloatingTabGroupContainerPalette();
    static PaletteRef NewTabGroupPalette(const PaletteRef& container);
    static void ForcePaletteSystemToPerformLayout();
};

inline constexpr ImplementationOf<IPaletteUtils> kPaletteUtilsImpl{91325};
