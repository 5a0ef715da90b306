#include "platform/jq/File.h"
#include "platform/jq/Error.h"
#include "platform/jq/FileSpec.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using JqCore::File;
using JqCore::FileSpec;
using JqCore::RefPtr;
using JqCore::String;

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("jq-file-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    RefPtr<FileSpec> spec(const char* name) { return RefPtr<FileSpec>::make(String((folder / name).string())); }

    std::filesystem::path folder;
};

TEST_F(FileTest, AppendsAndReplacesWhole)
{
    const auto log = spec("log.txt");
    for (const char* line : {"one\n", "zwei ü\n"}) {
        File file(log);
        ASSERT_EQ(file.open(File::Mode::kAppend), 0);
        ASSERT_EQ(file.write(String(line)), 0);
    }
    File reader(log);
    ASSERT_EQ(reader.open(File::Mode::kRead), 0);
    EXPECT_EQ(reader.readAll(), String(u"one\nzwei ü\n"));

    File writer(log);
    ASSERT_EQ(writer.open(File::Mode::kWrite), 0);
    writer.write(String(u"new"));
    // Until the file is closed the old content stands.
    EXPECT_EQ(log->getSize(), 12);
    EXPECT_EQ(writer.close(), 0);
    EXPECT_EQ(log->getSize(), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(FileTest, ReportsFoldersMissingAndProtectedFiles)
{
    EXPECT_EQ(File(RefPtr<FileSpec>::make(String(folder.string()))).open(File::Mode::kAppend),
              JqCore::ErrorCode::kNoSuchFile);
    EXPECT_EQ(File(spec("missing")).open(File::Mode::kRead), JqCore::ErrorCode::kNoSuchFile);
    EXPECT_EQ(spec("missing")->remove(), JqCore::ErrorCode::kNoSuchFile);

    const auto locked = spec("locked");
    std::ofstream(locked->getPath().encode()) << "keep";
    std::filesystem::permissions(locked->getPath().encode(), std::filesystem::perms::owner_read);
    EXPECT_TRUE(locked->isProtected());
    EXPECT_EQ(File(locked).open(File::Mode::kAppend), JqCore::ErrorCode::kProtected);
    EXPECT_EQ(locked->remove(), JqCore::ErrorCode::kProtected);
    EXPECT_TRUE(locked->exists());
    EXPECT_EQ(locked->getName(), String(u"locked"));
}

} // namespace
