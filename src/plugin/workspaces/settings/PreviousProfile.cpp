#include "plugin/workspaces/settings/PreviousProfile.h"

#include "hostlib/base/FileUtils.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"

#include <charconv>

std::optional<ProfileVersion> ProfileVersion::Parse(std::string_view text)
{
    ProfileVersion version;
    const char* end = text.data() + text.size();
    const auto major = std::from_chars(text.data(), end, version.major);
    if (major.ec != std::errc() || major.ptr == end || *major.ptr != '.')
        return std::nullopt;
    const auto minor = std::from_chars(major.ptr + 1, end, version.minor);
    if (minor.ec != std::errc() || minor.ptr != end || major.ptr + 1 == end)
        return std::nullopt;
    return version;
}

ProfileVersion ProfileVersion::Current()
{
    static const ProfileVersion current = *Parse(PaletteWorkspaceDefs::kCurrentApplicationVersion);
    return current;
}

std::optional<PreviousProfile> PreviousProfile::Find(const TyFile& profile)
{
    const std::string prefix = profile.GetPath().filename().string() + '-';
    const ProfileVersion current = ProfileVersion::Current();
    std::optional<PreviousProfile> newest;
    std::optional<ProfileVersion> newestVersion;
    for (const TyFile& each : FileUtils::ListFolder(FileUtils::GetParentDirectory(profile))) {
        const std::string name = each.GetPath().filename().string();
        if (!name.starts_with(prefix) || !FileUtils::IsDirectory(each))
            continue;
        const std::string versionText = name.substr(prefix.size());
        const auto version = ProfileVersion::Parse(versionText);
        if (!version || *version >= current || (newestVersion && *version <= *newestVersion))
            continue;
        newestVersion = version;
        newest = PreviousProfile{each, ZqString::Literal(versionText)};
    }
    return newest;
}
