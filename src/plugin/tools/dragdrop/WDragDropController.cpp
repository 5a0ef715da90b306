/*
 * Connects OLE drag and drop to the platform-neutral base class. For a drag from here,
 * Platform_DoDrag blocks in DoDragDrop with the data object of the single source item, while OLE
 * calls back through the drop target into the enter, over, leave and drop glue; drags from other
 * programs use the same glue. Those calls share current_, the data object being dragged, which is
 * borrowed unless held_ says that a reference was taken. The two TARNAppContainer methods go round
 * that path and put the question or the drop to a given frame target within one call.
 */
#include "plugin/tools/dragdrop/WDragDropController.h"

#include "hostlib/dataexchange/IDragDropSource.h"
#include "hostlib/dataexchange/IDropWidgetHandle.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"

namespace {

// Gives the COM drop target a way to the concrete class through Get, without owning it.
WDragDropController* gController = nullptr;

} // namespace

WDragDropController::WDragDropController(IZqUnknown* boss)
    : CDragDropController(boss)
    , dropSource_(boss)
{
    gController = this;
}

WDragDropController::~WDragDropController()
{
    // If another controller has been made since, the pointer is that one's and stays.
    if (gController == this)
        gController = nullptr;
    dropSource_.SetDragSource(nullptr);
}

WDragDropController* WDragDropController::Get()
{
    // The session makes its controller when first asked for it; the session keeps it.
    if (!gController)
        (void)FromSession<IDragDropController>();
    return gController;
}

// Makes an item bound to this controller. `data` may be null, which leaves the item without a
// platform object; the result is null when the item cannot be created.
InterfacePtr<IZqDataObject> WDragDropController::NewItem(int32_t id, IDataObject* data, bool fromHere)
{
    auto item = CreateObject<IZqDataObject>(kDataObjectBoss);
    if (!item)
        return nullptr;
    item->SetItemID(id);
    item->SetController(this);
    item->SetIsDragSource(fromHere);
    if (data)
        item->SetPlatformDataObject(data);
    return item;
}

InterfacePtr<IZqDataObject> WDragDropController::AddDragItem(int32_t itemID)
{
    // A second call replaces the first item, so the list never holds more than the one that
    // BuildItemListFromDrag insists on.
    if (!fDragSourceItemList.empty()) {
        ASSERT_FAIL("WDragDropController::AddDragItem: only one drag item allowed by OLE!");
        fDragSourceItemList.clear();
    }
    auto item = NewItem(itemID, nullptr, true);
    if (!item) {
        ASSERT_FAIL("WDragDropController::AddDragItem: failed to allocate the drag item!");
        return nullptr;
    }
    // The item's own in-memory data object is what OLE carries; the source fills it.
    auto* data = new windows::MemoryDataObject;
    item->SetPlatformDataObject(data);
    // Gives up the reference that came with `new`, leaving the object to the item.
    data->Release();
    fDragSourceItemList.push_back(item);
    return item;
}

// The answer is borrowed from the list and is good only until the list is rebuilt or cleared.
IZqDataObject* WDragDropController::GetDropItem(int32_t itemID) const
{
    for (const auto& item : fDropTargetItemList)
        if (item->GetItemID() == itemID)
            return item.get();
    return nullptr;
}

void WDragDropController::BuildItemListFromDrag()
{
    fDropTargetItemList.clear();
    // In a drag from here the target gets the source's own item, not a new one around what OLE
    // passed in.
    if (DragSource()) {
        if (fDragSourceItemList.size() == 1) {
            // Taken once per drag however often the list is rebuilt; held_ tells OLEDragLeaveGlue
            // to release it.
            if (current_ && !held_) {
                current_->AddRef();
                held_ = true;
            }
            fDropTargetItemList.push_back(fDragSourceItemList.front());
            return;
        }
        ASSERT_FAIL("WDragDropController::BuildItemListFromDrag: fDragSourceItemList.Length() != 1");
    }
    // Any other drag becomes a single item with ID 1, the one GetDropItem(1) finds.
    if (auto item = NewItem(1, current_, false))
        fDropTargetItemList.push_back(std::move(item));
}

bool WDragDropController::Platform_BeginDrag()
{
    dropSource_.SetDragSource(nullptr);
    return true;
}

void WDragDropController::Platform_EndDrag()
{
    dropSource_.SetDragSource(nullptr);
}

