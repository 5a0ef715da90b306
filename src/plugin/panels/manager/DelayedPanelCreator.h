#pragma once

// Makes the panels that a workspace restore left as placeholder palettes: one on demand, by widget id or by
// placeholder, or a batch at idle time. The panel-manager utilities hold one and answer their delayed-creation
// operations with it.

#include "hostlib/idle/IIdleTask.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"

class DelayedPanelCreator {
public:
    bool CreateDelayedPanel(WidgetID widget);
    bool CreateDelayedPanelForLeafControl(void* leaf);
    std::int32_t CreateDelayedPanels(const IdleInterruption& shouldStop);
    /// False when the panel has no view afterwards; a nested request for the panel being made answers true.
    bool CreateDelayedPanelInternal(WidgetID widget, const DelayedPanelEntryData& record);

private:
    WidgetID creating_{};
};
