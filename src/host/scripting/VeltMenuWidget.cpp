/*
 * Turns script menu elements into lines of the application's menus, and lets scripts reach the
 * application's own items by title. A script's element gets a widget through create, and
 * placeScriptItem works out its role, path and position and adds its submenu or action, with
 * separators. Titles are instead looked up by findApplicationItem, and the widget made from the
 * result leaves own_ false, so setters refuse or ignore changes and detachMenuItem removes
 * nothing. Menu, action and shortcut managers are fetched from ApplicationMenus at each use and
 * may be absent. The list of live widgets, kept by the constructors and the destructor, is what
 * forEachMenuItem walks.
 */
#include "host/scripting/VeltMenuWidget.h"

#include "hostlib/actions/KeyChord.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/MenuElement.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "platform/lumo/core/Unicode.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using JqCore::String;
using JqCore::Variant;
using Velt::MenuElement;

// The id scripts see for the menu bar, as getMenuPath gives it; the menu manager's own path for it
// is MenuManager::kMenuBar.
constexpr std::string_view kMenuBarId = "menubar";

// Holds plain pointers and owns none of them, so each constructor must add its widget and the
// destructor must take it out.
std::vector<VeltMenuWidget*>& liveWidgets()
{
    static std::vector<VeltMenuWidget*> widgets;
    return widgets;
}

std::string utf8(const String& text)
{
    return text.encode();
}

/// An id as a part of a menu path, which ":" would split.
std::string pathPart(const String& id)
{
    // An element id "a:b" becomes "a_b", so it stays one level of the path instead of two.
    std::string part = utf8(id);
    std::ranges::replace(part, ':', '_');
    return part;
}

Variant elementValue(Velt::ElementBase& element, std::uint32_t id)
{
    Variant value;
    element.getProperty(id, value);
    return value;
}

/// The position for a new line at native `index` of the menu: between its neighbours, at the end for -1 or an
/// index past the end. `before` and `after` receive positions between the new line and its neighbours.
double positionAt(const std::vector<MenuManager::Entry>& entries, std::int32_t index, double& before, double& after)
{
    const bool atEnd = index < 0 || std::size_t(index) >= entries.size();
    const std::size_t at = atEnd ? entries.size() : std::size_t(index);
    // With positions 1, 2 and 3 and index 1, low is 1 and high is 2, so the line goes to 1.5 and
    // its separators to 1.25 and 1.75. An empty menu gives low 0 and high 2, so the line goes to
    // 1. At index 0 before a first entry at 5, low is 3 and the line goes to 4.
    const double low = at == 0 ? (entries.empty() ? 0 : entries.front().position - 2) : entries[at - 1].position;
    const double high = at < entries.size() ? entries[at].position : low + 2;
    const double position = (low + high) / 2;
    before = (low + position) / 2;
    after = (position + high) / 2;
    return position;
}

// Tries the plain key first, then "#1", "#2" and so on, until the id is neither registered nor the
// invalid one. Two commands with the same key thus get separate actions.
ActionID freeActionId(const ActionManager& actions, const std::string& key)
{
    ActionID id = IdFromName<ActionID>("ScriptMenuItem:" + key);
    for (int n = 1; actions.IsRegistered(id) || id == kInvalidActionID; ++n)
        id = IdFromName<ActionID>("ScriptMenuItem:" + key + "#" + std::to_string(n));
    return id;
}

} // namespace

// findApplicationItem fills this by position, so the order of the fields must match its two
// initializers. A command leaves menuPath empty, a menu leaves action at its default, and id keeps
// the spelling the script used.
struct VeltMenuWidget::ApplicationItem {
    Role role = Role::kMenu;
    std::string menuPath;
    std::string parentPath;
    ActionID action{};
    std::string id;
    int kind = 0;
    std::u16string title;
};

