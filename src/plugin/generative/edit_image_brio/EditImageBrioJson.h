#pragma once

#include "platform/fenlab/serialize/JsonValue.h"

#include <optional>
#include <string>

// The JSON of the editor's messages and answers, read as the toolkit reads it, nested at most 500 deep.
namespace EditImageBrioJson {

[[nodiscard]] std::optional<fenlab::serialize::JsonValue> Decode(const std::string& text);

} // namespace EditImageBrioJson
