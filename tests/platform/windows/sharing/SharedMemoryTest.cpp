/*
 * Checks named shared memory through the Windows mapping calls: how long a name lasts, who can
 * reach it, and which requests are refused with which error. Most tests create a mapping under a
 * fresh name, open it again by that name and compare what the two handles see. One test forks to
 * cross a process boundary, and another changes the mode and owner of the backing file under
 * /dev/shm to see the mapping refused. Handles and views are released separately, and the tests
 * rely on that.
 */
#include "platform/windows/sharing/SharedMemory.h"
#include "platform/windows/system/System.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A name that no other test process uses.
std::u16string UniqueName(std::u16string_view base)
{
    // The process id keeps test programs running side by side apart, the counter keeps calls in
    // this one apart: the second call in process 812 appends "812-2".
    static int count = 0;
    const auto suffix = std::to_string(getpid()) + "-" + std::to_string(++count);
    return std::u16string(base) + std::u16string(suffix.begin(), suffix.end());
}

// Named mappings have their files in this folder, so comparing a listing from before a creation
// with one from after it reveals the new file.
std::set<std::filesystem::path> SharedFiles()
{
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
        files.insert(entry.path());
    return files;
}

// The mapping needs room for the text and its terminator: "private" takes 7 + 1 units of two
// bytes, just the 16 bytes of the unnamed mapping below. A failed assertion leaves only this
// helper; the calling test goes on.
void Write(HANDLE mapping, std::u16string_view text)
{
    auto* view = static_cast<char16_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(view, nullptr);
    std::memcpy(view, text.data(), text.size() * sizeof(char16_t));
    view[text.size()] = 0;
    UnmapViewOfFile(view);
}

// Failures come back as text in brackets, so the caller's comparison fails and prints the reason.
std::u16string Read(HANDLE mapping)
{
    const auto* view = static_cast<const char16_t*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
    if (!view)
        return u"(no view)";
    MEMORY_BASIC_INFORMATION info;
    if (VirtualQuery(view, &info, sizeof info) == 0)
        return u"(no size)";
    // Never past the end, even without a terminator.
    std::u16string text(view, std::char_traits<char16_t>::length(view));
    text.resize(std::min(text.size(), info.RegionSize / sizeof(char16_t)));
    UnmapViewOfFile(view);
    return text;
}

} // namespace

TEST(SharedMemory, NamesLastWhileAHandleIsOpen)
{
    const auto name = UniqueName(u"Frontis test ");
    // Plants an old error, so that ERROR_SUCCESS below proves that creating a new mapping resets
    // it.
    SetLastError(ERROR_TIMEOUT);
    HANDLE created = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1000, name.c_str());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    Write(created, u"C:\\a file.tdoc");

    // Asking for an existing name succeeds and gives a handle to the old memory; only the last
    // error tells this from a new mapping. The smaller size is ignored.
    HANDLE again = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 50, name.c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(Read(again), u"C:\\a file.tdoc");

    HANDLE opened = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
    ASSERT_NE(opened, nullptr);
    const auto* view = MapViewOfFile(opened, FILE_MAP_READ, 0, 0, 0);
    MEMORY_BASIC_INFORMATION info;
    // Asks about an address 10 bytes into the view; the answer still names the start of the view
    // and its full size.
    ASSERT_EQ(VirtualQuery(static_cast<const char*>(view) + 10, &info, sizeof info), sizeof info);
    EXPECT_EQ(info.BaseAddress, view);
    EXPECT_EQ(info.RegionSize, 1000u); // As created, not as asked for the second time.

    EXPECT_TRUE(windows::CloseFileMapping(created));
    EXPECT_TRUE(windows::CloseFileMapping(again));
    // Each handle closes once. The second attempt fails and takes nothing from the handle that is
    // still open.
    EXPECT_FALSE(windows::CloseFileMapping(again));
    EXPECT_EQ(Read(opened), u"C:\\a file.tdoc");
    EXPECT_TRUE(windows::CloseFileMapping(opened));
    // The view outlives the handles.
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(view)), u"C:\\a file.tdoc");
    EXPECT_TRUE(UnmapViewOfFile(view));
    EXPECT_FALSE(UnmapViewOfFile(view));

    // The name went with the last handle, although a view was still mapped after that.
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(SharedMemory, NamesBelongToTheirScope)
{
    const auto name = UniqueName(u"Frontis scoped ");
    // The scope holds for the calls that follow, until it is set again, so the same name can mean
    // different memory before and after a switch.
    windows::ScopeMappingNames("profile one");
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str());
    ASSERT_NE(mapping, nullptr);
    windows::ScopeMappingNames("profile two");
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    HANDLE other = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS); // A name of its own.
    // Back in the first scope the name is found again, as its first handle stayed open throughout.
    windows::ScopeMappingNames("profile one");
    HANDLE same = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    EXPECT_NE(same, nullptr);
    // Clears the scope so that it does not carry over into later tests; the handles can still be
    // closed after the switch.
    windows::ScopeMappingNames({});
    for (HANDLE handle : {mapping, other, same})
        windows::CloseFileMapping(handle);
}

