/*
 * Converts paths between UTF-8 text, the Windows form and the POSIX form, and takes path texts
 * apart or joins them. A path on its way to a file call goes through toWindowsPath and utf8ToWide,
 * and toPosixPath reverses both steps. The conversions work on the text alone and never ask the
 * file system, so a path need not exist. Malformed UTF-8 or UTF-16 ends a conversion with an
 * exception, not with an error slot.
 */
#include "libs/rhm/files/PathUtilities.h"

#include "libs/rhm/core/Uuid.h"
#include "platform/lumo/core/Unicode.h"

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
    // A path that already carries the prefix is returned here, so converting it twice does not
    // prefix it twice.
    if (!longForm || result.starts_with("\\\\?\\"))
        return result;
    const size_t colon = result.find(':');
    const size_t slash = result.find('\\');
    // A colon marks a drive only when it comes before the first separator and a separator follows
    // it: `C:\a` qualifies, while `C:a` and `a\b:c` count as relative.
    const bool drive = colon != std::string::npos && (slash == std::string::npos || colon < slash)
                       && colon + 1 < result.size() && result[colon + 1] == '\\';
    if (!result.starts_with('\\') && !drive)
        return result; // relative paths keep their short form
    const bool unc = result.starts_with("\\\\");
    // Outer separators are cut because the prefix brings its own: `\\srv\share\` becomes
    // `\\?\UNC\srv\share`. A lone `/` leaves no text and becomes the bare prefix, which
    // toPosixPath turns back into `/`.
    const size_t first = result.find_first_not_of('\\');
    const size_t last = result.find_last_not_of('\\');
    const std::string trimmed = first == std::string::npos ? "" : result.substr(first, last - first + 1);
    return unc ? "\\\\?\\UNC\\" + trimmed : "\\\\?\\" + trimmed;
}

std::string toPosixPath(const std::u16string& windowsPath)
{
    std::string path = wideToUtf8(windowsPath);
    // The UNC prefix is tested first because it also begins with the shorter one. Its 8 characters
    // give way to two slashes, so `\\?\UNC\srv\x` becomes `//srv/x`.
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
    // A path that is not UTF-8 cannot name the file it was meant to, so it fails rather than being repaired.
    if (!lumocore::IsValidUTF8(text))
        throw std::range_error("bad conversion");
    return lumocore::ToUTF16(text);
}

std::string wideToUtf8(const std::u16string& text)
{
    // A high surrogate followed by a low one is stepped over as a pair; a half without its partner
    // throws, so ToUTF8 receives only well-formed UTF-16.
    for (size_t i = 0; i < text.size(); ++i) {
        if (lumocore::IsHighSurrogate(text[i]) && i + 1 < text.size() && lumocore::IsLowSurrogate(text[i + 1]))
            ++i;
        else if (lumocore::IsHighSurrogate(text[i]) || lumocore::IsLowSurrogate(text[i]))
            throw std::range_error("bad conversion");
    }
    return lumocore::ToUTF8(text);
}

std::string lastPathComponent(const std::string& path)
{
    // A path that ends in a separator has an empty last component: `a/b/` gives no text, not `b`.
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string joinPathComponents(const std::vector<std::string>& components)
{
    std::string joined;
    for (size_t i = 0; i < components.size(); ++i) {
        // Nothing is put before the first text, so leading empty components do not make a relative
        // path absolute. `/tmp/` and `x` give `/tmp/x`, but a component's own leading separator is
        // kept: `a` and `/b` give `a//b`.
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
