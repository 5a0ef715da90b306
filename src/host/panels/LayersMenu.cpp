/*
 * Builds the Layers panel's menu and keeps the choices made in it. Install adds the actions and
 * then the items that refer to them by identifier. A toggle flips its flag in the shared options
 * and then runs the caller's callback, and Options hands the current choices to whoever builds the
 * rows. Remove takes out the same three actions and their items.
 */
#include "host/panels/LayersMenu.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

namespace LayersMenu {

namespace {

constexpr char kArea[] = "Panel Menus";

// Remove leaves this untouched, so the choices are still in force if the menu is installed again.
PanelRows::LayerOptions options;

/// A choice that turns over with each use and shows its state as a check mark.
void AddToggle(ApplicationMenus& application, ActionID id, const char16_t* name, bool PanelRows::LayerOptions::*flag,
               const std::function<void()>& changed)
{
    application.actions.AddAction({
        .id = id,
        .name = name,
        .perform =
            [flag, changed] {
                // The flag turns before the callback runs, so rows rebuilt there already read the
                // new value. The lambda holds its own copy of the callback, which may be empty.
                options.*flag = !(options.*flag);
                if (changed)
                    changed();
            },
        .update = [flag](ActionState& state) { state.checked = options.*flag; },
        .area = kArea,
    });
}

} // namespace

void Install(ApplicationMenus& application, ActionID panel, const std::function<void()>& changed)
{
    AddToggle(application, kFrameCountsAction, u"Show &Frame Counts", &PanelRows::LayerOptions::frameCounts, changed);
    AddToggle(application, kBackFirstAction, u"&Back Layer First", &PanelRows::LayerOptions::backFirst, changed);
    application.actions.AddAction({
        .id = kCloseAction,
        .name = u"&Close",
        .perform =
            [panel] {
                if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
                    panels->HidePanelByActionID(panel);
            },
        .area = kArea,
    });
    application.menus.AddMenuItem(kFrameCountsAction, kMenuName, 100);
    application.menus.AddMenuItem(kBackFirstAction, kMenuName, 200);
    application.menus.AddSeparator(kMenuName, 300);
    application.menus.AddMenuItem(kCloseAction, kMenuName, 400);
}

void Remove(ApplicationMenus& application)
{
    for (const ActionID action : {kFrameCountsAction, kBackFirstAction, kCloseAction}) {
        application.menus.RemoveMenuItems(action);
        application.actions.RemoveAction(action);
    }
}

PanelRows::LayerOptions Options()
{
    // Returns a copy, so callers cannot change the menu's state through it.
    return options;
}

} // namespace LayersMenu
