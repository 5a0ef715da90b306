#pragma once

#include "platform/fenlab/serialize/JsonValue.h"

#include <cstddef>
#include <istream>
#include <string>

namespace fenlab::serialize {

/// Reads one JSON text from `stream` into `value`. Fails, with a message in `error` and `value` null, on text that is
/// not JSON, on containers nested deeper than `maxDepth`, and on more than `maxBytes` of input when that is not 0.
/// `allowComments` lets /* */ and // comments stand where blanks may.
bool JsonDecode(JsonValue& value, std::istream& stream, std::string& error, int maxDepth, std::size_t maxBytes,
                bool allowComments);

/// The JSON text of `value`: compact, or indented by four blanks when `pretty`; members in the order of their keys.
/// Throws std::invalid_argument for a text that is not UTF-8. Reals that are not finite are written as null.
[[nodiscard]] std::string JsonEncode(const JsonValue& value, bool pretty = false);

} // namespace fenlab::serialize
