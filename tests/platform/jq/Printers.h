#pragma once

#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <ostream>

// How failing expectations show the core's values.
namespace JqCore {

inline void PrintTo(const String& text, std::ostream* out)
{
    *out << '"' << text.encode() << '"';
}

inline void PrintTo(const Variant& value, std::ostream* out)
{
    *out << value.getKindName() << ' ' << value.getString().encode();
}

} // namespace JqCore
