#pragma once

// Making, finding, moving and sizing the library's widgets. Every call answers `kTarnNoError` or why it failed; out
// handles are null after a failure.

#include "platform/tarn/api/TarnTypes.h"

// Containers. `sibling` is the widget to insert before; null puts the new one last.
TARNResult TarnDockCreate(std::int32_t location, std::int32_t content, TarnControlRef* dock);
/// The dock on an edge, or null when there is none; floating docks are many and not found this way.
TARNResult TarnGetDockAtLocation(std::int32_t location, TarnControlRef* dock);
TARNResult TarnDockGetLocation(TarnControlRef dock, std::int32_t* location);
/// The edge of the frame that the dock is anchored to, as its location gives it: `TarnDockLocation_Floating` (4)
/// for a dock that floats on its own.
TARNResult TarnDockGetAnchor(TarnControlRef dock, std::int32_t* anchor);
TARNResult TarnTabPaneCreate(TarnControlRef dock, TarnControlRef sibling, std::int32_t mode, TarnControlRef* pane);
TARNResult TarnControlBarPaneCreate(TarnControlRef dock, TarnControlRef sibling, TarnControlRef* pane);
TARNResult TarnTabGroupCreate(TarnControlRef container, TarnControlRef sibling, TarnControlRef* group);

// Leaves. Control bars and toolbars are made on their own and placed with `TarnWidgetMove`.
/// A palette in `tabGroup`, whose minimum, preferred, maximum, current and unconstrained sizes all start as given.
/// `reserved` must be null; `closable` lets the user close it.
TARNResult TarnPaletteCreate(TarnControlRef tabGroup, std::uint32_t flags, const char16_t* title,
                             const TarnSize* minimum, const TarnSize* preferred, const TarnSize* maximum,
                             const TarnSize* current, const TarnSize* unconstrained, const void* reserved,
                             bool closable, TarnLeafControlRef* palette);
TARNResult TarnControlBarCreate(TarnLeafControlRef* bar);
TARNResult TarnToolbarCreate(const TarnSize* verticalWideSize, TarnLeafControlRef* toolbar);
/// A document in the workspace, or in `tabGroup` when one is given.
TARNResult TarnDocumentCreate(TarnControlRef tabGroup, const char16_t* title, TarnLeafControlRef* document);

TARNResult TarnWidgetMove(TarnControlRef widget, TarnControlRef parent, TarnControlRef sibling);
TARNResult TarnWidgetShow(TarnControlRef widget);
TARNResult TarnWidgetGetParent(TarnControlRef widget, TarnControlRef* parent);
TARNResult TarnWidgetGetChildCount(TarnControlRef widget, std::uint32_t* count);
TARNResult TarnWidgetGetChild(TarnControlRef widget, std::uint32_t index, TarnControlRef* child);
TARNResult TarnWidgetGetIsClosed(TarnControlRef widget, bool* closed);
TARNResult TarnWidgetChangeIsClosed(TarnControlRef widget, bool closed);
TARNResult TarnWidgetCanClose(TarnControlRef widget, bool* canClose);
/// Seen by the user: nothing around it closed, its tab selected, its pane expanded.
TARNResult TarnWidgetGetEffectiveVisibility(TarnControlRef widget, bool* visible);
/// Seen as soon as what holds it is.
TARNResult TarnWidgetGetLatentVisibility(TarnControlRef widget, bool* visible);
/// The palettes, control bars and toolbars that are visible but mostly covered (half their area or more) by floating
/// docks stacked above them, in the workspace's order. `count` gives the room in `widgets` and gets the number of
/// such widgets, which may be more than there was room for; only that many are written.
TARNResult TarnWidgetGetOccludedWidgets(TarnControlRef* widgets, std::uint16_t* count);
TARNResult TarnWidgetGetGlobalBounds(TarnControlRef widget, TarnIntRect* bounds);
/// The top-level window a widget lies in: the application frame, or nothing for a widget not in the workspace.
/// Moves and sizes a floating dock, as the user does by dragging its frame; docked widgets are placed by layout.
TARNResult TarnWidgetChangeGlobalBounds(TarnControlRef widget, const TarnRect* bounds);
TARNResult TarnWidgetGetOSWindowContainer(TarnControlRef widget, HWND* window);
/// The widget that a top-level window shows: a floating dock for its window, the workspace for the frame. Fails for
/// a window the library does not own.
TARNResult TarnWindowGetGroup(HWND window, TarnControlRef* group);

bool TarnIsDock(TarnControlRef widget);
bool TarnIsTabPane(TarnControlRef widget);
bool TarnIsControlBarPane(TarnControlRef widget);
bool TarnIsTabGroup(TarnControlRef widget);
bool TarnIsPalette(TarnControlRef widget);
bool TarnIsControlBar(TarnControlRef widget);
bool TarnIsToolbar(TarnControlRef widget);
bool TarnIsDocument(TarnControlRef widget);
/// A control bar in the application container's own docks, as against one in a floating dock.
bool TarnIsApplicationContainerControlBar(TarnControlRef widget);
TarnControlRef TarnCastToControlRef(TarnLeafControlRef leaf);

// Palettes.
TARNResult TarnPaletteShow(TarnLeafControlRef palette, bool show);
TARNResult TarnPaletteGetSize(TarnLeafControlRef palette, TarnSize* size);
TARNResult TarnPaletteChangeSizes(TarnLeafControlRef palette, const TarnSize* minimum, const TarnSize* preferred,
                                  const TarnSize* unconstrained, const TarnSize* maximum);
