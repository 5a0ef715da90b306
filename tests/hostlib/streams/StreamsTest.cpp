/*
 * Tests that values survive a trip through memory streams, that damaged bytes are noticed, and
 * that file streams replace a file only when they are closed. Record gathers several kinds of
 * value, and its single ReadWrite serves both directions. The file tests work in a temporary
 * folder and look at what is left there, because a stream writes to a draft beside its target and
 * must neither leave that draft behind nor touch files that belong to others.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/streams/FileDescriptor.h"
#include "hostlib/streams/FileWriteStream.h"
#include "hostlib/streams/StreamUtil.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <sys/resource.h>

#include <csignal>

namespace fs = std::filesystem;

namespace {

struct Record {
    bool flag = false;
    ZqString name;
    TyFile file;
    std::optional<ZqRect> bounds;
    std::map<int32_t, std::vector<std::string>> lists;

    // The order of the arguments is the order of the bytes, for writing as for reading.
    void ReadWrite(IZqStream& stream) { stream.Xfer(flag, name, file, bounds, lists); }
    bool operator==(const Record&) const = default;
};

const Record kSample{
    true, ZqString::Literal("Größe"), TyFile("/a/b"), ZqRect{1, 2, 3, 4.5}, {{-1, {"x", ""}}, {7, {}}}};

// Takes a copy because Xfer also serves reading and so needs a record it may change, while kSample
// is const.
std::string BytesOf(Record record)
{
    MemoryWriteStream stream;
    stream.Xfer(record);
    return stream.GetBytes();
}

} // namespace

TEST(Streams, ReadingReplacesAValueByWhatWasWritten)
{
    // Key 3 is not in kSample, so the comparison fails if reading merges into the map instead of
    // replacing it.
    Record record{.lists = {{3, {"stale"}}}};
    MemoryReadStream stream(BytesOf(kSample));
    stream.Xfer(record);
    EXPECT_EQ(stream.Close(), kSuccess);
    EXPECT_EQ(record, kSample);
    EXPECT_FALSE(record.name.IsTranslatable());
}

TEST(Streams, EveryTruncationFails)
{
    const std::string bytes = BytesOf(kSample);
    // Stops one byte short of the whole, so each pass must fail, including the one with no bytes
    // at all.
    for (size_t length = 0; length < bytes.size(); ++length) {
        MemoryReadStream stream(bytes.substr(0, length));
        Record record;
        stream.Xfer(record);
        EXPECT_EQ(stream.GetError(), kDamagedDataError) << length;
    }
}

TEST(Streams, AHugeCountFailsAndLaterReadsGiveZero)
{
    // The count is read from the four FF bytes, far more matrices than the four bytes after it
    // could hold. Those four would be enough for next, but after a failure it is set to 0 all the
    // same.
    MemoryReadStream stream("\xFF\xFF\xFF\xFFmore");
    std::vector<ZqMatrix> matrices;
    int32_t next = 1;
    stream.Xfer(matrices, next);
    EXPECT_FALSE(stream.IsGood());
    EXPECT_TRUE(matrices.empty());
    EXPECT_EQ(next, 0);
}

TEST(FileStreams, ReplaceOnCloseKeepingLinksAndPermissions)
{
    const TempFolder folder;
    // Differs from what a newly created file usually gets, so the check at the end shows that the
    // permissions were carried over.
    fs::permissions(folder.Write("real", "old"), fs::perms::owner_all);
    fs::create_symlink("real", folder / "link");

    FileWriteStream stream{TyFile(folder / "link")};
    stream.WriteBytes("new");
    EXPECT_EQ(folder.Read("real"), "old");
    EXPECT_EQ(stream.Close(), kSuccess);
    EXPECT_EQ(folder.Read("real"), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(fs::status(folder / "real").permissions(), fs::perms::owner_all);
}

TEST(FileStreams, AFailedOrAbandonedWriteLeavesOnlyTheOldFile)
{
    const TempFolder folder;
    const TyFile file(folder.Write("file", "old"));
    // The temporary is destroyed without Close, so its text must never reach the file.
    FileWriteStream(file).WriteBytes("never closed");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit, to 4 bytes. The hard limit stays as it was, so the old value can
    // be set again below.
    const rlimit tiny{4, before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const ErrorCode error = StreamUtil::WriteFile(file, "more than there is room for");
    // Put back before the checks, as the limit holds for the whole process and would hit other
    // files being written.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(error, kFileWriteError);
    EXPECT_EQ(folder.Read("file"), "old");
    EXPECT_EQ(FileUtils::ListFolder(TyFile(folder.Path())), std::vector{file});
}

TEST(FileStreams, WritingAFileRemovesOnlyItsOwnStaleDrafts)
{
    const TempFolder folder;
    const TyFile file(folder.Write("Session.tydb", "old"));
    // What a run stopped while it wrote leaves, beside files that only look like it and a draft being written now.
    folder.Write(".draft-12345.Session.tydb", "stale");
    folder.Write(".draft-7.Session.tydb", "stale");
    // Each name misses the pattern in one way: a letter among the digits, no digits, another
    // target, a target that only ends alike, no leading dot, and no target.
    const std::vector<std::string> kept{".draft-12x.Session.tydb", ".draft-.Session.tydb", ".draft-1.Other.tydb",
                                        ".draft-9.XSession.tydb",  "draft-1.Session.tydb", ".draft-1234"};
    for (const auto& name : kept)
        folder.Write(name, "the user's");
    FileWriteStream open(file);
    open.WriteBytes("first");

    EXPECT_EQ(StreamUtil::WriteFile(file, "second"), kSuccess);
    EXPECT_EQ(folder.Read("Session.tydb"), "second");
    EXPECT_FALSE(fs::exists(folder / ".draft-12345.Session.tydb"));
    EXPECT_FALSE(fs::exists(folder / ".draft-7.Session.tydb"));
    for (const auto& name : kept)
        EXPECT_EQ(folder.Read(name), "the user's") << name;
    // The draft of the stream still open is nobody's leftover: it is written and closed as ever.
    EXPECT_EQ(open.Close(), kSuccess);
    // The stream closed last wins, although "second" was written after it had been opened.
    EXPECT_EQ(folder.Read("Session.tydb"), "first");
}

TEST(FileStreams, ADraftThatAnotherProgramWritesNowIsNoLeftover)
{
    const TempFolder folder;
    const TyFile file(folder.Write("Flyer.pdf", "old"));
    // Another program, exporting to the same name, holds its draft open and locked as it writes; one stopped has
    // left an unlocked one.
    FileDescriptor other;
    ASSERT_TRUE(other.Open(folder.Write(".draft-41.Flyer.pdf", "theirs"), O_RDWR));
    // The descriptor stays open across the write below, since closing it would give up the lock.
    ASSERT_TRUE(other.TryLock());
    folder.Write(".draft-42.Flyer.pdf", "stale");

    EXPECT_EQ(StreamUtil::WriteFile(file, "ours"), kSuccess);
    EXPECT_EQ(folder.Read("Flyer.pdf"), "ours");
    EXPECT_EQ(folder.Read(".draft-41.Flyer.pdf"), "theirs");
    EXPECT_FALSE(fs::exists(folder / ".draft-42.Flyer.pdf"));
}

TEST(FileStreams, AFileWhoseNameIsAsLongAsTheFolderAllowsIsWrittenAndReplaced)
{
    const TempFolder folder;
    // 83 characters of three bytes each, and the extension: a title in Japanese, say, as long as a name may be.
    std::string name;
    for (int i = 0; i < 83; ++i)
        name += "\xE6\x9B\xB8";
    name += ".tysd";
    // 83 times 3 is 249, plus 5 for the extension. Common file systems allow 255 bytes, so a draft
    // name made by putting ".draft-" and a number in front would be too long.
    ASSERT_EQ(name.size(), 254U);
    const TyFile file(folder.Write(name, "old"));

    EXPECT_EQ(StreamUtil::WriteFile(file, "new"), kSuccess);
    EXPECT_EQ(folder.Read(name), "new");
    EXPECT_EQ(FileUtils::ListFolder(TyFile(folder.Path())), std::vector{file}) << "no draft is left beside it";
}

TEST(FileStreams, SayWhyTheyCannotOpen)
{
    const TempFolder folder;
    std::string bytes;
    EXPECT_EQ(StreamUtil::ReadFile(TyFile(folder / "missing"), bytes), kFileNotFoundError);
    // Reading this device never reaches an end, so it has to be refused rather than read until
    // memory runs out.
    EXPECT_EQ(StreamUtil::ReadFile(TyFile("/dev/zero"), bytes), kFileReadError);
    EXPECT_EQ(StreamUtil::WriteFile(TyFile(folder / "missing/file"), ""), kFileNotFoundError);
    EXPECT_FALSE(StreamUtil::CreateFileStreamWrite(TyFile(folder.Path())));
    EXPECT_FALSE(StreamUtil::CreateFileStreamWrite(TyFile()));
}
