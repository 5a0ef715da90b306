/*
 * Tests the layout engine from script text to user input. The fixture parses a sheet and a layout,
 * hangs the result in a window's node tree, and sends mouse and keyboard events through that
 * window; the tests then read bounds, cells and raised actions. Values travel both ways: a control
 * writes its cell when the user acts, and a changed cell reaches the controls once the sheet is
 * updated and the root behavior runs. The tests without the fixture cover icon loading, lookup by
 * id, error positions and a layout that outlives its engine.
 */
#include "libs/torv_layout/UI_Plim.h"

#include "libs/torv_layout/PlimControls.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace lumotorvplim {
namespace {

using corvane::any_regular_t;
using corvane::name_t;
using corvane::operator""_name;
using lumoui::PointF;
using lumoui::RectF;
using lumoui::ui::UI_Node;

/// A sheet and a layout on it, in a window's tree without a window, and the user's hand on its controls.
class LayoutFixture : public ::testing::Test {
protected:
    // An empty sheet text leaves the sheet null, and the layout is then parsed without one, which
    // suits layouts that bind no cells. The sheet is updated before parsing so that the controls
    // start from evaluated values, and the top node joins the window last so that dispatched
    // events can reach it.
    void Load(const std::string& sheetText, const std::string& layoutText)
    {
        if (!sheetText.empty()) {
            std::istringstream sheetStream(sheetText);
            sheet = ParseTorvSheetScript(sheetStream);
            UpdateSheet(*sheet);
        }
        engine.SetActionHandler(
            [this](name_t action, const any_regular_t& value) { actions.emplace_back(action.c_str(), value); });
        std::istringstream layoutStream(layoutText);
        root = engine.ParsePlimScript(layoutStream, sheet);
        window->SetBounds({0, 0, 800, 200});
        window->AddChild(root->GetTopNode());
    }

    // The local pointer is released on return, so the reference is good only while the tree keeps
    // the node. The cast also checks that the layout made the expected control type.
    template <typename T = UI_Node>
    T& Node(std::string_view id)
    {
        const IntrusivePtr<UI_Node> node = FindPlimNodeByID(root->GetTopNode(), id);
        EXPECT_TRUE(node) << id;
        T* typed = dynamic_cast<T*>(node.get());
        EXPECT_TRUE(typed) << id;
        return *typed;
    }

    // Bounds are relative to the parent node, not to the window.
    RectF Bounds(std::string_view id) { return Node(id).GetBounds(); }

    void Click(std::string_view id)
    {
        // Events use window coordinates, so the centre comes from the bounds in the root. The
        // pointer moves there first, then presses and releases at the same point; the release
        // names its button but no longer lists it as held.
        const PointF at = Node(id).GetBoundsInRoot().Center();
        using lumoui::ui::MouseEvent;
        window->DispatchMouseEvent({.type = MouseEvent::Type::kMove, .position = at});
        window->DispatchMouseEvent({.type = MouseEvent::Type::kPress,
                                    .position = at,
                                    .button = lumoui::ui::MouseButton::kLeft,
                                    .buttons = unsigned(lumoui::ui::MouseButton::kLeft)});
        window->DispatchMouseEvent(
            {.type = MouseEvent::Type::kRelease, .position = at, .button = lumoui::ui::MouseButton::kLeft});
    }

    // Needs a sheet from Load. All three steps are required: the write changes the cell, the
    // update recalculates what depends on it, and the root behavior brings the nodes and their
    // layout up to date.
    void Set(name_t cell, const any_regular_t& value)
    {
        SetSheetCellValue(*sheet, cell, value);
        UpdateSheet(*sheet);
        UI_Plim::RunRootBehavior(*root);
    }

