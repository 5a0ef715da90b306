#pragma once

// What the mouse does to a document's tab once it is pressed: moved on, the tab is dragged; released over a tab strip
// of documents it goes there, before the tab under the mouse or after the last; released where the document area's
// strip would be while the area holds no document, it starts a strip there; released anywhere else it floats in a
// window of its own, its tab under the mouse. A document that already floats alone has its window follow the mouse
// instead. Nothing in the tree changes until the release, but for such a window's place, so that a cancel (Escape)
// leaves everything where it was.

#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/tree/Tree.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tarn {

class DocumentTabDrag {
public:
    struct Host {
        /// What lies in front under `point`, leaving out the floating window of `except`: a floating document
        /// window's dock, null for the frame's document area, or nothing for anything else (a floating palette, the
        /// desktop). Without it, only the document area's strips are found.
        std::function<std::optional<const Widget*>(Point point, const Widget* except)> surfaceAt;
    };

    /// Where the dragged document would go now.
    struct Drop {
        /// `kDocumentArea`: the first tab of a new strip in the document area, which holds no document.
        enum class Kind : std::uint8_t { kNone, kInsert, kDocumentArea, kFloat };
        Kind kind = Kind::kNone;
        /// For `kInsert`: the group that takes it and the document it goes before, null for after the last.
        Widget* group = nullptr;
        Widget* before = nullptr;
        /// What is drawn while the drop would be there, on the screen: a bar between two tabs or at the start of
        /// the empty document area's strip, or the window that the document would float in.
        Bounds mark;

        friend bool operator==(const Drop&, const Drop&) = default;
    };

    DocumentTabDrag(Tree& tree, const lumoui::theme::Theme& theme, Host host);

    /// A press on `document`'s tab at `point`; the tab is at `tab` on the screen.
    void Press(Widget& document, Bounds tab, Point point);
    /// Answers whether anything the user sees changed.
    bool Move(Point point);
    /// Answers whether the press was followed at all.
    bool Release(Point point);
    /// Puts back the window that followed the mouse; answers whether a press was followed.
    bool Cancel();

    [[nodiscard]] bool IsActive() const { return document_ != nullptr; }
    [[nodiscard]] bool IsDragging() const { return dragging_; }
    [[nodiscard]] Widget* Dragged() const { return document_; }
    [[nodiscard]] const Drop& CurrentDrop() const { return drop_; }
    /// The floating window of the dragged document, when it floats alone and follows the mouse.
    [[nodiscard]] Widget* OwnDock() const { return ownDock_; }
    /// Where the dragged tab is shown on the screen while it would float in a window of its own; empty otherwise.
    [[nodiscard]] Bounds FloatingTab() const;
    /// The screen area to draw again since the last call, and forgets it.
    Bounds TakeDamage();

    /// How far the mouse must move before a pressed tab is dragged, in pixels.
    static constexpr float kDragThreshold = 4;

private:
    [[nodiscard]] Drop ChooseDrop(Point point) const;
    [[nodiscard]] std::optional<Drop> InsertAt(Point point, const Widget* surface) const;
    [[nodiscard]] std::optional<Drop> IntoEmptyDocumentArea(Point point) const;
    [[nodiscard]] Bounds FloatingBounds(Point point) const;
    [[nodiscard]] bool IsNoChange(const Drop& drop) const;
    void Apply(const Drop& drop);
    bool Place(Widget& document, const Drop& drop);
    void Damage(const Bounds& bounds) { damage_ = damage_.United(bounds); }
    void Reset();

    Tree& tree_;
    const lumoui::theme::Theme& theme_;
    Host host_;
    Widget* document_ = nullptr;
    Widget* ownDock_ = nullptr;
    Bounds ownDockWas_;
    /// Where the press was, on which tab, and how far it lay right of and below the tab's top left corner.
    Point pressed_;
    Bounds tab_;
    Point grab_;
    bool dragging_ = false;
    Drop drop_;
    Bounds damage_;
};

} // namespace tarn
