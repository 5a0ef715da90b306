#include "plugin/workspaces/workspace_files/PWDefaultSAXHandler.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/workspaces/workspace_files/api/IPaletteWorkspaceConversion.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

using namespace PaletteWorkspaceDefs;

namespace {

constexpr std::int32_t kCurrentMajor = 21;
constexpr std::int32_t kCurrentMinor = 4;
constexpr std::int32_t kCurrentBuild = 44;

std::int32_t ReadInt(const SAXAttributes& attributes, std::string_view name, std::int32_t fallback)
{
    const auto number = attributes.GetNumber(name);
    return number && *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<std::int32_t>(*number) : fallback;
}

/// The text without the blanks and the plus sign that may lead a number.
std::string_view NumberPart(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

/// The leading decimal number of the text, as the C library's conversion reads it in any locale: 0 when the text does
/// not begin with one. One beyond every finite value counts as 0 too, so that its parts can be taken.
double LeadingReal(std::string_view text)
{
    text = NumberPart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

/// The leading whole number of the text; 0 when it does not begin with one that fits.
std::int32_t LeadingInt(std::string_view text)
{
    text = NumberPart(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

} // namespace

void PWDefaultSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (name == kUserWorkspaceXMLTag) {
        // Read as text: a value that does not begin with a number is version or build 0, not the current one.
        const auto version = attributes.Get(kUserWorkspaceAppVersionTag);
        const auto build = attributes.Get(kUserWorkspaceBuildNumberTag);
        applicationVersion_ = LeadingReal(version ? std::string_view(*version) : kCurrentApplicationVersion);
        buildNumber_ = LeadingInt(build ? std::string_view(*build) : kCurrentBuildNumber);
    } else if (name == kPaletteWorkspaceXMLTag) {
        StartArrangement(attributes);
    }
}

void PWDefaultSAXHandler::StartArrangement(const SAXAttributes& attributes)
{
    const std::int32_t featureSet = ReadInt(attributes, kPaletteWorkspaceFeatureSetTag, -1);
    const auto ours = static_cast<std::uint16_t>(WLocaleSetting::GetLocale().featureSet);
    // The host's parser takes no requests for services during a parse; what it would do with this one, the
    // conversion of a file of another product or arrangement format, is done once the whole document is read.
    if (featureSet != -1 && (static_cast<std::uint16_t>(featureSet) ^ ours) > 0xFF) {
        conversionWanted_ = true;
        return;
    }
    if (attributes.Get(kPaletteWorkspaceVersionTag).value_or("") != kCurrentPaletteWorkspaceVersionStr)
        conversionWanted_ = true;
}

void PWDefaultSAXHandler::EndElement(std::string_view name)
{
    if (name != kUserWorkspaceXMLTag)
        return;
    const bool current = applicationVersion_ == 21.4 && buildNumber_ == kCurrentBuild;
    if (!current || conversionWanted_)
        Convert();
}

void PWDefaultSAXHandler::Convert()
{
    askedForConversion_ = true;
    const auto major = static_cast<std::int32_t>(std::trunc(applicationVersion_));
    const auto minor = static_cast<std::int32_t>(std::fmod(std::trunc(applicationVersion_ * 10), 10));
    for (const auto& converter : QueryServices<IPaletteWorkspaceConversion>(kPaletteWorkspaceConversionService))
        converter->Convert(major, minor, buildNumber_, kCurrentMajor, kCurrentMinor, kCurrentBuild);
}
