#pragma once

#include "host/app/menus/MenuGroup.h"

/// The Edit and Object menu items that act on what is selected in the view in front: Step and Repeat, and the four
/// stacking moves of Object > Arrange. Each asks the selection's suite whether it can, which enables it, and has the
/// suite do it as one undoable step under its own name. With the plug-in's Cut, Copy, Paste and Clear, the same items
/// make the context menus of the layout view: "RtMouseLayout" over selected frames and "RtMouseDefault" over nothing.
/// Add Page and Add Frame have no menu item: the floating bar over the layout offers them. Nor have the single
/// stacking steps, Group, Ungroup, Lock Position and Unlock All that the touch workspace's context menu performs.
class SelectionMenus : public MenuGroup {
public:
    static constexpr ActionID kCutAction{269};
    static constexpr ActionID kCopyAction{270};
    static constexpr ActionID kPasteAction{271};
    static constexpr ActionID kClearAction{272};
    static constexpr ActionID kBringToFrontAction{30200};
    static constexpr ActionID kBringForwardAction{30201};
    static constexpr ActionID kSendBackwardAction{30202};
    static constexpr ActionID kSendToBackAction{30203};
    static constexpr ActionID kStepAndRepeatAction{30204};
    /// Relink to Asset, on the selection's context menu: the selected linked items, one after another, to assets the
    /// asset panel offers.
    static constexpr auto kRelinkToAssetAction = IdFromName<ActionID>("RelinkToAssetAction");
    /// Relinks the selected linked items to assets of the cloud through its picker, one after the other. No menu
    /// holds it yet; the Place dialog's cloud button is the way to the cloud's assets that menus offer.
    static constexpr auto kRelinkToCloudAssetAction = IdFromName<ActionID>("RelinkToCloudAssetAction");
    /// Load Place Gun: copies of the selected items, for the next click in a layout view to put down; and Unload
    /// Place Gun, which empties it again.
    static constexpr auto kLoadPlaceGunAction = IdFromName<ActionID>("LoadPlaceGunAction");
    static constexpr auto kUnloadPlaceGunAction = IdFromName<ActionID>("UnloadPlaceGunAction");

    explicit SelectionMenus(ApplicationMenus& application);
    ~SelectionMenus();

private:
    void AddArrangeItems();
    void AddStepAndRepeat();
    void AddContextMenus();
    void AddPageActions();
    void AddItemActions();
    void AddRelinkToAsset();
    void AddPlaceGun();
};
