#include "plugin/generative/assistant_utils/AssistantText.h"

#include "hostlib/base/TyFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace AssistantText;

namespace {

/// The bytes this process has had from read calls so far, by the kernel's count.
std::uintmax_t BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        std::uintmax_t value = 0;
        io >> value;
        if (name == "rchar:")
            return value;
    }
    ADD_FAILURE() << "no read count in /proc/self/io";
    return 0;
}

} // namespace

TEST(AssistantTextTest, ParsePromptInputTakesTheTextAndTheAttachedFiles)
{
    const struct {
        const char* input;
        const char* text;
        std::vector<std::string> files; // after the call, starting from {"earlier"}
    } cases[] = {
        {"plain words", "plain words", {"earlier"}},
        {"[1, 2]", "[1, 2]", {"earlier"}},
        {"42", "42", {"earlier"}},
        {R"({"text": "hi"})", "hi", {"earlier"}},
        {R"({"text": "hi", "attachments": []})", "hi", {}},
        {R"({"text": 3, "attachments": []})", "", {"earlier"}},
        {R"({"attachments": []})", "", {"earlier"}},
        {R"({"text": "t", "attachments": [{"name": "n.csv", "actualFilePath": "/p/a.csv"}, {"name": "b.txt"},
            {"actualFilePath": ""}, {"actualFilePath": 7, "name": "skipped"}, "not an object", {"name": ""}]})",
         "t",
         {"/p/a.csv", "b.txt"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> files{"earlier"};
        EXPECT_EQ(ParsePromptInput(c.input, files), c.text) << c.input;
        EXPECT_EQ(files, c.files) << c.input;
    }
}

TEST(AssistantTextTest, ExtractMultipartJsonTakesTheResponsesPart)
{
    const std::string body = "--abc123\r\nContent-Disposition: form-data; name=\"other\"\r\n\r\nx\r\n"
                             "--abc123\r\nContent-Disposition: form-data; name=\"contentAnalyzerResponses\"\r\n"
                             "Content-Type: application/json\r\n\r\n{\"a\":1}\r\n--abc123--\r\n";
    EXPECT_EQ(ExtractMultipartJson(body), "{\"a\":1}");
    // Upper-case boundaries do not split the body, so the rest of it follows the JSON.
    EXPECT_EQ(ExtractMultipartJson("--ABC\r\nname=\"contentAnalyzerResponses\"\r\n\r\n{}\r\n--ABC--"), "{}\r\n--ABC--");
    // Two hyphens and a lower-case hex digit inside the JSON cut it there.
    EXPECT_EQ(ExtractMultipartJson("--b1\r\nname=\"contentAnalyzerResponses\"\r\n\r\n{\"x\":\"--f\"}\r\n--b1--"),
              "{\"x\":\"");
    EXPECT_EQ(ExtractMultipartJson("name=\"contentAnalyzerResponses\"{}"), "{}");
    EXPECT_EQ(ExtractMultipartJson(body.substr(0, 60)), "");
    EXPECT_EQ(ExtractMultipartJson(""), "");
}

TEST(AssistantTextTest, EscapeJsonStringEscapesControlsQuotesAndBackslashesOnly)
{
    EXPECT_EQ(EscapeJsonString("a\"b\\c\nd\x01\x1f\b\f\r\t/\x7f\xc3\xa9"),
              "a\\\"b\\\\c\\nd\\u0001\\u001f\\b\\f\\r\\t/\x7f\xc3\xa9");
    EXPECT_EQ(EscapeJsonString(std::string_view("\0", 1)), "\\u0000");
    EXPECT_EQ(EscapeJsonString("conv-1_ok"), "conv-1_ok"); // well-formed identifiers stay as they are
}

TEST(AssistantTextTest, ClassifyPromptByItsFirstLetters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  \t\nWhat is this?", "What"},
        {"WHERE", "Where"},
        {"however", "How"},
        {"document this", "Do"},
        {"dog", "Do"},
        {"wh", "Other"},
        {"", "Other"},
        {" \r\n", "Other"},
        {"make a table", "Other"},
    };
    for (const auto& [prompt, kind] : cases)
        EXPECT_STREQ(ClassifyPrompt(prompt), kind) << prompt;
}

TEST(AssistantTextTest, ReadWholeFileReadsSmallFilesUpToTheirFirstZero)
{
    TempFolder folder;
    EXPECT_EQ(ReadWholeFile(TyFile(folder.Write("a.xml", "<doc/>"))), "<doc/>");
    EXPECT_EQ(ReadWholeFile(TyFile(folder.Write("z.bin", std::string("ab\0cd", 5)))), "ab");
    EXPECT_EQ(ReadWholeFile(TyFile(folder.Write("empty", ""))), "");
    EXPECT_EQ(ReadWholeFile(TyFile(folder / "missing")), "");

    // At the limit the file is not read (a sparse file: nothing is written to the disk).
    const auto large = folder.Write("large", "x");
    std::filesystem::resize_file(large, kReadWholeFileLimit);
    EXPECT_EQ(ReadWholeFile(TyFile(large)), "");
}

TEST(AssistantTextTest, ReadWholeFileLeavesAFileAtTheLimitUnread)
{
    // Sparse files: their sizes cost nothing on the disk, but reading them would take every byte.
    TempFolder folder;
    const auto Sparse = [&folder](const char* name, std::uintmax_t size) {
        const auto path = folder.Write(name, "x");
        std::filesystem::resize_file(path, size);
        return TyFile(path);
    };
    const TyFile atLimit = Sparse("at-limit", kReadWholeFileLimit);
    const TyFile smaller = Sparse("smaller", 4 << 20);

    std::uintmax_t before = BytesReadSoFar();
    EXPECT_EQ(ReadWholeFile(atLimit), "");
    EXPECT_LT(BytesReadSoFar() - before, 1u << 20);

    // The count sees a file that is read.
    before = BytesReadSoFar();
    EXPECT_EQ(ReadWholeFile(smaller), "x");
    EXPECT_GE(BytesReadSoFar() - before, 4u << 20);
}
