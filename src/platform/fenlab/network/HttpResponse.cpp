/*
 * Finds a header by walking the stored list in the order received, folding only ASCII letters.
 */
#include "platform/fenlab/network/HttpResponse.h"

#include <algorithm>

namespace fenlab::network {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // The sizes are compared first because std::equal takes its length from `a` and would read
    // past a shorter `b`.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const
{
    for (const auto& [key, value] : m_headers) {
        if (sameName(key, name))
            return value;
    }
    return std::nullopt;
}

} // namespace fenlab::network
