/*
 * Checks that a cloud asset address resolves and reads only when its path names a file in the
 * Downloads folder of the profile's Cloud data. The test builds a temporary profile with one
 * picture inside that folder and one text file outside it, then tries addresses made by
 * CloudAddress. SetProfileFolder has to run first, because the downloads path is derived from it.
 */
#include "host/links/AssetFolder.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/links/IAssetImport.h"
#include "platform/lumo/core/Unicode.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

URI CloudAddress(const std::filesystem::path& path)
{
    URI uri;
    uri.SetComponent(URI::kScheme, AssetFolder::kCloudScheme);
    uri.SetComponent(URI::kPath, lumocore::ToUTF16(path.string()));
    return uri;
}

TEST(AssetFolderTest, ACloudAddressNamesOnlyACopyInTheCloudsDownloads)
{
    const TempFolder profile;
    FileUtils::SetProfileFolder(TyFile(profile.Path()));
    const std::filesystem::path downloads =
        FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Cloud")).GetPath() / "Downloads";
    std::filesystem::create_directories(downloads / "3");
    std::ofstream(downloads / "3" / "picture.png") << "bytes";
    std::ofstream(profile.Path() / "secret.txt") << "not an asset";

    std::string bytes;
    EXPECT_EQ(AssetFolder::Read(CloudAddress(downloads / "3" / "picture.png"), bytes), kSuccess);
    EXPECT_EQ(bytes, "bytes");

    // In order: a file outside the downloads, a path that climbs out by "..", the folder itself, a
    // relative path and an empty one.
    const std::filesystem::path refused[] = {
        profile.Path() / "secret.txt", downloads / ".." / ".." / "secret.txt", downloads, "Downloads/3/picture.png", "",
    };
    for (const auto& path : refused) {
        EXPECT_FALSE(AssetFolder::Resolve(CloudAddress(path))) << path;
        EXPECT_EQ(AssetFolder::Read(CloudAddress(path), bytes), kImportAccessError) << path;
    }
    // A link in the downloads that leads out of them names nothing either.
    std::filesystem::create_symlink(profile.Path() / "secret.txt", downloads / "3" / "link.png");
    EXPECT_FALSE(AssetFolder::Resolve(CloudAddress(downloads / "3" / "link.png")));
    // Another part of the address than the path is refused.
    URI withQuery = CloudAddress(downloads / "3" / "picture.png");
    withQuery.SetComponent(URI::kQuery, u"x=1");
    EXPECT_FALSE(AssetFolder::Resolve(withQuery));
    // The profile folder is process-wide and would otherwise still name the temporary folder in
    // later tests.
    FileUtils::SetProfileFolder(TyFile());
}

} // namespace
