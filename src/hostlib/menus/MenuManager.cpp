/*
 * Keeps each menu as a list sorted by position in a map keyed by path, and turns those lists into
 * lines ready to show. A sub-menu lives in two places, as a line in its parent's list and as a
 * list under its own path; the line's `submenu` string ties the two together. Adding an action or
 * a sub-menu goes through EnsureMenu and Insert, then Tell informs the watchers. ShowMenu goes the
 * other way: it rebuilds a dynamic menu, passes each line through Present and tidies the result,
 * and the listing and the search by titles are built on it.
 */
#include "hostlib/menus/MenuManager.h"

#include "hostlib/actions/ActionManager.h"
#include "hostlib/actions/ActionUpdateRun.h"
#include "hostlib/actions/ShortcutManager.h"
#include "hostlib/menus/MenuTitle.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"

#include <algorithm>

namespace {

// Keys of `menus_` and `dynamic_` carry no trailing colon, so a path from a caller passes through
// here before it is looked up. "Main:&Edit:" and "Main:&Edit" thus name the same menu.
std::string WithoutTrailingColon(std::string path)
{
    if (path.ends_with(':'))
        path.pop_back();
    return path;
}

// Menus nest this deep at most, which keeps a path that names itself from looping.
constexpr int kDeepestMenu = 16;

} // namespace

// Gives the parent's path and the last title: "Main:&Edit:&Undo:" gives "Main:&Edit" and "&Undo".
// A root such as "Main" gives an empty parent, which callers use to tell roots from sub-menus.
std::pair<std::string, std::string> MenuManager::SplitLast(std::string path)
{
    path = WithoutTrailingColon(std::move(path));
    const auto colon = path.rfind(':');
    if (colon == std::string::npos)
        return {std::string{}, path};
    return {path.substr(0, colon), path.substr(colon + 1)};
}

// Creates an empty list when the path has none, so code that only asks must use find or contains
// instead.
std::vector<MenuManager::Item>& MenuManager::MenuAt(const std::string& path)
{
    return menus_[path];
}

void MenuManager::Insert(const std::string& path, Item item)
{
    auto& items = MenuAt(path);
    // After the items of the same position, so that equal positions keep the order they were added in.
    const auto at = std::ranges::upper_bound(items, item.position, {}, &Item::position);
    items.insert(at, std::move(item));
}

// Works upwards by recursion until it meets a menu that exists or a root, then adds the missing
// sub-menu lines on the way back down. A root has no parent and so gets no line anywhere.
void MenuManager::EnsureMenu(const std::string& path)
{
    if (menus_.contains(path))
        return;
    auto [parent, title] = SplitLast(path);
    if (parent.empty()) {
        MenuAt(path); // a root
        return;
    }
    EnsureMenu(parent);
    const auto& siblings = MenuAt(parent);
    // The list is sorted, so its back has the highest position: after a last item at 7.5 the new
    // sub-menu goes to 8.5, and in an empty parent to 1. AddSubmenu can move it later.
    const double last = siblings.empty() ? 0 : siblings.back().position;
    Insert(parent, {ShownMenuItem::Kind::kSubmenu, {}, last + 1, title, path});
}

bool MenuManager::HasMenu(const std::string& path) const
{
    return menus_.contains(WithoutTrailingColon(path));
}

std::vector<MenuManager::Entry> MenuManager::GetEntries(const std::string& path) const
{
    std::vector<Entry> entries;
    const auto found = menus_.find(WithoutTrailingColon(path));
    if (found == menus_.end())
        return entries;
    for (const Item& item : found->second)
        entries.push_back({item.kind, item.action, item.position, item.title, item.submenu});
    return entries;
}

// The line is matched by the path it opens, not by its title, so a sub-menu can be renamed again
// and again while its path keeps working as the key.
void MenuManager::SetSubmenuTitle(const std::string& path, std::string title)
{
    const std::string menu = WithoutTrailingColon(path);
    const auto found = menus_.find(SplitLast(menu).first);
    if (found == menus_.end())
        return;
    for (Item& item : found->second)
        if (item.kind == ShownMenuItem::Kind::kSubmenu && item.submenu == menu)
            item.title = title;
}

void MenuManager::SetItemTitle(const std::string& path, ActionID action, std::string title)
{
    const auto found = menus_.find(WithoutTrailingColon(path));
    if (found == menus_.end())
        return;
    // The kind is checked too, because a separator can carry the same action as its owner.
    for (Item& item : found->second)
        if (item.kind == ShownMenuItem::Kind::kAction && item.action == action)
            item.title = title;
}

