#pragma once

#include "platform/fenlab/serialize/JsonValue.h"

#include <string>

// The messages that open the editor's panel on an image.
namespace EditImageBrioMessages {

/// {"type":"Load Component","imagePath":…,"metadata":…,"applyButtonLabel":…}: the metadata as JSON when it is JSON,
/// else as its text, and left out when it is empty.
[[nodiscard]] fenlab::serialize::JsonValue LoadComponent(const std::string& imagePath, const std::string& metadata);
/// The envelope in which every message travels: its "data" is the payload's JSON text, as a string.
[[nodiscard]] std::string Envelope(const std::string& type, const std::string& payload);

} // namespace EditImageBrioMessages