bool WDragDropController::Platform_DoDrag(IDragDropSource* source, IEvent*, HGDIOBJ)
{
    dropSource_.SetDragSource(source);
    if (fDragSourceItemList.empty()) {
        ASSERT_FAIL("WDragDropController::Platform_DoDrag: no drag item");
        return false;
    }
    IDataObject* data = fDragSourceItemList.front()->GetPlatformDataObject();
    if (!data) {
        ASSERT_FAIL(
            "WDragDropController::Platform_DoDrag:  Unable to get OLE IDataObject interface from IZqDataObject.");
        return false;
    }
    DWORD effect = DROPEFFECT_NONE;
    // Returns only when the drag is over. Until then OLE calls dropSource_ about the button and
    // the cursor, and the drop target of the registered window under the pointer, which can lead
    // back into this controller.
    const HRESULT result = DoDragDrop(data, &dropSource_, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    dropSource_.SetDragSource(nullptr);
    switch (result) {
    case DRAGDROP_S_DROP:
        // A drop counts only if the target reports an effect: a copy (1) gives true, a release
        // over a target that answered DROPEFFECT_NONE (0) gives false.
        return (effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK)) != 0;
    case DRAGDROP_S_CANCEL:
    case E_FAIL:
        return false;
    case E_OUTOFMEMORY:
        ASSERT_FAIL("WDragDropController::Platform_DoDrag: DoDragDrop returned error E_OUTOFMEMORY.");
        return false;
    default:
        ASSERT_FAIL("WDragDropController::Platform_DoDrag: DoDragDrop returned generic error.");
        return false;
    }
}

void WDragDropController::Platform_GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect)
{
    spec = CursorSpec{};
    spec.cursorID = kNoDragCursorGiven;
    // -1 passes over both the source and the standard drag cursors.
    if (dropEffect == -1) {
        spec.cursorID = 0;
        return;
    }
    // The source has the first say; the cursors below apply only if it leaves the marker in place.
    if (IDragDropSource* source = DragSource())
        source->GetDragCursor(spec, dropEffect, IsTargetSameAsSource());
    if (spec.cursorID != kNoDragCursorGiven)
        return;
    // The values are OLE's effects: 0 none, 1 copy, 2 move, 4 link. A link shows the move cursor.
    if (dropEffect == 0)
        spec.cursorID = kDragNoDropCursor;
    else if (dropEffect == 1)
        spec.cursorID = kDragCopyCursor;
    else if (dropEffect == 2 || dropEffect == 4)
        spec.cursorID = kDragMoveCursor;
}

void WDragDropController::Platform_SetCursor(const CursorSpec& spec, bool force)
{
    // `force` lets even kUnchangedDragCursor through, but without a modal cursor up there is
    // nothing to change.
    if ((!force && spec.cursorID == kUnchangedDragCursor) || !fModalCursor)
        return;
    fModalCursor->Change(spec);
}

bool WDragDropController::IsRefused() const
{
    // Disabling stops only drags from elsewhere; one that started here goes on. An ignored drag is
    // refused wherever it started.
    return (IsDragDropDisabled() && !DragSource()) || IsPlatformDragIgnored();
}

void WDragDropController::OLEDragEnterGlue(IWindow* window, IDataObject* data, DWORD keyState, POINTL point,
                                           DWORD* effect)
{
    SetPlatformDragIgnored(false);
    if (!IsDragDropDisabled() || DragSource()) {
        const FORMATETC palette{ClipboardFormatOf(kTARNExternalFlavor)};
        // QueryGetData only asks whether the format is on offer and fetches nothing. The answer
        // holds for the whole visit, until OLEDragLeaveGlue resets it.
        SetPlatformDragIgnored(data && data->QueryGetData(&palette) == S_OK);
    }
    // Stored without a reference, and also for a drag that is about to be refused;
    // OLEDragLeaveGlue clears it in both cases.
    current_ = data;
    held_ = false;
    if (IsRefused() || !window) {
        *effect = DROPEFFECT_NONE;
        return;
    }
    HandleEnterHandler();
    HandleEnterWindow(window);
    // OLE expects an effect from the enter as well, so the first position is tracked at once.
    OLEDragOverGlue(window, keyState, point, effect);
}

void WDragDropController::OLEDragOverGlue(IWindow*, DWORD, POINTL point, DWORD* effect)
{
    if (IsRefused()) {
        *effect = DROPEFFECT_NONE;
        return;
    }
    // Copy or move is the controller's decision, from the modifier at the start, not the keys now.
    HandleTrackInWindow({point.x, point.y});
    *effect = DROPEFFECT_NONE;
    if (!DropTarget())
        return;
    const auto actions = StoredResponse().dropActions;
    if (actions & DragDrop::kCopyAction) {
        *effect |= DROPEFFECT_COPY;
        // A URL that may be copied is offered as a link too: copy (1) and link (4) together give
        // 5.
        if (StoredResponse().response.flavor == kURLExternalFlavor)
            *effect |= DROPEFFECT_LINK;
    }
    if (actions & DragDrop::kMoveAction)
        *effect |= DROPEFFECT_MOVE;
    if (actions & DragDrop::kLinkAction)
        *effect |= DROPEFFECT_LINK;
}