    // Members are destroyed in reverse order, so the window and the root let go of the nodes
    // before the sheet and the engine go.
    UI_Plim engine;
    std::shared_ptr<corvane::sheet_t> sheet;
    IntrusivePtr<UI_LUMOPlimRoot> root;
    IntrusivePtr<lumoui::ui::UI_RootNode> window = MakeRef<lumoui::ui::UI_RootNode>();
    std::vector<std::pair<std::string, any_regular_t>> actions;
};

TEST_F(LayoutFixture, RowsAndColumnsSumTheirChildrenWithSpacingAndMargins)
{
    Load("", R"(
layout {
    column id: "top" spacing: 10 margin: 5 {
        row id: "first" spacing: 4 {
            placeholder id: "a" width: 30 height: 20;
            placeholder id: "b" width: 50 height: 10;
        }
        placeholder id: "c" width: 100 height: 8 align: right;
        placeholder id: "d" width: 20 height: 8 align: center;
    }
})");
    // The width is the widest child plus both margins, 100 + 5 + 5. The height is 20 + 8 + 8 for
    // the children, two gaps of 10 and both margins, 66 in all.
    EXPECT_EQ(root->GetPreferredSize(), (SizeF{110, 66}));
    EXPECT_EQ(Bounds("top"), (RectF{0, 0, 110, 66}));
    EXPECT_EQ(Bounds("first"), (RectF{5, 5, 84, 20}));
    EXPECT_EQ(Bounds("a"), (RectF{0, 0, 30, 20}));
    EXPECT_EQ(Bounds("b"), (RectF{34, 5, 50, 10})) << "centred across the row";
    // This child fills the inner width of 100, so aligning it right leaves it at the margin. The
    // narrower one below it is centred at 5 + (100 - 20) / 2 = 45.
    EXPECT_EQ(Bounds("c"), (RectF{5, 35, 100, 8}));
    EXPECT_EQ(Bounds("d"), (RectF{45, 53, 20, 8}));
}

TEST_F(LayoutFixture, ABarLaidOutWiderGivesTheRoomToItsSpacersAndNarrowerTakesItFromThem)
{
    Load("", R"(
layout bar {
    row id: "bar" spacing: 0 {
        placeholder id: "left" width: 40 height: 24;
        spacer id: "gap";
        placeholder id: "field" width: 100 height: 24 stretch: true;
        placeholder id: "right" width: 40 height: 24;
    }
})");
    root->PLIMAdjust(0, 400, 30, false);
    EXPECT_EQ(Bounds("bar"), (RectF{0, 0, 400, 30}));
    // The children need 180 of the 400. The remaining 220 is shared equally by the spacer and the
    // stretching field, so the gap gets 110 and the field grows from 100 to 210.
    EXPECT_EQ(Bounds("gap"), (RectF{40, 15, 110, 0}));
    EXPECT_EQ(Bounds("field"), (RectF{150, 3, 210, 24}));
    EXPECT_EQ(Bounds("right"), (RectF{360, 3, 40, 24}));

    root->PLIMAdjust(0, 130, 30, false);
    // At 130 the row is 50 short of its 180. The spacer has no width to give, so the field shrinks
    // from 100 to 50, and the right node starts at 40 + 0 + 50.
    EXPECT_EQ(Bounds("field").width, 50) << "the stretching field gives up what is short";
    EXPECT_EQ(Bounds("right").x, 90);
}

TEST_F(LayoutFixture, NodesWithoutSizeStillHaveSpacingAroundThem)
{
    Load("", R"(
layout {
    row id: "bar" spacing: 10 {
        placeholder id: "empty";
        spacer id: "gap";
        placeholder id: "end" width: 20 height: 20;
    }
})");
    // Two gaps of 10 and the last node's 20; the empty placeholder and the spacer add no width but
    // keep the spacing beside them.
    EXPECT_EQ(root->GetPreferredSize().width, 40);
    root->PLIMAdjust(0, 100, 20, false);
    // Of the 100 given, 60 is spare and goes to the spacer, so the last node starts at 10 + 60 +
    // 10 = 80.
    EXPECT_EQ(Bounds("gap"), (RectF{10, 10, 60, 0}));
    EXPECT_EQ(Bounds("end"), (RectF{80, 0, 20, 20})) << "flush with the end, not past it";
}

TEST_F(LayoutFixture, CellsShowAndHideNodesAndWhatIsHiddenTakesNoRoom)
{
    Load("sheet { interface: presence : false; busy : false; zoom : 100; }", R"(
layout {
    row id: "bar" spacing: 8 {
        placeholder id: "home" width: 40 height: 24;
        panel id: "PresencePanel" visible: presence { placeholder width: 60 height: 24; }
        button id: "share" title: "Share" enabled: (!busy && zoom > 50);
        text id: "zoomText" bind: zoom;
    }
})");
    EXPECT_FALSE(Node("PresencePanel").IsVisible());
    const float shareX = Bounds("share").x;
    // Only the first node's 40 and one gap of 8 come before the button: a hidden panel drops its
    // spacing along with its width.
    EXPECT_EQ(shareX, 48);
    EXPECT_EQ(Node<lumoui::controls::Label>("zoomText").GetText(), u"100");

    Set("presence"_name, true);
    EXPECT_TRUE(Node("PresencePanel").IsVisible());
    // The panel brings its width of 60 and one more gap of 8.
    EXPECT_EQ(Bounds("share").x, shareX + 68) << "laid out again for the panel that appeared";

    EXPECT_TRUE(Node("share").IsEnabled());
    Set("busy"_name, true);
    EXPECT_FALSE(Node("share").IsEnabled());
    // Busy is cleared before the zoom drops, so that the second half of the condition alone
    // disables the button.
    Set("busy"_name, false);
    Set("zoom"_name, 25.0);
    EXPECT_FALSE(Node("share").IsEnabled());
    EXPECT_EQ(Node<lumoui::controls::Label>("zoomText").GetText(), u"25");
}

// The cells hold different kinds of value on purpose of the controls that bind them: switches are
// booleans, the zoom level is a text with its percent sign, and the screen mode and page count are
// numbers.
constexpr const char* kViewSheet = R"(
sheet view {
    interface:
        show_rulers : true;
        show_guides : false;
        screen_mode : 0;
        zoom_level : "100%";
        nup_layout : 0;
}
)";

