#include "hostlib/base/FileUtils.h"

#include "hostlib/base/Resources.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(FileUtils, KeepsNamesInsideTheirFolder)
{
    EXPECT_EQ(FileUtils::Join(TyFile("/profile"), "/etc/x").GetPath(), "/profile/etc/x");
    EXPECT_TRUE(FileUtils::IsValidFileName("My.. set"));
    for (const ZqString bad : {"", "..", "a/b", "a\\b"})
        EXPECT_FALSE(FileUtils::IsValidFileName(bad)) << bad;
}

TEST(FileUtils, KnowsOneFileUnderTwoNames)
{
    const TempFolder folder;
    const TyFile file(folder.Write("a/ü.tar.xml", ""));
    std::filesystem::create_directory_symlink(folder / "a", folder / "link");
    EXPECT_TRUE(FileUtils::IsEqual(file, TyFile(folder / "link/./ü.tar.xml")));
    EXPECT_FALSE(FileUtils::IsEqual(file, TyFile()));
    EXPECT_EQ(FileUtils::GetBaseFileName(file), "ü.tar");
    EXPECT_EQ(FileUtils::GetExtension(file), "xml");
}

TEST(FileUtils, SettingAsideKeepsEarlierCopies)
{
    const TempFolder folder;
    for (const char* contents : {"first", "second"})
        EXPECT_TRUE(FileUtils::SetAside(TyFile(folder.Write("data", contents))));
    EXPECT_EQ(folder.Read("data.damaged"), "first");
    EXPECT_EQ(folder.Read("data.damaged-2"), "second");
}

TEST(Resources, AreFoundBesideTheProgram)
{
    EXPECT_TRUE(Resources::Find("hostlib", "Errors.enUS.strings"));
    EXPECT_FALSE(Resources::Find("hostlib", "missing"));
}
