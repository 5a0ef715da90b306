/*
 * Implements the calls by which a host labels, marks, moves, resizes and arranges documents. A
 * call on a document turns its handle into a widget through the library's WidgetOf, which also
 * checks the kind, and answers kTarnBadParameter where that finds nothing. Changes go into the
 * shared tree, either directly or through a DocumentArrangement made for the one call. The windows
 * are then brought into line: tabs are invalidated, or the target document is shown and its
 * floating window raised.
 */
#include "platform/lumo/scrivet/Image.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>

using tarn::DocumentArrangement;
using tarn::Library;
using tarn::Widget;
using tarn::WidgetKind;

namespace {

Library& L()
{
    return Library::Get();
}

// Points into the widget itself, so writing through the result changes the document. Labels other
// than 0 and 1 give null, which the callers report as a bad parameter.
std::u16string* LabelOf(Widget& document, std::int32_t label)
{
    if (label == 0)
        return &document.title;
    if (label == 1)
        return &document.tip;
    return nullptr;
}

/// A floating document's window comes in front of the other floating windows.
void RaiseWindowOf(const Widget& document)
{
    // Does nothing for a document without a dock or whose dock has no floating window. The window
    // keeps its place and size, and the keyboard stays where it is.
    if (const Widget* dock = tarn::Tree::Enclosing(document, WidgetKind::kDock))
        if (HWND window = L().FloatingWindowOf(*dock))
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

/// Cascaded windows stack in the order they were placed, each over the one before it.
void StackCascaded(const std::vector<Widget*>& documents)
{
    // Each raise puts a window above the ones raised before, so for A, B, C the last one, C, ends
    // in front.
    for (const Widget* document : documents)
        RaiseWindowOf(*document);
}

/// The document the user works in stays in view and in front whichever tab group or window it lands in.
void KeepTargetShown()
{
    Widget* target = L().TargetDocument();
    if (!target)
        return;
    // Showing comes first for the tab within its group, then raising for the window among the
    // other windows.
    L().tree().Show(*target);
    RaiseWindowOf(*target);
}

} // namespace

TARNResult TarnDocumentChangeLabel(TarnLeafControlRef document, std::int32_t label, const char16_t* text)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    std::u16string* stored = found ? LabelOf(*found, label) : nullptr;
    if (!stored)
        return kTarnBadParameter;
    *stored = text ? text : u"";
    // A floating document window shows the title on its strip and as its own name.
    if (const Widget* dock = tarn::Tree::Enclosing(*found, WidgetKind::kDock))
        if (HWND window = L().FloatingWindowOf(*dock)) {
            // The window is named after its selected tab alone: a new title for a tab behind it
            // only redraws the strip.
            if (label == 0 && found->parent && found->parent->selected == found)
                SetWindowTextW(window, stored->c_str());
            InvalidateRect(window, nullptr, FALSE);
        }
    return kTarnNoError;
}

TARNResult TarnDocumentGetLabel(TarnLeafControlRef document, std::int32_t label, const char16_t** text)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    const std::u16string* stored = found ? LabelOf(*found, label) : nullptr;
    if (!stored)
        return text ? (*text = nullptr, kTarnBadParameter) : kTarnBadParameter;
    // The caller gets a pointer into the document's own string, not a copy to free; it holds only
    // until that label changes or the document goes.
    return tarn::Answer(text, stored->c_str());
}

namespace {

void InvalidateTabsOf(const Widget& document)
{
    // A document in a floating window is drawn there, otherwise in the frame. With neither window
    // there is nothing to repaint.
    const Widget* dock = tarn::Tree::Enclosing(document, WidgetKind::kDock);
    HWND shownIn = dock ? L().FloatingWindowOf(*dock) : nullptr;
    if (HWND window = shownIn ? shownIn : L().Frame())
        InvalidateRect(window, nullptr, FALSE);
}

} // namespace