TEST_F(LayoutFixture, ClickingABoundControlWritesItsCellAndTheMonitorHearsIt)
{
    Load(kViewSheet, R"(
layout {
    row {
        checkbox id: "rulers" title: "Rulers" bind: show_rulers;
        toggle id: "guides" icon: "gear" tooltip: "Guides" bind: show_guides;
        toggle id: "preview" title: "Preview" bind: screen_mode value: 1;
        popup id: "zoom" bind: zoom_level items: ["50%", "100%", "200%"];
    }
})");
    std::vector<std::pair<std::string, any_regular_t>> heard;
    // Declared after the list that the monitors write to, so the connections end before that list
    // is destroyed.
    std::vector<boost::signals2::scoped_connection> connections;
    for (const name_t cell : {"show_rulers"_name, "show_guides"_name, "screen_mode"_name, "zoom_level"_name}) {
        connections.emplace_back(MonitorSheetValue(
            *sheet, cell, [&](name_t name, const any_regular_t& value) { heard.emplace_back(name.c_str(), value); }));
    }
    EXPECT_TRUE(Node<lumoui::controls::CheckBox>("rulers").IsChecked());
    EXPECT_EQ(Node<lumoui::controls::DropDown>("zoom").GetChosen(), 1u);

    Click("rulers");
    EXPECT_EQ((*sheet)["show_rulers"_name], any_regular_t(false));
    Click("guides");
    EXPECT_TRUE(Node<PlimIconButton>("guides").IsOn());
    Click("preview");
    // The second click writes the same 1 again, so the cell keeps its value and the monitor is not
    // called twice.
    Click("preview");
    EXPECT_EQ((*sheet)["screen_mode"_name], any_regular_t(1.0)) << "a toggle with a value sets it and stays on";
    EXPECT_TRUE(Node<PlimIconButton>("preview").IsOn());
    auto& zoom = Node<lumoui::controls::DropDown>("zoom");
    // Moves the drop-down to "200%" without writing the cell, so the control and the sheet differ
    // until the user makes a choice.
    zoom.Choose(2);
    EXPECT_EQ((*sheet)["zoom_level"_name], any_regular_t("100%")) << "a program's choice is no user's";
    // Key events go to the focused node, so the drop-down needs the focus first. The two steps up
    // go from index 2 to 1 and then to 0.
    window->SetFocusedNode(&zoom, lumoui::ui::FocusReason::kTab);
    for (int step = 0; step < 2; ++step)
        window->DispatchKeyboardEvent(
            {.type = lumoui::ui::KeyboardEvent::Type::kKeyDown, .key = lumoui::ui::keys::kUp});
    EXPECT_EQ(zoom.GetChosen(), 0u);

    using Heard = std::vector<std::pair<std::string, any_regular_t>>;
    // The first key step picks "100%", which the cell already holds, so nothing is heard; only the
    // second step, to "50%", counts as a change.
    EXPECT_EQ(heard,
              (Heard{{"show_rulers", false}, {"show_guides", true}, {"screen_mode", 1.0}, {"zoom_level", "50%"}}))
        << "choosing 100% again changed nothing";
    EXPECT_TRUE(actions.empty());

    Set("show_rulers"_name, true);
    EXPECT_TRUE(Node<lumoui::controls::CheckBox>("rulers").IsChecked()) << "the sheet's value comes back to the box";
}

