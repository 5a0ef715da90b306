#pragma once

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ActionManager;
class ShortcutManager;

/// The protocol of the menus' changes, announced on the subject of the application that owns them.
inline constexpr ZqIID kMenuManagerProtocol{53764};

/// One line of a menu as it is about to be shown: its action's title and state brought up to date, filters applied.
struct ShownMenuItem {
    enum class Kind { kAction, kSeparator, kSubmenu };

    Kind kind = Kind::kAction;
    ActionID action{};
    /// With "&" before the access key.
    std::u16string title;
    std::string shortcut;
    bool enabled = true;
    bool checked = false;
    /// The path of the menu that a sub-menu opens.
    std::string submenu;
    /// One of the menu colours, by index (`MenuColors.h`), that the row is drawn in; none for the plain look.
    std::optional<std::uint32_t> color;
};

/// An item of the menus as the driver's state lists it.
struct ListedMenuItem {
    /// Visible titles joined by " > ", below the menu bar.
    std::string path;
    ActionID action{};
    bool enabled = true;
    bool checked = false;
};

/// Puts actions into menus by path. Items of a menu are ordered by their positions, which are real numbers so that an
/// item can always go between two others; the menu bar is the menu "Main", and other roots are pop-up menus.
class MenuManager {
public:
    static constexpr std::string_view kMenuBar = "Main";

    /// Answers whether the item should be hidden.
    using Filter = std::function<bool(std::string_view menuPath, const ShownMenuItem& item)>;
    /// Refills the menu at the path, just before it opens.
    using DynamicMenu = std::function<void(const std::string& path)>;
    /// The colour to draw an item in, or none; the first coloring that answers one wins.
    using Coloring = std::function<std::optional<std::uint32_t>(std::string_view menuPath, const ShownMenuItem& item)>;
    /// Told of every item that is added: an action under the path of its menu, or a sub-menu (action none) by its
    /// own path ending in ":". `dynamic` is true for what a dynamic menu adds while it is rebuilt.
    using Watcher = std::function<void(ActionID action, const std::string& path, double position, bool dynamic)>;
    /// Gives the items of a menu about to be shown their access keys: it may change each title's "&".
    using AccessKeys = std::function<void(std::vector<ShownMenuItem>& items)>;
    /// Where a menu bar that shows now has the title of the top-level menu with that visible name (no "&"), on the
    /// screen in pixels; none when it has no such title.
    using TitleLocator = std::function<std::optional<RECT>(std::u16string_view name)>;

    MenuManager(ActionManager& actions, ShortcutManager& shortcuts)
        : actions_(actions)
        , shortcuts_(shortcuts)
    {
    }

    /// Adds the action to the menu at the path, creating the sub-menus of the path that are missing. The same action
    /// may stand in several menus, but only once in each. A `title` (UTF-8) is shown in place of the action's name.
    ErrorCode AddMenuItem(ActionID action, const std::string& path, double position, std::string title = {});
    /// A path ending in ":" (or not) names the sub-menu itself: "Main:&Edit:&Undo:" is "&Undo" in "Main:&Edit".
    ErrorCode AddSubmenu(const std::string& path, double position);
    /// A separator that names an action goes with that action's items in RemoveMenuItems.
    void AddSeparator(const std::string& path, double position, ActionID owner = {});
    /// Every item of the action, in every menu.
    void RemoveMenuItems(ActionID action);
    /// The action's item under the path; action none with a path ending in ":" removes that sub-menu and all in it.
    void RemoveMenuItem(const std::string& path, ActionID action);
    [[nodiscard]] bool HasMenu(const std::string& path) const;