TARNResult TarnDocumentChangeIconList(TarnLeafControlRef document, const TarnDocumentIconList* list)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    // A list that claims images must have a first one, the only one used. A null list or a count
    // of 0 is valid and removes the icon.
    if (!found || (list && list->count > 0 && (!list->images || !list->images[0])))
        return kTarnBadParameter;
    if (!list || list->count == 0) {
        found->tabIcon = nullptr;
        found->tabIconSize = {};
    } else {
        found->tabIcon = static_cast<lumoui::scrivet::ImageInterface*>(list->images[0]);
        // Negative sizes become 0: a width of -4 is stored as 0. With 0.f as the first argument,
        // std::max also turns NaN into 0.
        found->tabIconSize = {std::max(0.f, list->width), std::max(0.f, list->height)};
    }
    InvalidateTabsOf(*found);
    return kTarnNoError;
}

// The image is required, the sizes are optional. A document without an icon still answers
// kTarnNoError, with a null image. The pointer is handed out without taking a reference for the
// caller.
TARNResult TarnDocumentGetIcon(TarnLeafControlRef document, void** image, float* width, float* height)
{
    const Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    if (!found || !image)
        return kTarnBadParameter;
    *image = found->tabIcon.get();
    if (width)
        *width = found->tabIconSize.width;
    if (height)
        *height = found->tabIconSize.height;
    return kTarnNoError;
}

namespace {

// Null for an unknown document and also for one shown in the frame, so both resize calls below
// refuse documents that have no floating window.
const Widget* OwnFloatingDockOf(TarnLeafControlRef document)
{
    const Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    const Widget* dock = found ? tarn::Tree::Enclosing(*found, WidgetKind::kDock) : nullptr;
    return dock && L().FloatingWindowOf(*dock) ? dock : nullptr;
}

bool IsEdge(std::int32_t edge)
{
    return edge == TarnDocumentResizeEdge_None || edge == TarnDocumentResizeEdge_Far;
}

} // namespace

TARNResult TarnDocumentTrackResize(TarnLeafControlRef document, std::int32_t horizontalEdge, std::int32_t verticalEdge,
                                   TarnPoint position)
{
    const Widget* dock = OwnFloatingDockOf(document);
    if (!dock || !IsEdge(horizontalEdge) || !IsEdge(verticalEdge))
        return kTarnBadParameter;
    // The cast drops the fraction: 100.7 becomes 100.
    const POINT start{static_cast<LONG>(position.x), static_cast<LONG>(position.y)};
    return L().Floating().TrackResize(*dock, start, horizontalEdge == TarnDocumentResizeEdge_Far,
                                      verticalEdge == TarnDocumentResizeEdge_Far)
               ? kTarnNoError
               : kTarnBadParameter;
}

TARNResult TarnDocumentSetCursorForTrackResize(TarnLeafControlRef document, std::int32_t horizontalEdge,
                                               std::int32_t verticalEdge)
{
    if (!OwnFloatingDockOf(document) || !IsEdge(horizontalEdge) || !IsEdge(verticalEdge))
        return kTarnBadParameter;
    const bool width = horizontalEdge == TarnDocumentResizeEdge_Far,
               height = verticalEdge == TarnDocumentResizeEdge_Far;
    // No edge to resize is a valid request that leaves the cursor as it is.
    if (!width && !height)
        return kTarnNoError;
    // Far edges meet at the bottom right corner, hence the diagonal arrow for both; one edge alone
    // gets the horizontal or the vertical arrow. These are shared system cursors, so nothing is
    // freed.
    const auto shape = width && height ? IDC_SIZENWSE : width ? IDC_SIZEWE : IDC_SIZENS;
    SetCursor(LoadCursorW(nullptr, shape));
    return kTarnNoError;
}

TARNResult TarnDocumentSetModified(TarnLeafControlRef document, bool modified)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    if (!found)
        return kTarnBadParameter;
    // A host may report the same state repeatedly; only a real change costs a repaint.
    if (found->modified == modified)
        return kTarnNoError;
    found->modified = modified;
    InvalidateTabsOf(*found);
    return kTarnNoError;
}

TARNResult TarnDocumentIsModified(TarnLeafControlRef document, bool* modified)
{
    const Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    return found ? tarn::Answer(modified, found->modified) : kTarnBadParameter;
}

TARNResult TarnGetTargetDocument(TarnLeafControlRef* document)
{
    // The template argument is spelled out because the library gives a widget pointer where the
    // caller's variable holds a handle. Without a target document the answer is null.
    return tarn::Answer<TarnLeafControlRef>(document, L().TargetDocument());
}

