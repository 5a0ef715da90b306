/*
 * Keeps the ordered UIDs of one document's selected items and announces each change made to them.
 * Select, SelectAllItems and Clear meet in Change, which records the old list for the running
 * command's undo before it announces; undo and redo come back through a cookie to Restore, which
 * announces without recording. Edits of the document reach the observer, which drops the cached
 * geometry and asks for a notification that NotifyPending sends later. SetDataBase attaches the
 * handler and the observer that all this depends on.
 */
#include "host/selection/LayoutSelection.h"

#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/selection/LayoutSelectionIds.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"

#include <algorithm>
#include <unordered_set>

REGISTER_IMPLEMENTATION(LayoutSelection, kLayoutSelectionImpl);

namespace {

/// On the layout selection's boss: hears when the document's page items change.
class LayoutSelectionObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID, ISubject*, ZqIID, void*) override
    {
        // The observer sits on the selection's own boss, so it finds the selection by asking
        // itself. The cast holds because LayoutSelection is what that boss has for
        // ILayoutSelection.
        if (const InterfacePtr<ILayoutSelection> selection{this})
            static_cast<LayoutSelection*>(selection.get())->ItemsChanged();
    }
};

const AddIn kObserverOnLayoutCSB{kLayoutCSBBoss, {Implementation<LayoutSelectionObserver>()}};

UIDRef DocumentOf(IDataBase* dataBase)
{
    return {dataBase, dataBase->GetRootUID()};
}

/// The selection before and after one command.
class LayoutSelectionCookie final : public IInvalCookie {
public:
    LayoutSelectionCookie(LayoutSelection& selection, std::vector<UID> before, std::vector<UID> after)
        : selection_(selection)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }

    void AfterUndo() override { selection_.Restore(before_); }
    void AfterRedo() override { selection_.Restore(after_); }

private:
    // A plain reference: the selection has to outlive the cookies made for it.
    LayoutSelection& selection_;
    std::vector<UID> before_;
    std::vector<UID> after_;
};

} // namespace

LayoutSelection::~LayoutSelection()
{
    DetachFromDataBase();
}

void LayoutSelection::DetachFromDataBase()
{
    // The database may have closed first, and taken the recorded steps with it.
    if (DBUtils::IsOpen(dataBase_)) {
        DBUtils::DetachInvalHandler(dataBase_, this);
        if (const InterfacePtr<ISubject> subject{DocumentOf(dataBase_)})
            subject->DetachObserver(InterfacePtr<IObserver>(this), FrameCommands::kContentProtocol);
    }
    // Done for a closed database too, so that no pointer to it, no half-recorded change and no
    // geometry of its items stays behind.
    dataBase_ = nullptr;
    before_.reset();
    geometry_.clear();
}

void LayoutSelection::SetDataBase(IDataBase* dataBase)
{
    // Comes before the new pointer is stored, since it needs the old one. Setting the same
    // database again therefore detaches and attaches once more, and never attaches twice.
    DetachFromDataBase();
    // Emptied directly and not through Change, so nothing is recorded or announced.
    items_.clear();
    dataBase_ = dataBase;
    if (!dataBase_)
        return;
    if (dataBase_->GetUndoSupport() != IDataBase::kNoUndoSupport)
        DBUtils::AttachInvalHandler(dataBase_, this);
    if (const InterfacePtr<ISubject> subject{DocumentOf(dataBase_)})
        subject->AttachObserver(InterfacePtr<IObserver>(this), FrameCommands::kContentProtocol);
}

void LayoutSelection::Select(const UIDList& items, Mode mode)
{
    std::vector<UID> selected = mode == Mode::kAdd ? items_ : std::vector<UID>();
    std::unordered_set<UID> present(selected.begin(), selected.end());
    for (int32_t i = 0; i < items.Length(); ++i) {
        // insert() answers false for a UID already present, which keeps its first place: with 5
        // and 7 selected, adding 7 and 9 gives 5, 7, 9.
        if (present.insert(items.At(i)).second)
            selected.push_back(items.At(i));
    }
    Change(std::move(selected));
}

IDataBase* LayoutSelection::OpenDataBase() const
{
    if (DBUtils::IsOpen(dataBase_))
        return dataBase_;
    // The cached interfaces belong to items of the closed database and must not be used again.
    geometry_.clear();
    return nullptr;
}

void LayoutSelection::SelectAllItems()
{
    if (!OpenDataBase())
        return;
    std::vector<UID> all;
    const UIDRef spread = DocumentModel::FirstSpread(*dataBase_);
    const InterfacePtr<IPageItemHierarchy> layers(spread);
    // Two levels only: the spread's children are layers and theirs are the items, so a group is
    // taken as one item. A null hierarchy ends its loop at once.
    for (int32_t l = 0; layers && l < layers->GetChildCount(); ++l) {
        const InterfacePtr<IPageItemHierarchy> layer(UIDRef(dataBase_, layers->GetChildUID(l)));
        for (int32_t i = 0; layer && i < layer->GetChildCount(); ++i)
            all.push_back(layer->GetChildUID(i));
    }
    Change(std::move(all));
}

