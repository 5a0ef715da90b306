#include "libs/rhm/files/FileSystemUtilities.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/files/DefaultPlatformFunctions.h"
#include "libs/rhm/files/PathUtilities.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace CorvaneRHM {
namespace {

namespace fs = std::filesystem;

TEST(PathUtilities, GivesWindowsPathsTheirLongForm)
{
    struct Case {
        const char* path;
        const char* longForm;
    };
    for (const auto& [path, longForm] : {
             Case{"C:/dir/file.txt", "\\\\?\\C:\\dir\\file.txt"},
             Case{"C:\\", "\\\\?\\C:"},
             Case{"\\\\server\\share\\f", "\\\\?\\UNC\\server\\share\\f"},
             Case{"relative/name", "relative\\name"},
             Case{"/tmp/x/", "\\\\?\\tmp\\x"},
             Case{"\\\\?\\C:\\kept", "\\\\?\\C:\\kept"},
         })
        EXPECT_EQ(toWindowsPath(path, true), longForm) << path;
    EXPECT_EQ(toWindowsPath("/a/b", false), "\\a\\b");
}

TEST(PathUtilities, BringsAbsolutePosixPathsBack)
{
    for (const char* path : {"/tmp/x", "/", "/a b/ü/c"})
        EXPECT_EQ(toPosixPath(toPlatformPath(path, true)), path);
    EXPECT_EQ(toPosixPath(toPlatformPath("rel/x", true)), "rel/x");
    EXPECT_EQ(toPosixPath(toPlatformPath("//server/share", true)), "//server/share");
}

TEST(PathUtilities, ConvertsStrictlyBetweenUtf8AndUtf16)
{
    EXPECT_EQ(utf8ToWide("a\xC3\xBC\xF0\x9F\x98\x80"), u"a\u00FC\U0001F600");
    EXPECT_EQ(wideToUtf8(u"a\u00FC\U0001F600"), "a\xC3\xBC\xF0\x9F\x98\x80");
    for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xFF"})
        EXPECT_THROW((void)utf8ToWide(bad), std::range_error);
    EXPECT_THROW((void)wideToUtf8(std::u16string(1, u'\xD800')), std::range_error);
}

TEST(PathUtilities, SplitsAndJoinsComponents)
{
    EXPECT_EQ(lastPathComponent("a/b\\c"), "c");
    EXPECT_EQ(lastPathComponent("a/"), "");
    EXPECT_EQ(lastPathComponent("name"), "name");
    EXPECT_EQ(joinPathComponents({"/tmp/", "f"}), "/tmp/f");
    EXPECT_EQ(joinPathComponents({"/tmp", "f"}), "/tmp/f");
    EXPECT_EQ(joinPathComponents({"", "f"}), "f");
    EXPECT_EQ(joinPathComponents({}), "");
    EXPECT_TRUE(isUpper("GET"));
    EXPECT_FALSE(isUpper("Get"));
    EXPECT_TRUE(isUpper(""));
}

TEST(PathUtilities, NamesTemporaryFilesWithFreshUuids)
{
    const std::string a = generateUUIDString();
    EXPECT_EQ(a.size(), 36u);
    EXPECT_EQ(a[14], '4');
    EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos);
    EXPECT_NE(a, generateUUIDString());
    const std::string path = uniqueTemporaryFilePath();
    EXPECT_TRUE(path.starts_with(defaultTemporaryDirectoryPathProvider())) << path;
    EXPECT_EQ(lastPathComponent(path).size(), 36u);
    EXPECT_FALSE(fs::exists(path));
}

TEST(FileSystemUtilities, MovesAFileOverAnotherKeepingItsTime)
{
    TempFolder folder;
    const auto source = folder.Write("new", "fresh");
    const auto destination = folder.Write("old", "stale");
    const auto when = fs::file_time_type(std::chrono::seconds(1'600'000'000) + fs::file_time_type{}.time_since_epoch());
    fs::last_write_time(source, when);
    std::shared_ptr<Error> error;
    ASSERT_TRUE(moveItemAtPath(source, destination, kMoveReplaceExisting, &error)) << errorToString(error);
    EXPECT_EQ(folder.Read("old"), "fresh");
    EXPECT_FALSE(fs::exists(source));
    std::uint64_t modified = 0;
    ASSERT_TRUE(getFileTimes(destination, nullptr, &modified, &error));
    std::uint64_t expected = 0;
    folder.Write("probe", "");
    fs::last_write_time(folder / "probe", when);
    getFileTimes(folder / "probe", nullptr, &expected, nullptr);
    EXPECT_EQ(modified, expected);

    // Without the flag an existing destination stays.
    folder.Write("third", "3");
    EXPECT_FALSE(moveItemAtPath(folder / "third", destination, 0, &error));
    EXPECT_EQ(folder.Read("old"), "fresh");
}

TEST(FileSystemUtilities, RefusesToMoveADirectoryOrAMissingFile)
{
    TempFolder folder;
    fs::create_directory(folder / "dir");
    std::shared_ptr<Error> error;
    EXPECT_FALSE(moveItemAtPath(folder / "dir", folder / "moved", kMoveReplaceExisting, &error));
    EXPECT_TRUE(isRHMErrorWithCode(error, 3));
    EXPECT_TRUE(fs::exists(folder / "dir"));
    EXPECT_FALSE(moveItemAtPath(folder / "missing", folder / "moved", kMoveReplaceExisting, &error));
    EXPECT_TRUE(isRHMErrorWithCode(error, 3));
}

TEST(FileSystemUtilities, ReadsTheSizeOfAFile)
{
    TempFolder folder;
    std::shared_ptr<Error> error;
    EXPECT_EQ(fileSizeAtPath(folder.Write("f", std::string(1234, 'x')), &error), Optional<std::uint64_t>(1234));
    EXPECT_FALSE(fileSizeAtPath(folder / "missing", &error).isValid());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getCode(), 2);
}

TEST(FileSystemUtilities, DeletesADirectoryTree)
{
    TempFolder folder;
    folder.Write("tree/a", "1");
    folder.Write("tree/sub/b", "2");
    std::shared_ptr<Error> error;
    EXPECT_TRUE(deleteItemAtPath(folder / "tree", &error)) << errorToString(error);
    EXPECT_FALSE(fs::exists(folder / "tree"));
    EXPECT_FALSE(deleteItemAtPath(folder / "tree", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getCode(), 2);
}

TEST(FileSystemUtilities, RemovesALinkedDirectoryWithoutEnteringIt)
{
    TempFolder folder;
    const auto precious = folder.Write("elsewhere/precious", "keep me");
    folder.Write("tree/own", "1");
    fs::create_directory_symlink(folder / "elsewhere", folder / "tree" / "link");
    fs::create_symlink(precious, folder / "tree" / "file-link");
    std::shared_ptr<Error> error;
    EXPECT_TRUE(deleteItemAtPath(folder / "tree", &error)) << errorToString(error);
    EXPECT_FALSE(fs::exists(folder / "tree"));
    EXPECT_EQ(folder.Read("elsewhere/precious"), "keep me");
}

TEST(FileSystemUtilities, StopsAtAReadOnlyFile)
{
    TempFolder folder;
    const auto locked = folder.Write("tree/locked", "x");
    ::chmod(locked.c_str(), 0444);
    std::shared_ptr<Error> error;
    EXPECT_FALSE(deleteItemAtPath(folder / "tree", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getCode(), 5);
    EXPECT_TRUE(fs::exists(locked));
    ::chmod(locked.c_str(), 0644);
}

} // namespace
} // namespace CorvaneRHM
