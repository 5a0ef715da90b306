#pragma once

#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/Ids.h"

/// On the application, under its own id: the idle task that marks every document window whose document has unsaved
/// changes, and unmarks it once they are saved. It runs on the main thread between events, once a second, or every ten
/// seconds while the application is in the background.
class ModifiedDocumentCheckThread final : public CIdleTask {
public:
    static constexpr ZqIID kTaskIID = IdFromName<ZqIID>("ModifiedDocumentCheckTask");
    static constexpr uint32_t kInterval = 1000;
    static constexpr uint32_t kBackgroundInterval = 10000;

    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override { return "ModifiedDocumentCheckThread"; }
};