TEST(SharedMemory, HandsTextToAnotherProcess)
{
    const auto name = UniqueName(u"UriInvocation");
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, name.c_str());
    ASSERT_NE(mapping, nullptr);
    Write(mapping, u"open vlmid://library/item?id=7");

    // The child leaves by _exit on each path, so it never runs the rest of the test program or its
    // exit handlers. The codes 2, 3 and 4 tell the parent which step failed.
    const pid_t child = fork();
    if (child == 0) {
        // The other process reads what it was handed and answers in the same memory.
        HANDLE opened = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
        if (!opened)
            _exit(2);
        if (Read(opened) != u"open vlmid://library/item?id=7")
            _exit(3);
        auto* view = static_cast<char16_t*>(MapViewOfFile(opened, FILE_MAP_WRITE, 0, 0, 0));
        if (!view)
            _exit(4);
        // Four characters and the terminator make 5 units of two bytes, thus 10. The terminator
        // cuts off the rest of the longer text that was there.
        std::memcpy(view, u"done", 10);
        UnmapViewOfFile(view);
        windows::CloseFileMapping(opened);
        _exit(0);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(mapping), u"done");
    // The other process closed its handle; this one still holds the name.
    HANDLE still = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    EXPECT_NE(still, nullptr);
    windows::CloseFileMapping(still);
    windows::CloseFileMapping(mapping);
}

TEST(SharedMemory, RefusesMappingsThatOthersCouldWriteOrOwn)
{
    // The mapping's file is the one that its creation adds; other programs running beside the test may add theirs at
    // the same moment, so the creation is tried again until it alone added one.
    std::u16string name;
    HANDLE mapping = nullptr;
    std::vector<std::filesystem::path> added;
    for (int attempt = 0; attempt < 10 && added.size() != 1; ++attempt) {
        // Gives up the mapping of the attempt before, which could not be matched to a single file.
        if (mapping)
            windows::CloseFileMapping(mapping);
        name = UniqueName(u"Frontis foreign ");
        const auto before = SharedFiles();
        mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str());
        ASSERT_NE(mapping, nullptr);
        // Starts afresh, or files counted in an earlier attempt would keep the count from ever
        // being one.
        added.clear();
        for (const auto& file : SharedFiles())
            if (!before.contains(file))
                added.push_back(file);
    }
    ASSERT_EQ(added.size(), 1u);
    const auto file = added[0].string();

    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u); // Only its user may read it.

    // Lets the group and others write. Both opening and creating by this name must now fail, so
    // creating is no way round the check.
    ASSERT_EQ(chmod(file.c_str(), 0622), 0);
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // The mode goes back first, so that the owner alone is the reason for the refusal in the next
    // step.
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);

    if (geteuid() == 0) {
        // Only the superuser can give a file away; another user's mapping is refused even to it.
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
        ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
    }
    // With mode and owner restored the name opens again: the refusals did not spoil the mapping.
    HANDLE opened = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    EXPECT_NE(opened, nullptr);
    windows::CloseFileMapping(opened);
    windows::CloseFileMapping(mapping);
    // Closing the last handle removes the file as well as the name.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SharedMemory, ViewsStayInsideTheMapping)
{
    const auto name = UniqueName(u"Frontis views ");
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 3 * 4096, name.c_str());
    ASSERT_NE(mapping, nullptr);
    HANDLE reader = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    ASSERT_NE(reader, nullptr);

    // The reader was opened for reading only, and a view cannot gain more access than its handle
    // has.
    EXPECT_EQ(MapViewOfFile(reader, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Refused in turn are a length one byte past the end, an offset of 100, which unlike 4096
    // below is no page start, and an offset at the very end, where nothing is left to map.
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 3 * 4096 + 1), nullptr);
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 100, 0), nullptr);
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 3 * 4096, 0), nullptr);
    EXPECT_EQ(MapViewOfFile(reinterpret_cast<HANDLE>(0x1234), FILE_MAP_READ, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    auto* whole = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(whole, nullptr);
    // The first byte of the second page, which the view made at offset 4096 sees as its byte 0,
    // through another handle.
    whole[4096] = 'x';
    const auto* tail = static_cast<const char*>(MapViewOfFile(reader, FILE_MAP_READ, 0, 4096, 0));
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail[0], 'x');
    MEMORY_BASIC_INFORMATION info;
    ASSERT_EQ(VirtualQuery(tail, &info, sizeof info), sizeof info);
    // A length of 0 maps to the end: 3 pages less the one skipped leaves 2.
    EXPECT_EQ(info.RegionSize, 2u * 4096);
    UnmapViewOfFile(whole); // It may lie right behind the other.
    EXPECT_EQ(VirtualQuery(tail + 2 * 4096, &info, sizeof info), 0u);
    // A variable on the stack lies in no view, so nothing is reported for it.
    EXPECT_EQ(VirtualQuery(&info, &info, sizeof info), 0u);
    UnmapViewOfFile(tail);
    windows::CloseFileMapping(reader);
    windows::CloseFileMapping(mapping);
}

TEST(SharedMemory, RefusesWhatItCannotMake)
{
    HANDLE file = reinterpret_cast<HANDLE>(3);
    // Only INVALID_HANDLE_VALUE, meaning memory without a file of the caller's, is accepted here.
    EXPECT_EQ(CreateFileMappingW(file, nullptr, PAGE_READWRITE, 0, 10, u"Frontis file"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, u"Frontis empty"), nullptr);
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, nullptr), nullptr);
    // A name written like a path leads to no file outside; it is simply not found.
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, u"../../etc/passwd"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    // A mapping without a name is this process's own.
    HANDLE unnamed = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, nullptr);
    ASSERT_NE(unnamed, nullptr);
    Write(unnamed, u"private");
    EXPECT_EQ(Read(unnamed), u"private");
    EXPECT_TRUE(windows::CloseFileMapping(unnamed));
}
