#pragma once

#include "platform/fenlab/serialize/JsonValue.h"

#include <string>

/// How host functions read the JSON that a panel sends: decoded to a depth of 500, and taken member by member, each
/// only when it is there with the type wanted.
namespace zekclient {

/// False, leaving `value` null, for a text that is not JSON.
bool DecodePanelJson(const std::string& text, fenlab::serialize::JsonValue& value);
/// True for a text that is a JSON object.
bool DecodePanelObject(const std::string& text, fenlab::serialize::JsonValue& value);

/// The member's text when the value is an object with a string of that key; `fallback` otherwise.
[[nodiscard]] std::string TextMember(const fenlab::serialize::JsonValue& object, const char* key,
                                     std::string fallback = {});

} // namespace zekclient
