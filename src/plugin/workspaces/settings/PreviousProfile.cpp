#include "plugin/workspaces/settings/PreviousProfile.h"

#include "hostlib/base/FileUtils.h"

#include <charconv>
#include <utility>

namespace {

using Version = std::pair<int32_t, int32_t>;

/// "MAJOR.MINOR", each a decimal number and nothing else.
std::optional<Version> ParseVersion(std::string_view text)
{
    Version version;
    const char* end = text.data() + text.size();
    const auto major = std::from_chars(text.data(), end, version.first);
    if (major.ec != std::errc() || major.ptr == end || *major.ptr != '.')
        return std::nullopt;
    const auto minor = std::from_chars(major.ptr + 1, end, version.second);
    if (minor.ec != std::errc() || minor.ptr != end || major.ptr + 1 == end)
        return std::nullopt;
    return version;
}

} // namespace

std::optional<PreviousProfile> PreviousProfile::Find(const TyFile& profile)
{
    const std::string prefix = profile.GetPath().filename().string() + '-';
    std::optional<PreviousProfile> newest;
    Version newestVersion{-1, -1};
    for (const TyFile& each : FileUtils::ListFolder(FileUtils::GetParentDirectory(profile))) {
        const std::string name = each.GetPath().filename().string();
        if (!name.starts_with(prefix) || !FileUtils::IsDirectory(each))
            continue;
        const std::string versionText = name.substr(prefix.size());
        const auto version = ParseVersion(versionText);
        if (!version || *version <= newestVersion)
            continue;
        newestVersion = *version;
        newest = PreviousProfile{each, ZqString::Literal(versionText)};
    }
    return newest;
}
