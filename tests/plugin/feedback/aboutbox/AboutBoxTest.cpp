/*
 * Checks the texts and choices behind the about box: how a version word is decoded, how component
 * entries are sorted and joined, how the build line is shortened, and what ShowAboutBox hands to
 * the presenter. The fixture installs a presenter that copies each box into a member, so the tests
 * read the content without any window. ShowAt makes a display of the wanted scale, shows the box
 * and returns that copy. Presenter and locale outlive a single test, so TearDown puts both back.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/signin/PlvLib.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/feedback/aboutbox/AboutBoxContent.h"
#include "plugin/feedback/aboutbox/ComponentInfo.h"
#include "plugin/feedback/aboutbox/VersionWord.h"
#include "plugin/shell/application/api/ProductSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(VersionWordTest, ReadsItsThreeNumbersAndTheDevelopmentFlag)
{
    EXPECT_EQ(DecodeVersionWord(MakeVersionWord(5, 1, 2, true)), "5.1.2D");
    EXPECT_EQ(DecodeVersionWord(MakeVersionWord(5, 1, 2)), "5.1.2");
    EXPECT_EQ(DecodeVersionWord(MakeVersionWord(7, 0, 0)), "7.0.0");
    // With all bits set, the result shows the width of each field: 15 bits for the first number
    // (32767), 8 each for the other two (255), and one bit left for the D.
    EXPECT_EQ(DecodeVersionWord(0xFFFF'FFFFu), "32767.255.255D");
}

TEST(ComponentInfoTest, SortsEntriesByTheirWholeText)
{
    // The entries go in unsorted, so a plain join would fail. After the shared "WOQ " the colon
    // sorts before the U.
    EXPECT_EQ(JoinComponentEntries({{"WOQ Util", "5.0.0"}, {"WOQ ", "5.0.0"}, {"KLR", "7.0.0"}}),
              "KLR: 7.0.0,\nWOQ : 5.0.0,\nWOQ Util: 5.0.0");
    EXPECT_EQ(JoinComponentEntries({}), "");
}

TEST(ComponentInfoTest, ListsEveryLibraryOfTheService)
{
    ExecutionContext context;
    const std::string list = ComponentListOfServices().GetUTF8String();
    EXPECT_TRUE(list.starts_with("ControlKit: ")) << list;
    for (const char* entry : {"KLR: 7.0.0,\n", "WOQ : 5.0.0,\n", "ZRM: 5.0.0.1", "Velt: 6.2.2,\n", "YLT DOM: 7.0.0,\n"})
        EXPECT_NE(list.find(entry), std::string::npos) << entry;
    // Line breaks stand only between entries, so eleven of them mean twelve libraries.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 11);
}

TEST(AboutBuildTextTest, ShortensTheRevisionAndKeepsTheSpaceWithoutOne)
{
    // Of the 40 digits the first seven stay. Without a revision, "CI #" goes as well.
    EXPECT_EQ(AboutBuildText("1.0", "0123456789abcdef0123456789abcdef01234567"), "1.0 x64 (Mainline CI #0123456)");
    EXPECT_EQ(AboutBuildText("1.0", ""), "1.0 x64 (Mainline )");
}

/// Records the box that the kit is asked to show.
class AboutBoxContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The presenter captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        PlvSetAboutBoxPresenter([this](const PlvAboutBoxContent& box) { shown = box; });
    }
    void TearDown() override
    {
        PlvSetAboutBoxPresenter(nullptr);
        WLocaleSetting::SetLocale(original);
    }

    PlvAboutBoxContent ShowAt(double scale)
    {
        const display::OffscreenDisplay display(scale);
        // Clearing first keeps a box from an earlier call from passing for this one; if none
        // arrives, the caller gets an empty content and its checks fail.
        shown.reset();
        EXPECT_TRUE(ShowAboutBox(nullptr));
        return shown.value_or(PlvAboutBoxContent{});
    }

    ExecutionContext context;
    ZqLocaleId original = WLocaleSetting::GetLocale();
    std::optional<PlvAboutBoxContent> shown;
};

TEST_F(AboutBoxContentTest, DoubleScaleGetsItsOwnGraphic)
{
    struct Case {
        double scale;
        double dialogScale;
        std::u16string graphic;
    };
    // A scale of 1.5 is not rounded up: it gets the same graphic as 1.0, and a dialogScale of 0.
    for (const auto& [scale, dialogScale, graphic] :
         {Case{2.0, 2.0, u"6401"}, Case{1.0, 0, u"401"}, Case{1.5, 0, u"401"}}) {
        const PlvAboutBoxContent box = ShowAt(scale);
        EXPECT_EQ(box.dialogScale, dialogScale) << scale;
        EXPECT_EQ(box.graphic, graphic) << scale;
    }
}

TEST_F(AboutBoxContentTest, HandsOverItsTexts)
{
    const PlvAboutBoxContent box = ShowAt(1.0);
    EXPECT_EQ(box.artworkCredits, u" ");
    EXPECT_EQ(box.credits, u"CreditsText");
    EXPECT_EQ(box.legal, u"LegalText");
    // The version is the program's own, in the form that --version gives it.
    const std::string version = FRONTIS_PROJECT_VERSION;
    EXPECT_TRUE(box.build.starts_with(lumocore::ToUTF16(version + " x64 (Mainline ")))
        << std::string(box.build.begin(), box.build.end());
    EXPECT_FALSE(box.appName.empty());
}

TEST_F(AboutBoxContentTest, KindFollowsTheProduct)
{
    struct Case {
        ProductFeatureSet product;
        int32_t kind;
    };
    for (const auto& [product, kind] : {Case{ProductFeatureSet::kTessary, 2}, Case{ProductFeatureSet::kQuirel, 4},
                                        Case{ProductFeatureSet::kAllProducts, 4}}) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kAny));
        EXPECT_EQ(ShowAt(1.0).appKind, kind) << static_cast<int>(product);
    }
}

TEST(SignInKitTest, WithoutAPresenterNoBoxIsMadeAndNothingShows)
{
    PlvSetAboutBoxPresenter(nullptr);
    PlvAboutBoxRef box = nullptr;
    EXPECT_NE(PlvCreateAboutBox(nullptr, &box), 0);
    EXPECT_EQ(box, nullptr);
    // True is returned here although no box was made, so the result does not tell whether one
    // appeared.
    EXPECT_TRUE(ShowAboutBox(nullptr));
}

} // namespace
