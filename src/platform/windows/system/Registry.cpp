/*
 * Serves two firmware strings through the registry calls, reading them from text files in a folder
 * that defaults to /sys/class/dmi/id. RegOpenKeyExW makes a handle for the one known key,
 * RegQueryValueExW maps a value name to a file and reads it at each call, and RegCloseKey deletes
 * the handle. Results are returned as codes, not through the last error.
 */
#include "platform/windows/system/Registry.h"

#include "platform/windows/system/System.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view kFirmwareKey = u"HARDWARE\\DESCRIPTION\\System\\BIOS";

// Shared by the queries and SetFirmwareDescriptionFolder, so a new folder takes effect at the next
// query, also for keys already open.
std::filesystem::path& FirmwareFolder()
{
    static std::filesystem::path folder = "/sys/class/dmi/id";
    return folder;
}

/// The file of a value, or nothing for a value that the key does not have.
const char* FileOf(std::u16string_view value)
{
    if (value == u"SystemManufacturer")
        return "sys_vendor";
    if (value == u"SystemProductName")
        return "product_name";
    return nullptr;
}

/// The first line of the file, as UTF-16 from UTF-8 text; bytes outside ASCII become U+FFFD.
std::optional<std::u16string> ReadLine(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string line;
    std::getline(in, line);
    std::u16string text;
    text.reserve(line.size());
    // The replacement goes byte by byte: a letter of two UTF-8 bytes gives two U+FFFD.
    for (const unsigned char c : line)
        text.push_back(c < 0x80 ? char16_t(c) : u'\uFFFD');
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\r'))
        text.pop_back();
    return text;
}

} // namespace

/// The open firmware key: the one key there is.
struct RegistryKeyHandle { };

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, DWORD /*access*/, HKEY* result)
{
    if (!result)
        return LONG(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    if (key != HKEY_LOCAL_MACHINE || !subKey || std::u16string_view(subKey) != kFirmwareKey)
        return LONG(ERROR_FILE_NOT_FOUND);
    *result = new RegistryKeyHandle;
    return LONG(ERROR_SUCCESS);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* /*reserved*/, DWORD* type, BYTE* data, DWORD* size)
{
    if (!key || !valueName)
        return LONG(ERROR_INVALID_HANDLE);
    const char* file = FileOf(valueName);
    const auto text = file ? ReadLine(FirmwareFolder() / file) : std::nullopt;
    if (!text)
        return LONG(ERROR_FILE_NOT_FOUND);
    // The size is in bytes and counts the terminator: "Acme" needs (4 + 1) * 2 = 10. An empty line
    // is still a value and needs 2.
    const DWORD needed = DWORD((text->size() + 1) * sizeof(char16_t));
    if (type)
        *type = REG_SZ;
    if (!size)
        return data ? LONG(ERROR_INVALID_PARAMETER) : LONG(ERROR_SUCCESS);
    // Without a buffer the call only tells the size, so a caller can ask first, allocate, and ask
    // again.
    if (!data) {
        *size = needed;
        return LONG(ERROR_SUCCESS);
    }
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA_REG;
    }
    std::memcpy(data, text->c_str(), needed);
    *size = needed;
    return LONG(ERROR_SUCCESS);
}

LONG RegCloseKey(HKEY key)
{
    if (!key)
        return LONG(ERROR_INVALID_HANDLE);
    delete key;
    return LONG(ERROR_SUCCESS);
}

void SetFirmwareDescriptionFolder(std::filesystem::path folder)
{
    FirmwareFolder() = std::move(folder);
}
