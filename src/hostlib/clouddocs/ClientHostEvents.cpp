/*
 * Passes an event's text on to the extension controller. The text is parsed only to find the name
 * to dispatch it under; what is sent is the text as it came, not a rewritten record.
 */
#include "hostlib/clouddocs/ClientHostEvents.h"

#include "hostlib/extensions/IZekController.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"

#include <sstream>

namespace lumoclouddoc {
namespace {

/// The record's "type" when the text is an object that names one; empty otherwise.
std::string EventType(const std::string& eventText)
{
    using fenlab::serialize::JsonType;
    fenlab::serialize::JsonValue record;
    std::istringstream stream(eventText);
    std::string error;
    if (!fenlab::serialize::JsonDecode(record, stream, error, 500, 0, false) || record.GetType() != JsonType::kMap)
        return {};
    const auto& members = record.GetMap();
    const auto found = members.find("type");
    // A "type" that is not a string, as in {"type": 5}, counts as missing.
    return found == members.end() || found->second.GetType() != JsonType::kString ? std::string()
                                                                                  : found->second.GetString();
}

} // namespace

void TyClientHostSendEventToJS(const std::string& eventText)
{
    std::string type = EventType(eventText);
    // An empty "type" string ends here as well.
    if (type.empty())
        type = "hostEvent";
    // Without a controller the event is dropped; nothing is queued.
    if (const auto controller = FromApplication<IZekController>())
        controller->DispatchExtensionEvent({}, type, eventText);
}

} // namespace lumoclouddoc