void LayoutSelection::Clear()
{
    Change({});
}

UIDList LayoutSelection::GetItems() const
{
    IDataBase* dataBase = OpenDataBase();
    UIDList items(dataBase);
    for (const UID item : items_) {
        // Deleted items are left out of the answer but stay in items_, so one whose UID becomes
        // valid again counts as selected again.
        if (dataBase && dataBase->IsValidUID(item))
            items.Append(item);
    }
    return items;
}

bool LayoutSelection::IsSelected(UID item) const
{
    IDataBase* dataBase = OpenDataBase();
    return std::ranges::find(items_, item) != items_.end() && dataBase && dataBase->IsValidUID(item);
}

ZqRect LayoutSelection::GetBounds() const
{
    IDataBase* dataBase = OpenDataBase();
    ZqRect bounds = kEmptyRect;
    bool first = true;
    if (!dataBase)
        return bounds;
    geometry_.reserve(items_.size());
    for (const UID item : items_) {
        auto known = geometry_.find(item);
        if (known == geometry_.end()) {
            // A deleted item has no boss to give.
            const auto boss = dataBase->Instantiate(item);
            // A null is stored as well, so that an item without geometry is not looked up again at
            // each call until the map is emptied.
            known = geometry_.emplace(item, InterfacePtr<IPageItemGeometry>(boss.get())).first;
        }
        const IPageItemGeometry* geometry = known->second.get();
        if (!geometry)
            continue;
        // The first box is taken as it is, so that kEmptyRect never enters a union.
        bounds = first ? geometry->GetBoundingBox() : Union(bounds, geometry->GetBoundingBox());
        first = false;
    }
    return bounds;
}

void LayoutSelection::Change(std::vector<UID> items)
{
    // The order counts: the same items in another order are a change. An equal list is neither
    // recorded nor announced.
    if (items == items_)
        return;
    // Must run before items_ is overwritten. Only a command's first change stores the list: going
    // from A to B to C records A, so that undo skips B.
    if (!before_ && DBUtils::StartCollectingInvals(dataBase_, this))
        before_ = items_;
    items_ = std::move(items);
    Announce();
}

void LayoutSelection::Restore(const std::vector<UID>& items)
{
    if (items == items_)
        return;
    // Written directly, because going through Change could record the undo itself as a new change.
    items_ = items;
    Announce();
}

std::unique_ptr<IInvalCookie> LayoutSelection::EndCollectingInvals()
{
    if (!before_)
        return nullptr;
    auto cookie = std::make_unique<LayoutSelectionCookie>(*this, std::move(*before_), items_);
    // Moving the list out leaves the optional engaged; without the reset the next command would
    // not record its own starting list.
    before_.reset();
    return cookie;
}

void LayoutSelection::ItemsChanged()
{
    ForgetGeometry();
    // What is selected may have moved or changed; its observers hear of it once, at idle time, however many edits
    // come first.
    if (!items_.empty())
        RequestNotification(Pending::kAttributes);
}

void LayoutSelection::RequestNotification(Pending what)
{
    // Relies on the enumerators' order, weakest first: kAttributes asked for after kSelection
    // leaves kSelection waiting.
    pending_ = std::max(pending_, what);
    // Asked each time: the abstract selection lists a selection once, and forgets it when it empties.
    InternalSelectionMessage message(InternalSelectionMessage::Type::kNeedsNotify, kInvalidIID, nullptr,
                                     kLayoutCSBBoss);
    BroadcastChange(this, kLayoutCSBBoss, kInternalSelectionProtocol, &message);
}

void LayoutSelection::NotifyPending()
{
    // Emptied before the broadcast, so that a change asked for by an observer during it waits for
    // the next call and is not lost.
    const Pending what = std::exchange(pending_, Pending::kNothing);
    if (what == Pending::kNothing)
        return;
    SelectionMessage changed(what == Pending::kSelection ? SelectionMessage::Type::kSelectionChanged
                                                         : SelectionMessage::Type::kSelectionAttributesChanged);
    // Points at `changed` on the stack, so a receiver may use it only during the broadcast.
    InternalSelectionMessage message(InternalSelectionMessage::Type::kForward, kInvalidIID, &changed, kLayoutCSBBoss);
    BroadcastChange(this, kLayoutCSBBoss, kInternalSelectionProtocol, &message);
}

void LayoutSelection::Announce()
{
    SelectionMessage changed(SelectionMessage::Type::kSelectionChanged);
    InternalSelectionMessage message(InternalSelectionMessage::Type::kSelectionChanged, kInvalidIID, &changed,
                                     kLayoutCSBBoss);
    BroadcastChange(this, kLayoutCSBBoss, kInternalSelectionProtocol, &message);
    // The abstract selection tells only a change of which kinds are selected; which frames are is told here.
    RequestNotification(Pending::kSelection);
}