ErrorCode MenuManager::AddMenuItem(ActionID action, const std::string& path, double position, std::string title)
{
    const std::string menu = WithoutTrailingColon(path);
    if (action == kInvalidActionID || menu.empty()) {
        ASSERT_FAIL("A menu item needs an action and a menu");
        return kFailure;
    }
    // The test with contains must come first: indexing would create the menu, and EnsureMenu would
    // then take it as present and put no line for it in the parent.
    if (menus_.contains(menu)
        && std::ranges::any_of(menus_[menu], [action](const Item& item) { return item.action == action; }))
        return kFailure;
    EnsureMenu(menu);
    Insert(menu, {ShownMenuItem::Kind::kAction, action, position, std::move(title), {}});
    Tell(action, menu, position);
    return kSuccess;
}

ErrorCode MenuManager::AddSubmenu(const std::string& path, double position)
{
    const std::string menu = WithoutTrailingColon(path);
    const auto [parent, title] = SplitLast(menu);
    if (parent.empty() || title.empty()) {
        ASSERT_FAIL("A sub-menu needs a menu to stand in");
        return kFailure;
    }
    // A menu that already exists is not an error: its line moves and keeps its title, and its
    // contents are untouched. One made at position 4 on the way to an item moves between 2 and 3
    // when it is added here at 2.5.
    if (menus_.contains(menu)) {
        // Created on the way to an item; it now takes its real position.
        auto& siblings = MenuAt(parent);
        const auto found = std::ranges::find(siblings, menu, &Item::submenu);
        if (found == siblings.end())
            return kSuccess;
        // Copied before the erase, which invalidates `found`. Erasing and inserting again, rather
        // than changing the position in place, keeps the list sorted for the binary search in
        // Insert.
        Item moved = *found;
        siblings.erase(found);
        moved.position = position;
        Insert(parent, std::move(moved));
        Tell(kInvalidActionID, menu + ":", position);
        return kSuccess;
    }
    EnsureMenu(parent);
    // The empty list makes the menu count as existing, so that a later EnsureMenu does not add a
    // second line for it.
    MenuAt(menu);
    Insert(parent, {ShownMenuItem::Kind::kSubmenu, {}, position, title, menu});
    Tell(kInvalidActionID, menu + ":", position);
    return kSuccess;
}

void MenuManager::AddSeparator(const std::string& path, double position, ActionID owner)
{
    const std::string menu = WithoutTrailingColon(path);
    EnsureMenu(menu);
    Insert(menu, {ShownMenuItem::Kind::kSeparator, owner, position, {}, {}});
}

// Takes the separators that the action owns as well. Menus left empty stay in the map, and
// ShowMenu leaves their lines out of the parent.
void MenuManager::RemoveMenuItems(ActionID action)
{
    for (auto& [path, items] : menus_)
        std::erase_if(items, [action](const Item& item) { return item.action == action; });
}

void MenuManager::RemoveMenuItem(const std::string& path, ActionID action)
{
    if (action != kInvalidActionID) {
        const auto found = menus_.find(WithoutTrailingColon(path));
        if (found != menus_.end())
            std::erase_if(found->second, [action](const Item& item) { return item.action == action; });
        return;
    }
    const std::string menu = WithoutTrailingColon(path);
    const auto [parent, title] = SplitLast(menu);
    if (const auto found = menus_.find(parent); found != menus_.end())
        std::erase_if(found->second, [&menu](const Item& item) { return item.submenu == menu; });
    // The colon in the prefix keeps siblings apart: removing "Main:Edit" takes "Main:Edit:Find"
    // with it but not "Main:Editor". The rebuild functions below go the same way, or they would
    // stay registered for removed menus.
    std::erase_if(menus_,
                  [&menu](const auto& entry) { return entry.first == menu || entry.first.starts_with(menu + ":"); });
    std::erase_if(dynamic_,
                  [&menu](const auto& entry) { return entry.first == menu || entry.first.starts_with(menu + ":"); });
}

void MenuManager::SetDynamicMenu(const std::string& path, DynamicMenu rebuild)
{
    const std::string menu = WithoutTrailingColon(path);
    if (!rebuild) {
        dynamic_.erase(menu);
        return;
    }
    EnsureMenu(menu);
    dynamic_[menu] = std::move(rebuild);
}

