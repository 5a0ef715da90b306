/*
 * Looks among the folders beside a profile for the newest one left by an older version. Find
 * strips the profile's name and hyphen from each candidate, parses the rest as a version and keeps
 * the highest below the current one.
 */
#include "plugin/workspaces/settings/PreviousProfile.h"

#include "hostlib/base/FileUtils.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"

#include <charconv>

namespace {

/// A number of decimal digits alone from `from`, no sign before them; where it ends, or nothing.
const char* ReadNumber(const char* from, const char* end, int32_t& number)
{
    // std::from_chars would accept a leading minus, so "-1" has to be refused here. A number too
    // large for int32_t fails in the call below.
    if (from == end || *from < '0' || *from > '9')
        return nullptr;
    const auto read = std::from_chars(from, end, number);
    return read.ec == std::errc() ? read.ptr : nullptr;
}

} // namespace

std::optional<ProfileVersion> ProfileVersion::Parse(std::string_view text)
{
    ProfileVersion version;
    const char* end = text.data() + text.size();
    const char* dot = ReadNumber(text.data(), end, version.major);
    if (!dot || dot == end || *dot != '.')
        return std::nullopt;
    // Comparing with the end refuses trailing text, as in "21.3b", and a failed read too, since
    // that gives null.
    if (ReadNumber(dot + 1, end, version.minor) != end)
        return std::nullopt;
    return version;
}

ProfileVersion ProfileVersion::Current()
{
    // Parsed once, at first use. The result is dereferenced unchecked, so the constant must have
    // the form "MAJOR.MINOR".
    static const ProfileVersion current = *Parse(PaletteWorkspaceDefs::kCurrentApplicationVersion);
    return current;
}

std::optional<PreviousProfile> PreviousProfile::Find(const TyFile& profile)
{
    const std::string prefix = profile.GetPath().filename().string() + '-';
    const ProfileVersion current = ProfileVersion::Current();
    std::optional<PreviousProfile> newest;
    std::optional<ProfileVersion> newestVersion;
    for (const TyFile& each : FileUtils::ListFolder(FileUtils::GetParentDirectory(profile), prefix)) {
        const std::string name = each.GetPath().filename().string();
        if (!FileUtils::IsDirectory(each))
            continue;
        // Relies on ListFolder having returned only names that start with the prefix.
        const std::string versionText = name.substr(prefix.size());
        const auto version = ProfileVersion::Parse(versionText);
        // Versions compare as numbers, so 21.10 is newer than 21.9. If this version were 21.4,
        // then of 20.5, 21.3 and 21.4 the folder for 21.3 would be kept.
        if (!version || *version >= current || (newestVersion && *version <= *newestVersion))
            continue;
        newestVersion = version;
        newest = PreviousProfile{each, ZqString::Literal(versionText)};
    }
    return newest;
}
