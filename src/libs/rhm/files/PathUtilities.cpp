#include "libs/rhm/files/PathUtilities.h"

#include "libs/rhm/core/Uuid.h"

#include <algorithm>
#include <stdexcept>

namespace CorvaneRHM {

std::u16string toPlatformPath(const std::string& path, bool longForm)
{
    return utf8ToWide(toWindowsPath(path, longForm));
}

std::string toWindowsPath(const std::string& path, bool longForm)
{
    std::string result = path;
    std::ranges::replace(result, '/', '\\');
    if (!longForm || result.starts_with("\\\\?\\"))
        return result;
    const size_t colon = result.find(':');
    const size_t slash = result.find('\\');
    const bool drive = colon != std::string::npos && (slash == std::string::npos || colon < slash)
                       && colon + 1 < result.size() && result[colon + 1] == '\\';
    if (!result.starts_with('\\') && !drive)
        return result; // relative paths keep their short form
    const bool unc = result.starts_with("\\\\");
    const size_t first = result.find_first_not_of('\\');
    const size_t last = result.find_last_not_of('\\');
    const std::string trimmed = first == std::string::npos ? "" : result.substr(first, last - first + 1);
    return unc ? "\\\\?\\UNC\\" + trimmed : "\\\\?\\" + trimmed;
}

std::string toPosixPath(const std::u16string& windowsPath)
{
    std::string path = wideToUtf8(windowsPath);
    if (path.starts_with("\\\\?\\UNC\\"))
        path = "//" + path.substr(8);
    else if (path.starts_with("\\\\?\\")) {
        path = path.substr(4);
        // What was absolute stays absolute; a drive path has no meaning here and is kept as it is.
        const bool drive = path.size() >= 2 && path[1] == ':';
        if (!drive)
            path.insert(path.begin(), '/');
    }
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::u16string utf8ToWide(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80                   ? 0
                          : lead >= 0xC2 && lead < 0xE0 ? 1
                          : lead >= 0xE0 && lead < 0xF0 ? 2
                          : lead >= 0xF0 && lead < 0xF5 ? 3
                                                        : -1;
        if (extra < 0 || i + extra >= text.size() + (extra == 0))
            throw std::range_error("bad conversion");
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                throw std::range_error("bad conversion");
            c = c << 6 | (next & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            throw std::range_error("bad conversion");
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string wideToUtf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000)
                throw std::range_error("bad conversion");
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xDC00 && c < 0xE000) {
            throw std::range_error("bad conversion");
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string lastPathComponent(const std::string& path)
{
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string joinPathComponents(const std::vector<std::string>& components)
{
    std::string joined;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0 && !joined.empty() && joined.back() != '/' && joined.back() != '\\')
            joined += '/';
        joined += components[i];
    }
    return joined;
}

std::string generateUUIDString()
{
    return makeRandomUUID();
}

bool isUpper(const std::string& text)
{
    return std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace CorvaneRHM
