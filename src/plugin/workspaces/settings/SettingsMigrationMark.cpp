/*
 * Keeps the mark as a file named .settings-migrated in the profile folder; its existence alone
 * counts, and the version name written into it is not read back here.
 */
#include "plugin/workspaces/settings/SettingsMigrationMark.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"

namespace {

TyFile MarkIn(const TyFile& profile)
{
    return FileUtils::Join(profile, ZqString::Literal(".settings-migrated"));
}

} // namespace

bool SettingsMigrationMark::IsSet(const TyFile& profile)
{
    return !profile.IsEmpty() && MarkIn(profile).Exists();
}

void SettingsMigrationMark::Set(const TyFile& profile, const ZqString& versionName)
{
    // A mark that is already there keeps the version name it was first written with.
    if (profile.IsEmpty() || IsSet(profile))
        return;
    // Without the mark the next start only asks again; nothing is lost.
    if (StreamUtil::WriteFile(MarkIn(profile), versionName.GetUTF8String()) != kSuccess)
        ASSERT_FAIL("SettingsMigrationMark::Set could not write the mark");
}
