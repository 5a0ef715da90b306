#pragma once

#include <iosfwd>
#include <string_view>

/// Reads the binary dictionary files: the magic, then versions 1.0 and 1.5 into the chained table and version 2 into
/// the block store.
///
/// Nothing that the file says is trusted: every count, offset, length, bucket and group member is checked against the
/// file and its block before it is used. A file that fails a check stops there and makes the dictionary invalid;
/// version-1 entries read before the fault stay, a faulty version-2 block is not merged at all.
namespace hollin_private {

class Dictionary;

inline constexpr std::string_view kBinaryMagic = "Yastr Binary Format";

void ReadBinaryDictionary(Dictionary& dictionary, std::istream& stream);

} // namespace hollin_private