namespace {

/// The application's item at visible titles joined by ">", as the menu bar shows them.
std::optional<VeltMenuWidget::ApplicationItem> findApplicationItem(MenuManager& menus, const std::string& id)
{
    const auto titles = menutitle::SplitTitles(id);
    if (titles.empty())
        return std::nullopt;
    std::string menu(MenuManager::kMenuBar);
    // For "File > Scripts", level 0 finds File in the menu bar and steps into its submenu, and
    // level 1 looks for Scripts there and returns it. When two items show the same title, the
    // first one is taken.
    for (std::size_t level = 0; level < titles.size(); ++level) {
        const auto items = menus.ShowMenu(menu);
        const auto found = std::ranges::find_if(items, [&](const ShownMenuItem& item) {
            return item.kind != ShownMenuItem::Kind::kSeparator
                   && menutitle::VisibleTitle(lumocore::ToUTF8(item.title)) == titles[level];
        });
        if (found == items.end())
            return std::nullopt;
        const bool last = level + 1 == titles.size();
        if (found->kind == ShownMenuItem::Kind::kAction) {
            // A command opens no menu, so titles that go on below it name nothing.
            if (!last)
                return std::nullopt;
            return VeltMenuWidget::ApplicationItem{VeltMenuWidget::Role::kCommand, {},          menu, found->action, id,
                                                   MenuElement::kCommand,          found->title};
        }
        if (last)
            return VeltMenuWidget::ApplicationItem{VeltMenuWidget::Role::kMenu,
                                                   found->submenu,
                                                   menu,
                                                   {},
                                                   id,
                                                   level == 0 ? MenuElement::kMenu : MenuElement::kSubmenu,
                                                   found->title};
        menu = found->submenu;
    }
    return std::nullopt;
}

} // namespace

Velt::UIWidget* VeltMenuWidget::create(Velt::ElementBase* element, int)
{
    return new VeltMenuWidget(element);
}

void VeltMenuWidget::makeMenuSystem()
{
    // Never deleted: the widgets of elements that scripts still hold reach it until they go.
    static VeltMenuWidget* const system = new VeltMenuWidget(nullptr);
    (void)system;
}

// Null while the application has no current menus, so callers check it each time and do not keep
// the pointer.
MenuManager* VeltMenuWidget::menus()
{
    ApplicationMenus* application = ApplicationMenus::Current();
    return application ? &application->menus : nullptr;
}

ActionManager* VeltMenuWidget::actions()
{
    ApplicationMenus* application = ApplicationMenus::Current();
    return application ? &application->actions : nullptr;
}

VeltMenuWidget::VeltMenuWidget(Velt::ElementBase* element)
    : UIWidgetMenu(element)
{
    liveWidgets().push_back(this);
    placeScriptItem();
}

// Stands for an existing item, so it skips placeScriptItem and adds no line of its own. own_ stays
// false, which is what keeps the item from being changed or removed through this widget.
VeltMenuWidget::VeltMenuWidget(Velt::ElementBase* element, const ApplicationItem& item)
    : UIWidgetMenu(element)
    , role_(item.role)
    , menuPath_(item.menuPath)
    , parentPath_(item.parentPath)
    , action_(item.action)
    , applicationId_(item.id)
    , title_(item.title)
{
    liveWidgets().push_back(this);
}

VeltMenuWidget::~VeltMenuWidget()
{
    // Must come before the members go: the action's callbacks hold this widget, and detaching
    // removes that action.
    detachMenuItem();
    std::erase(liveWidgets(), this);
}

