#pragma once

#include "hostlib/menus/PopupMenuNode.h"

class ShortcutManager;

/// The strip of menu titles along the top of a frame. A click opens a menu, and moving along the strip while one is
/// open opens the others. Pressing and releasing Alt enters the strip from the keyboard: arrows move, Enter or Down
/// opens, Escape leaves; Alt with a title's access key opens that menu at once. It also performs the shortcuts typed
/// anywhere in its window, and those typed in the windows that it owns, as floating palettes, which their controls
/// leave, while no modal dialog is over them.
class MenuBarNode : public lumoui::ui::UI_Node {
public:
    MenuBarNode(MenuManager& menus, ShortcutManager& shortcuts, std::string path = std::string(MenuManager::kMenuBar));
    ~MenuBarNode() override;

    /// Reads the menu bar's titles again and lays them out.
    void Refresh();
    [[nodiscard]] float GetPreferredHeight() const;

    /// -1 for none.
    [[nodiscard]] int GetHighlighted() const { return highlighted_; }
    [[nodiscard]] PopupMenuNode* GetOpenMenu() const { return open_.get(); }
    /// Keyboard mode: a title is highlighted from the keyboard, with no menu open.
    [[nodiscard]] bool IsActive() const { return highlighted_ >= 0; }
    [[nodiscard]] lumoui::RectF GetTitleBounds(int index) const;
    /// The title of the menu with that visible name (no "&") on the screen, in pixels; none when the bar has no such
    /// title or shows in no window.
    [[nodiscard]] std::optional<RECT> GetTitleOnScreen(std::u16string_view name) const;

    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    void UI_DoMouseLeave() override;
    bool UI_DoPreKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event) override;

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;
    void UI_DoBoundsChanged() override { Refresh(); }

private:
    struct Title {
        ShownMenuItem item;
        lumoui::RectF bounds;
    };

    [[nodiscard]] int IndexAt(lumoui::PointF local) const;
    [[nodiscard]] int IndexOfAccessKey(int key) const;
    /// Whether keys that go to that node are the bar's to look at first.
    [[nodiscard]] bool TakesKeysOf(const lumoui::ui::UI_Node& target) const;
    bool HandleActiveKey(const lumoui::ui::KeyboardEvent& event);
    /// The keys that another window's nodes left, for the shortcuts and access keys typed there.
    bool OnUnhandledKey(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event);
    /// A title's access key with Alt opens its menu; otherwise the key may be a shortcut.
    bool PerformCommandKey(const lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event);
    /// `focused`: some node has the keyboard focus, and plain keys are its own.
    bool PerformShortcut(const lumoui::ui::KeyboardEvent& event, bool focused);
    void OpenMenu(int index, bool fromKeyboard);
    void CloseMenu();
    void OnMenuExit(PopupMenuNode::Exit exit);
    void SetHighlighted(int index);
    void Leave();

    MenuManager& menus_;
    ShortcutManager& shortcuts_;
    std::string path_;
    std::vector<Title> titles_;
    int highlighted_ = -1;
    /// The menu bar's titles are found through the menu manager while this bar stands.
    int locator_ = 0;
    int hovered_ = -1;
    lumoui::IntrusivePtr<PopupMenuNode> open_;
    /// Alt went down with no other key since: its release enters the strip.
    bool altAlone_ = false;
    /// Whether the bar was entered with the keyboard (Alt, or Alt and an access key) rather than a click on a title.
    bool enteredByKeyboard_ = false;
};