void WDragDropController::OLEDragLeaveGlue(IWindow*)
{
    if (held_ && current_)
        current_->Release();
    held_ = false;
    current_ = nullptr;
    // IsRefused reads the ignore flag, so the flag is reset only after this test. Reset earlier,
    // an ignored drag would send the handlers a leave that no enter came before.
    if (!IsRefused()) {
        // Window first, then handler: the reverse of the enter.
        HandleLeaveWindow();
        HandleLeaveHandler();
    }
    SetPlatformDragIgnored(false);
}

void WDragDropController::OLEDropGlue(IWindow* window, IDataObject* data, DWORD, POINTL, DWORD* effect)
{
    if (IsRefused()) {
        *effect = DROPEFFECT_NONE;
        OLEDragLeaveGlue(window);
        return;
    }
    if (data != current_) {
        ASSERT_FAIL("WDragDropController::OLEDropGlue called with different IDataObject than OLEDragEnterGlue");
        // What was held is the object of the enter, not this one: that is given back, and this one is not kept.
        if (std::exchange(held_, false) && current_)
            current_->Release();
        current_ = data;
    }
    *effect = DROPEFFECT_NONE;
    if (DropTarget()) {
        // The two results have the values of DROPEFFECT_COPY (1) and DROPEFFECT_MOVE (2), so a
        // cast is enough; any other result leaves the effect at none.
        const int32_t result = HandleDrop();
        if (result == kCopied || result == kMoved)
            *effect = static_cast<DWORD>(result);
    }
    // OLE sends no leave after a drop, so the drop does the leave's work itself, as the refused
    // path above does.
    OLEDragLeaveGlue(window);
}

// Asks the frame's target whether it would take `data`, without making it the drop target.
// `accept` becomes 1 if it names any drop action and is otherwise 0.
void WDragDropController::TARNAppContainerWouldAcceptGlue(IDragDropTarget* frameTarget, IDataObject* data,
                                                          int32_t* accept)
{
    *accept = 0;
    // Drags from other programs are refused while disabled, here as in the views.
    if (IsDragDropDisabled())
        return;
    if (!data)
        ASSERT_FAIL("WDragDropController::TARNAppContainerWouldAcceptGlue No oleData");
    if (!frameTarget)
        ASSERT_FAIL("WDragDropController::TARNAppContainerWouldAcceptGlue No appFrame dropTarget");
    // A drag from here is answered with 0, and so is one for which the reset fails.
    if (!data || !frameTarget || DragSource() || ResetDrag() != kSuccess)
        return;
    current_ = data;
    held_ = false;
    BuildItemListFromDrag();
    CDataObjectIterator items(fDropTargetItemList);
    if (frameTarget->HandleCouldAcceptTypes(items, nullptr, this).dropActions != 0)
        *accept = 1;
    // `data` belongs to the caller, so neither the items nor the pointer are kept past the
    // question.
    fDropTargetItemList.clear();
    current_ = nullptr;
}

// Carries out a whole drop in one call, with no enter or track before it, so it sets up the drag
// state itself and takes it down again at the end.
void WDragDropController::TARNAppContainerDropGlue(IDragDropTarget* frameTarget, IDataObject* data, int32_t* done,
                                                   uint64_t palette, uint64_t document)
{
    *done = 0;
    if (IsDragDropDisabled())
        return;
    if (!data || !frameTarget) {
        ASSERT_FAIL("WDragDropController::TARNAppContainerDropGlue: no data or no frame target");
        return;
    }
    if (DragSource())
        return;
    current_ = data;
    held_ = false;
    SetDragInProgress(true);
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq(ZqString::Literal("Drag and Drop"));
    BuildItemListFromDrag();
    CDataObjectIterator items(fDropTargetItemList);
    const auto response = frameTarget->HandleCouldAcceptTypes(items, nullptr, this);
    if (response.dropActions != 0) {
        SetDropTarget(frameTarget, response);
        // With a `palette` of 0 neither handle is set, whatever `document` holds. Both are set
        // before the command runs, so that it can find them.
        if (palette != 0) {
            if (const InterfacePtr<IDropPaletteHandle> handle{frameTarget})
                handle->Set(reinterpret_cast<void*>(palette));
            if (const InterfacePtr<IDropDocumentHandle> handle{frameTarget})
                handle->Set(reinterpret_cast<void*>(document));
        }
        const ErrorCode result = frameTarget->HandleProcessDragDropCommand(this, IDragDropTarget::kInsertDraggedData);
        // Success needs both: the command's own result and a clear global error code.
        if (result == kSuccess && ErrorUtils::ZqGetGlobalErrorCode() == kSuccess)
            *done = 1;
    }
    // Reached whether the target accepted, refused or failed, so the sequence opened above is
    // closed each time.
    CmdUtils::EndCommandSequence(sequence);
    SetDropTarget(nullptr, DragDrop::kInvalidTargetResponse);
    SetDragInProgress(false);
    // Without this, the files that the handler took in would be dropped again with the next drop.
    if (const auto active = QueryActiveHandler())
        active->Reset();
    SetActiveHandler(nullptr);
    fDropTargetItemList.clear();
    current_ = nullptr;
}
