#pragma once

#include "platform/bus/ProcTable.h"

#include <exception>

/// The interface bus: a process-wide registry in which libraries publish procedures and classes of objects by name.
namespace bus {

/// The resolver that a host hands to its plug-ins. Answers null for a name that nobody published.
WOQProc ResolveProcAddress(const char* interfaceName, const char* selector, const char* procName);

} // namespace bus

/// Where clients hand in the errors of their bus calls. It reports an assertion and returns.
void WOQHandleErrorPublic(const std::exception& error);
