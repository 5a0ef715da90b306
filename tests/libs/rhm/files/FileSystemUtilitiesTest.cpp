/*
 * Checks path conversion between POSIX and Windows forms, and then moving, measuring and deleting
 * real files inside a temporary folder. The functions run on a POSIX system but report failures
 * with Windows error numbers, so several tests pin down a number as well as the failure. After a
 * move or a failed copy the folder is listed or the files are read back, which shows that no
 * partial or helper file stays behind.
 */
#include "libs/rhm/files/FileSystemUtilities.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/files/DefaultPlatformFunctions.h"
#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/platform/Win32PlatformError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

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
    // The root is the delicate case: its one slash is also a trailing separator, yet it must come
    // back as "/".
    for (const char* path : {"/tmp/x", "/", "/a b/ü/c"})
        EXPECT_EQ(toPosixPath(toPlatformPath(path, true)), path);
    EXPECT_EQ(toPosixPath(toPlatformPath("rel/x", true)), "rel/x");
    EXPECT_EQ(toPosixPath(toPlatformPath("//server/share", true)), "//server/share");
}

TEST(PathUtilities, ConvertsStrictlyBetweenUtf8AndUtf16)
{
    EXPECT_EQ(utf8ToWide("a\xC3\xBC\xF0\x9F\x98\x80"), u"a\u00FC\U0001F600");
    EXPECT_EQ(wideToUtf8(u"a\u00FC\U0001F600"), "a\xC3\xBC\xF0\x9F\x98\x80");
    // In order: a sequence cut short, an overlong encoding of NUL, an encoded surrogate, and a
    // byte that UTF-8 never uses. Each must throw instead of being replaced. A lone surrogate is
    // refused in the other direction.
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
    // An empty first part adds no separator; otherwise the relative name would turn into the
    // absolute "/f".
    EXPECT_EQ(joinPathComponents({"", "f"}), "f");
    EXPECT_EQ(joinPathComponents({}), "");
    EXPECT_TRUE(isUpper("GET"));
    EXPECT_FALSE(isUpper("Get"));
    // The test looks for a character that is not upper case, so empty text passes.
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
    // Just a name is produced; creating the file is left to the caller.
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
    // The probe gets the same time and is read through the same function, so the test need not
    // know the unit or epoch of the number. The time is set after the write, since writing would
    // replace it.
    folder.Write("probe", "");
    fs::last_write_time(folder / "probe", when);
    getFileTimes(folder / "probe", nullptr, &expected, nullptr);
    EXPECT_EQ(modified, expected);

    // Without the flag an existing destination stays.
    folder.Write("third", "3");
    EXPECT_FALSE(moveItemAtPath(folder / "third", destination, 0, &error));
    EXPECT_EQ(folder.Read("old"), "fresh");
}

// The names in a folder, to see that nothing was left beside a file.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Writes the first thousand bytes of a file, then fails as a full disk does.
ssize_t writeUntilTheDiskIsFull(int descriptor, const void* bytes, size_t count)
{
    constexpr off_t kRoom = 1000;
    // The position is read from the descriptor, so the limit holds for each file without a counter
    // here. A first request for 5000 bytes writes 1000, a short write the caller must continue;
    // the next call finds the position at 1000 and fails with ENOSPC.
    const off_t offset = ::lseek(descriptor, 0, SEEK_CUR);
    if (offset >= kRoom) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(descriptor, bytes, std::min<size_t>(count, static_cast<size_t>(kRoom - offset)));
}

TEST(FileSystemUtilities, ACopyAcrossDevicesReplacesTheDestinationWhole)
{
    TempFolder folder;
    const std::string fresh(200'000, 'f');
    const auto source = folder.Write("new", fresh);
    const auto destination = folder.Write("old", "stale");
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::shared_ptr<Error> error;
    // Calling the copy directly exercises it without a second file system. The listing below shows
    // that the source is gone and no helper file remains, and the source's mode must replace the
    // one the destination had.
    ASSERT_TRUE(moveFileByCopy(source, destination, &error)) << errorToString(error);
    EXPECT_EQ(folder.Read("old"), fresh);
    EXPECT_EQ(fs::status(destination).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder.Path()), std::vector<std::string>{"old"});
}

TEST(FileSystemUtilities, ACopyAcrossDevicesThatFailsLeavesBothFilesAsTheyWere)
{
    TempFolder folder;
    const std::string fresh(200'000, 'f');
    const auto source = folder.Write("new", fresh);
    const auto destination = folder.Write("old", "stale");
    std::shared_ptr<Error> error;
    EXPECT_FALSE(moveFileByCopy(source, destination, &error, &writeUntilTheDiskIsFull));
    // The Windows number is offered by the concrete class alone, hence the cast. It shows that
    // ENOSPC from the writer was translated and not lost during cleanup.
    const auto* failure = dynamic_cast<const Win32PlatformErrorImpl*>(error.get());
    ASSERT_NE(failure, nullptr) << errorToString(error);
    EXPECT_EQ(failure->windowsCode(), 112); // ERROR_DISK_FULL
    EXPECT_EQ(folder.Read("old"), "stale");
    EXPECT_EQ(folder.Read("new"), fresh);
    EXPECT_EQ(namesIn(folder.Path()), (std::vector<std::string>{"new", "old"}));
}

// Shared memory is a file system of its own on most machines: there the move really goes through the copy.
TEST(FileSystemUtilities, MovesAFileFromAnotherFileSystem)
{
    TempFolder folder;
    const fs::path shared = "/dev/shm";
    struct stat here { };
    struct stat there { };
    if (::stat(shared.c_str(), &there) != 0 || ::stat(folder.Path().c_str(), &here) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system to move from";
    // The process id keeps test runs that share this directory at the same time from using each
    // other's file.
    const fs::path source = shared / ("rhm-move-" + std::to_string(::getpid()));
    std::ofstream(source) << "across";
    const auto destination = folder.Write("old", "stale");
    std::shared_ptr<Error> error;
    const bool moved = moveItemAtPath(source, destination, kMoveReplaceExisting, &error);
    // Done before the assertion, which would leave the test on failure: this file lies outside the
    // temporary folder. After a successful move there is nothing to remove, and that is not an
    // error.
    fs::remove(source);
    ASSERT_TRUE(moved) << errorToString(error);
    EXPECT_EQ(folder.Read("old"), "across");
    EXPECT_EQ(namesIn(folder.Path()), std::vector<std::string>{"old"});
}

TEST(FileSystemUtilities, RefusesToMoveADirectoryOrAMissingFile)
{
    TempFolder folder;
    fs::create_directory(folder / "dir");
    std::shared_ptr<Error> error;
    EXPECT_FALSE(moveItemAtPath(folder / "dir", folder / "moved", kMoveReplaceExisting, &error));
    // A directory and a missing source give the same code, 3 in the layer's own domain. Reading
    // the size of a missing file or deleting one reports 2 instead.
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
    // Deleting what is already gone counts as a failure, so a caller who does not mind must check
    // for code 2.
    EXPECT_FALSE(deleteItemAtPath(folder / "tree", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getCode(), 2);
}

TEST(FileSystemUtilities, RemovesALinkedDirectoryWithoutEnteringIt)
{
    TempFolder folder;
    const auto precious = folder.Write("elsewhere/precious", "keep me");
    folder.Write("tree/own", "1");
    // Both links lead out of the tree to the same file. Deletion must remove the links themselves;
    // a walk that followed the directory link would delete the file behind it.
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
    // POSIX lets the owner of a directory unlink a read-only file in it, so the refusal has to
    // come from the function's own check of the mode. It reports 5, as Windows does for denied
    // access.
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