int MenuManager::AddFilter(Filter filter)
{
    // Filters, colorings, watchers and locators draw their ids from this one counter, which starts
    // at 1, so an id is unique across the four maps and 0 is never given out. Each id must go back
    // to the remove method of its own kind.
    filters_.emplace(nextFilter_, std::move(filter));
    return nextFilter_++;
}

void MenuManager::RemoveFilter(int id)
{
    filters_.erase(id);
}

int MenuManager::AddColoring(Coloring coloring)
{
    colorings_.emplace(nextFilter_, std::move(coloring));
    return nextFilter_++;
}

void MenuManager::RemoveColoring(int id)
{
    colorings_.erase(id);
}

int MenuManager::AddWatcher(Watcher watcher)
{
    // Starts from the roots only, whose paths have no colon, since TellAll reaches the sub-menus
    // through their lines; starting from every path would report nested items more than once.
    for (const auto& [path, items] : menus_) {
        if (path.find(':') == std::string::npos)
            TellAll(watcher, path, 0);
    }
    watchers_.emplace(nextFilter_, std::move(watcher));
    return nextFilter_++;
}

void MenuManager::RemoveWatcher(int id)
{
    watchers_.erase(id);
}

int MenuManager::AddTitleLocator(TitleLocator locate)
{
    locators_.emplace(nextFilter_, std::move(locate));
    return nextFilter_++;
}

void MenuManager::RemoveTitleLocator(int id)
{
    locators_.erase(id);
}

std::optional<RECT> MenuManager::GetMenuBarTitleRect(std::u16string_view name) const
{
    for (const auto& [id, locate] : locators_)
        if (auto found = locate(name))
            return found;
    return std::nullopt;
}

void MenuManager::Tell(ActionID action, const std::string& path, double position) const
{
    // Copied: a watcher may add or remove watchers.
    const auto watchers = watchers_;
    // Items are inserted before this runs, so a watcher added during the round learns of the new
    // one from AddWatcher. One removed during the round is still called from the copy.
    for (const auto& [id, watcher] : watchers)
        watcher(action, path, position, rebuilding_ > 0);
}

void MenuManager::TellAll(const Watcher& watcher, const std::string& path, int depth) const
{
    const auto found = menus_.find(path);
    if (found == menus_.end() || depth > kDeepestMenu)
        return;
    // Walks the live list, so the watcher must not add or remove menu items while it is being told
    // of the existing ones.
    for (const Item& item : found->second) {
        if (item.kind == ShownMenuItem::Kind::kAction)
            watcher(item.action, path, item.position, false);
        if (item.kind != ShownMenuItem::Kind::kSubmenu)
            continue;
        watcher(kInvalidActionID, item.submenu + ":", item.position, false);
        TellAll(watcher, item.submenu, depth + 1);
    }
}

bool MenuManager::IsFiltered(std::string_view path, const ShownMenuItem& item) const
{
    return std::ranges::any_of(filters_, [&](const auto& entry) { return entry.second(path, item); });
}

std::optional<ShownMenuItem> MenuManager::Present(const std::string& path, const Item& item)
{
    ShownMenuItem shown{.kind = item.kind, .action = item.action, .submenu = item.submenu};
    if (item.kind == ShownMenuItem::Kind::kAction) {
        const ActionID ids[] = {item.action};
        // Must precede GetState, so that visibility, enabled and checked are read after the
        // update.
        actions_.UpdateStates(ids);
        const auto state = actions_.GetState(item.action);
        // An item whose action went away is not shown rather than shown dead.
        if (!state || !state->visible)
            return std::nullopt;
        shown.title = item.title.empty() ? actions_.GetName(item.action) : lumocore::ToUTF16(item.title);
        shown.enabled = state->enabled;
        shown.checked = state->checked;
        shown.shortcut = shortcuts_.GetShortcutText(item.action);
    } else if (item.kind == ShownMenuItem::Kind::kSubmenu) {
        shown.title = lumocore::ToUTF16(item.title);
    }
    // Runs once the title and state are filled in, so filters can judge by them. Separators and
    // sub-menus are put to the filters too.
    if (IsFiltered(path, shown))
        return std::nullopt;
    // Ids rise in the order of adding, and the map is walked by id, so the earliest coloring that
    // answers wins.
    for (const auto& [id, coloring] : colorings_) {
        shown.color = coloring(path, shown);
        if (shown.color)
            break;
    }
    return shown;
}

