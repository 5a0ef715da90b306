/*
 * Checks that a manifest's text becomes either a filled-in ExtensionManifest or a sentence that
 * says why it was refused. The fixture lays out a real extension folder with a script, an icon and
 * one script just outside it, because the parser looks up the files that a manifest names. Parse
 * runs each text against that folder, and the tests look at which side of the variant came back.
 */
#include "plugin/extensions/ExtensionManifest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ExtensionManifestTest : public testing::Test {
protected:
    ExtensionManifestTest()
    {
        folder.Write("ext/main.js", "");
        folder.Write("ext/icon.svg", "<svg/>");
        folder.Write("outside.js", "");
    }

    [[nodiscard]] std::variant<ExtensionManifest, std::string> Parse(const std::string& text) const
    {
        return ParseExtensionManifest(text, folder / "ext");
    }

    TempFolder folder;
};

TEST_F(ExtensionManifestTest, AManifestGivesTheExtensionItsScriptPanelsAndCommands)
{
    const auto parsed = Parse(R"({"id": "com.corvane.tessary.sample", "name": "Sample", "version": "25.3.2",
        "main": "main.js", "commands": ["refresh", "reset"],
        "panels": [{"id": "main", "title": "Host Answers", "icon": "icon.svg", "size": [300, 5000]},
                   {"id": "second"}]})");
    // The streamed std::get runs only when the assertion fails, which is when the variant does
    // hold the string; on success it is not evaluated and cannot throw.
    ASSERT_TRUE(std::holds_alternative<ExtensionManifest>(parsed)) << std::get<std::string>(parsed);
    const auto& manifest = std::get<ExtensionManifest>(parsed);
    EXPECT_EQ(manifest.id, "com.corvane.tessary.sample");
    EXPECT_EQ(manifest.version, "25.3.2");
    EXPECT_EQ(manifest.main, folder / "ext" / "main.js");
    EXPECT_EQ(manifest.commands, (std::vector<std::string>{"refresh", "reset"}));
    ASSERT_EQ(manifest.panels.size(), 2u);
    EXPECT_EQ(manifest.panels[0].title, "Host Answers");
    EXPECT_EQ(manifest.panels[0].icon, folder / "ext" / "icon.svg");
    EXPECT_EQ(manifest.panels[0].width, 300);
    EXPECT_EQ(manifest.panels[0].height, 2000) << "a panel keeps within what a palette shows";
    EXPECT_EQ(manifest.panels[1].title, "Sample") << "a panel without a title takes the extension's name";
}

TEST_F(ExtensionManifestTest, ADamagedOrHostileManifestSaysWhatIsWrong)
{
    // The link's own path lies inside the extension's folder but its target does not, so comparing
    // the path's text alone would let it through; it has to be resolved first.
    std::filesystem::create_symlink(folder / "outside.js", folder / "ext" / "link.js");
    // From the third row on, each text departs in one point from an id, a version and a script
    // that exists, so the expected reason can come from that point alone. The reasons are
    // fragments, which leaves the rest of the wording free to change.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{ not json", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"version": "1", "main": "main.js"})", "no \"id\""},
        {R"({"id": "a b", "version": "1", "main": "main.js"})", "\"id\" is not a name"},
        {R"({"id": "../../x", "version": "1", "main": "main.js"})", "\"id\" is not a name"},
        {R"({"id": "x", "main": "main.js"})", "no \"version\""},
        {R"({"id": "x", "version": 1, "main": "main.js"})", "\"version\" is not text"},
        {R"({"id": "x", "version": "1"})", "no \"main\""},
        {R"({"id": "x", "version": "1", "main": "missing.js"})", "script \"missing.js\" is missing"},
        {R"({"id": "x", "version": "1", "main": "../outside.js"})", "lies outside its folder"},
        {R"({"id": "x", "version": "1", "main": "link.js"})", "lies outside its folder"},
        {R"({"id": "x", "version": "1", "main": "/etc/passwd"})", "not a path inside its folder"},
        {R"({"id": "x", "version": "1", "main": "main.js", "panels": [{"id": "p"}, {"id": "p"}]})",
         "names the panel \"p\" twice"},
        {R"({"id": "x", "version": "1", "main": "main.js", "panels": {"id": "p"}})", "\"panels\" is not a list"},
        {R"({"id": "x", "version": "1", "main": "main.js", "panels": [{"id": "p", "size": "big"}]})",
         "is not [width, height]"},
        {R"({"id": "x", "version": "1", "main": "main.js", "panels": [{"id": "p", "icon": "none.svg"}]})",
         "icon \"none.svg\" is missing"},
        {R"({"id": "x", "version": "1", "main": "main.js", "commands": [1]})", "not a list of names"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.text);
        // A manifest that is accepted ends the test here, as there is no reason to read; a wrong
        // reason below is only noted, and the remaining rows still run.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_NE(std::get<std::string>(parsed).find(c.reason), std::string::npos)
            << c.text << " gave: " << std::get<std::string>(parsed);
    }
}

} // namespace