TEST_F(LayoutFixture, ButtonsRaiseTheirActionsByNameAndAControlWithAnActionLeavesItsCellToTheHandler)
{
    Load(kViewSheet, R"(
layout {
    row {
        button id: "home" title: "Home" action: launch_home;
        button id: "two" title: "2-up" action: "do_layout_2" value: 2;
        checkbox id: "rulers" title: "Rulers" bind: show_rulers action: toggle_show_rulers;
    }
})");
    Click("home");
    Click("two");
    Click("rulers");
    using Heard = std::vector<std::pair<std::string, any_regular_t>>;
    // A button without a value sends an empty one. The checkbox sends false, the state the click
    // asks for, while its cell stays true because the recording handler does not write it.
    EXPECT_EQ(actions, (Heard{{"launch_home", any_regular_t()}, {"do_layout_2", 2.0}, {"toggle_show_rulers", false}}));
    EXPECT_EQ((*sheet)["show_rulers"_name], any_regular_t(true));
    EXPECT_TRUE(Node<lumoui::controls::CheckBox>("rulers").IsChecked()) << "the box shows the cell, not the click";
}

TEST_F(LayoutFixture, WithoutAHandlerOfItsOwnAnEngineRaisesThroughTheRegisteredDispatcher)
{
    std::vector<std::string> dispatched;
    // The dispatcher refers to the local list, so it must not be called once this test has ended.
    RegisterPlimActionDispatcher([&](name_t action, const any_regular_t&) { dispatched.emplace_back(action.c_str()); });
    UI_Plim plain;
    std::istringstream layout(R"(layout { row { button id: "b" title: "Go" action: launch_vaulta; } })");
    const auto bare = plain.ParsePlimScript(layout, nullptr);
    window->SetBounds({0, 0, 400, 100});
    window->AddChild(bare->GetTopNode());
    // Load is not used here, so the fixture's root is set by hand for Click to find the button.
    root = bare;
    Click("b");
    EXPECT_EQ(dispatched, std::vector<std::string>{"launch_vaulta"});
    CleanupTorvLib();

    // The local engine ends with this test while the fixture still holds the root, so the layout
    // is released while both exist. Its nodes leave the window even though references to the root
    // remain.
    UI_Plim::Release(*bare);
    EXPECT_FALSE(bare->GetTopNode());
    EXPECT_TRUE(window->GetChildren().empty()) << "released, the layout leaves the tree";
}

