#include "platform/windows/messages/IdleWork.h"

#include "platform/windows/messages/Messages.h"

#include <algorithm>
#include <vector>

namespace windows {
namespace {

std::vector<IdleWork*>& Works()
{
    static std::vector<IdleWork*> works;
    return works;
}

} // namespace

IdleWork::IdleWork(Function function)
    : function_(std::move(function))
{
    Works().push_back(this);
}

IdleWork::~IdleWork()
{
    auto& works = Works();
    works.erase(std::find(works.begin(), works.end(), this));
}

DWORD IdleWork::Run(const Interruption& shouldStop)
{
    if (Works().empty())
        return INFINITE;
    // A copy: the work may end its own registration, as a session that closes does.
    const Function function = Works().back()->function_;
    return function(shouldStop);
}

bool IsMessageWaiting()
{
    MSG message;
    return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) != FALSE;
}

} // namespace windows
