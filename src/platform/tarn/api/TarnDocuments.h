#pragma once

// Document windows: their labels, the target document, and how they share the document area or float. A document's
// tab shows label 0 (its title); label 1 is the tip shown over the tab. Clicking a tab makes its document the
// target ("dctg" to the old and the new one, with "iztg"); clicking its close box asks the document's handlers to
// close it ("ddcl"), and the library closes nothing itself.

#include "platform/tarn/api/TarnTypes.h"

TARNResult TarnDocumentChangeLabel(TarnLeafControlRef document, std::int32_t label, const char16_t* text);
/// The text is the document's while it lives and its label is not changed.
TARNResult TarnDocumentGetLabel(TarnLeafControlRef document, std::int32_t label, const char16_t** text);
/// A document with unsaved changes shows a dot on its tab in place of the close box, until the pointer is over it.
TARNResult TarnDocumentSetModified(TarnLeafControlRef document, bool modified);
TARNResult TarnDocumentIsModified(TarnLeafControlRef document, bool* modified);
/// The images of a document's tab icon, of which the tab shows the first, `width` by `height` points. Each image is a
/// `lumoui::scrivet::ImageInterface`.
struct TarnDocumentIconList {
    float width = 0;
    float height = 0;
    std::uint64_t count = 0;
    void* const* images = nullptr;
};
/// The tab shows the list's first image, which the document keeps while it shows it, in place of the library's own
/// mark of a layout; a null list, or one without images, brings the mark back.
TARNResult TarnDocumentChangeIconList(TarnLeafControlRef document, const TarnDocumentIconList* list);
/// The document's icon and its size in points; null while the tab shows the library's mark.
TARNResult TarnDocumentGetIcon(TarnLeafControlRef document, void** image, float* width, float* height);
/// The edges of a floating document window that its size box moves: none, or the far one (right, bottom).
enum TarnDocumentResizeEdge : std::int32_t { TarnDocumentResizeEdge_None = 0, TarnDocumentResizeEdge_Far = 2 };
/// From a press at `position` on the screen, the mouse sizes the floating window that shows the document alone, by
/// the edges given, until the button goes up. Fails for a document that does not float in a window of its own.
TARNResult TarnDocumentTrackResize(TarnLeafControlRef document, std::int32_t horizontalEdge, std::int32_t verticalEdge,
                                   TarnPoint position);
/// Shows the cursor of that resize.
TARNResult TarnDocumentSetCursorForTrackResize(TarnLeafControlRef document, std::int32_t horizontalEdge,
                                               std::int32_t verticalEdge);
/// The document the user works in; null when there is none.
TARNResult TarnGetTargetDocument(TarnLeafControlRef* document);
/// Makes the document the target and brings it into view: its tab selected, its floating window in front.
TARNResult TarnDocumentActivate(TarnLeafControlRef document);
/// Docks the documents in the cells of a tile layout (the values of the Window menu's fixed layouts), or, for 1, all
/// of them as tabs of one group that shows the target.
TARNResult TarnWorkspaceChangeDocumentLayout(std::int32_t layout);
TARNResult TarnWorkspaceGetDocumentLayout(std::int32_t* layout);
/// The application bar's document layouts: `layout` as `TarnWorkspaceChangeDocumentLayout` takes it, and 0, which
/// leaves the documents where they are.
TARNResult TARNApplicationContainerApplyDocumentLayoutCommand(HWND container, std::int32_t layout);
/// Moves a document into a floating window of its own, unless it already floats alone.
TARNResult TarnDocumentFloatInOwnDock(TarnLeafControlRef document);
/// Moves a document into a tab group of documents, such as a floating document window's, before `sibling` (or last),
/// and shows it there.
TARNResult TarnDocumentMoveToGroup(TarnLeafControlRef document, TarnControlRef group, TarnLeafControlRef sibling);
/// A document as a new tab beside the target document when that one is docked, else in the document area's group.
TARNResult TarnDocumentCreateTabbed(const char16_t* title, TarnLeafControlRef* document);
/// A press on the document area's tabs: a tab makes its document the target, a close box asks to close it. False
/// when the point is on no document tab strip.
bool TarnWorkspaceClickDocumentTabs(float screenX, float screenY);
