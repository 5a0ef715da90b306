#pragma once

#include <string>

namespace lumoclouddoc {

/// The cloud-document library's way to the panel scripts: every running panel script hears the text unchanged, as the
/// event that its record names ({appId, extensionId, type, data}, as every host event reaches a script), or as
/// "hostEvent" when it is not such a record. Main thread.
void TyClientHostSendEventToJS(const std::string& eventText);

} // namespace lumoclouddoc
