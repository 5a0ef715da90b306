/*
 * Checks file helpers and resource lookup against real files in temporary folders and in the
 * program's own resource folder. Names are joined, compared, set aside and listed, mostly by
 * writing a few files and reading back what the helper made of them. The browsing test reads the
 * list of addresses handed to the shell, which is shared by the whole process, so it compares
 * counts before and after.
 */
#include "hostlib/base/FileUtils.h"

#include "hostlib/base/Resources.h"
#include "platform/windows/system/Shell.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(FileUtils, KeepsNamesInsideTheirFolder)
{
    // std::filesystem's own "/" operator would let the absolute second part replace the first and
    // give "/etc/x"; Join keeps it below the folder.
    EXPECT_EQ(FileUtils::Join(TyFile("/profile"), "/etc/x").GetPath(), "/profile/etc/x");
    // Two dots inside a longer name are fine; only a name that is nothing but ".." is refused.
    EXPECT_TRUE(FileUtils::IsValidFileName("My.. set"));
    for (const ZqString bad : {"", "..", "a/b", "a\\b"})
        EXPECT_FALSE(FileUtils::IsValidFileName(bad)) << bad;
}

TEST(FileUtils, KnowsOneFileUnderTwoNames)
{
    const TempFolder folder;
    const TyFile file(folder.Write("a/ü.tar.xml", ""));
    // Gives the folder a second name, so the paths compared differ in their text and match only
    // once link and "." are resolved.
    std::filesystem::create_directory_symlink(folder / "a", folder / "link");
    EXPECT_TRUE(FileUtils::IsEqual(file, TyFile(folder / "link/./ü.tar.xml")));
    EXPECT_FALSE(FileUtils::IsEqual(file, TyFile()));
    // Only the last extension is cut off: "ü.tar.xml" leaves "ü.tar".
    EXPECT_EQ(FileUtils::GetBaseFileName(file), "ü.tar");
    EXPECT_EQ(FileUtils::GetExtension(file), "xml");
}

TEST(FileUtils, SettingAsideKeepsEarlierCopies)
{
    const TempFolder folder;
    // SetAside moves "data" away, so each round writes it afresh. The second finds "data.damaged"
    // taken and goes to "data.damaged-2".
    for (const char* contents : {"first", "second"})
        EXPECT_TRUE(FileUtils::SetAside(TyFile(folder.Write("data", contents))));
    EXPECT_EQ(folder.Read("data.damaged"), "first");
    EXPECT_EQ(folder.Read("data.damaged-2"), "second");
}

TEST(FileUtils, ListsAFolderByNameOrOnlyWhatStartsWithAPrefix)
{
    const TempFolder folder;
    // Written out of order to show the sorting; the first entry creates a folder, which is listed
    // like a file but without its contents.
    for (const char* name : {"tessary-2.0/x", "b", "tessary-1.9", "a", "my-tessary-1.0", "tessary"})
        folder.Write(name, "");
    const auto names = [&folder](std::string_view prefix) {
        std::vector<std::string> listed;
        for (const TyFile& each : FileUtils::ListFolder(TyFile(folder.Path()), prefix))
            listed.push_back(each.GetPath().filename().string());
        return listed;
    };
    EXPECT_EQ(names(""),
              (std::vector<std::string>{"a", "b", "my-tessary-1.0", "tessary", "tessary-1.9", "tessary-2.0"}));
    // The prefix must match from the start and in full: "my-tessary-1.0" and "tessary" without the
    // hyphen both drop out.
    EXPECT_EQ(names("tessary-"), (std::vector<std::string>{"tessary-1.9", "tessary-2.0"}));
    EXPECT_TRUE(names("z").empty());
}

TEST(Resources, AreFoundBesideTheProgram)
{
    EXPECT_TRUE(Resources::Find("hostlib", "Errors.enUS.strings"));
    EXPECT_FALSE(Resources::Find("hostlib", "missing"));
}

TEST(Resources, FindAllListsTheFilesOfEveryOwnerThatEndSoInPathOrder)
{
    const std::filesystem::path root = Resources::GetFolder().GetPath();
    const auto manifests = Resources::FindAll("/manifest.json");
    // Stops here when too few are found, as the checks below would pass on an empty list.
    ASSERT_GE(manifests.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(manifests));
    for (const TyFile& file : manifests) {
        EXPECT_TRUE(file.GetPath().native().starts_with(root.native())) << file.GetPath();
        EXPECT_EQ(file.GetPath().filename(), "manifest.json");
    }
    // Folders are no files, whatever their names end with; and a second look finds what the first did.
    EXPECT_TRUE(Resources::FindAll("/extensions").empty());
    EXPECT_TRUE(Resources::FindAll("/icons").empty());
    EXPECT_EQ(Resources::FindAll("/manifest.json"), manifests);
    EXPECT_TRUE(Resources::FindAll("/no such file.view").empty());
}

TEST(FileUtils, BrowsingShowsTheFoldersAddressWithEveryOddCharacterEncoded)
{
    const TempFolder folder;
    const TyFile odd = FileUtils::Join(TyFile(folder.Path()), "a b%#?;");
    ASSERT_TRUE(FileUtils::CreateFolderIfNeeded(odd));
    // Only the folder is created, not this file: what gets opened is the folder's address, so the
    // file need not exist.
    const TyFile file = FileUtils::Join(odd, "page.tsy");

    const std::size_t before = windows::ShellOpenedAddresses().size();
    // 0 means the folder was handed to the shell, 1 that it was not.
    EXPECT_EQ(FileUtils::BrowseToFile(file, 0), 0);
    ASSERT_EQ(windows::ShellOpenedAddresses().size(), before + 1);
    const std::string& address = windows::ShellOpenedAddresses().back();
    EXPECT_EQ(address.substr(0, 7), "file://");
    EXPECT_TRUE(address.ends_with("/a%20b%25%23%3F%3B")) << address;

    // A folder that is not there is not handed on.
    EXPECT_EQ(FileUtils::BrowseToFile(FileUtils::Join(odd, "gone/page.tsy"), 0), 1);
    EXPECT_EQ(windows::ShellOpenedAddresses().size(), before + 1);
}