    /// One line of a menu as it is kept, whether it is shown or not.
    struct Entry {
        ShownMenuItem::Kind kind = ShownMenuItem::Kind::kAction;
        ActionID action{};
        double position = 0;
        /// Sub-menus: the title; actions: the title shown in place of their name, if any.
        std::string title;
        /// The path of the menu that a sub-menu opens.
        std::string submenu;
    };
    /// The lines of the menu at the path, in order; none for a menu that does not exist.
    [[nodiscard]] std::vector<Entry> GetEntries(const std::string& path) const;
    /// Shows `title` (UTF-8) for the sub-menu at the path, whose path stays as it is.
    void SetSubmenuTitle(const std::string& path, std::string title);
    /// Shows `title` (UTF-8) for the action's item in the menu at the path; empty shows the action's name again.
    void SetItemTitle(const std::string& path, ActionID action, std::string title);

    /// An empty one makes the menu plain again.
    void SetDynamicMenu(const std::string& path, DynamicMenu rebuild);
    int AddFilter(Filter filter);
    void RemoveFilter(int id);
    int AddColoring(Coloring coloring);
    void RemoveColoring(int id);
    /// Tells the watcher at once of every item there is, in menu order, and then of each one added.
    int AddWatcher(Watcher watcher);
    void RemoveWatcher(int id);
    /// One at a time; an empty one leaves the titles as their actions give them.
    void SetAccessKeys(AccessKeys assign) { accessKeys_ = std::move(assign); }
    /// A menu bar tells where its titles are while it shows.
    int AddTitleLocator(TitleLocator locate);
    void RemoveTitleLocator(int id);
    /// The title of the top-level menu with that visible name on the screen, in the first bar that shows one; none
    /// when no bar does.
    [[nodiscard]] std::optional<RECT> GetMenuBarTitleRect(std::u16string_view name) const;

    /// Rebuilds a dynamic menu, updates the actions' states and applies the filters. Hidden items, empty sub-menus
    /// and separators at either end or next to another are left out.
    [[nodiscard]] std::vector<ShownMenuItem> ShowMenu(const std::string& path);

    /// Every item that the menu bar shows, at any depth, in order.
    [[nodiscard]] std::vector<ListedMenuItem> ListMenuBar();
    /// The shown item of the menu bar at visible titles joined by ">", as in "Window > Arrange > Tile"; only an item
    /// that performs an action.
    [[nodiscard]] std::optional<ShownMenuItem> FindByTitles(std::string_view titles);
    /// Performs that item.
    ErrorCode ChooseByTitles(std::string_view titles);
    /// Performs a shown item's action.
    ErrorCode Choose(const ShownMenuItem& item);

private:
    struct Item {
        ShownMenuItem::Kind kind;
        ActionID action{};
        double position = 0;
        /// Sub-menus: the title, and the path of what they open; actions: a title in place of their name, if any.
        std::string title;
        std::string submenu;
    };

    static std::pair<std::string, std::string> SplitLast(std::string path);
    std::vector<Item>& MenuAt(const std::string& path);
    void EnsureMenu(const std::string& path);
    void Insert(const std::string& path, Item item);
    [[nodiscard]] bool IsFiltered(std::string_view path, const ShownMenuItem& item) const;
    [[nodiscard]] std::optional<ShownMenuItem> Present(const std::string& path, const Item& item);
    void ListInto(const std::string& path, const std::string& prefix, std::vector<ListedMenuItem>& list, int depth);
    void Tell(ActionID action, const std::string& path, double position) const;
    void TellAll(const Watcher& watcher, const std::string& path, int depth) const;

    ActionManager& actions_;
    ShortcutManager& shortcuts_;
    /// Each menu's items by its path, sorted by position.
    std::map<std::string, std::vector<Item>, std::less<>> menus_;
    std::map<std::string, DynamicMenu, std::less<>> dynamic_;
    std::map<int, Filter> filters_;
    std::map<int, Coloring> colorings_;
    std::map<int, Watcher> watchers_;
    std::map<int, TitleLocator> locators_;
    AccessKeys accessKeys_;
    int nextFilter_ = 1;
    /// While a dynamic menu is rebuilt.
    int rebuilding_ = 0;
};
