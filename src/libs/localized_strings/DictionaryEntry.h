#pragma once

#include "libs/localized_strings/ByteRunValue.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

/// One key and its text in a chain of the dictionary's hash table. The chain owns the entries after it.
///
/// An entry can write itself in a dictionary file's binary or text form; the application itself only reads them.
namespace hollin_private {

struct DictionaryEntry {
    /// 8-bit bytes, compared by length and then byte by byte.
    std::string key;
    SharedValue value;
    std::unique_ptr<DictionaryEntry> next;

    /// The key, then the value in the machine's byte order.
    void Write(std::ostream& stream, bool binary, const uint32_t* encoding) const;
    /// Binary: the bytes. Text: a quotation mark, each byte as a UTF-16 unit, and "=".
    void WriteKey(std::ostream& stream, bool binary) const;
    /// Binary: the UTF-16 units, swapped when asked, or the text in an 8-bit encoding when one is given. Text: the
    /// units with LF, CR and quotation marks escaped, then a quotation mark and CR LF.
    void WriteValue(std::ostream& stream, bool binary, const uint32_t* encoding, bool swapBytes) const;
};

} // namespace hollin_private
