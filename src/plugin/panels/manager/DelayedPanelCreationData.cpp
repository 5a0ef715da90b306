#include "plugin/panels/manager/DelayedPanelCreationData.h"

REGISTER_IMPLEMENTATION(DelayedPanelCreationData, kDelayedPanelCreationDataImpl);

void DelayedPanelCreationData::AddDelayedPanel(WidgetID widget, const DelayedPanelEntryData& record)
{
    records_[widget] = record;
    leafIndex_[record.fPaletteTarnLeafControlRef] = widget;
}

void DelayedPanelCreationData::RemoveDelayedPanel(WidgetID widget)
{
    const auto found = records_.find(widget);
    if (found == records_.end())
        return ASSERT_FAIL("couldnt find entry for panel");
    leafIndex_.erase(found->second.fPaletteTarnLeafControlRef);
    records_.erase(found);
}

bool DelayedPanelCreationData::GetDelayedPanel(WidgetID widget, DelayedPanelEntryData& record) const
{
    const auto found = records_.find(widget);
    if (found == records_.end())
        return false;
    record = found->second;
    return true;
}

void* DelayedPanelCreationData::GetDelayedPanelLeafControl(WidgetID widget) const
{
    DelayedPanelEntryData record;
    return GetDelayedPanel(widget, record) ? record.fPaletteTarnLeafControlRef : nullptr;
}

std::int32_t DelayedPanelCreationData::GetDelayedPanelCount() const
{
    return std::int32_t(records_.size());
}

bool DelayedPanelCreationData::GetFirstDelayedPanel(WidgetID& widget, DelayedPanelEntryData& record) const
{
    if (records_.empty())
        return false;
    widget = records_.begin()->first;
    record = records_.begin()->second;
    return true;
}

bool DelayedPanelCreationData::IsDelayedLeafControl(void* leaf) const
{
    return leafIndex_.contains(leaf);
}

bool DelayedPanelCreationData::GetDelayedPanelForLeafControl(void* leaf, WidgetID& widget) const
{
    const auto found = leafIndex_.find(leaf);
    if (found == leafIndex_.end())
        return false;
    widget = found->second;
    return true;
}
