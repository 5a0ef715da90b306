/*
 * Turns who "a.b" and what "not started" into the line "extension a.b: not started", traces it
 * and, where an activity log exists, hands over the same line.
 */
#include "plugin/extensions/ExtensionLog.h"

#include "hostlib/extensions/IExtensionActivityLog.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/Trace.h"

#include <string>

namespace ExtensionLog {

void Problem(std::string_view who, std::string_view what)
{
    const std::string line = "extension " + std::string(who) + ": " + std::string(what);
    lumocore::debug::Trace(1, "zek", line);
    if (const Utils<IExtensionActivityLog> log; log)
        log->NoteProblem(line);
}

} // namespace ExtensionLog
