#include "plugin/touch/TouchResources.h"
#include "libs/torv_layout/TorvLib.h"
#include "plugin/touch/CFrontisIconsProvider.h"
#include "plugin/touch/TorvPlimLayoutUtils.h"
#include "plugin/touch/TyTouchPlimLayoutView.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using lumocore::MakeRef;
using lumoui::ui::UI_Node;

TouchResourceSpec Spec(std::string_view name)
{
    return ResourceSpecFromName(ZqString::Key(name));
}

TEST(TouchResources, NamesGiveTheirTypeIdAndOwner)
{
    struct Case {
        const char* name;
        std::uint32_t type;
        std::int32_t id;
        std::uint32_t plugIn;
        const char* assertion; // nullptr for none
    };
    const Case cases[] = {
        {"3412@2x.png", kTouchPNGNormal, 9412, kFrontisTouchPluginID, nullptr},
        {"3412@3to2x.png", kTouchPNGNormal, 15412, kFrontisTouchPluginID, nullptr},
        {"3412_hidpi.png", kTouchPNGNormal, 9412, kFrontisTouchPluginID, nullptr},
        {"200.png", kTouchPNGNormal, 200, kHostApplicationPluginID, nullptr},
        {"3399.png", kTouchPNGNormal, 3399, kFrontisTouchPluginID,
         "Id out of range, expected in range 3400 to 3599, but got 3399"},
        {"3600.svg", kTouchSVG, 3600, kFrontisTouchPluginID,
         "Id out of range, expected in range 3400 to 3599, but got 3600"},
        // The type tests are substring tests in their order.
        {"3401_N.png", kTouchPNGNormal, 3401, kFrontisTouchPluginID, nullptr},
        {"3401.png", kTouchPNGNormal, 3401, kFrontisTouchPluginID, nullptr},
        {"3401_R.png", kTouchPNGRollover, 3401, kFrontisTouchPluginID, nullptr},
        {"3401_N_D.png", kTouchPNGDisabled, 3401, kFrontisTouchPluginID, nullptr},
        {"3401_R_D.png", kTouchPNGRolloverDisabled, 3401, kFrontisTouchPluginID, nullptr},
        {"9100.plim", kTouchLayoutType, 9100, kFrontisTouchPluginID, nullptr},
        {"9000.trv", kTouchSheetType, 9000, kFrontisTouchPluginID, nullptr},
        {"Arrow.trv", kTouchSheetType, 0, kFrontisTouchPluginID, "Bad resource id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ExpectedAssertions> expected;
        if (c.assertion)
            expected.emplace(std::initializer_list<std::string>{c.assertion});
        else
            expected.emplace(std::initializer_list<std::string>{});
        const TouchResourceSpec spec = Spec(c.name);
        EXPECT_EQ(spec.type, c.type);
        EXPECT_EQ(spec.id, c.id);
        EXPECT_EQ(spec.pluginID, c.plugIn);
        EXPECT_TRUE(spec.final);
    }
}

TEST(TouchResources, ANameWithoutAKnownExtensionNamesNoResource)
{
    const ExpectedAssertions expected{"Can't compute resource type from resource name \"3412.gif\""};
    EXPECT_EQ(Spec("3412.gif"), (TouchResourceSpec{.locale = 0x10000, .pluginID = 0, .type = kTouchUnknownType}));
}

TEST(TouchResources, AResourceIsReadWholeAndAMissingOneGivesNothing)
{
    std::vector<std::uint8_t> sheet;
    TyTouchPlimLayoutView::ReadLayoutResource(sheet, "9000.trv");
    std::ifstream file("../../../resources/touch/9000.trv", std::ios::binary | std::ios::ate);
    ASSERT_TRUE(file) << "run from the test's folder";
    EXPECT_EQ(sheet.size(), static_cast<std::size_t>(file.tellg()));
    EXPECT_EQ(sheet.capacity(), sheet.size()) << "one allocation, sized by the stream";

    // The bytes go from the file straight to where they are kept, and the folders are not looked up again: what a
    // read allocates besides its one buffer is the few short strings of its name.
    for (const char* name : {"9000.trv", "9100.plim", "3400.svg"}) {
        SCOPED_TRACE(name);
        std::string text;
        const std::size_t count = AllocationCount();
        const std::size_t before = AllocatedBytes();
        ReadTouchResource(text, name);
        ASSERT_FALSE(text.empty());
        EXPECT_LT(AllocatedBytes() - before, text.size() + 2048);
        EXPECT_LE(AllocationCount() - count, 6u);
    }

    // A rollover picture that the resources lack, and an id out of range, are reported and read as nothing.
    for (const char* name : {"3412_R.png", "3600.svg"}) {
        SCOPED_TRACE(name);
        std::optional<ExpectedAssertions> expected;
        if (name == std::string("3600.svg"))
            expected.emplace(std::initializer_list<std::string>{"Id out of range", "Could not create a stream"});
        else
            expected.emplace(std::initializer_list<std::string>{"Could not create a stream for a file with name"});
        std::vector<std::uint8_t> bytes;
        TyTouchPlimLayoutView::ReadLayoutResource(bytes, name);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(TouchResources, TheIconsProviderServesPngAndSvgByStem)
{
    CFrontisIconsProvider& icons = CFrontisIconsProvider::Get();
    EXPECT_TRUE(icons.HandlesResourceType(u"png"));
    EXPECT_TRUE(icons.HandlesResourceType(u"svg"));
    EXPECT_FALSE(icons.HandlesResourceType(u"plim"));
    std::vector<std::uint8_t> bytes{1};
    icons.GetBinary(u"3400", u"svg", bytes);
    EXPECT_GT(bytes.size(), 1u);
    EXPECT_EQ(bytes.front(), 1) << "appended to what was there";

    // Most icons have no double-size picture: asking for one is no fault, and gives nothing.
    const std::size_t before = bytes.size();
    icons.GetBinary(u"3400@2x", u"png", bytes);
    EXPECT_EQ(bytes.size(), before);
}

std::string Text(const char* name)
{
    std::vector<std::uint8_t> bytes;
    TyTouchPlimLayoutView::ReadLayoutResource(bytes, name);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> gActions;

void NoteAction(corvane::name_t action, const corvane::any_regular_t&, void*, TorvPlimLayoutUtils::UITorvPlimView&)
{
    gActions.emplace_back(action.c_str());
}

TEST(UITorvPlimView, TheApplicationBarLaysOutFromItsSheetAndLayout)
{
    gActions.clear();
    const auto view =
        MakeRef<TorvPlimLayoutUtils::UITorvPlimView>(&NoteAction, nullptr, &TyTouchPlimLayoutView::ReadLayoutResource);
    const std::string layout = Text("9100.plim");
    const std::string sheet = Text("9000.trv");
    view->LoadLayout(&CFrontisIconsProvider::Get(), layout.c_str(), sheet.c_str());
    ASSERT_TRUE(view->GetSheet());
    for (const char* id : {"FileMenu", "SaveDocument", "DocumentName", "CloseDocument", "WorkSpaceSwitcher",
                           "WorkspaceToggleButton", "TouchWorkspaceHelp"})
        EXPECT_TRUE(TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(view, id)) << id;

    // Without a document the document's commands are off, until the sheet says one is open; Save is the bar's own
    // to set, from whether the document needs saving.
    const auto close = TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(view, "CloseDocument");
    const auto save = TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(view, "SaveDocument");
    EXPECT_FALSE(close->IsEnabled());
    lumotorvplim::SetSheetCellValue(*view->GetSheet(), corvane::name_t("DocumentPresent"),
                                    corvane::any_regular_t(true));
    view->RefreshSheet();
    EXPECT_TRUE(close->IsEnabled());
    save->UI_SetDisabled(true);
    view->RefreshSheet();
    EXPECT_FALSE(save->IsEnabled());

    view->ResizeLayout(0, 900, 0);
    EXPECT_NE(view->GetBounds().width, 900) << "a size of 0 changes nothing";
    view->ResizeLayout(0, 900, 60);
    EXPECT_EQ(view->GetBounds().width, 900);
    EXPECT_EQ(view->GetRoot()->GetTopNode()->GetBounds().width, 900);
}

TEST(UITorvPlimView, FindNodeByIDTakesTheShallowestThenTheFirstInChildOrder)
{
    const auto root = MakeRef<UI_Node>();
    const auto a = MakeRef<UI_Node>();
    const auto b = MakeRef<UI_Node>();
    const auto deep = MakeRef<UI_Node>();
    a->AddChild(deep);
    root->AddChild(a);
    root->AddChild(b);
    deep->SetNodeId("x");
    b->SetNodeId("x");
    EXPECT_EQ(TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(root, "x").get(), b.get());
    a->SetNodeId("x");
    EXPECT_EQ(TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(root, "x").get(), a.get());
    EXPECT_FALSE(TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(root, "X"));
}

} // namespace
