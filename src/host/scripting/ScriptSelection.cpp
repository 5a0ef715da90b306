/*
 * Reads and sets the selection of the layout view that shows a document, and can put back the
 * selections of the views as they were at an earlier moment. `SelectedItems` and `Select` both
 * find their view through `ViewOf`, so they work on the same one as long as the views do not
 * change.
 */
#include "host/scripting/ScriptSelection.h"

#include "host/layout/LayoutView.h"
#include "host/selection/ILayoutSelection.h"

namespace script_selection {
namespace {

LayoutView* ViewOf(const IDocument& document)
{
    // The front view wins even when an earlier view in the list shows the same document.
    if (LayoutView* front = LayoutView::Front(); front && front->GetDocument() == &document)
        return front;
    for (LayoutView* view : LayoutView::Views())
        if (view->GetDocument() == &document)
            return view;
    return nullptr;
}

} // namespace

UIDList SelectedItems(const IDocument& document)
{
    const LayoutView* view = ViewOf(document);
    const auto selection = view ? view->Selection() : nullptr;
    return selection ? selection->GetItems() : UIDList();
}

bool Select(const IDocument& document, const UIDList& items)
{
    const LayoutView* view = ViewOf(document);
    const auto selection = view ? view->Selection() : nullptr;
    if (!selection)
        return false;
    if (items.Length() == 0)
        selection->Clear();
    else
        selection->Select(items, ILayoutSelection::Mode::kReplace);
    return true;
}

Snapshot::Snapshot()
{
    // Views without a selection are passed over.
    for (const LayoutView* view : LayoutView::Views())
        if (auto selection = view->Selection())
            kept_.emplace_back(selection, selection->GetItems());
}

Snapshot::~Snapshot() = default;

void Snapshot::Restore() const
{
    for (const auto& [selection, items] : kept_) {
        // A selection that still holds the same items is left alone, neither cleared nor selected
        // anew.
        if (selection->GetItems() == items)
            continue;
        if (items.IsEmpty())
            selection->Clear();
        else
            selection->Select(items, ILayoutSelection::Mode::kReplace);
    }
}

IDocument* FrontDocument()
{
    const LayoutView* front = LayoutView::Front();
    return front ? front->GetDocument() : nullptr;
}

} // namespace script_selection
