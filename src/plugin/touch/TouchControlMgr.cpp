/*
 * Keeps the touch controls as pairs of UID and order and turns them into live objects on demand.
 * `AddControl` and a reading `ReadWrite` produce entries without an instance;
 * `InstantiateControls` sorts the list and fills the instances, and `ReleaseControls` drops them
 * again. The lookups by index, view or context-menu order hand out those instances, so outside
 * that span they find none. The order is held in the entry itself, which lets the list be sorted
 * without instantiating a control.
 */
#include "plugin/touch/TouchControlMgr.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/touch/TouchControl.h"

#include <algorithm>

namespace {

constexpr ImplementationOf<ITouchControlMgr> kTouchControlMgrImpl{137294};

/// What one stored entry takes: its UID and its order.
constexpr std::size_t kStoredEntrySize = sizeof(std::uint32_t) + sizeof(ZqReal);

} // namespace

REGISTER_IMPLEMENTATION(TouchControlMgr, kTouchControlMgrImpl);

// Puts the list on the panel manager's boss, which is where the initializer looks for
// `ITouchControlMgr`.
const AddIn kTouchControlMgrOnPanelMgr{kPanelMgrBoss, {kTouchControlMgrImpl}};

TouchControlMgr::~TouchControlMgr() = default;

void TouchControlMgr::AddControl(ITouchControl* control)
{
    if (!control)
        return;
    PreDirty();
    // The order is a copy: a later `SetOrder` on the control does not move its entry. The instance
    // stays null until `InstantiateControls`.
    entries_.push_back({nullptr, ::GetUID(control), control->GetOrder()});
    sorted_ = false;
    if (IsSameTouchOrder(control->GetOrder(), kTouchContextMenuOrder)) {
        if (contextMenuRegistered_)
            ASSERT_FAIL("More than one context menu found.");
        contextMenuRegistered_ = true;
    }
}

lumoui::controls::UI_PictureButton* TouchControlMgr::GetControlView(std::int32_t index)
{
    ITouchControl* control = GetControl(index);
    return control ? control->GetButtonView() : nullptr;
}

// The pointer is borrowed from the entry, which gives up its reference in `ReleaseControls`. A
// valid index can still give null, when the entry has no instance; only an index out of range is
// reported.
ITouchControl* TouchControlMgr::GetControl(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
        ASSERT_FAIL("Touch control index out of range");
        return nullptr;
    }
    return entries_[static_cast<std::size_t>(index)].instance.get();
}

// Sees instantiated controls only and returns the first match in list order. Null is an ordinary
// answer here and is not reported.
ITouchControl* TouchControlMgr::FindControl(const ITouchControl::ViewResource& view) const
{
    for (const Entry& entry : entries_)
        if (entry.instance && entry.instance->GetViewResource() == view)
            return entry.instance.get();
    return nullptr;
}

void TouchControlMgr::BringIntoOrder()
{
    // Up to three controls keep the order in which they were registered.
    if (sorted_ || entries_.size() <= 3)
        return;
    // Orders that `IsSameTouchOrder` takes for equal compare as equivalent, and the stable sort
    // then keeps them as registered: 30, 10, 20, 10 becomes 10, 10, 20, 30 with the first 10 still
    // ahead. A list of three returns above with `sorted_` unchanged, so a fourth control gets the
    // whole list sorted.
    std::ranges::stable_sort(entries_, [](const Entry& a, const Entry& b) {
        return a.order < b.order && !IsSameTouchOrder(a.order, b.order);
    });
    sorted_ = true;
}

void TouchControlMgr::InstantiateControls()
{
    if (entries_.empty())
        return;
    PreDirty();
    // Sorted before the instances are made, so that indexes used from here on follow the touch
    // order.
    BringIntoOrder();
    IDataBase* dataBase = ::GetDataBase(this);
    for (Entry& entry : entries_) {
        if (entry.instance)
            ASSERT_FAIL("entry->GetInstance() == nil");
        // An entry whose UID is no longer valid stays in the list with a null instance, which
        // leaves the count and the other indexes as they are.
        entry.instance = dataBase && dataBase->IsValidUID(entry.uid)
                             ? InterfacePtr<ITouchControl>(dataBase->Instantiate(entry.uid).get())
                             : InterfacePtr<ITouchControl>{};
    }
}

void TouchControlMgr::ReleaseControls()
{
    if (entries_.empty())
        return;
    BringIntoOrder();
    // The controls live on with the database; their views leave with the touch window.
    for (Entry& entry : entries_) {
        // `ReleaseViews` is reached through the concrete class and has to run before the reference
        // is dropped. The cast gives null for an entry without an instance, which is then skipped.
        if (auto* control = dynamic_cast<TouchControl*>(entry.instance.get()))
            control->ReleaseViews();
        entry.instance = {};
    }
    PreDirty();
}

ITouchControl* TouchControlMgr::GetContextMenuControl()
{
    // -1 means not found yet. A failed search leaves it at -1, so the next call searches again.
    if (contextMenuIndex_ == -1) {
        // Counts down without the unsigned index wrapping: four entries are visited as 3, 2, 1, 0
        // and an empty list not at all. Of several matches the last one wins.
        for (std::size_t i = entries_.size(); i-- > 0;) {
            const Entry& entry = entries_[i];
            if (entry.instance && IsSameTouchOrder(entry.instance->GetOrder(), kTouchContextMenuOrder)) {
                contextMenuIndex_ = static_cast<std::int32_t>(i);
                return entry.instance.get();
            }
        }
        ASSERT_FAIL("Touch Context Menu not found");
        return nullptr;
    }
    if (static_cast<std::size_t>(contextMenuIndex_) >= entries_.size())
        return nullptr;
    return entries_[static_cast<std::size_t>(contextMenuIndex_)].instance.get();
}

void TouchControlMgr::ReadWrite(IZqStream& stream, ImplementationID)
{
    if (stream.IsWriting()) {
        bool sorted = sorted_;
        auto count = static_cast<std::int32_t>(entries_.size());
        // The reading half below takes the fields in this same order.
        stream.Xfer(sorted, count);
        for (Entry& entry : entries_)
            stream.Xfer(entry.uid, entry.order);
        return;
    }

    for (Entry& entry : entries_)
        entry.instance = {};
    // The old list goes before anything is read, so a failed read cannot leave it behind.
    entries_.clear();
    contextMenuIndex_ = -1;
    bool sorted = true;
    std::int32_t count = 0;
    stream.Xfer(sorted, count);
    // The count is not trusted: room is made only for entries that the stream holds.
    if (stream.IsGood() && (count < 0 || static_cast<std::size_t>(count) > stream.GetRemaining() / kStoredEntrySize))
        stream.Fail();
    // Entries are gathered apart from `entries_`, so that a stream failing halfway leaves no
    // partial list.
    std::vector<Entry> read;
    for (std::int32_t i = 0; i < count && stream.IsGood(); ++i) {
        Entry entry;
        stream.Xfer(entry.uid, entry.order);
        if (stream.IsGood())
            read.push_back(std::move(entry));
    }
    if (!stream.IsGood()) {
        sorted_ = true;
        return;
    }
    entries_ = std::move(read);
    sorted_ = sorted;
}
