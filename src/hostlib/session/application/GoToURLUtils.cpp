#include "hostlib/session/application/GoToURLUtils.h"

#include <mutex>

namespace GoToURLUtils {
namespace {

std::mutex& Guard()
{
    static std::mutex mutex;
    return mutex;
}

Opener& Current()
{
    static Opener opener;
    return opener;
}

} // namespace

void GoToURL(const std::string& url, bool external)
{
    Opener opener;
    {
        const std::lock_guard lock(Guard());
        opener = Current();
    }
    // An empty address names no page.
    if (opener && !url.empty())
        opener(url, external);
}

Opener SetOpener(Opener opener)
{
    const std::lock_guard lock(Guard());
    std::swap(Current(), opener);
    return opener;
}

} // namespace GoToURLUtils
