#pragma once

// The docks as the frame shows them: an application that draws the frame's client area itself asks the library to
// draw its edge docks there, to take a click on a tab strip, and to tell it when a layout has moved the docks.

#include "platform/tarn/api/TarnTypes.h"

#include <string>

namespace lumoui::scrivet {
class Scrivet;
}

/// Draws the edge docks, `originX` and `originY` being the screen point at the surface's top left, on a surface that
/// draws `scale` pixels to its unit.
TARNResult TarnWorkspacePaintDocks(lumoui::scrivet::Scrivet& target, float originX, float originY, float scale);
/// Whether the screen point lies on the docks' own drawing (a tab strip), which takes the mouse there.
bool TarnWorkspaceIsOnDockChrome(float screenX, float screenY);
/// A click at the screen point: on a tab, that palette is selected in its group. Answers whether a tab was hit.
bool TarnWorkspaceClickDocks(float screenX, float screenY);
/// `listener` is called with `context` after each layout of the docks; null for none. One listener at a time.
void TarnWorkspaceSetLayoutListener(void (*listener)(void* context), void* context);

// The mouse on the docks and floating palettes, at points on the screen: a press on a tab, a document's tab, a
// splitter, a floating palette's edge or one of the docks' buttons begins what the mouse does there, moves carry it
// on, the release ends it and a cancel (Escape) puts back what it changed. Each answers whether the library took the
// input.
bool TarnWorkspaceMouseDown(float screenX, float screenY);
bool TarnWorkspaceMouseMove(float screenX, float screenY);
bool TarnWorkspaceMouseUp(float screenX, float screenY);
bool TarnWorkspaceCancelMouse();
/// The mouse left the docks: what shows only under it goes.
void TarnWorkspaceMouseLeave();
/// A right click: on a tab, the palette's host may show its own menu there. Answers whether it did; the library has
/// no menu of its own for a palette.
bool TarnWorkspaceContextClick(float screenX, float screenY);
/// Whether a press on the docks is being followed, so that its moves and release belong to the library.
bool TarnWorkspaceIsTrackingMouse();
/// Whether a press at that point of the screen would resize a floating palette, or a side dock's column, by its edge.
/// What the host shows in the palette reaches to that edge: it lets the mouse through there, to the palette's window
/// or the frame's docks.
bool TarnWorkspaceIsOnResizeEdge(float screenX, float screenY);
/// The screen area that the mouse changed since the last call, in `damage`; empty when nothing did.
TARNResult TarnWorkspaceTakeDamage(TarnRect* damage);
/// Where a dragged palette would land now, on the screen; empty when no palette is dragged.
TARNResult TarnWorkspaceGetDropZone(TarnRect* zone);

/// A host that shows a tab area of its own in the palettes' tab strips: it sizes each palette's tab, draws a strip's
/// tabs and gives their tips, while the strip, its buttons and the mouse stay the library's.
struct TarnPaletteTabAreaProcs {
    void* context = nullptr;
    /// The width of the palette's tab in the library's units; 0 or less leaves the tab to the library.
    float (*tabWidth)(void* context, TarnLeafControlRef palette) = nullptr;
    /// Draws the tabs of `group` on `target`, whose origin is the strip's top left and whose unit is the library's,
    /// for a strip with room `width` by `height` for tabs, short of its buttons; `hilited` is the palette whose tab is
    /// under the mouse, or null.
    void (*paintTabs)(void* context, TarnControlRef group, lumoui::scrivet::Scrivet& target, float width, float height,
                      TarnLeafControlRef hilited) = nullptr;
    /// The tip at a point of the strip, from its top left in units; empty for none.
    std::u16string (*tipText)(void* context, TarnControlRef group, float x, float y) = nullptr;
};
/// Installs the host's tab area, every proc given; null takes it away, and the library draws its tabs itself again.
TARNResult TarnWorkspaceSetPaletteTabArea(const TarnPaletteTabAreaProcs* procs);
