#pragma once

// The placeholder records of panels that a workspace restore left waiting, on the panel manager's boss.

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"

#include <map>

inline constexpr ImplementationOf<IDelayedPanelCreationData> kDelayedPanelCreationDataImpl{137340};

class DelayedPanelCreationData final : public CZqUnknown<IDelayedPanelCreationData> {
public:
    using CZqUnknown::CZqUnknown;

    void AddDelayedPanel(WidgetID widget, const DelayedPanelEntryData& record) override;
    void RemoveDelayedPanel(WidgetID widget) override;
    bool GetDelayedPanel(WidgetID widget, DelayedPanelEntryData& record) const override;
    void* GetDelayedPanelLeafControl(WidgetID widget) const override;
    std::int32_t GetDelayedPanelCount() const override;
    bool GetFirstDelayedPanel(WidgetID& widget, DelayedPanelEntryData& record) const override;
    bool IsDelayedLeafControl(void* leaf) const override;
    bool GetDelayedPanelForLeafControl(void* leaf, WidgetID& widget) const override;

private:
    std::map<WidgetID, DelayedPanelEntryData> records_;
    std::map<void*, WidgetID> leafIndex_;
};