TEST_F(LayoutFixture, EditFieldsWriteWhatTheUserConfirmsAndKeepNumbersNumbers)
{
    Load(kViewSheet, R"(
layout {
    row {
        edit id: "zoom" bind: zoom_level width: 80;
        edit id: "nup" bind: nup_layout width: 40;
    }
})");
    auto& zoom = Node<lumoui::controls::TextField>("zoom");
    EXPECT_EQ(zoom.GetText(), u"100%");
    window->SetFocusedNode(&zoom, lumoui::ui::FocusReason::kTab);
    // Replaces the text in the field directly; the Return key that follows is what confirms it.
    // The cell held a text, so the new value is stored as a text too.
    zoom.SetText(u"150%");
    window->DispatchKeyboardEvent(
        {.type = lumoui::ui::KeyboardEvent::Type::kKeyDown, .key = lumoui::ui::keys::kReturn});
    EXPECT_EQ((*sheet)["zoom_level"_name], any_regular_t("150%"));

    auto& nup = Node<lumoui::controls::TextField>("nup");
    window->SetFocusedNode(&nup, lumoui::ui::FocusReason::kTab);
    nup.SetText(u"4");
    window->DispatchKeyboardEvent(
        {.type = lumoui::ui::KeyboardEvent::Type::kKeyDown, .key = lumoui::ui::keys::kReturn});
    // The cell held the number 0, so the typed "4" is stored as the number 4 and not as a text.
    EXPECT_EQ((*sheet)["nup_layout"_name], any_regular_t(4.0));
}

TEST(LayoutEngine, IconsComeFromTheControlsTheResourceManagerOrTheResourceProvider)
{
    constexpr std::string_view kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                                         R"(<rect width="16" height="16"/></svg>)";
    const auto bytesOf = [&] { return std::vector<std::uint8_t>(kSquare.begin(), kSquare.end()); };

    // Records each request and answers for one name only; other names leave the bytes empty, which
    // stands for not found. The name and the type arrive separately, split at the dot, and are
    // joined again for the record.
    struct SvgOnly final : PlimResourceManager {
        void GetBinary(const std::u16string& name, const std::u16string& type,
                       std::vector<std::uint8_t>& bytes) override
        {
            asked.push_back(lumocore::ToUTF8(name + u"." + type));
            if (name == u"Home_N")
                bytes = square;
        }
        bool HandlesResourceType(const std::u16string& type) const override { return type == u"svg"; }
        std::vector<std::string> asked;
        std::vector<std::uint8_t> square;
    } manager;
    manager.square = bytesOf();
    std::vector<std::string> provided;

    // Declared after the manager and the list of provided names, so the engine is destroyed before
    // the objects it refers to.
    UI_Plim engine;
    engine.SetResourceManager(&manager);
    engine.SetResourceProvider([&](const std::string& name) {
        provided.push_back(name);
        return name == "Badge" ? bytesOf() : std::vector<std::uint8_t>();
    });
    std::istringstream layout(R"(
layout {
    row {
        iconbutton id: "gear" icon: "gear";
        iconbutton id: "home" icon: "Home_N.svg";
        iconbutton id: "badge" icon: "Badge";
        iconbutton id: "photo" icon: "Photo.png" title: "Photo";
    }
})");
    const auto root = engine.ParsePlimScript(layout, nullptr);
    const auto picture = [&](std::string_view id) {
        return dynamic_cast<PlimIconButton&>(*FindPlimNodeByID(root->GetTopNode(), id)).HasPicture();
    };
    EXPECT_TRUE(picture("gear"));
    EXPECT_TRUE(picture("home"));
    EXPECT_TRUE(picture("badge"));
    EXPECT_FALSE(picture("photo")) << "no bytes: the title stands in";
    // Only the icon with a type the manager handles reaches it. "gear" is found among the built-in
    // icons and appears in neither list, while "Badge" has no type and "Photo.png" has a refused
    // one, so both go to the provider under their full names.
    EXPECT_EQ(manager.asked, std::vector<std::string>{"Home_N.svg"});
    EXPECT_EQ(provided, (std::vector<std::string>{"Badge", "Photo.png"}));
}

