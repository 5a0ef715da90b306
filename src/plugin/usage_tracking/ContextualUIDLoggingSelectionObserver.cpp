#include "plugin/usage_tracking/ContextualUIDLoggingSelectionObserver.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IContextualUIDUsageLogger.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/usage_tracking/ContextualUIDLoggingIdleTask.h"
#include "plugin/usage_tracking/UsageTrackingIds.h"

namespace {

constexpr ImplementationOf<IObserver> kContextualUIDLoggingSelectionObserverImpl{137335};
constexpr auto kUsageLoggingObserverBoss = IdFromName<ClassID>("ContextualUIDLoggingSelectionObserverBoss");

/// The idle task, kept from the selection's start to its end.
InterfacePtr<IIdleTask>& KeptIdleTask()
{
    static InterfacePtr<IIdleTask> task;
    return task;
}

/// The session's service that the selection starts when the application starts: it installs the idle task and
/// follows the document in front, and at the end sends whatever is left.
class UsageLoggingSelectionService final : public CZqUnknown<ISelectionSessionService> {
public:
    using CZqUnknown::CZqUnknown;

    void Start() override
    {
        if (running_)
            return;
        KeptIdleTask() = FromSession<IIdleTask>(kUsageLoggingIdleTaskIID);
        if (KeptIdleTask())
            KeptIdleTask()->InstallTask(ContextualUIDLoggingIdleTask::kInterval);
        if (!observer_)
            observer_ = CreateObject<IObserver>(kUsageLoggingObserverBoss);
        if (observer_)
            observer_->AutoAttach();
        running_ = true;
    }

    void Stop() override
    {
        if (!running_)
            return;
        running_ = false;
        if (KeptIdleTask())
            KeptIdleTask()->UninstallTask();
        KeptIdleTask() = nullptr;
        if (const auto logger = FromSession<IContextualUIDUsageLogger>())
            logger->FlushAll();
        if (observer_)
            observer_->AutoDetach();
    }

private:
    InterfacePtr<IObserver> observer_;
    bool running_ = false;
};

constexpr ImplementationOf<ISelectionSessionService> kUsageLoggingSelectionServiceImpl{"UsageLoggingSelectionService"};

} // namespace

REGISTER_IMPLEMENTATION(ContextualUIDLoggingSelectionObserver, kContextualUIDLoggingSelectionObserverImpl);
const BossClass kUsageLoggingObserver{kUsageLoggingObserverBoss, {kContextualUIDLoggingSelectionObserverImpl}};

REGISTER_IMPLEMENTATION(UsageLoggingSelectionService, kUsageLoggingSelectionServiceImpl);
const AddIn kUsageLoggingSelectionServiceOnSession{kSessionBoss,
                                                   {kUsageLoggingSelectionServiceImpl.As(kUsageSelectionObserverIID)}};

std::weak_ptr<IDataBase> ContextualUIDLoggingSelectionObserver::FrontDocument()
{
    const auto context = FromSession<IActiveContext>();
    IDataBase* dataBase = context ? GetUIDRef(context->GetContextDocument()).GetDataBase() : nullptr;
    return dataBase ? dataBase->weak_from_this() : std::weak_ptr<IDataBase>();
}

void ContextualUIDLoggingSelectionObserver::AutoAttach()
{
    AttachTo(GetExecutionContextSession(), IActiveContext::kIID);
    front_ = FrontDocument();
}

void ContextualUIDLoggingSelectionObserver::AutoDetach()
{
    DetachFrom(GetExecutionContextSession(), IActiveContext::kIID);
    front_.reset();
}

void ContextualUIDLoggingSelectionObserver::Update(ClassID change, ISubject*, ZqIID protocol, void*)
{
    if (protocol != IActiveContext::kIID || change != IActiveContext::kContextViewChanged)
        return;
    const std::weak_ptr<IDataBase> now = FrontDocument();
    const auto previous = front_.lock();
    front_ = now;
    if (!previous || previous == now.lock())
        return;
    if (const auto logger = FromSession<IContextualUIDUsageLogger>())
        logger->FlushDocument(previous.get());
}
