/*
 * Searches and edits a list of handlers kept in the order they were installed.
 */
#include "platform/tarn/events/EventTarget.h"

#include <algorithm>

namespace tarn {

bool EventTarget::Remove(void* userData, void* procedure)
{
    const auto found = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& handler) {
        return handler.userData == userData && handler.procedure == procedure;
    });
    if (found == handlers_.end())
        return false;
    // Of several handlers with the same pair, only the oldest goes.
    handlers_.erase(found);
    return true;
}

std::vector<EventTarget::Handler> EventTarget::HandlersFor(std::uint32_t kind) const
{
    // Filled with copies, so installing or removing handlers while a caller walks the result
    // leaves it intact.
    std::vector<Handler> found;
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        if (std::find(it->kinds.begin(), it->kinds.end(), kind) != it->kinds.end())
            found.push_back(*it);
    return found;
}

} // namespace tarn
