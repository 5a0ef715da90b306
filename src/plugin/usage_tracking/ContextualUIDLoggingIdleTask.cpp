#include "plugin/usage_tracking/ContextualUIDLoggingIdleTask.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IContextualUIDUsageLogger.h"
#include "hostlib/session/ISession.h"
#include "plugin/usage_tracking/UsageTrackingIds.h"

namespace {

constexpr ImplementationOf<IIdleTask> kContextualUIDLoggingIdleTaskImpl{137336};

} // namespace

REGISTER_IMPLEMENTATION(ContextualUIDLoggingIdleTask, kContextualUIDLoggingIdleTaskImpl);
const AddIn kUsageIdleTaskOnSession{kSessionBoss, {kContextualUIDLoggingIdleTaskImpl.As(kUsageLoggingIdleTaskIID)}};

uint32_t ContextualUIDLoggingIdleTask::RunTask(uint32_t flags, const IdleInterruption& shouldStop)
{
    if (flags & kExcludedFlags)
        return kOnFlagChange;
    const auto logger = FromSession<IContextualUIDUsageLogger>();
    if (!logger)
        return kInterval;

    const auto everything = FromSession<IBooleanValue>(kUsageFlushEverythingIID);
    if (everything && everything->Get()) {
        logger->FlushAll();
        everything->Set(false);
        return kInterval;
    }
    const auto target = FromSession<IObjectReferenceValue>(kUsageFlushTargetIID);
    const UIDRef pending = target ? target->Get() : kInvalidUIDRef;
    if (!pending.GetDataBase()) {
        logger->FlushWhileIdle(shouldStop);
        return kInterval;
    }
    if (pending.GetUID() == kInvalidUID)
        logger->FlushDocument(pending.GetDataBase());
    else
        logger->FlushItem(pending);
    if (target)
        target->Set(kInvalidUIDRef);
    return kInterval;
}
