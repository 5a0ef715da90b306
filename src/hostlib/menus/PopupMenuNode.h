#pragma once

#include "hostlib/menus/MenuManager.h"
#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <memory>
#include <optional>

class IdleFlagHold;

namespace lumoui::ui {
class UI_PopupWindow;
class UI_RootNode;
} // namespace lumoui::ui

/// A menu drawn over everything in a window: in a pop-up window of its own when the tree is in a window, so that no
/// child window covers it and it may reach past the window's edge, and among the tree's nodes otherwise. It lists a
/// menu of the MenuManager and lets the user choose from it by mouse or keyboard, opening its sub-menus beside it.
/// While it is open it has the window's keyboard, and a press outside it (and outside its owner) closes it; the
/// idle tasks that wait for the user to be free see a menu up.
///
/// A pointer that heads from a row with an open sub-menu towards that sub-menu crosses the rows in between without
/// closing it: the row under the pointer takes over only once the pointer turns away, or rests there for a moment.
class PopupMenuNode : public lumoui::ui::UI_Node {
public:
    /// How a menu ended. kLeft and kRight are arrows pressed in a menu that has no sub-menu to enter or leave: a menu
    /// bar moves to its neighbour.
    enum class Exit { kChosen, kCancelled, kOutside, kLeft, kRight };
    using ExitHandler = std::function<void(Exit)>;

    /// Shows the menu at the path with its top left at `at`, in the root's coordinates, on the screen's work area (or
    /// in the root, when that is in no window). Where it has no room below `at` it opens upwards from there; what still
    /// does not fit, as on the right, is moved onto the screen. Its sub-menus open on its right, or on its left where
    /// the screen ends first.
    /// Null when the menu has nothing to show. `owner` is a node whose own input passes by, as a menu bar's.
    /// `anchorHeight` is the height of what `at` lies below, as a button's: where the menu has no room below it, it
    /// opens above it instead, rather than over it.
    static lumoui::IntrusivePtr<PopupMenuNode> Open(lumoui::ui::UI_RootNode& root, MenuManager& menus,
                                                    const std::string& path, lumoui::PointF at, ExitHandler onExit,
                                                    lumoui::ui::UI_Node* owner = nullptr, float anchorHeight = 0);
    /// Shows the menu at the path with its top left at `at`, as `Open` does, without covering `avoid` (the button that
    /// opened it, or the strip that was clicked), both in the root's coordinates: a menu asked for on that rectangle
    /// starts below it, and where there is no room below it, it ends above it.
    static lumoui::IntrusivePtr<PopupMenuNode> OpenAvoiding(lumoui::ui::UI_RootNode& root, MenuManager& menus,
                                                            const std::string& path, lumoui::PointF at,
                                                            const lumoui::RectF& avoid, ExitHandler onExit);
    /// Shows the menu at the path as a context menu at the pointer, `at` in the root's coordinates: on its right and
    /// below it, or where there is no room there, on its left and above it, as desktops open context menus. Having no
    /// neighbour, it stays open on the arrows left and right where there is no sub-menu to enter or leave.
    static lumoui::IntrusivePtr<PopupMenuNode> OpenAtPointer(lumoui::ui::UI_RootNode& root, MenuManager& menus,
                                                             const std::string& path, lumoui::PointF at,
                                                             ExitHandler onExit);
    ~PopupMenuNode() override;

    /// Closes this menu and those it opened, without telling anyone.
    void Close();
    [[nodiscard]] bool IsOpen() const { return GetParent() != nullptr; }

    [[nodiscard]] const std::string& GetPath() const { return path_; }
    [[nodiscard]] const std::vector<ShownMenuItem>& GetItems() const { return items_; }
    /// -1 for none.
    [[nodiscard]] int GetHighlighted() const { return highlighted_; }
    void Highlight(int index);
    /// Moves to the next item that can be highlighted, wrapping round; separators are passed over.
    void HighlightNext(bool forward);
    /// An item's row, in the menu's coordinates.
    [[nodiscard]] lumoui::RectF RowBounds(int index) const;
    [[nodiscard]] PopupMenuNode* GetSubmenu() const { return submenu_.get(); }
    /// The open menu deepest down the chain.
    [[nodiscard]] PopupMenuNode& Deepest();

    /// A key for the deepest menu of the chain; answers whether it was taken. Every key is, while a menu is open.
    bool HandleKey(const lumoui::ui::KeyboardEvent& event);

    bool UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseUp(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoPreKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event) override;

