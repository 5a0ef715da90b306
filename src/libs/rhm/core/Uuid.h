#pragma once

#include <string>

/// Random identifiers for sessions and requests.

namespace CorvaneRHM {

/// A new random version-4 UUID in lower-case hexadecimal, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
[[nodiscard]] std::string makeRandomUUID();

} // namespace CorvaneRHM
