/*
 * Holds one replaceable opener for the process and passes it the addresses to open.
 */
#include "hostlib/session/application/GoToURLUtils.h"

#include "hostlib/base/GuardedValue.h"

namespace GoToURLUtils {
namespace {

GuardedValue<Opener>& Current()
{
    static GuardedValue<Opener> opener;
    return opener;
}

} // namespace

void GoToURL(const std::string& url, bool external)
{
    // The local copy keeps the opener alive through the call, even if SetOpener replaces it
    // meanwhile.
    const Opener opener = Current().Get();
    // An empty address names no page.
    if (opener && !url.empty())
        opener(url, external);
}

Opener SetOpener(Opener opener)
{
    return Current().Exchange(std::move(opener));
}

} // namespace GoToURLUtils