TARNResult TarnDocumentActivate(TarnLeafControlRef document)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    if (!found)
        return kTarnBadParameter;
    L().tree().Show(*found);
    // The document becomes the target before its window is restored and raised. Releasing a
    // dragged tab ends here too, so a dropped document becomes the target.
    L().ChangeTargetDocument(found);
    // A document brought to the front comes out of its minimised window too.
    if (const Widget* dock = tarn::Tree::Enclosing(*found, WidgetKind::kDock))
        if (HWND window = L().FloatingWindowOf(*dock); window && IsIconic(window))
            ShowWindow(window, SW_RESTORE);
    RaiseWindowOf(*found);
    return kTarnNoError;
}

TARNResult TarnWorkspaceChangeDocumentLayout(std::int32_t layout)
{
    // A refused layout returns before the target document is shown or raised.
    if (!DocumentArrangement(L().tree()).ApplyLayout(layout))
        return kTarnBadParameter;
    KeepTargetShown();
    return kTarnNoError;
}

TARNResult TARNApplicationContainerApplyDocumentLayoutCommand(HWND container, std::int32_t layout)
{
    if (container != L().Frame())
        return kTarnBadParameter;
    // Layout 0 is accepted and changes nothing; other values go on to be checked as a layout.
    return layout == 0 ? kTarnNoError : TarnWorkspaceChangeDocumentLayout(layout);
}

TARNResult TarnWorkspaceGetDocumentLayout(std::int32_t* layout)
{
    return tarn::Answer(layout, L().tree().DocumentLayout());
}

TARNResult TarnDocumentFloatInOwnDock(TarnLeafControlRef document)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    if (!found)
        return kTarnBadParameter;
    DocumentArrangement(L().tree()).FloatInOwnDock(*found);
    return kTarnNoError;
}

TARNResult TarnDocumentMoveToGroup(TarnLeafControlRef document, TarnControlRef group, TarnLeafControlRef sibling)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    Widget* into = L().WidgetOf(group, WidgetKind::kTabGroup);
    Widget* before = sibling ? L().WidgetOf(sibling, WidgetKind::kDocument) : nullptr;
    // The sibling must already be in the destination group, since the document is placed relative
    // to it. These checks and the loop below come before the move, so a refusal by them leaves the
    // tree untouched. An empty group passes the loop.
    if (!found || !into || (before && before->parent != into))
        return kTarnBadParameter;
    // Only documents share a group with documents.
    for (const Widget* child : into->children)
        if (!child->Is(WidgetKind::kDocument))
            return kTarnBadParameter;
    // A document already in the group keeps its place and is only selected.
    if (found->parent != into && !L().tree().Move(*found, *into, before))
        return kTarnBadParameter;
    into->selected = found;
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnDocumentWindowArrange(std::int32_t arrangement)
{
    DocumentArrangement arrange(L().tree());
    switch (arrangement) {
    case TarnDocumentWindowArrangement_Cascade:
        // Cascade gives the documents back in the order it placed them, which the stacking relies
        // on. KeepTargetShown runs after it, so the target's window ends above the whole cascade.
        StackCascaded(arrange.Cascade(L().TargetDocument()));
        break;
    case TarnDocumentWindowArrangement_Tile:
        arrange.Tile();
        break;
    case TarnDocumentWindowArrangement_FloatAll:
        arrange.FloatAll();
        break;
    case TarnDocumentWindowArrangement_ConsolidateAll:
        arrange.ConsolidateAll();
        break;
    default:
        // Leaves before KeepTargetShown, so an unknown arrangement has no effect on the windows.
        return kTarnBadParameter;
    }
    KeepTargetShown();
    return kTarnNoError;
}

TARNResult TarnDocumentCreateTabbed(const char16_t* title, TarnLeafControlRef* document)
{
    if (!document)
        return kTarnBadParameter;
    Widget* group = nullptr;
    // The target's group is taken only if it sits directly under the tree's root. A target in a
    // floating dock has the dock above its group, so the new tab goes to the arrangement's
    // document group instead of that window. The same happens when there is no target.
    if (const Widget* target = L().TargetDocument(); target && target->parent
                                                     && target->parent->Is(WidgetKind::kTabGroup)
                                                     && target->parent->parent == &L().tree().Root())
        group = target->parent;
    if (!group)
        group = &DocumentArrangement(L().tree()).DocumentGroup();
    return TarnDocumentCreate(group, title, document);
}
