#pragma once

#include "hostlib/base/ZqString.h"

/// The host's string tables for threads that must stay out of the object model.
namespace StringDBThreadLookup {

/// The key's text in the interface language; nothing when no table has it.
[[nodiscard]] inline std::optional<ZqString> Retrieve(ZqString key)
{
    return key.Translate() ? std::optional(std::move(key)) : std::nullopt;
}

} // namespace StringDBThreadLookup