void VeltMenuWidget::placeScriptItem()
{
    auto* element = MenuElement::fromObject(getElement());
    // Returns before own_ is set, so the menu bar is never detached.
    if (!element || element->getKind() == MenuElement::kMenuBar) {
        role_ = Role::kMenuBar;
        menuPath_ = std::string(MenuManager::kMenuBar);
        return;
    }
    own_ = true;
    title_ = lumocore::ToUTF16(utf8(elementValue(*element, Velt::kVeProperty_Text).getString()));
    const std::string key = pathPart(element->getQualifiedId());
    // Both separators share this one owner id, so a single removal in detachMenuItem clears them
    // without touching others in the same menu.
    separatorOwner_ = IdFromName<ActionID>("ScriptMenuSeparators:" + key);
    MenuManager* manager = menus();
    if (element->getKind() == MenuElement::kPopup) {
        role_ = Role::kPopup;
        // Each popup is a root of its own, with no parent path, position or separators.
        menuPath_ = std::string(kPopupRoot) + key;
        return;
    }
    auto* parent = MenuElement::fromObject(element->getParent());
    auto* parentWidget = parent ? dynamic_cast<VeltMenuWidget*>(parent->getWidget()) : nullptr;
    // With no parent menu to stand in, nothing is added: the role stays at its default and both
    // paths stay empty. A command as parent ends here too, as its menuPath_ is empty.
    if (!parentWidget || parentWidget->menuPath_.empty() || !manager)
        return;
    parentPath_ = parentWidget->menuPath_;
    double before = 0;
    double after = 0;
    const double position = positionAt(manager->GetEntries(parentPath_), element->getIndex(), before, after);
    if (element->getKind() == MenuElement::kCommand) {
        role_ = Role::kCommand;
        addCommand(parentPath_, position);
    } else {
        role_ = Role::kMenu;
        // The path is built from the id and not the title, so setTitle can rename the menu while
        // its children's paths still hold.
        menuPath_ = parentPath_ + ":" + key;
        manager->AddSubmenu(menuPath_, position);
        manager->SetSubmenuTitle(menuPath_, lumocore::ToUTF8(title_));
    }
    addSeparators(parentPath_, before, after);
}

void VeltMenuWidget::addCommand(const std::string& parent, double position)
{
    ActionManager* actionManager = actions();
    MenuManager* manager = menus();
    if (!actionManager || !manager)
        return;
    action_ =
        freeActionId(*actionManager, parent + ":" + pathPart(MenuElement::fromObject(getElement())->getQualifiedId()));
    // Both callbacks capture this widget. The update callback answers from enabled_ and checked_,
    // so the setters must change these members as well as tell the action manager.
    actionManager->AddAction({.id = action_,
                              .name = title_,
                              .perform = [this] { choose(); },
                              .update =
                                  [this](ActionState& state) {
                                      state.enabled = enabled_;
                                      state.checked = checked_;
                                  },
                              .area = "Scripts"});
    manager->AddMenuItem(action_, parent, position);
}

void VeltMenuWidget::addSeparators(const std::string& parent, double before, double after)
{
    MenuManager* manager = menus();
    Velt::ElementBase* element = getElement();
    if (!manager || !element)
        return;
    if (elementValue(*element, Velt::kVeProperty_SeparatorBefore).getBool())
        manager->AddSeparator(parent, before, separatorOwner_);
    if (elementValue(*element, Velt::kVeProperty_SeparatorAfter).getBool())
        manager->AddSeparator(parent, after, separatorOwner_);
}

void VeltMenuWidget::choose()
{
    // The reference keeps the element alive through its own handler, which may let go of the item.
    // For the same reason, nothing after the call reads a member of this widget.
    const JqCore::RefPtr<Velt::ElementBase> element(getElement());
    if (!element || !element->isAlive())
        return;
    CmdUtils::AbortableSequence step(ZqString::Literal(menutitle::VisibleTitle(lumocore::ToUTF8(title_))));
    element->callHandler(String(u"onSelect"));
    // Not reached if the handler throws.
    step.End();
}

void VeltMenuWidget::notify(const String& eventName, const JqCore::Array& args)
{
    // A notified choice takes the same way as a click in the menu, so it is one undoable step too.
    // Wrapped application commands and other events go to the base class.
    if (eventName == String(u"onSelect") && role_ == Role::kCommand && own_) {
        choose();
        return;
    }
    UIWidgetMenu::notify(eventName, args);
}

