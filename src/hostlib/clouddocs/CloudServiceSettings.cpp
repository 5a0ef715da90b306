/*
 * Holds one process-wide set of service settings and checks the form of single values. The setter
 * stores what it is given without calling the checks, so whoever reads the settings in must run
 * them first. They judge the characters and length alone and contact no service.
 */
#include "hostlib/clouddocs/CloudServiceSettings.h"

#include "hostlib/base/GuardedValue.h"

#include <algorithm>

namespace {

GuardedValue<CloudServiceSettings>& Settings()
{
    // Built on the first call, so it can be used while other static objects are still being set
    // up.
    static GuardedValue<CloudServiceSettings> settings;
    return settings;
}

bool IsLowerHex(char c)
{
    // Explicit ranges keep the C locale out of the answer.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

CloudServiceSettings GetCloudServiceSettings()
{
    return Settings().Get();
}

void SetCloudServiceSettings(CloudServiceSettings settings)
{
    Settings().Set(std::move(settings));
}

bool IsServiceOrigin(const std::string& text)
{
    constexpr std::string_view kScheme = "https://";
    // The scheme alone, with no host behind it, is refused by the length test.
    if (text.size() <= kScheme.size() || !text.starts_with(kScheme) || text.ends_with('/'))
        return false;
    // An origin is a host, and perhaps a port: no path, query, fragment, user or space.
    const std::string_view host = std::string_view(text).substr(kScheme.size());
    return std::ranges::all_of(host,
                               [](char c) { return IsAsciiLetterOrDigit(c) || c == '.' || c == '-' || c == ':'; });
}

bool IsWebPageAddress(const std::string& text)
{
    // The search starts behind the scheme, whose own slashes would otherwise end the origin. A
    // query directly after the host, without a slash, stays in the origin and is refused there.
    const std::size_t slash = text.find('/', std::string_view("https://").size());
    const std::string origin = text.substr(0, slash);
    if (!IsServiceOrigin(origin))
        return false;
    // The path may not hold blanks or control characters, which no address carries.
    return std::ranges::all_of(std::string_view(text).substr(origin.size()),
                               [](char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7f; });
}

bool IsReviewApiKey(const std::string& text)
{
    return text.size() == 32 && std::ranges::all_of(text, IsLowerHex);
}

bool IsDocumentsClientSecret(const std::string& text)
{
    // Must come before the ranges below, which step four characters into the text.
    if (text.size() != 36)
        return false;
    return std::all_of(text.begin(), text.begin() + 4, IsAsciiLetterOrDigit)
           && std::all_of(text.begin() + 4, text.end(),
                          [](char c) { return IsAsciiLetterOrDigit(c) || c == '_' || c == '-'; });
}

bool IsPlaceholderToken(const std::string& text)
{
    return text.size() == 4 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPrintableToken(const std::string& text)
{
    // Bytes above 0x7f fail whether `char` is signed or not: they are either negative or too
    // large.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < '\x7f'; });
}
