#include "plugin/extensions/client/api/MainThreadHandOff.h"

#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/MainThread.h"

namespace zekclient {

void PostToMainThread(std::function<void()> closure)
{
    if (const auto loop = lumocore::threads::GetRegisteredMainThread()) {
        loop->Post(std::move(closure), 0);
        return;
    }
    // Once the application quits no loop will run it: kept, it would outlive the module whose code it is.
    if (AppIsQuitting())
        return;
    // Before the main loop is registered, the framework keeps the closure for it rather than lose it.
    lumocore::threads::AsyncCallFromMainThread(std::move(closure));
}

bool AppIsQuitting()
{
    return lumocore::appstatemanager::WillTerminate() || lumocore::appstatemanager::IsEventLoopFinished();
}

bool OnMainThread()
{
    return lumocore::threads::CurrentThreadIsMainThread();
}

std::string WaitStringFutureWhileAppAlive(std::shared_ptr<std::promise<std::string>> promise)
{
    return WaitFutureWhileAppAlive(std::move(promise));
}

} // namespace zekclient
