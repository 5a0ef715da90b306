/*
 * Prints property model values readably in test failures and matches exceptions by their whole
 * message.
 */
#pragma once

#include "libs/property_model/values/AnyRegular.h"

#include <gmock/gmock.h>

#include <ostream>

namespace corvane::inline version_1 {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// any_regular_t. Arrays come back here for each element, which prints nested values too.
inline void PrintTo(const any_regular_t& value, std::ostream* out)
{
    if (value.holds<double>())
        *out << value.cast<double>();
    else if (value.holds<bool>())
        *out << std::boolalpha << value.cast<bool>();
    else if (value.holds<name_t>())
        *out << '@' << value.cast<name_t>().c_str();
    else if (value.holds<string_t>())
        *out << '"' << value.cast<string_t>().view() << '"';
    else if (value.holds<array_t>())
        *out << testing::PrintToString(value.cast<array_t>());
    else
        *out << value.type_info().text();
}

/// Matches a callable that throws `Exception` with exactly this text.
template <typename Exception = std::logic_error>
auto Fails(const std::string& message)
{
    // StrEq compares the entire text, so a message with anything added fails.
    return testing::ThrowsMessage<Exception>(testing::StrEq(message));
}

} // namespace corvane::inline version_1
