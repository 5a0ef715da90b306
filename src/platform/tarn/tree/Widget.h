#pragma once

// One node of the palette library's tree: a dock, a pane, a tab group, a palette, a bar or a document, with what
// layout needs to place it. Widgets are owned by their `Tree`; their address is the handle callers are given, and
// the tree gives no address to a second widget, so that a handle kept past its widget stays dead.

#include "platform/lumo/core/RefCounted.h"
#include "platform/tarn/tree/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarn {

enum class WidgetKind : std::uint8_t {
    kWorkspace,
    kDock,
    kTabPane,
    kControlBarPane,
    kTabGroup,
    kPalette,
    kControlBar,
    kToolbar,
    kDocument,
};

/// Where a dock sits; the numbers are those the library's callers pass.
enum class DockLocation : std::uint8_t { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3, kFloating = 4 };

/// The content of a dock that holds documents, as a floating document window's does; the numbers are the callers'.
inline constexpr int kDocumentDockContent = 16;

/// A tab pane shows its tab groups (expanded) or only a column of icons (iconic).
enum class TabPaneMode : std::uint8_t { kExpanded = 1, kIconic = 2 };

enum class ToolbarVariant : std::uint8_t { kVerticalWide = 1, kVerticalNarrow = 2, kHorizontal = 3 };

struct Widget {
    WidgetKind kind = WidgetKind::kWorkspace;
    Widget* parent = nullptr;
    std::vector<Widget*> children;

    /// Closed by the user or the application: it and everything in it is hidden and takes no room.
    bool closed = false;
    /// Hidden with every widget of its kind, as when the application hides all its palettes at once.
    bool suppressed = false;
    SizeLimits limits;
    /// Where layout put it, in screen coordinates. A floating dock keeps the bounds it is given.
    Bounds bounds;
    std::u16string title;
    /// Documents: what the tab's tip says.
    std::u16string tip;
    /// Documents: whether the tab shows that there are unsaved changes.
    bool modified = false;

    // Docks.
    DockLocation location = DockLocation::kFloating;
    int content = 0;
    // Tab panes.
    TabPaneMode mode = TabPaneMode::kExpanded;
    float iconicLength = 36;
    /// The palette of an iconic pane that is shown beside it, if any.
    Widget* flyout = nullptr;
    // Tab groups: the palette whose tab is selected.
    Widget* selected = nullptr;
    // Toolbars.
    ToolbarVariant variant = ToolbarVariant::kVerticalWide;
    // Palettes: the states a palette steps through when the user resizes it by its gripper.
    int stateCount = 1;
    int currentState = 0;
    bool minimized = false;
    bool hasFlyoutMenu = false;
    /// The host's images for the palette's icon, at rest and under the mouse.
    void* icons[2] = {};
    // Documents: the host's icon on the tab (a retained `lumoui::scrivet::ImageInterface`) and its size in points.
    lumocore::utility::IntrusivePtr<lumocore::utility::RefCountedObject> tabIcon;
    Size tabIconSize;
    // Tab panes: 0 lets the groups flow, 1 keeps them where the user put them.
    std::int32_t layoutMode = 0;
    // Toolbars: the size of each variant, by `ToolbarVariant`.
    Size variantSizes[4] = {};

    /// Counts up as widgets are made, so that widgets can be put in the order they were made.
    std::uint64_t serial = 0;
    /// Visible as layout last saw it; events report changes of it.
    bool shownBefore = false;

    [[nodiscard]] bool Is(WidgetKind other) const { return kind == other; }
    [[nodiscard]] bool IsHidden() const { return closed || suppressed; }
};

} // namespace tarn