TARNResult TarnPaletteChangePreferredSizes(TarnLeafControlRef palette, const TarnSize* preferred);
/// The smallest and the largest size the palette may take; the other limits stay as they are.
TARNResult TarnPaletteChangeMinimumSize(TarnLeafControlRef palette, const TarnSize* minimum);
TARNResult TarnPaletteChangeMaximumSize(TarnLeafControlRef palette, const TarnSize* maximum);
TARNResult TarnPaletteChangeStateCount(TarnLeafControlRef palette, std::int32_t count);
/// The title on the palette's tab; the text is the palette's while it lives, and changes when it is given another.
TARNResult TarnPaletteChangeTitle(TarnLeafControlRef palette, const char16_t* title);
TARNResult TarnPaletteGetTitle(TarnLeafControlRef palette, const char16_t** title);
/// A label of the palette by its kind; the title (`TarnPaletteLabel_Title`) is the one a palette has.
TARNResult TarnPaletteChangeLabel(TarnLeafControlRef palette, std::int32_t label, const char16_t* text);
TARNResult TarnPaletteGetCurrentState(TarnLeafControlRef palette, std::int32_t* state);
TARNResult TarnPaletteGetIsMinimized(TarnLeafControlRef palette, bool* minimized);
TARNResult TarnPaletteChangeIsMinimized(TarnLeafControlRef palette, bool minimized);
TARNResult TarnPaletteChangeIcon(TarnLeafControlRef palette, std::int32_t iconType, void* image);
TARNResult TarnPaletteGetIcon(TarnLeafControlRef palette, std::int32_t iconType, void** image);
TARNResult TarnPaletteChangeMenu(TarnLeafControlRef palette, const void* reserved, bool hasFlyout);
/// The gripper by which the user resizes the palette, or null when it has none.
TARNResult TarnPaletteGetResizeGripper(TarnLeafControlRef palette, TarnControlRef* gripper);

// Tab panes and tab groups.
TARNResult TarnTabPaneGetMode(TarnControlRef pane, std::int32_t* mode);
/// Expands a pane or collapses it to a column of icons.
TARNResult TarnTabPaneChangeMode(TarnControlRef pane, std::int32_t mode);
TARNResult TarnTabPaneGetLayoutMode(TarnControlRef pane, std::int32_t* mode);
TARNResult TarnTabPaneChangeLayoutMode(TarnControlRef pane, std::int32_t mode);
TARNResult TarnTabPaneGetPreferredIconicLength(TarnControlRef pane, float* length);
TARNResult TarnTabPaneChangePreferredIconicLength(TarnControlRef pane, float length);
TARNResult TarnTabGroupChangeSelectedTabItem(TarnControlRef group, TarnControlRef item);
TARNResult TarnTabGroupGetSelectedTabItem(TarnControlRef group, TarnControlRef* item);
/// The bounds of one piece of an item in the group; piece 1 is its tab.
TARNResult TarnTabGroupGetGlobalPartBounds(TarnControlRef group, TarnControlRef item, std::int32_t part,
                                           TarnIntRect* bounds);

// Control bars and toolbars.
TARNResult TarnControlBarChangeSizes(TarnLeafControlRef bar, const TarnSize* minimum, const TarnSize* size,
                                     const TarnSize* maximum);
TARNResult TarnControlBarGetSize(TarnLeafControlRef bar, TarnSize* size);
TARNResult TarnControlBarGetMinimumSize(TarnLeafControlRef bar, TarnSize* size);
TARNResult TarnControlBarGetMaximumSize(TarnLeafControlRef bar, TarnSize* size);
TARNResult TarnControlBarGetPreferredSize(TarnLeafControlRef bar, TarnSize* size);
TARNResult TarnToolbarGetSizeVariant(TarnLeafControlRef toolbar, std::int32_t* variant);
TARNResult TarnToolbarChangeSizeVariant(TarnLeafControlRef toolbar, std::int32_t variant);
TARNResult TarnToolbarGetVariantSize(TarnLeafControlRef toolbar, std::int32_t variant, TarnSize* size);
TARNResult TarnToolbarChangeVariantSize(TarnLeafControlRef toolbar, std::int32_t variant, const TarnSize* size);

// Documents.
TARNResult TarnDocumentGetBounds(TarnLeafControlRef document, TarnIntRect* bounds);

/// Destroys a widget and everything in it; the frame's own call under the name the panels use.
inline TARNResult TarnWidgetDestroy(TarnControlRef widget)
{
    return TARNWidgetDestroy(widget);
}

// The names the frame's own code uses for the same calls.
inline TARNResult TARNWidgetGetChildCount(TarnControlRef widget, std::uint32_t* count)
{
    return TarnWidgetGetChildCount(widget, count);
}
inline TARNResult TARNWidgetGetIsClosed(TarnControlRef widget, bool* closed)
{
    return TarnWidgetGetIsClosed(widget, closed);
}
inline TARNResult TARNWidgetChangeIsClosed(TarnControlRef widget, bool closed)
{
    return TarnWidgetChangeIsClosed(widget, closed);
}
inline TARNResult TarnWidgetGetNthChild(TarnControlRef widget, std::uint32_t index, TarnControlRef* child)
{
    return TarnWidgetGetChild(widget, index, child);
}
