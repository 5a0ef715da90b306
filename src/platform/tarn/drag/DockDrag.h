#pragma once

// What the mouse does to the docks: a press on a tab selects it and, once the mouse moves on, drags its palette to a
// drop zone; a press on a splitter between tab groups resizes them; one on a floating palette's edge resizes it; the
// buttons collapse a pane to icons and back, show a collapsed palette and open a palette's menu. Nothing changes in
// the tree until the drop, except what the user sees move (a floating palette, a splitter), so that a cancel puts
// everything back as it was.

#include "platform/tarn/drag/DropZone.h"
#include "platform/tarn/view/PaletteView.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tarn {

class DockDrag {
public:
    /// What the library asks its host while the mouse works.
    struct Host {
        AcceptsDrop acceptsDrop;
        /// The size the palette's content may take when the user asks for `requested`; null keeps the request.
        std::function<Size(Widget& palette, Size requested, bool verticalDominates)> normalizeSize;
        /// Opens the palette's menu under its button, whose bounds on the screen are given.
        std::function<void(Widget& palette, Bounds button)> showMenu;
        /// A palette is about to be seen, and its content must exist.
        std::function<void(Widget& palette)> willShow;
        /// Turns a palette dropped on the top edge into a control bar, where the host can: the bar that now holds
        /// its content, or null to dock the palette as it is.
        std::function<Widget*(Widget& palette)> intoControlBar;
        /// The height, in pixels, that the content of a palette taken from its dock asks for; null or none leaves
        /// the palette its preferred height.
        std::function<std::optional<float>(Widget& palette)> wantedHeight;
    };

    enum class Gesture : std::uint8_t { kNone, kPressedTab, kDraggingPalette, kSplitter, kResizing, kDockWidth };

    DockDrag(Tree& tree, const PaletteView& view, Host host);

    /// A press of the left button; answers whether it fell on the docks' own parts.
    bool Press(Point point);
    /// Answers whether anything the user sees changed.
    bool Move(Point point);
    bool Release(Point point);
    /// Ends what the mouse was doing and puts back what it had changed; answers whether anything was under way.
    bool Cancel();

    [[nodiscard]] Gesture CurrentGesture() const { return gesture_; }
    [[nodiscard]] bool IsActive() const { return gesture_ != Gesture::kNone; }
    [[nodiscard]] const DropZone& Zone() const { return zone_; }
    [[nodiscard]] Widget* Dragged() const { return palette_; }
    /// The screen area to draw again since the last call, and forgets it.
    Bounds TakeDamage();

    /// The side dock whose inner edge, toward the documents, lies under `point`: a press there widens or narrows its
    /// column. Null elsewhere.
    [[nodiscard]] static Widget* DockEdgeAt(const Tree& tree, Point point);

    /// Whether a press at `point` would resize a floating palette by its edge. The host's content fills the palette
    /// to that edge, and lets such presses through to the palette's window.
    [[nodiscard]] static bool IsOnFloatingEdge(const Tree& tree, Point point);

    /// How far the mouse must move before a pressed tab is dragged, in pixels.
    static constexpr float kDragThreshold = 4;
    /// How thick a splitter or a floating palette's resizing edge is for the mouse, in pixels.
    static constexpr float kGripBand = 5;

private:
    struct Edge {
        Widget* dock = nullptr;
        bool width = false, height = false;
    };
    /// The floating dock in front under `point` with the edges of it that the point is on, if any.
    static Edge FloatingEdgeAt(const Tree& tree, Point point);

    bool PressButtons(Point point);
    bool PressSplitter(Point point);
    bool PressEdge(Point point);
    bool PressDockEdge(Point point);
    bool PressTab(Point point);
    void BeginDragging(Point point);
    void DragTo(Point point);
    /// Lets the palette go at `point`, where the last move took it.
    void Drop(Point point);
    void DropInto(Widget& group);
    /// Into a group of its own in `pane`, before `before` or, with none, after the pane's last group.
    void DropIntoNewGroup(Widget& pane, Widget* before);
    void DropAtEdge(DockLocation edge);
    /// Answers whether the host turned the palette into a bar, which then goes into the top dock's row.
    bool DropAsControlBar();
    void DropFloating();
    void SplitTo(Point point);
    void ResizeTo(Point point);
    /// The side dock's column as wide as the mouse takes its edge, within what each of its palettes allows.
    void WidenTo(Point point);
    void ToggleIcon(Widget& palette);
    [[nodiscard]] bool WidgetsLive() const;
    void Damage(const Bounds& bounds) { damage_ = damage_.United(bounds); }
    void Reset();

    Tree& tree_;
    const PaletteView& view_;
    Host host_;
    Gesture gesture_ = Gesture::kNone;
    Point pressed_;
    Point grab_;
    Widget* palette_ = nullptr;
    /// What the dragged palette's content asks for, should it float out of its dock.
    std::optional<float> wantedHeight_;
    /// The floating dock that holds only the dragged palette, which moves with the mouse; and where it was.
    Widget* ownDock_ = nullptr;
    Bounds ownDockWas_;
    DropZone zone_;
    // Splitters: the groups above and below, and their palettes' preferred heights before.
    Widget* upper_ = nullptr;
    Widget* lower_ = nullptr;
    float upperStart_ = 0;
    float lowerStart_ = 0;
    std::vector<std::pair<Widget*, float>> heightsWas_;
    // Resizing a floating palette: from its right, its bottom or both. Widening a side dock: the dock, and its
    // palettes' preferred widths before.
    Widget* resized_ = nullptr;
    float widthStart_ = 0;
    std::vector<std::pair<Widget*, float>> widthsWas_;
    bool resizeWidth_ = false;
    bool resizeHeight_ = false;
    Bounds damage_;
};

} // namespace tarn