// The new widget passes to the caller; null means that there are no menus or that the titles name
// no item.
Velt::UIWidget* VeltMenuWidget::createMenuWidget(Velt::ElementBase* menuElement, const String& path)
{
    MenuManager* manager = menus();
    if (!manager)
        return nullptr;
    const auto item = findApplicationItem(*manager, utf8(path));
    return item ? new VeltMenuWidget(menuElement, *item) : nullptr;
}

bool VeltMenuWidget::findMenu(const String& path, String& outName, int& outKind)
{
    MenuManager* manager = menus();
    const auto item = manager ? findApplicationItem(*manager, utf8(path)) : std::nullopt;
    if (!item)
        return false;
    // The name goes back as the script spelled it, and both outputs are left untouched when
    // nothing is found.
    outName = path;
    outKind = item->kind;
    return true;
}

// Counts in the same entry list that positionAt indexes. A command is matched by its action and a
// menu by its path; an item no longer in the list gives the number of entries, one past the last
// index.
int VeltMenuWidget::getMenuItemIndex()
{
    MenuManager* manager = menus();
    if (!manager || parentPath_.empty())
        return 0;
    const auto entries = manager->GetEntries(parentPath_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool same = role_ == Role::kCommand
                              ? entries[i].kind == ShownMenuItem::Kind::kAction && entries[i].action == action_
                              : entries[i].kind == ShownMenuItem::Kind::kSubmenu && entries[i].submenu == menuPath_;
        if (same)
            return int(i);
    }
    return int(entries.size());
}

JqCore::String& VeltMenuWidget::getMenuPath(String& out)
{
    // The id of the menu an application item stands in: the titles above it, or the menu bar's.
    const auto titles = menutitle::SplitTitles(applicationId_);
    // A single title such as "File" stands directly in the menu bar and gives "menubar"; a
    // script's own item has no application id and gives an empty string.
    if (titles.size() < 2) {
        out = applicationId_.empty() ? String() : String(std::string(kMenuBarId).c_str());
        return out;
    }
    std::string parent;
    // Leaves out the last title, the item's own: "File>Scripts>Run" gives "File > Scripts".
    for (std::size_t i = 0; i + 1 < titles.size(); ++i)
        parent += (i ? " > " : "") + titles[i];
    out = String(parent.c_str());
    return out;
}

bool VeltMenuWidget::matchesMenuPath(const String& key)
{
    if (applicationId_.empty())
        return false;
    String parent;
    getMenuPath(parent);
    if (parent == key)
        return true;
    // The same titles written with other spacing name the same menu.
    return menutitle::SplitTitles(utf8(parent)) == menutitle::SplitTitles(utf8(key));
}

bool VeltMenuWidget::isChecked()
{
    if (role_ != Role::kCommand)
        refuse();
    // A wrapped command is asked of its action, since checked_ here is not kept up for it. No
    // manager or no state reads as unchecked.
    if (!own_) {
        const ActionManager* manager = actions();
        const auto state = manager ? manager->GetState(action_) : std::nullopt;
        return state && state->checked;
    }
    return checked_;
}

void VeltMenuWidget::setChecked(bool checked)
{
    // The application's own commands keep the state their actions give them.
    if (role_ != Role::kCommand || !own_)
        refuse();
    // Kept here as well, because the action's update callback reports this member and would
    // otherwise bring back the old mark.
    checked_ = checked;
    if (ActionManager* manager = actions())
        manager->SetChecked(action_, checked);
}

bool VeltMenuWidget::isEnabled()
{
    // A wrapped menu has no action to ask, so it falls through to enabled_, which is true from the
    // start.
    if (role_ == Role::kCommand && !own_) {
        const ActionManager* manager = actions();
        const auto state = manager ? manager->GetState(action_) : std::nullopt;
        return state && state->enabled;
    }
    return enabled_;
}

