#pragma once

#include "hostlib/extensions/IZekEventManager.h"

#include <string>

/// The JSON object that an extension's script gets for an event: `appId`, `extensionId`, `type` and `data`, which is
/// the record's data parsed when it is JSON and the text itself when not.
[[nodiscard]] std::string ZekEventPayload(const ZekEvent& event);

/// Whether an application code names this application, as its locale's product feature set says: "TYPX" under the
/// layout product's or the combined set, "QRLY" under the editorial product's or the combined set.
[[nodiscard]] bool NamesRunningApplication(std::string_view appId);
