/*
 * Checks the parts of the bar that can be tried without a frame or a view in front: icon and
 * layout names turned into resource specs and back into file names, resources read as bytes, nodes
 * found by id, the layout built from its description, and zoom entries parsed. Data runs from a
 * name to a spec to a file's bytes, and the layout test feeds such bytes to the view. Where a call
 * is meant to report a problem, the expected texts are declared in an ExpectedAssertions object
 * before the call. The locale is shared by the whole process, so the test that changes it puts it
 * back.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/UI_Node.h"
#include "plugin/app_bar/AppBarIcons.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/AppBarZoomText.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using lumocore::MakeRef;
using lumoui::ui::UI_Node;

constexpr std::uint32_t kSVGA = AppBarResourceType("SVGA");

// The spec carries a number and not the name: "S_Rulers_N.svg" becomes id 3400, and the file name
// is rebuilt from id and type as "icons/3400.svg". A layout name such as "8100.plm" comes back as
// it went in, without the icons folder.
TEST(AppBarIcons, FileNamesBecomeResourcesOfThePlugIn)
{
    const AppBarResourceSpec rulers = MakeAppBarIconResourceSpec(ZqString::Key(std::string_view("S_Rulers_N.svg")));
    EXPECT_EQ(rulers.pluginID, kFrontisPluginID);
    EXPECT_EQ(rulers.type, kSVGA);
    EXPECT_EQ(rulers.id, 3400);
    EXPECT_EQ(AppBarResourceFileName(rulers), "icons/3400.svg");

    const AppBarResourceSpec layout = MakeAppBarIconResourceSpec(ZqString::Key(std::string_view("8100.plm")));
    EXPECT_EQ(layout.type, kLayoutResourceType);
    EXPECT_EQ(AppBarResourceFileName(layout), "8100.plm");
}

TEST(AppBarIcons, SuffixesDecideTheTypeInTheirOrder)
{
    // Names the string table lacks are reported, and still typed by their suffix.
    struct Case {
        const char* name;
        const char* type;
    };
    for (const Case& c : {Case{"Arrow_R_D.png", "PNGK"}, Case{"Arrow_N_D.png", "PNGD"}, Case{"Arrow_R.png", "PNGR"},
                          Case{"Arrow_N_D@2x.svg", "SVGD"}, Case{"Arrow.trv", "VROT"}}) {
        SCOPED_TRACE(c.name);
        const std::string typeText = c.type;
        // Four characters and a closing zero give the array the same shape as a literal such as
        // "SVGA", which is what AppBarResourceType is given elsewhere.
        const char code[5] = {typeText[0], typeText[1], typeText[2], typeText[3], 0};
        const bool image = typeText != "VROT";
        // The optional lets the list of expected reports be chosen at run time while the object
        // still lives until the end of the loop body, past the call that raises them. Image names
        // raise two reports, the layout name one.
        std::optional<ExpectedAssertions> expected;
        if (image)
            expected.emplace(std::initializer_list<std::string>{"Bad resource id", "Id out of range"});
        else
            expected.emplace(std::initializer_list<std::string>{"Bad resource id"});
        EXPECT_EQ(MakeAppBarIconResourceSpec(ZqString::Key(std::string_view(c.name))).type, AppBarResourceType(code));
    }
}

TEST(AppBarIcons, DoubleResolutionNamesAddTheirOffset)
{
    const ExpectedAssertions expected{"Bad resource id", "Id out of range"};
    // The scale mark goes before the lookup: the name looked up is "Arrow_N.png".
    const AppBarResourceSpec spec = MakeAppBarIconResourceSpec(ZqString::Key(std::string_view("Arrow_N@2x.png")));
    EXPECT_EQ(spec.type, AppBarResourceType("PNGA"));
    // The string table lacks the name, so the expected id is the bare 6000 that the scale mark
    // adds.
    EXPECT_EQ(spec.id, 6000);
}

TEST(AppBarIcons, ANameWithoutSuffixNamesNoResource)
{
    const ExpectedAssertions expected{"Can't compute resource type from resource name \"picture.gif\""};
    const AppBarResourceSpec spec = MakeAppBarIconResourceSpec(ZqString::Key(std::string_view("picture.gif")));
    // The whole spec is compared, so an unknown ending must also leave plug-in and id at 0. Such a
    // spec then yields no file name at all.
    EXPECT_EQ(spec, (AppBarResourceSpec{.locale = 0x00010000, .pluginID = 0, .type = kUnknownResourceType, .id = 0}));
    EXPECT_FALSE(AppBarResourceFileName(spec));
}

TEST(AppBarIcons, TheProviderServesImagesByStemAndLowerCaseType)
{
    CAppBarIconsProvider& provider = CAppBarIconsProvider::Get();
    // The type is matched by case: the provider takes "svg" and turns "SVG" down. The caller
    // passes stem and type apart, without the dot.
    EXPECT_TRUE(provider.HandlesResourceType(u"svg"));
    EXPECT_FALSE(provider.HandlesResourceType(u"SVG"));

    std::vector<std::uint8_t> bytes;
    provider.GetBinary(u"S_Rulers_N", u"svg", bytes);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.starts_with("<svg")) << text;
}

TEST(AppBarResources, TheBarsDescriptionsAreRead)
{
    const auto layout = ReadAppBarResource("8100.plm");
    EXPECT_NE(std::string(layout.begin(), layout.end()).find("ZoomLevelNodeID"), std::string::npos);

    // A name with no file behind it gives an empty result and two reports, so callers can test for
    // emptiness.
    const ExpectedAssertions expected{"Bad resource id", "Could not create a stream for a file with name \"9999.plm\""};
    EXPECT_TRUE(ReadAppBarResource("9999.plm").empty());
}

TEST(AppBarResources, NodesAreFoundBreadthFirstAndExactly)
{
    auto root = MakeRef<UI_Node>();
    auto deep = MakeRef<UI_Node>();
    auto shallow = MakeRef<UI_Node>();
    auto holder = MakeRef<UI_Node>();
    deep->SetNodeId("ZoomLevelNodeID");
    shallow->SetNodeId("ZoomLevelNodeID");
    // The holder is added before the shallow node, so a depth-first search would meet "deep"
    // first. Breadth-first, the root's own children are compared before the holder's, and
    // "shallow" is found.
    holder->AddChild(deep);
    root->AddChild(holder);
    root->AddChild(shallow);

    EXPECT_EQ(FindAppBarNodeByID(root, "ZoomLevelNodeID").get(), shallow.get());
    // The comparison is exact, so a different case finds nothing, and a null root gives null
    // instead of failing.
    EXPECT_EQ(FindAppBarNodeByID(root, "zoomlevelnodeid"), nullptr);
    EXPECT_EQ(FindAppBarNodeByID(nullptr, "ZoomLevelNodeID"), nullptr);
}

TEST(AppBarView, TheBarLaysItselfOutFromItsResources)
{
    const auto sheet = ReadAppBarResource("8000.trv");
    const auto layout = ReadAppBarResource("8100.plm");
    auto view = MakeRef<UITorvPlimView>();
    // The bytes carry no closing zero, hence the strings. They are temporaries that live until
    // this call ends, so the view must not keep the pointers it is given.
    view->LoadPlimView(std::string(layout.begin(), layout.end()).c_str(),
                       std::string(sheet.begin(), sheet.end()).c_str());
    ASSERT_TRUE(view->GetSheet());
    EXPECT_GT(view->GetBounds().width, 0);
    // Every view option has its picture, so that the bar stays narrow.
    const auto rulers = FindAppBarNodeByID(view, "RulersID");
    ASSERT_TRUE(rulers);
    EXPECT_TRUE(FindAppBarNodeByID(view, "ZoomLevelNodeID"));

    // Without a sheet the layout still stands; one that binds cells cannot.
    auto bare = MakeRef<UITorvPlimView>();
    bare->LoadPlimView("layout bare { row { button title: \"Home\"; } }", nullptr);
    EXPECT_FALSE(bare->GetSheet());
    EXPECT_TRUE(bare->GetTopNode());
}

TEST(AppBarViews, OnlyTheLayoutApplicationHasAHomeArea)
{
    // Another product's interface builds no home area and never touches the frame's host views for it.
    const ZqLocaleId saved = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    EXPECT_EQ(CreateAppBarHomeView(), nullptr);
    EXPECT_FALSE(GetAppBarHomeContainer());
    // Nothing is checked here but that the call returns when there is no home container.
    UpdateAppBarHomeButton();
    // A failed EXPECT does not leave the test, so the locale is put back for the tests that follow
    // even then.
    WLocaleSetting::SetLocale(saved);
}

TEST(AppBarZoomText, EntriesAreReadAsPercentages)
{
    struct Case {
        const char16_t* text;
        bool accepted;
        double fraction;
        const char* message;
    };
    // Both limits are accepted: "5" gives 0.05 and "4000" gives 40.0, while "4000.5" and "4" are
    // refused with the range in the message. Spaces and the percent sign are dropped and a comma
    // counts as the decimal point, so "  150,5 %  " gives 1.505. The last entry is an Arabic-Indic
    // 4: it is refused for its range, not as text, so the digits are converted before the range is
    // checked.
    for (const Case& c :
         {Case{u"  150,5 %  ", true, 1.505, ""}, Case{u"5", true, 0.05, ""}, Case{u"4000", true, 40.0, ""},
          Case{u"4000.5", false, 0, "between 5.0 % and 4000.0 %"}, Case{u"4", false, 0, "between 5.0 % and 4000.0 %"},
          Case{u"abc", false, 0, "InvalidNumberError"},
          // Digits of other scripts and full-width signs are read as plain ones.
          Case{u"\uFF11\uFF15\uFF10\uFF0C\uFF15\uFF05", true, 1.505, ""}, Case{u"\u0662\u0660\u0660", true, 2.0, ""},
          Case{u"\u0664", false, 0, "between 5.0 % and 4000.0 %"}}) {
        SCOPED_TRACE(lumocore::ToUTF8(c.text));
        double fraction = 0;
        ZqString message;
        EXPECT_EQ(ParseAppBarZoomText(ZqString::Literal(std::u16string_view(c.text)), fraction, message, true),
                  c.accepted);
        if (c.accepted)
            EXPECT_NEAR(fraction, c.fraction, 1e-9);
        else
            EXPECT_NE(message.GetUTF8String().find(c.message), std::string::npos) << message.GetUTF8String();
    }
    double fraction = 0;
    ZqString message;
    // The same kind of entry that passes above is refused when the last argument is false.
    EXPECT_FALSE(ParseAppBarZoomText(ZqString::Literal(std::u16string_view(u"100")), fraction, message, false));
    EXPECT_EQ(FormatAppBarZoomText(corvane::name_t("zoom_level")), corvane::any_regular_t(corvane::string_t("100%")));
}

} // namespace
