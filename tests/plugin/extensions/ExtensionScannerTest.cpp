/*
 * Checks which extensions a scan of several folders returns, and which lines it leaves in
 * LocalExtensions for those it skips. The helpers write small extensions into temporary folders,
 * and Scan then reads the folders in the order given. The list of problems belongs to a shared
 * instance, so the fixture resets it after each test.
 */
#include "plugin/extensions/ExtensionScanner.h"
#include "host/services/LocalExtensions.h"
#include "hostlib/session/ExecutionContext.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing::HasSubstr;

void WriteExtension(const TempFolder& root, const std::string& folder, const std::string& manifest,
                    bool withScript = true)
{
    root.Write(folder + "/manifest.json", manifest);
    if (withScript)
        root.Write(folder + "/main.js", "");
}

// The extra text is pasted in behind the last member, so it has to begin with its own comma, as in
// `, "panels": []`.
std::string Manifest(const std::string& id, const std::string& extra = {})
{
    return R"({"id": ")" + id + R"(", "version": "1.0", "main": "main.js")" + extra + "}";
}

class ExtensionScannerTest : public testing::Test {
protected:
    ~ExtensionScannerTest() override { LocalExtensions::Instance().Reset(); }

    ExecutionContext context;
    TempFolder supplied;
    TempFolder user;
    TempFolder elsewhere;
};

TEST_F(ExtensionScannerTest, DamagedAndHostileExtensionsAreSkippedWithALineEachAndTheOthersLoad)
{
    // The letters in front fix the order of the lines, since folders are read by name and not in
    // the order they were written: "b-good" is written first here, yet the line for "a-not-json"
    // leads.
    WriteExtension(supplied, "b-good", Manifest("com.example.good"));
    WriteExtension(supplied, "a-not-json", "{ \"id\": ");
    WriteExtension(supplied, "c-no-script", Manifest("com.example.noscript"), false);
    WriteExtension(supplied, "d-twice", Manifest("com.example.twice", R"(, "panels": [{"id": "p"}, {"id": "p"}])"));
    supplied.Write("e-no-manifest/main.js", "");
    WriteExtension(elsewhere, "away", Manifest("com.example.away"));
    std::filesystem::create_directory_symlink(elsewhere / "away", supplied / "f-link");
    WriteExtension(user, "mine", Manifest("com.example.mine"));
    WriteExtension(user, "same", Manifest("com.example.good"));

    // The user's "same" repeats an id already found in the supplied folder and loses to it. The
    // folder that does not exist adds no line: there are six, one for each skipped extension.
    const auto found = ExtensionScanner::Scan({supplied.Path(), user.Path(), supplied / "missing"});

    std::vector<std::string> ids;
    for (const auto& manifest : found)
        ids.push_back(manifest.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"com.example.good", "com.example.mine"}))
        << "the supplied extension keeps its id";
    EXPECT_THAT(LocalExtensions::Instance().problems,
                testing::ElementsAre(HasSubstr("folder \"a-not-json\": skipped: its manifest is not JSON"),
                                     HasSubstr("folder \"c-no-script\": skipped: its script \"main.js\" is missing"),
                                     HasSubstr("folder \"d-twice\": skipped: it names the panel \"p\" twice"),
                                     HasSubstr("folder \"e-no-manifest\": skipped: it has no manifest.json"),
                                     HasSubstr("folder \"f-link\": skipped: it leads outside its extensions folder"),
                                     HasSubstr("com.example.good: skipped in folder \"same\"")));
}

TEST_F(ExtensionScannerTest, ALinkWithinTheExtensionsFolderIsFollowed)
{
    WriteExtension(supplied, "real", Manifest("com.example.real"));
    std::filesystem::create_directory_symlink(supplied / "real", supplied / "alias");
    const auto found = ExtensionScanner::Scan({supplied.Path()});
    ASSERT_EQ(found.size(), 1u) << "the same extension twice is one, and a line";
    // "alias" sorts before "real", so the link claims the id and the real folder becomes the
    // duplicate. The manifest keeps the link's path, not the one it leads to.
    EXPECT_EQ(found[0].folder, supplied / "alias") << "folders are read by name";
    EXPECT_EQ(LocalExtensions::Instance().problems.size(), 1u);
}

} // namespace
