/*
 * Grows the text of string_t while keeping a terminator as its last stored byte.
 */
#include "libs/property_model/values/String.h"

namespace corvane::inline version_1 {

string_t::string_t(std::string_view text)
{
    reserve(text.size());
    append(text);
}

void string_t::reserve(std::size_t length)
{
    if (length > 0)
        bytes_.reserve(length + 1);
}

void string_t::append(std::string_view text)
{
    if (text.empty())
        return;
    if (bytes_.empty())
        bytes_.push_back('\0');
    // Goes in before the terminator: "ab" plus "cd" keeps one zero byte, after the d.
    bytes_.insert(&bytes_.back(), text.begin(), text.end());
}

} // namespace corvane::inline version_1
