#pragma once

#include "hostlib/object_model/Ids.h"
#include "libs/scripting_ui/UIWidget.h"

#include <string>

class MenuManager;
class ActionManager;

/// The platform widget of a script's menu element in the reference host: a line of the application's menus, kept
/// by the menu manager. The menu bar is the menu "Main"; a script's menu is a sub-menu whose path ends in its id,
/// so that a new title leaves its path as it is; a command is an action of its own whose choice runs the element's
/// onSelect as one undoable step; a popup menu is a menu of its own root. Items of the application's menus are
/// named by their visible titles joined by ">" ("File > Scripts"); their widgets stand for them without owning
/// them, and a script never removes them.
///
/// The first menu widget made is the menu system's, which finds and wraps the application's items. It is made
/// before any element's and kept for the life of the process, so that it outlives every other, whose elements
/// scripts may hold past the library's end.
class VeltMenuWidget : public Velt::UIWidgetMenu {
public:
    /// The menu of the popup menus that scripts make: a root of its own for each.
    static constexpr std::string_view kPopupRoot = "ScriptPopup.";

    /// The creator of the widgets of MenuElement elements.
    static Velt::UIWidget* create(Velt::ElementBase* element, int reserved);
    /// Makes the menu system's widget, once; before any other menu widget.
    static void makeMenuSystem();

    explicit VeltMenuWidget(Velt::ElementBase* element);
    ~VeltMenuWidget() override;

    Velt::UIWidget* createMenuWidget(Velt::ElementBase* menuElement, const JqCore::String& path) override;
    [[nodiscard]] int getMenuItemIndex() override;
    bool findMenu(const JqCore::String& path, JqCore::String& outName, int& outKind) override;
    JqCore::String& getMenuPath(JqCore::String& out) override;
    [[nodiscard]] bool matchesMenuPath(const JqCore::String& key) override;
    [[nodiscard]] bool isChecked() override;
    void setChecked(bool checked) override;
    [[nodiscard]] bool isEnabled() override;
    void setEnabled(bool enabled) override;
    JqCore::String& getTitle(JqCore::String& out) override;
    void setTitle(const JqCore::String& title) override;
    void setShortcutKey(const Velt::KeyState& key) override;
    void detachMenuItem() override;
    void showPopup(void* anchor, std::int32_t x, std::int32_t y, std::uint32_t flags) override;
    void forEachMenuItem(ItemCallback callback, bool flag, void* a, void* b) override;
    void notify(const JqCore::String& eventName, const JqCore::Array& args) override;
    using UIWidgetMenu::notify;

    /// The path of the menu this one opens ("Main" for the menu bar); empty for a command.
    [[nodiscard]] const std::string& menuPath() const { return menuPath_; }
    /// The path of the menu this item stands in; empty for the menu bar and popup menus.
    [[nodiscard]] const std::string& parentPath() const { return parentPath_; }
    [[nodiscard]] ActionID action() const { return action_; }

    /// What a widget stands for: the menu bar, a menu, a command or a popup menu.
    enum class Role { kMenuBar, kMenu, kCommand, kPopup };
    /// An item of the application's menus that a script names by its visible titles.
    struct ApplicationItem;

private:
    VeltMenuWidget(Velt::ElementBase* element, const ApplicationItem& item);

    void placeScriptItem();
    void addCommand(const std::string& parent, double position);
    void addSeparators(const std::string& parent, double before, double after);
    /// Runs the element's onSelect, as one undoable step named by the item.
    void choose();
    [[nodiscard]] static MenuManager* menus();
    [[nodiscard]] static ActionManager* actions();

    Role role_ = Role::kMenuBar;
    /// A script's own item, whose line goes with it.
    bool own_ = false;
    std::string menuPath_;
    std::string parentPath_;
    ActionID action_{};
    /// Owns the separators beside a script's item.
    ActionID separatorOwner_{};
    /// An application item's id: its visible titles joined by " > ".
    std::string applicationId_;
    std::u16string title_;
    bool enabled_ = true;
    bool checked_ = false;
};