// Asked for by the custom setting, a raster icon's double-size picture comes first and is drawn at the size of the
// plain one; a drawing, which has no sizes, and an icon without a double-size picture are read as they are.
TEST(LayoutEngine, TheDoubleSizePictureOfARasterIconIsTakenWhenTheSettingAsksForIt)
{
    const auto png = [](int size) {
        const auto image = lumoui::scrivet::RasterImage::Create(size, size);
        const std::string bytes = lumoui::scrivet::EncodePNG(image->GetPixels());
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    struct Pictures final : PlimResourceManager {
        void GetBinary(const std::u16string& name, const std::u16string& type,
                       std::vector<std::uint8_t>& bytes) override
        {
            asked.push_back(lumocore::ToUTF8(name + u"." + type));
            // The lookup uses the name without its extension, and a name that is not found leaves
            // the bytes empty.
            if (const auto found = files.find(name); found != files.end())
                bytes = found->second;
        }
        bool HandlesResourceType(const std::u16string&) const override { return true; }
        std::map<std::u16string, std::vector<std::uint8_t>> files;
        std::vector<std::string> asked;
    } manager;
    manager.files = {{u"3412", png(16)}, {u"3412@2x", png(32)}, {u"3413", png(16)}};
    // Lays out the same two icons with the setting on or off. The settings are shared, so they are
    // cleared before and after, and the record of requests is emptied so that it covers this run
    // alone.
    const auto laidOut = [&](bool load2x) {
        auto& settings = *lumocore::config::CustomSettings::Get();
        settings.Clear();
        if (load2x)
            settings.FindOrAddCustomSetting(
                lumocore::utility::ImmutableString(lumocore::config::kLoad2xImagesSetting)) = true;
        manager.asked.clear();
        UI_Plim engine;
        engine.SetResourceManager(&manager);
        std::istringstream layout(R"(
layout {
    row {
        iconbutton id: "doubled" icon: "3412.png";
        iconbutton id: "plain" icon: "3413.png";
    }
})");
        auto root = engine.ParsePlimScript(layout, nullptr);
        settings.Clear();
        return root;
    };
    // Gives null when the button has no picture or one that is not a raster image, which the
    // assertions below check before using it.
    const auto image = [](const auto& root, std::string_view id) {
        return dynamic_cast<const lumoui::scrivet::RasterImage*>(
            dynamic_cast<PlimIconButton&>(*FindPlimNodeByID(root->GetTopNode(), id)).GetImage());
    };

    const auto off = laidOut(false);
    EXPECT_EQ(manager.asked, (std::vector<std::string>{"3412.png", "3413.png"}));
    ASSERT_TRUE(image(off, "doubled"));
    EXPECT_EQ(image(off, "doubled")->GetScale(), 1);

    const auto on = laidOut(true);
    // The first double-size picture is found, so its plain one is not requested. The second is
    // missing, which costs one more request for the plain file.
    EXPECT_EQ(manager.asked, (std::vector<std::string>{"3412@2x.png", "3413@2x.png", "3413.png"}));
    ASSERT_TRUE(image(on, "doubled") && image(on, "plain"));
    EXPECT_EQ(image(on, "doubled")->GetScale(), 2);
    // The picture is 32 pixels wide, and its scale of 2 brings the drawn width back to 16.
    EXPECT_EQ(image(on, "doubled")->GetSize().width, 16);
    EXPECT_EQ(image(on, "plain")->GetScale(), 1);
}

TEST(LayoutSearch, FindsTheShallowestFirstMatchAndOnlyExactIds)
{
    UI_Plim engine;
    std::istringstream layout(R"(
layout {
    column id: "top" {
        row id: "deep" { placeholder id: "twin"; }
        placeholder id: "twin" width: 7;
        placeholder id: "Twin" width: 9;
    }
})");
    const auto root = engine.ParsePlimScript(layout, nullptr);
    const auto found = FindPlimNodeByID(root->GetTopNode(), "twin");
    ASSERT_TRUE(found);
    // The first "twin" in the text lies inside the inner row, but the search returns the one
    // directly under the top node: a shallower match beats an earlier, deeper one.
    EXPECT_EQ(found->GetParent(), root->GetTopNode().get());
    EXPECT_EQ(FindPlimNodeByID(root->GetTopNode(), "top"), root->GetTopNode());
    EXPECT_FALSE(FindPlimNodeByID(root->GetTopNode(), "TWIN"));
    EXPECT_FALSE(FindPlimNodeByID(nullptr, "top"));
}

TEST(LayoutLanguage, FaultsNameTheirLineAndColumn)
{
    std::istringstream sheetText("sheet { interface: on : true; }");
    const auto sheet = ParseTorvSheetScript(sheetText);
    UpdateSheet(*sheet);

    // The position ends in a colon and a space, so a column matches in full and 1 cannot pass for
    // 16.
    struct Case {
        const char* description;
        const char* where;
        const char* message;
    };
    const Case cases[] = {
        {"row { }", ":1:1: ", "expected 'layout'"},
        {"layout {\n  button title: \"x\";\n}", ":2:3: ", "top node must be a row"},
        {"layout {\n  row {\n    knob;\n  }\n}", ":3:5: ", "unknown node 'knob'"},
        {"layout { row { button colour: 3; } }", ":1:23: ", "unknown attribute 'colour'"},
        {"layout { row { button title: \"a\" button; } }", ":1:34: ", "expected ';' but found 'button'"},
        {"layout { row { button title: 3; } }", ":1:30: ", "expected a text in quotes"},
        {"layout { row { button width: -3; } }", ":1:30: ", "expected a length"},
        {"layout { row { button align: up; } }", ":1:30: ", "expected left, center, right or fill"},
        {"layout { row { checkbox bind: off; } }", ":1:16: ", "variable off not found"},
        {"layout { row { button enabled: (on +); } }", ":1:37: ", "expected an expression"},
        {"layout { row { button enabled: missing; } }", ":1:16: ", "missing not found"},
        {"layout { row { button { } } }", ":1:23: ", "expected ';' after the button"},
        {"layout { row {\n  button;\n", ":3:1: ", "expected '}'"},
    };
    for (const Case& test : cases) {
        UI_Plim engine;
        std::istringstream stream(test.description);
        try {
            (void)engine.ParsePlimScript(stream, sheet);
            ADD_FAILURE() << "accepted: " << test.description;
        } catch (const corvane::stream_error_t& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can only match at the start, so this checks that
            // the message begins with the source name and position.
            EXPECT_EQ(message.rfind(std::string(kLayoutSourceName) + test.where, 0), 0u) << message;
            EXPECT_NE(message.find(test.message), std::string::npos) << message;
        }
    }

    UI_Plim engine;
    std::istringstream bound(R"(layout { row { checkbox bind: on; } })");
    try {
        (void)engine.ParsePlimScript(bound, nullptr, "bar.plm");
        ADD_FAILURE() << "a binding without a sheet was accepted";
    } catch (const corvane::stream_error_t& error) {
        EXPECT_EQ(std::string(error.what()).rfind("bar.plm:1:16: ", 0), 0u) << error.what();
    }
}

TEST(LayoutEngine, AnEngineGoneBeforeItsSheetLeavesTheLayoutReportingAndNotReading)
{
    std::istringstream sheetText("sheet { interface: on : true; }");
    auto sheet = ParseTorvSheetScript(sheetText);
    UpdateSheet(*sheet);
    IntrusivePtr<UI_LUMOPlimRoot> root;
    {
        UI_Plim engine;
        std::istringstream layout(R"(layout { row { button id: "b" enabled: on; } })");
        root = engine.ParsePlimScript(layout, sheet);
        // Clears the lookup that expressions use to read cells. The engine then ends with this
        // block, while the root and the sheet live on.
        engine.GetLayoutEngineVM().set_variable_lookup({});
    }
    ExpectedAssertions expected({"The layout could not show its cells"});
    // The enabled state depends on a cell that can no longer be read, so running the behavior must
    // report the expected assertion; the expectation has to be in place before the call.
    root->RunRootBehavior();
}

} // namespace
} // namespace lumotorvplim
