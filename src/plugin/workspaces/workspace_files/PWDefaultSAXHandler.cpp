#include "plugin/workspaces/workspace_files/PWDefaultSAXHandler.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/workspaces/workspace_files/api/IPaletteWorkspaceConversion.h"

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

} // namespace

void PWDefaultSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (name == kUserWorkspaceXMLTag) {
        const auto version = attributes.GetNumber(kUserWorkspaceAppVersionTag);
        applicationVersion_ = version && std::isfinite(*version) ? *version : 21.4;
        buildNumber_ = ReadInt(attributes, kUserWorkspaceBuildNumberTag, kCurrentBuild);
    } else if (name == kPaletteWorkspaceXMLTag) {
        StartArrangement(attributes);
    }
}

void PWDefaultSAXHandler::StartArrangement(const SAXAttributes& attributes)
{
    const std::int32_t featureSet = ReadInt(attributes, kPaletteWorkspaceFeatureSetTag, -1);
    const auto ours = static_cast<std::uint16_t>(WLocaleSetting::GetLocale().featureSet);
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
