#pragma once

// Where the tree's widgets go: edge docks take the frame's edges by the room their content asks for, within its size
// limits; tab groups share a pane's height; control bars line up in rows; floating docks keep their own bounds.

#include "platform/tarn/tree/Geometry.h"

#include <vector>

namespace tarn {

class Tree;
struct Widget;

/// The library's own sizes in the screen's pixels: the tab strips' height, and the scale of the rest.
struct LayoutMetrics {
    float tabHeight = 0;
    float scale = 1;
};

class Layout {
public:
    /// Lays out every dock of `tree` in `frame` and answers the area left for documents.
    static Bounds Perform(Tree& tree, Bounds frame);
    /// Lays out the tab groups of one expanded pane again within the pane's bounds, as they stand.
    static void PerformPane(Widget& pane, const LayoutMetrics& metrics);
    /// The extent a widget asks for across its dock: a width in side docks, a height in top and bottom docks.
    static float Thickness(const Widget& widget, bool vertical, const LayoutMetrics& metrics);
    /// The width of the frame around a floating palette, which its content leaves clear on the sides and at the
    /// bottom so that the palette's edge shows against what lies behind it.
    [[nodiscard]] static float FloatingFrame(float scale);
    /// Where a floating window at `bounds` stands over the frame whose content lies at `frame`: never above the
    /// content where it lies across the frame, so that it covers neither the menu bar nor the application bar.
    [[nodiscard]] static Bounds BelowFrameTop(Bounds bounds, Bounds frame);
    /// `bounds` moved, not resized, as little as it takes to stand inside `area` with the title bar of `title` pixels
    /// that the desktop draws above it; one too large for the area keeps its title bar and left edge inside it. Left
    /// as it is where the area is empty.
    [[nodiscard]] static Bounds KeptInArea(Bounds bounds, Bounds area, float title);
    /// Shares `available` among parts that ask for `wanted` within [`minimum`, `maximum`] (maximum 0: unbounded).
    static std::vector<float> Share(float available, const std::vector<float>& minimum,
                                    const std::vector<float>& wanted, const std::vector<float>& maximum);
};

} // namespace tarn