void VeltMenuWidget::setEnabled(bool enabled)
{
    if (!own_)
        refuse();
    enabled_ = enabled;
    if (role_ == Role::kCommand)
        if (ActionManager* manager = actions())
            manager->SetEnabled(action_, enabled);
}

JqCore::String& VeltMenuWidget::getTitle(String& out)
{
    out = String(title_);
    return out;
}

void VeltMenuWidget::setTitle(const String& title)
{
    if (!own_) {
        // A new title for the menu bar is ignored quietly, while one for a wrapped application
        // item is refused.
        if (role_ == Role::kMenuBar)
            return;
        refuse();
    }
    // Stored for every role, as choose names the undoable step by it.
    title_ = lumocore::ToUTF16(utf8(title));
    MenuManager* manager = menus();
    if (role_ == Role::kCommand) {
        if (ActionManager* actionManager = actions())
            actionManager->SetName(action_, title_);
    } else if (role_ == Role::kMenu && manager) {
        manager->SetSubmenuTitle(menuPath_, lumocore::ToUTF8(title_));
    }
}

void VeltMenuWidget::setShortcutKey(const Velt::KeyState& key)
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (role_ != Role::kCommand || !own_ || !application)
        return;
    // The old shortcut goes first, so a key state without a key simply clears it, and a text that
    // does not parse as a chord leaves the command with none.
    application->shortcuts.RemoveShortcutsOf(action_);
    if (!key.hasKey())
        return;
    String text;
    key.getShortcutText(text, false);
    if (const auto chord = KeyChord::Parse(utf8(text)))
        application->shortcuts.AddShortcut(action_, *chord);
}

void VeltMenuWidget::detachMenuItem()
{
    if (!own_)
        return;
    // Cleared before anything else, so the destructor's call after an explicit detach does
    // nothing, even if the application's menus are gone by then. From here on the setters treat
    // the item as not the script's.
    own_ = false;
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return;
    application->menus.RemoveMenuItems(separatorOwner_);
    if (role_ == Role::kCommand && action_ != kInvalidActionID) {
        // The menu line and the shortcuts refer to the action by id, so they go before the action
        // itself.
        application->menus.RemoveMenuItems(action_);
        application->shortcuts.RemoveShortcutsOf(action_);
        application->actions.RemoveAction(action_);
    } else if ((role_ == Role::kMenu || role_ == Role::kPopup) && !menuPath_.empty()) {
        application->menus.RemoveMenuItem(menuPath_ + ":", kInvalidActionID);
    }
}

void VeltMenuWidget::showPopup(void*, std::int32_t x, std::int32_t y, std::uint32_t)
{
    // The position is in the main window, where the view in front opens its menus.
    if (role_ != Role::kPopup)
        return;
    // Without an active context in the session, no menu opens.
    if (const auto context = FromSession<IActiveContext>())
        context->PopUpContextMenu(ZqString::Literal(menuPath_), ZqPoint{double(x), double(y)});
}

void VeltMenuWidget::forEachMenuItem(ItemCallback callback, bool flag, void*, void*)
{
    if (menuPath_.empty())
        return;
    // Copied: the callback may let the item it visits go.
    const std::vector<VeltMenuWidget*> widgets = liveWidgets();
    for (VeltMenuWidget* widget : widgets) {
        // The search in the live list must come first: a callback may have deleted this widget,
        // and calling isValid on it would then read freed memory.
        if (std::ranges::find(liveWidgets(), widget) == liveWidgets().end() || widget == this || !widget->isValid())
            continue;
        // Visits direct children only, in the order their widgets were made and not in menu order.
        // Application items are visited only if a widget already stands for them.
        if (widget->parentPath_ != menuPath_)
            continue;
        // Set afresh from flag for each item, so a change made by one callback does not reach the
        // next.
        bool handled = flag;
        callback(widget, handled);
    }
}
