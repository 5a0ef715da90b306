/*
 * Collects the attribute changes pending while a command runs and hands them over as a cookie,
 * which posts them again after undo or redo. StartCollecting opens the collection, RecordPending
 * copies the pending list into it, and EndCollectingInvals closes it. A cookie's repost goes
 * through RequestBroadcast before it adds its changes.
 */
#include "plugin/selection/broadcast/SelectionAttrChangedInvalHandler.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "plugin/selection/broadcast/SelectionIdleTaskData.h"
#include "plugin/selection/broadcast/api/BroadcastData.h"

SelectionAttrChangedInvalHandler::SelectionAttrChangedInvalHandler(SelectionIdleTaskData& data, IDataBase* dataBase)
    : data_(data)
    , dataBase_(dataBase)
{
}

void SelectionAttrChangedInvalHandler::StartCollecting()
{
    // A repeated call during one collection must stop here: the merge below would move the
    // command's own changes out of the pending list before RecordPending had copied them.
    if (collection_ || !dataBase_)
        return;
    if (!DBUtils::StartCollectingInvals(dataBase_, this))
        return;
    collection_ = std::make_unique<SuiteBroadcastDataList>();
    data_.MergePendingIntoCumulative();
}

void SelectionAttrChangedInvalHandler::RecordPending()
{
    const SuiteBroadcastDataList* pending = data_.GetSelAttrBroadcastData();
    if (collection_ && pending && !pending->empty())
        MergeBroadcastData(*collection_, *pending);
}

std::unique_ptr<IInvalCookie> SelectionAttrChangedInvalHandler::EndCollectingInvals()
{
    if (!collection_)
        return nullptr;
    RecordPending();
    const std::unique_ptr<SuiteBroadcastDataList> collected = std::move(collection_);
    if (collected->empty())
        return nullptr;
    return std::make_unique<SelectionAttrChangedInvalCookie>(data_, std::move(*collected));
}

SelectionAttrChangedInvalCookie::SelectionAttrChangedInvalCookie(ISelectionIdleTaskData& data,
                                                                 SuiteBroadcastDataList recorded)
    : data_(data)
    , recorded_(std::move(recorded))
{
}

void SelectionAttrChangedInvalCookie::Merge(IInvalCookie& later)
{
    const auto* other = dynamic_cast<const SelectionAttrChangedInvalCookie*>(&later);
    if (other && !other->recorded_.empty())
        MergeBroadcastData(recorded_, other->recorded_);
}

void SelectionAttrChangedInvalCookie::Repost()
{
    if (recorded_.empty())
        return;
    const InterfacePtr<ICSBSelection> csb(&data_);
    const InterfacePtr<IDefaultCSB> defaultCSB(&data_);
    if (!(csb && csb->IsEnabled()) && !defaultCSB)
        return;
    SuiteBroadcastDataList* pending = data_.GetSelAttrBroadcastData();
    if (!pending)
        return;
    // This comes before the merge because it can start a collection, which empties the pending
    // list into the cumulative one; entries added earlier would miss the collection.
    data_.RequestBroadcast();
    MergeBroadcastData(*pending, recorded_);
}