std::vector<ShownMenuItem> MenuManager::ShowMenu(const std::string& path)
{
    const ActionUpdateRun run;
    const std::string menu = WithoutTrailingColon(path);
    if (const auto dynamic = dynamic_.find(menu); dynamic != dynamic_.end()) {
        // Copied, since the function may replace or remove its own entry while it runs.
        const auto rebuild = dynamic->second;
        // A count rather than a flag, because a rebuild may itself show another dynamic menu; Tell
        // reports additions as dynamic until the outermost one ends.
        ++rebuilding_;
        rebuild(menu);
        --rebuilding_;
    }
    // Looked up only after the rebuild, which may have created, refilled or removed the menu.
    const auto found = menus_.find(menu);
    if (found == menus_.end())
        return {};

    // Copied: an action's update may change the menus.
    const std::vector<Item> items = found->second;
    std::vector<ShownMenuItem> shown;
    for (const Item& item : items) {
        auto line = Present(menu, item);
        if (!line)
            continue;
        // Compares with the lines kept so far, not the stored ones, so hidden items leave no gaps.
        // Separator, hidden item, separator, Copy, separator comes out as Copy alone: the first
        // two are skipped here and the last is dropped after the loop.
        if (line->kind == ShownMenuItem::Kind::kSeparator
            && (shown.empty() || shown.back().kind == ShownMenuItem::Kind::kSeparator))
            continue;
        // The sub-menu is worked out in full to learn whether it is empty, so showing a menu also
        // rebuilds the dynamic menus shown below it.
        if (line->kind == ShownMenuItem::Kind::kSubmenu && ShowMenu(line->submenu).empty())
            continue;
        shown.push_back(std::move(*line));
    }
    if (!shown.empty() && shown.back().kind == ShownMenuItem::Kind::kSeparator)
        shown.pop_back();
    // Comes last, so that only lines that will be seen compete for keys. It changes the shown
    // copies, and the stored titles stay as they were.
    if (accessKeys_)
        accessKeys_(shown);
    return shown;
}

void MenuManager::ListInto(const std::string& path, const std::string& prefix, std::vector<ListedMenuItem>& list,
                           int depth)
{
    if (depth > kDeepestMenu)
        return;
    for (const ShownMenuItem& item : ShowMenu(path)) {
        if (item.kind == ShownMenuItem::Kind::kSeparator)
            continue;
        const std::string title = prefix + menutitle::VisibleTitle(lumocore::ToUTF8(item.title));
        // A sub-menu gets no entry of its own; its title only lengthens the prefix, as in "Edit >
        // Undo".
        if (item.kind == ShownMenuItem::Kind::kSubmenu) {
            ListInto(item.submenu, title + " > ", list, depth + 1);
            continue;
        }
        list.push_back({title, item.action, item.enabled, item.checked});
    }
}

std::vector<ListedMenuItem> MenuManager::ListMenuBar()
{
    const ActionUpdateRun run;
    std::vector<ListedMenuItem> list;
    ListInto(std::string(kMenuBar), {}, list, 0);
    return list;
}

std::optional<ShownMenuItem> MenuManager::FindByTitles(std::string_view titles)
{
    const ActionUpdateRun run;
    const auto wanted = menutitle::SplitTitles(titles);
    std::string menu(kMenuBar);
    for (std::size_t level = 0; level < wanted.size(); ++level) {
        const auto items = ShowMenu(menu);
        const auto found = std::ranges::find_if(items, [&](const ShownMenuItem& item) {
            return item.kind != ShownMenuItem::Kind::kSeparator
                   && menutitle::VisibleTitle(lumocore::ToUTF8(item.title)) == wanted[level];
        });
        if (found == items.end())
            return std::nullopt;
        const bool last = level + 1 == wanted.size();
        // An action ends the search: it matches only at the last level, since nothing can lie
        // below it. Titles that end on a sub-menu run out of the loop and give none.
        if (found->kind == ShownMenuItem::Kind::kAction)
            return last ? std::optional(*found) : std::nullopt;
        menu = found->submenu;
    }
    return std::nullopt;
}

ErrorCode MenuManager::ChooseByTitles(std::string_view titles)
{
    const auto item = FindByTitles(titles);
    return item ? Choose(*item) : kFailure;
}

ErrorCode MenuManager::Choose(const ShownMenuItem& item)
{
    // Relies on the enabled state from when the item was shown; a disabled item can be found by
    // its titles but is refused here.
    if (item.kind != ShownMenuItem::Kind::kAction || !item.enabled)
        return kFailure;
    return actions_.PerformAction(item.action);
}
