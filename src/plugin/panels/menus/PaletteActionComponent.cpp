/*
 * Adds the palette commands to the application and carries them out. One table drives both
 * registration and removal, so a command's action, menu item and shortcut come and go together.
 * DoAction then maps each action to a call that shows or hides palettes or toggles tab panes. A
 * new command needs both a table row and a case in DoAction.
 */
#include "plugin/panels/menus/PaletteActionComponent.h"

#include "hostlib/actions/ComponentAction.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "plugin/panels/menus/PanelMenuItems.h"

REGISTER_IMPLEMENTATION(PaletteActionComponent, kPaletteActionComponentImpl);

const BossClass kPaletteActionComponentClass{kPaletteActionComponentBoss, {kPaletteActionComponentImpl}};

namespace {

using PaletteRefUtils::ShowHideLevel;
using PaletteRefUtils::WhichTabPanes;

// The name is a key for translation, not the text shown; a null shortcut means the command has
// none.
struct PaletteCommand {
    ActionID action;
    const char* name;
    const char* shortcut;
};

// The order of the rows is the order in the submenu.
const PaletteCommand kCommands[] = {
    {PaletteActionComponent::kShowHideAllAction, "$$$/Panels/ShowHideAll", "Tab"},
    {PaletteActionComponent::kShowHideAllButToolbarsAction, "$$$/Panels/ShowHideAllButTools", "Shift+Tab"},
    {PaletteActionComponent::kOpenCloseSidePanesAction, "$$$/Panels/OpenCloseSidePanes", nullptr},
    {PaletteActionComponent::kOpenCloseLeftPanesAction, "$$$/Panels/OpenCloseLeftPanes", nullptr},
    {PaletteActionComponent::kOpenCloseRightPanesAction, "$$$/Panels/OpenCloseRightPanes", nullptr},
};

// After the panels' own items, which stand at the Window menu's panel position.
constexpr double kPalettesMenuPosition = PanelMenuItems::kWindowItemPosition + 100;

// Colons separate menu levels: a Window menu called "Window" and a translated title "Palettes"
// give "Window:Palettes".
std::string PalettesMenu()
{
    return (PanelMenuItems::WindowMenu() + ZqString::Literal(":") + ZqString("$$$/Panels/PalettesMenu").Translated())
        .GetUTF8String();
}

// One answer decides for all the panes asked about, so with kBoth the two sides end up in the same
// state instead of each being flipped.
void ToggleTabPanes(WhichTabPanes which)
{
    PaletteRefUtils::OpenCloseTabPanes(which, !PaletteRefUtils::AreTabPanesOpen(which));
}

} // namespace

void PaletteActionComponent::DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*)
{
    // A switch needs integers, so both the action and the labels are turned into numbers. Unknown
    // actions are ignored.
    switch (ToNumber(action)) {
    case ToNumber(kShowHideAllAction):
        return PaletteRefUtils::ShowHidePalettes(ShowHideLevel::kAll);
    case ToNumber(kShowHideAllButToolbarsAction):
        return PaletteRefUtils::ShowHidePalettes(ShowHideLevel::kAllButToolbars);
    case ToNumber(kOpenCloseSidePanesAction):
        return ToggleTabPanes(WhichTabPanes::kBoth);
    case ToNumber(kOpenCloseLeftPanesAction):
        return ToggleTabPanes(WhichTabPanes::kLeft);
    case ToNumber(kOpenCloseRightPanesAction):
        return ToggleTabPanes(WhichTabPanes::kRight);
    default:
        return;
    }
}

void PaletteActionComponent::Register(ApplicationMenus& application, IActionComponent& component)
{
    // The first command stands for the whole set, as all are added in one call; a second call
    // would otherwise add the submenu and its items again.
    if (application.actions.IsRegistered(kShowHideAllAction))
        return;
    const std::string menu = PalettesMenu();
    application.menus.AddSubmenu(menu + ":", kPalettesMenuPosition);
    double position = 1;
    for (const PaletteCommand& command : kCommands) {
        application.actions.AddAction(ComponentAction(component, command.action,
                                                      ZqString(command.name).Translated().GetWideString(),
                                                      PanelMenuItems::WindowArea(PanelMenuItems::WindowMenu())));
        // Positions count up from 1, so the five rows stand at 1 to 5.
        application.menus.AddMenuItem(command.action, menu, position++);
        // The parse result is dereferenced directly, so a shortcut text in the table must be one
        // that KeyChord::Parse accepts.
        if (command.shortcut)
            application.shortcuts.AddShortcut(command.action, *KeyChord::Parse(command.shortcut));
    }
}

// Shortcuts and menu items refer to the action by its ID, so they go before the action itself.
void PaletteActionComponent::Unregister(ApplicationMenus& application)
{
    for (const PaletteCommand& command : kCommands) {
        application.shortcuts.RemoveShortcutsOf(command.action);
        application.menus.RemoveMenuItems(command.action);
        if (application.actions.IsRegistered(command.action))
            application.actions.RemoveAction(command.action);
    }
}
