#pragma once

// The top-level windows of floating palettes: each floating dock of the tree has one, owned by the frame, placed at
// the dock's bounds and shown while the dock is, which draws the dock as the palette view paints it.

#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/FloatingDropTarget.h"
#include "platform/tarn/tree/Tree.h"
#include "platform/windows/core/Types.h"

#include <map>
#include <memory>
#include <vector>

namespace tarn {

class FloatingWindows {
public:
    FloatingWindows();
    ~FloatingWindows() { Clear(); }
    FloatingWindows(const FloatingWindows&) = delete;
    FloatingWindows& operator=(const FloatingWindows&) = delete;

    /// Makes, moves, shows and hides the windows to match every floating dock of `tree`; answers the docks whose
    /// window was made since the last call.
    std::vector<const Widget*> Sync(const Tree& tree, HWND owner);
    /// Makes a floating dock's window, hidden, when it has none yet: the host places what a palette shows in its
    /// window as soon as the palette hears of its bounds, which a new dock's palettes do before the layout ends.
    void Provide(const Widget& dock, HWND owner);
    /// Moves a floating dock's window to the dock's bounds at once, before the palettes in it hear of theirs.
    void Follow(const Widget& dock) const;
    /// Has the mouse size a floating document window by its right edge, its bottom edge or both, from `start` on the
    /// screen until the button goes up. False for a dock that is no document window.
    bool TrackResize(const Widget& dock, POINT start, bool width, bool height) const;
    /// Whether a dock shows a palette, a bar or a document; its window shows only then.
    [[nodiscard]] static bool ShowsAnyPalette(const Tree& tree, const Widget& dock);
    /// The window of a floating dock, or null.
    [[nodiscard]] HWND WindowOf(const Widget& dock) const;
    /// The floating dock that a window shows, or null.
    [[nodiscard]] const Widget* DockOf(HWND window) const;
    void Forget(const Widget& dock);
    void Clear();

private:
    static void RescueChildren(HWND window);
    /// The dock's window, made now when it has none that lives.
    HWND WindowFor(const Widget& dock, HWND owner);
    void Destroy(const Widget* dock, HWND window);

    std::map<const Widget*, HWND> windows_;
    /// The docks whose window was made since the last `Sync`, which tells of them.
    std::vector<const Widget*> made_;
    /// Each window takes drops from other programs through its own target.
    /// Lets go of the record's reference to a floating window's drop target.
    struct DetachTarget {
        void operator()(FloatingDropTarget* target) const { target->Detach(); }
    };
    std::map<const Widget*, std::unique_ptr<FloatingDropTarget, DetachTarget>> dropTargets_;
    /// The windows draw in the theme's colours: another theme repaints them all.
    lumoui::theme::ThemeManager::Subscription themeSubscription_;
};

} // namespace tarn
