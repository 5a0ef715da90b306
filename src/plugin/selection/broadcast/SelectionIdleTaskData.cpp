/*
 * Keeps the posted attribute changes of one selection and passes them through two lists. A poster
 * calls RequestBroadcast and then adds to pending_; BeginBroadcast moves pending_ into cumulative_
 * and returns that, and EndBroadcast clears it. The handler made in Startup copies a command's
 * changes for undo before they are moved. Startup has to come first, since it makes the lists, and
 * each BeginBroadcast needs its EndBroadcast.
 */
#include "plugin/selection/broadcast/SelectionIdleTaskData.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/broadcast/SelectionAttrChangedInvalHandler.h"
#include "plugin/selection/broadcast/api/BroadcastData.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"

REGISTER_IMPLEMENTATION(SelectionIdleTaskData, kSelectionIdleTaskDataImpl);

namespace {

// A missing list counts as empty, which lets callers work before Startup and after Shutdown.
bool IsEmptyList(const std::unique_ptr<SuiteBroadcastDataList>& list)
{
    return !list || list->empty();
}

} // namespace

SelectionIdleTaskData::SelectionIdleTaskData(IZqUnknown* boss)
    : CZqUnknown(boss)
{
}

SelectionIdleTaskData::~SelectionIdleTaskData()
{
    DetachInvalHandler();
}

IDataBase* SelectionIdleTaskData::FindDataBase() const
{
    if (const InterfacePtr<ICSBSelection> csb{this})
        return ::GetDataBase(csb);
    if (const InterfacePtr<IDefaultCSB> defaultCSB{this})
        return defaultCSB->GetDataBase();
    return nullptr;
}

void SelectionIdleTaskData::Startup()
{
    pending_ = std::make_unique<SuiteBroadcastDataList>();
    cumulative_ = std::make_unique<SuiteBroadcastDataList>();
    secondary_ = std::make_unique<SuiteBroadcastDataList>();

    IDataBase* dataBase = FindDataBase();
    ASSERT_MSG(dataBase, "db");
    if (!dataBase)
        return;
    dataBase_ = dataBase;
    ASSERT_MSG(!invalHandler_, "!fInvalHandler");
    // The lists exist by now, so without undo support changes are still posted and broadcast; they
    // are just not recorded.
    if (invalHandler_ || dataBase->GetUndoSupport() == IDataBase::kNoUndoSupport)
        return;
    invalHandler_ = std::make_unique<SelectionAttrChangedInvalHandler>(*this, dataBase);
    DBUtils::AttachInvalHandler(dataBase, invalHandler_.get());
}

void SelectionIdleTaskData::DetachInvalHandler()
{
    // Shutdown and the destructor both come here; the second call finds no handler and does
    // nothing.
    if (!invalHandler_)
        return;
    // The database may have closed first; a closed one holds no handler.
    if (DBUtils::IsOpen(dataBase_))
        DBUtils::DetachInvalHandler(dataBase_, invalHandler_.get());
    invalHandler_.reset();
}

void SelectionIdleTaskData::Shutdown()
{
    DetachInvalHandler();
    pending_.reset();
    cumulative_.reset();
    secondary_.reset();
    dataBase_ = nullptr;
}

void SelectionIdleTaskData::Clear()
{
    // Without this, changes already copied for the running command would end up in its cookie, and
    // undo would post them again after the clear.
    if (invalHandler_)
        invalHandler_->DiscardCollection();
    for (auto* list : {pending_.get(), cumulative_.get(), secondary_.get()}) {
        if (list)
            list->clear();
    }
    pendingFlag1_ = false;
    pendingFlag2_ = false;
}

bool SelectionIdleTaskData::IsEmpty() const
{
    return IsEmptyList(pending_) && IsEmptyList(cumulative_) && IsEmptyList(secondary_) && !pendingFlag1_
           && !pendingFlag2_;
}

bool SelectionIdleTaskData::IsEnabledCSB() const
{
    const InterfacePtr<ICSBSelection> csb(this);
    return csb && csb->IsEnabled();
}

void SelectionIdleTaskData::RequestNotification(int32_t mode) const
{
    // A concrete selection is asked first; only a boss without one is the default selection.
    if (const InterfacePtr<ICSBSelection> csb(this); csb) {
        csb->RequestNotification(mode);
        return;
    }
    if (const InterfacePtr<IDefaultCSB> defaultCSB(this); defaultCSB)
        defaultCSB->RequestNotification();
}

void SelectionIdleTaskData::RequestBroadcast()
{
    // The collection starts before the caller adds its changes, so that older pending ones are set
    // aside first.
    if (invalHandler_)
        invalHandler_->StartCollecting();
    RequestNotification(kPostedChanges);
}

void SelectionIdleTaskData::RefreshNotification()
{
    if (IsEnabledCSB())
        RequestNotification(kRefresh);
}

void SelectionIdleTaskData::SetPendingFlag2(bool pending)
{
    RequestFlag2Notification();
    pendingFlag2_ = pending;
}

void SelectionIdleTaskData::RequestFlag2Notification() const
{
    if (IsEnabledCSB())
        RequestNotification(kSecondFlag);
}

void SelectionIdleTaskData::MergePendingIntoCumulative()
{
    if (IsEmptyList(pending_))
        return;
    ASSERT_MSG(cumulative_, "fCumulativeSelAttrBroadcastData");
    if (!cumulative_)
        return;
    // Pending entries are the newer ones, so they replace cumulative entries of the same suite.
    MergeBroadcastData(*cumulative_, *pending_);
    pending_->clear();
}

const SuiteBroadcastDataList& SelectionIdleTaskData::BeginBroadcast()
{
    static const SuiteBroadcastDataList kNothing;
    ASSERT_MSG(!broadcasting_, "!fBroadCasting");
    broadcasting_ = true;
    // Recording has to come first, because the merge below empties pending_ and the running
    // command's changes would be lost to its undo.
    if (invalHandler_)
        invalHandler_->RecordPending();
    MergePendingIntoCumulative();
    return cumulative_ ? *cumulative_ : kNothing;
}

void SelectionIdleTaskData::EndBroadcast()
{
    ASSERT_MSG(broadcasting_, "fBroadCasting");
    broadcasting_ = false;
    if (!cumulative_)
        return;
    // What was posted meanwhile for the suites just told is already out of date; other suites' news stays.
    if (!IsEmptyList(pending_))
        RemoveBroadcastData(*cumulative_, *pending_);
    // With suites 2 and 5 told and 5 and 7 posted meanwhile, only 7 is still pending here. This
    // also empties the list that BeginBroadcast returned, so the caller must have finished reading
    // it.
    cumulative_->clear();
}
