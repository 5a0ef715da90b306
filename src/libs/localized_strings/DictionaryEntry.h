#pragma once

#include "libs/localized_strings/ByteRunValue.h"

#include <memory>
#include <string>

/// One key and its text in a chain of the dictionary's hash table. The chain owns the entries after it.
namespace hollin_private {

struct DictionaryEntry {
    /// 8-bit bytes, compared by length and then byte by byte.
    std::string key;
    SharedValue value;
    std::unique_ptr<DictionaryEntry> next;
};

} // namespace hollin_private
