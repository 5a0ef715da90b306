/*
 * Makes a document's identifier on the first request and keeps it in the object, so later calls
 * return the same text.
 */
#include "host/documents/DocumentIdentifier.h"

#include <array>
#include <cstdio>
#include <random>

namespace {

/// 128 random bits as 32 hexadecimal digits.
ZqString NewIdentifier()
{
    // Seeded once per run; later identifiers continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    // 32 digits and the terminating null.
    std::array<char, 33> text{};
    std::snprintf(text.data(), text.size(), "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return ZqString::Literal(text.data());
}

} // namespace

ZqString DocumentIdentifier::GetIdentifier() const
{
    if (identifier_.IsEmpty())
        identifier_ = NewIdentifier();
    return identifier_;
}