    [[nodiscard]] static float RowHeight();
    /// How long the pointer may rest over another row on its way to an open sub-menu before that row takes over.
    static constexpr unsigned kSubmenuGraceMilliseconds = 300;

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;

private:
    PopupMenuNode(MenuManager& menus, std::string path, std::vector<ShownMenuItem> items, PopupMenuNode* parentMenu);

    /// Where a menu opens, in the root's coordinates: its top left, and the edges that it ends at instead where it has
    /// no room on the right or below.
    struct Placement {
        lumoui::PointF at;
        /// Where its right edge goes when there is no room on the right; none to be moved in only.
        std::optional<float> endLeftAt;
        float endAboveAt = 0;
    };
    static lumoui::IntrusivePtr<PopupMenuNode> OpenWith(lumoui::ui::UI_RootNode& root, MenuManager& menus,
                                                        const std::string& path, const Placement& placement,
                                                        ExitHandler onExit, lumoui::ui::UI_Node* owner);
    /// The menu's bounds within `room`.
    [[nodiscard]] static lumoui::RectF Fit(const Placement& placement, lumoui::SizeF size, const lumoui::RectF& room);
    void Show(lumoui::ui::UI_RootNode& root, const Placement& placement);
    [[nodiscard]] lumoui::SizeF MeasureSize() const;
    [[nodiscard]] float HeightOf(const ShownMenuItem& item) const;
    [[nodiscard]] int IndexAt(lumoui::PointF local) const;
    [[nodiscard]] bool CanHighlight(int index) const;
    [[nodiscard]] PopupMenuNode& Top();
    [[nodiscard]] bool IsInChain(const lumoui::ui::UI_Node& node) const;
    [[nodiscard]] int IndexOfAccessKey(char16_t key) const;

    /// A point of this menu in the space that the menus of a chain share: the screen's, in layout units, when they
    /// are windows of their own, and their root's otherwise.
    [[nodiscard]] lumoui::PointF ToChain(lumoui::PointF local) const;
    [[nodiscard]] lumoui::RectF ChainBounds() const;
    /// The open sub-menu, when the point of the chain lies on it. Where the two overlap the sub-menu is in front,
    /// whichever of their windows the system gives the pointer to.
    [[nodiscard]] PopupMenuNode* SubmenuAt(lumoui::PointF point) const;
    /// The event, at that point of the chain in this menu's coordinates.
    [[nodiscard]] lumoui::ui::MouseEvent Relocated(const lumoui::ui::MouseEvent& event, lumoui::PointF point) const;
    /// Whether the pointer, moving between these points of the chain, heads for the open sub-menu: it stays within
    /// the triangle that its last point makes with the sub-menu's near edge.
    [[nodiscard]] bool IsHeadingForSubmenu(lumoui::PointF from, lumoui::PointF to) const;
    /// Highlights the row under the pointer, with its sub-menu if it has one.
    void PointAt(int index);
    /// Leaves the open sub-menu be while the pointer heads for it, unless it rests over the row for a moment.
    void PointAtLater(int index);
    void CancelPointAtLater();
    static void OnGraceOver(HWND, UINT, UINT_PTR timer, DWORD);

    /// Opens the sub-menu of the highlighted item; answers whether there was one.
    bool OpenSubmenu(bool highlightFirst);
    void CloseSubmenu();
    /// Performs the highlighted item, or enters its sub-menu.
    void Activate(int index);
    /// Closes the whole chain and tells the handler.
    void End(Exit exit);

    MenuManager& menus_;
    std::string path_;
    std::vector<ShownMenuItem> items_;
    PopupMenuNode* parentMenu_;
    lumoui::IntrusivePtr<PopupMenuNode> submenu_;
    int highlighted_ = -1;
    ExitHandler onExit_;
    lumoui::WeakPtr<lumoui::ui::UI_Node> owner_;
    /// Whether the arrows left and right end the menu for its opener to move to a neighbour (Exit::kLeft, kRight).
    bool leavesSideways_ = true;
    bool filtering_ = false;
    /// The first menu of a chain holds kMenuUp while it is open.
    std::unique_ptr<IdleFlagHold> menuUp_;
    std::unique_ptr<lumoui::ui::UI_PopupWindow> window_;
    /// Where the pointer last moved over this menu, in the chain's space; none since it was over the sub-menu.
    std::optional<lumoui::PointF> lastPointer_;
    /// The row that the pointer rests over on its way to the sub-menu, while the timer runs.
    int pointedLater_ = -1;
    UINT_PTR graceTimer_ = 0;
};
