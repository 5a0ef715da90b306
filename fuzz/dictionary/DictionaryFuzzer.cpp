// Any bytes, read as a dictionary file by themselves and after a good version-2 file, either load or leave the
// dictionary invalid; nothing reads outside the file, and every key that the dictionary says it has can be looked up.

#include "libs/localized_strings/Dictionary.h"
#include "libs/localized_strings/LocalizedStrings.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// One small version-2 file, so that the fuzzed one is also merged into a store that has entries.
const std::string& GoodVersion2File()
{
    static const std::string file = [] {
        std::string bytes = std::string("Yastr Binary Format") + '\x02' + '\x01' + '\x00' + '\x00';
        const auto u32 = [&](uint32_t value) {
            for (int i = 0; i < 4; ++i)
                bytes += static_cast<char>(value >> 8 * i);
        };
        const auto u16 = [&](uint16_t value) {
            bytes += static_cast<char>(value);
            bytes += static_cast<char>(value >> 8);
        };
        u32(0); // header text
        u32(0); // base
        bytes += 'Y';
        u32(1), u32(1), u32(1), u32(2), u32(4); // count, live, groups, key and value data sizes
        u32(0), u16(2), u32(0), u16(4);
        bytes += "/A";
        bytes += std::string("O\0K\0", 4);
        u16(static_cast<uint16_t>(hollin_private::HashKeyBytes("/A"))), u32(1), u32(0);
        u32(0); // alternates
        return bytes;
    }();
    return file;
}

void CheckLookups(const hollin_private::Dictionary& dictionary, std::string_view data)
{
    // Keys taken from the input itself stand a chance of being in the dictionary.
    for (size_t start = 0; start < data.size() && start < 64; start += 7) {
        const std::string_view key = data.substr(start, 12);
        const auto found = dictionary.Find(key);
        Require(found.has_value() == dictionary.HasKey(key));
        if (found)
            Require(*found != nullptr);
    }
}

void Load(hollin_private::Dictionary& dictionary, std::string_view data)
{
    std::istringstream stream(std::string(data), std::ios::binary);
    dictionary.LoadDictionaryFromStream(&stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    {
        hollin_private::Dictionary alone;
        Load(alone, data);
        CheckLookups(alone, data);
    }
    {
        hollin_private::Dictionary merged;
        Load(merged, GoodVersion2File());
        Load(merged, data);
        CheckLookups(merged, data);
        const auto value = merged.Find("/A");
        Require(value.has_value() || !merged.IsValid() || !merged.IsBlockMode());
    }
    {
        // The fallback path of a lookup: the input as a resource string.
        DictionaryHandle handle;
        CreateDictionary(handle);
        LocalizedStringHandle value;
        const std::string key(data.substr(0, 256));
        LookupLocalizedString(handle, value, key.c_str(), nullptr);
        std::u16string text(GetLocalizedStringUTF16Size(value), u'\0');
        CopyLocalizedStringToUTF16(value, text.data(), static_cast<uint32_t>(text.size()), true);
        DeleteLocalizedStringHandle(value);
    }
    return 0;
}
