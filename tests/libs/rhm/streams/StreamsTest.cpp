/*
 * Checks the file, byte-range and string streams through what they return and what is left on
 * disk. A range stops at its own length or at the end of the file, whichever comes first. Reads
 * and writes report how many bytes they moved, so 0 means the end or a full range, while a failed
 * opening gives no stream and fills the error slot.
 */
#include "libs/rhm/core/Errors.h"
#include "libs/rhm/streams/ByteRangeFileStreams.h"
#include "libs/rhm/streams/StringStreams.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace CorvaneRHM {
namespace {

// An error ends the loop just as the end of the stream does, so a failed read shows up as a text
// that is too short.
std::string readAll(InputStream& stream, std::uint64_t chunk)
{
    std::string all;
    std::string buffer(chunk, '\0');
    for (;;) {
        const auto n = stream.read(buffer.data(), chunk, nullptr);
        if (!n.isValid() || n.value() == 0)
            return all;
        all.append(buffer.data(), n.value());
    }
}

// Each character is the last digit of its own offset, so a slice shows where it was taken from.
std::string pattern(size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i)
        text += static_cast<char>('0' + i % 10);
    return text;
}

TEST(ByteRangeFileInputStream, EndsWhereTheFileDoes)
{
    TempFolder folder;
    const std::string path = folder.Write("f", pattern(100));
    std::shared_ptr<Error> error;
    auto range = openByteRangeFileInputStream(path, 40, 1000, &error);
    ASSERT_TRUE(range);
    // 1000 bytes are asked for from offset 40, but the file ends at 100, which leaves 60.
    EXPECT_EQ(range->getSize(), Optional<std::uint64_t>(60));
    EXPECT_EQ(readAll(*range, 16), pattern(100).substr(40));

    auto inside = openByteRangeFileInputStream(path, 10, 5, &error);
    // One read may ask for 16 bytes, so it is the range that has to stop after 5.
    EXPECT_EQ(readAll(*inside, 16), "01234");

    // A start equal to the file's size is a valid, empty range; one byte further is refused.
    auto atEnd = openByteRangeFileInputStream(path, 100, 10, &error);
    ASSERT_TRUE(atEnd);
    EXPECT_EQ(atEnd->getSize(), Optional<std::uint64_t>(0));

    EXPECT_FALSE(openByteRangeFileInputStream(path, 101, 10, &error));
    EXPECT_TRUE(isRHMErrorWithCode(error, 4));
    EXPECT_EQ(error->getDescription(), "Invalid start position 101 for file " + path);
}

TEST(ByteRangeFileOutputStream, TakesNoMoreThanItsRange)
{
    TempFolder folder;
    const std::string path = folder.Write("f", std::string(20, '.'));
    {
        auto range = openByteRangeFileOutputStream(path, 5, 10, nullptr);
        ASSERT_TRUE(range);
        const std::string data(16, 'w');
        EXPECT_EQ(range->write(data.data(), 16, nullptr), Optional<std::uint64_t>(10));
        // A full range answers with a count of 0, not with an empty optional.
        EXPECT_EQ(range->write(data.data(), 16, nullptr), Optional<std::uint64_t>(0));
    }
    // 5 dots, 10 written bytes and 5 dots: what lies outside the range keeps its content.
    EXPECT_EQ(folder.Read("f"), ".....wwwwwwwwww.....");
}

TEST(FileStreams, OpenAnExistingFileWithoutTruncatingIt)
{
    TempFolder folder;
    const std::string path = folder.Write("f", std::string(50, 'o'));
    {
        auto out = openFileOutputStream(path, nullptr);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->getPath(), path);
        EXPECT_EQ(out->write(std::string(20, 'n').data(), 20, nullptr), Optional<std::uint64_t>(20));
    }
    // The first 20 of the 50 bytes are overwritten and the other 30 stay.
    EXPECT_EQ(folder.Read("f"), std::string(20, 'n') + std::string(30, 'o'));

    auto created = openFileOutputStream(folder / "new", nullptr);
    EXPECT_TRUE(created);
    EXPECT_TRUE(std::filesystem::exists(folder / "new"));
}

TEST(FileStreams, ReportTheSystemsErrorForAMissingFile)
{
    TempFolder folder;
    std::shared_ptr<Error> error;
    EXPECT_FALSE(openFileInputStream(folder / "missing", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getDomain(), "CorvanePlatformErrorDomain");
    EXPECT_EQ(error->getCode(), 2);
    // Opening for output creates a missing file but not a missing folder.
    EXPECT_FALSE(openFileOutputStream(folder / "no-dir" / "f", &error));
    EXPECT_FALSE(openFileInputStream(folder.Path(), &error)); // a directory is not a file
}

TEST(StringStreams, ReadAndCollectText)
{
    StringInputStream in("hello");
    char buffer[3];
    EXPECT_EQ(in.read(buffer, 3, nullptr), Optional<std::uint64_t>(3));
    EXPECT_EQ(in.read(buffer, 3, nullptr), Optional<std::uint64_t>(2));
    EXPECT_EQ(in.read(buffer, 3, nullptr), Optional<std::uint64_t>(0));

    StringOutputStream out;
    out.write("ab", 2, nullptr);
    // The count sets the length, not the null character inside the text, so 2 + 3 = 5 characters
    // are collected.
    out.write("c\0d", 3, nullptr);
    EXPECT_EQ(out.text(), std::string("abc\0d", 5));
}

} // namespace
} // namespace CorvaneRHM
