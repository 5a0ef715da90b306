/*
 * Checks how the touch tool bar sorts collected tools into boxes and places, and how taps, edit
 * bits and the active tool change it. A test adds its tools to the collector, then Build sets the
 * collector up and creates the bar from it. Taps go straight to a button's mouse handlers, and
 * their effect is read from the bar's buttons, its current code and the tool manager's active
 * tool. Usage events gather in a static list shared by the tests, which the fixture clears first.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/IToolCollector.h"
#include "hostlib/tools/IToolManager.h"
#include "platform/lumo/controls/touch/UI_TileList.h"
#include "plugin/touch/TY_UI_TouchToolBoxItem.h"
#include "plugin/touch/TyTouchToolBarView.h"
#include "tests/plugin/touch/TouchFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/NotedUsage.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Names the kind of tool asked for in QueryActiveTool. kSelect has the same number but serves as
// the class of a tool, so the two are not interchangeable in meaning.
constexpr ClassID kLayoutType{118800};
constexpr ClassID kSelect{118800};
constexpr ClassID kFrame{7200};
constexpr ClassID kEllipse{7201};
constexpr ClassID kType{7202};
constexpr ClassID kHand{7203};
constexpr ClassID kZoom{7204};
constexpr ClassID kTouchSelect{118862};

// One implementation serves all the tool classes below; only the class of the boss it sits on
// tells one tool from another.
class BarTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasFlag(uint32_t) const override { return false; }
    [[nodiscard]] ZqString GetName() const override
    {
        // The name comes from the class number, so kFrame gives "Tool 7200" and each class has its
        // own name.
        return ZqString::Literal("Tool " + std::to_string(ToNumber(GetClass(this))));
    }
};

// NewObject in Add makes tools by class ID, so each ID that a test uses needs a boss here that
// carries an ITool.
const BossClass kSelectTool{kSelect, {Implementation<BarTool>()}};
const BossClass kFrameTool{kFrame, {Implementation<BarTool>()}};
const BossClass kEllipseTool{kEllipse, {Implementation<BarTool>()}};
const BossClass kTypeTool{kType, {Implementation<BarTool>()}};
const BossClass kHandTool{kHand, {Implementation<BarTool>()}};
const BossClass kZoomTool{kZoom, {Implementation<BarTool>()}};
const BossClass kTouchSelectTool{kTouchSelect, {Implementation<BarTool>()}};
// Adds the noting implementation to the session boss, which is how a tap's usage event reaches
// NotedUsage::events.
const AddIn kBarUsage{kSessionBoss, {Implementation<NotedUsage>()}};

class TouchToolBarTest : public TouchTest {
protected:
    TouchToolBarTest()
    {
        NotedUsage::events.clear();
        NotedUsage::enabled = true;
        tools_ = FromApplication<IToolManager>();
        // The collector is another interface of the tool manager's own object, so tools collected
        // here are those the manager works with.
        collector_ = InterfacePtr<IToolCollector>(tools_.get());
    }

    /// A touch tool in its group, under its number; with a parent, a sub tool of that one.
    InterfacePtr<ITool> Add(ClassID toolClass, std::int32_t group, std::int32_t number, ClassID parent = {})
    {
        auto tool = InterfacePtr<ITool>(GetDataBase(tools_.get())->NewObject<ITool>(toolClass));
        // AddTool takes the number before the group, the reverse of Add's own parameters.
        collector_->AddTool(tool.get(), number, group, parent, 0, 3480, PluginID{91137});
        return tool;
    }

    // Call it after the last Add, as the bar is made from what the collector holds by then. The
    // reference belongs to bar_ and dies with the fixture or at another Build.
    TyTouchToolBarView& Build()
    {
        collector_->Setup();
        bar_ = std::make_unique<TyTouchToolBarView>();
        bar_->Create();
        bar_->Show(true);
        Window().ShowAllTouchContainers(true, false, true);
        return *bar_;
    }

    /// The codes of every place's tools, box by box.
    std::vector<std::vector<std::vector<std::uint32_t>>> Codes() const
    {
        // A code holds the box from bit 16 up, the place in bits 8 to 15 and the tool's position
        // in the low byte: 0x10002 is box 1, place 0, third tool.
        std::vector<std::vector<std::vector<std::uint32_t>>> codes;
        for (const auto& box : bar_->GetToolBoxDescs()) {
            auto& tiles = codes.emplace_back();
            for (const auto& tile : box.tiles) {
                auto& entries = tiles.emplace_back();
                for (const auto& entry : tile.entries)
                    entries.push_back(entry.code);
            }
        }
        return codes;
    }

    /// A tap on the button, by the mouse.
    static void Tap(TY_UI_TouchToolBoxItem& button)
    {
        // A failed ASSERT returns from Tap alone; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(button.IsVisibleInTree());
        lumoui::ui::MouseEvent event;
        event.type = lumoui::ui::MouseEvent::Type::kPress;
        event.button = lumoui::ui::MouseButton::kLeft;
        event.buttons = 1;
        event.position = {5, 5};
        button.UI_DoMouseDown(button, event);
        event.type = lumoui::ui::MouseEvent::Type::kRelease;
        event.buttons = 0;
        button.UI_DoMouseUp(button, event);
    }

    [[nodiscard]] ClassID Active() const
    {
        // With no active tool the result is a default ClassID, so a comparison fails instead of
        // reading through null.
        const auto tool = tools_->QueryActiveTool(kLayoutType);
        return tool ? GetClass(tool.get()) : ClassID{};
    }

    ApplicationMenus menus_;
    InterfacePtr<IToolManager> tools_;
    InterfacePtr<IToolCollector> collector_;
    // Declared last, so the bar is destroyed before the tool interfaces and the menus above it.
    std::unique_ptr<TyTouchToolBarView> bar_;
};

TEST_F(TouchToolBarTest, ToolsOfOneGroupAndNumberShareAPlaceAndEachGroupIsABox)
{
    Add(kSelect, 1, 1);
    Add(kFrame, 1, 1);
    Add(kType, 1, 2);
    Add(kHand, 2, 1);
    Add(kZoom, 3, 1);
    // The parent decides the place: group 9 and number 9 make no box of their own, and the ellipse
    // gets 0x101, right behind the type tool's 0x100.
    Add(kEllipse, 9, 9, kType);
    const auto& bar = Build();
    using Boxes = std::vector<std::vector<std::vector<std::uint32_t>>>;
    EXPECT_EQ(Codes(), (Boxes{{{0x0, 0x1}, {0x100, 0x101}}, {{0x10000}}, {{0x20000}}}))
        << "the type tool's sub tool follows it in its place";
    // The edit box follows the tool boxes: three groups take indexes 0 to 2, so it is at 3.
    // Codes() does not list it.
    EXPECT_EQ(bar.GetEditBoxIndex(), 3u);
    ASSERT_NE(bar.GetEditItem(2), nullptr);
    EXPECT_EQ(bar.GetEditItem(0)->GetNodeId(), "Undo");
    EXPECT_EQ(bar.GetEditItem(2)->GetNodeId(), "Delete");
    const auto& ui = bar.GetToolBoxUI();
    EXPECT_TRUE(ui[0][0].hasSubBar);
    EXPECT_FALSE(ui[1][0].hasSubBar);
    EXPECT_TRUE(ui[0][0].items[0]->IsVisible());
    EXPECT_FALSE(ui[0][0].items[1]->IsVisible()) << "one tool of a place shows";
    EXPECT_TRUE(ui[0][0].items[0]->IsDown()) << "the first tool shows as chosen";
    EXPECT_EQ(bar.GetCurrentCode(), 0u);
    EXPECT_EQ(bar.GetContentView()->GetBounds().width, 50.0f);
    EXPECT_FALSE(ui[0][0].subBarContainer->IsVisible()) << "closed until tapped";

    // Every button's tip, the tools', their strips' and the edit box's, wraps at one width.
    std::vector<const TY_UI_TouchToolBoxItem*> buttons;
    for (const auto& box : ui)
        for (const auto& tile : box) {
            for (const auto& item : tile.items)
                buttons.push_back(item.get());
            for (const auto& item : tile.subItems)
                buttons.push_back(item.get());
        }
    // Without this floor, the loop below would pass on an empty list without checking a single
    // width.
    ASSERT_GT(buttons.size(), 8u);
    for (const auto* button : buttons)
        EXPECT_EQ(button->GetToolTipWidth(), TyTouchToolBarView::kToolTipWidth) << button->GetNodeId();
}

TEST_F(TouchToolBarTest, ASharedPlaceOpensItsStripAndTheToolChosenThereShowsInTheColumn)
{
    Add(kSelect, 1, 1);
    Add(kFrame, 2, 1);
    Add(kEllipse, 2, 1);
    Add(kType, 2, 1);
    auto& bar = Build();
    const auto& place = bar.GetToolBoxUI()[1][0];

    // One tap does two things: it activates the tool and opens the strip of its place.
    Tap(*place.items[0]);
    EXPECT_EQ(Active(), kFrame);
    EXPECT_TRUE(place.items[0]->IsDown());
    EXPECT_FALSE(bar.GetToolBoxUI()[0][0].items[0]->IsDown());
    ASSERT_TRUE(place.subBarContainer->IsVisible());
    EXPECT_EQ(place.subBarContainer->GetContentView()->GetBounds().height, 38.0f);
    const auto opened = place.subBarContainer->GetBounds();

    Tap(*place.subItems[2]);
    EXPECT_EQ(Active(), kType);
    // Box 1, place 0, third entry: the type tool was the third one added to group 2.
    EXPECT_EQ(bar.GetCurrentCode(), 0x10002u);
    EXPECT_TRUE(place.items[2]->IsVisible());
    EXPECT_TRUE(place.items[2]->IsDown());
    EXPECT_FALSE(place.items[0]->IsVisible());
    EXPECT_FALSE(place.subItems[2]->IsDown());
    EXPECT_FALSE(place.subBarContainer->IsVisible()) << "closed by the choice";

    // Another tool closes the strip; it opens again where it was placed first.
    Tap(*place.items[2]);
    EXPECT_TRUE(place.subBarContainer->IsVisible());
    Tap(*bar.GetToolBoxUI()[0][0].items[0]);
    EXPECT_EQ(Active(), kSelect);
    EXPECT_FALSE(place.subBarContainer->IsVisible());
    Tap(*place.items[2]);
    // The column now shows another tool than at the first opening, yet the strip's bounds must be
    // the same.
    EXPECT_EQ(place.subBarContainer->GetBounds(), opened);
}

TEST_F(TouchToolBarTest, EditButtonsFollowTheirBitsAndPerformTheirActionWhileItIsPossible)
{
    Add(kSelect, 1, 1);
    auto& bar = Build();
    for (std::uint32_t row = 0; row < 3; ++row)
        EXPECT_FALSE(bar.GetEditItem(row)->IsEnabled()) << "edit buttons start disabled";
    // Bit n stands for row n: 6 is binary 110, so rows 1 and 2 are enabled and row 0 stays as it
    // was.
    bar.EnableEditItems(6, true);
    EXPECT_FALSE(bar.GetEditItem(0)->IsEnabled());
    EXPECT_TRUE(bar.GetEditItem(1)->IsEnabled());
    EXPECT_TRUE(bar.GetEditItem(2)->IsEnabled());

    int undos = 2;
    // The update callback ties the action's state to the counter, so it turns disabled once undos
    // reaches 0.
    menus_.actions.AddAction({.id = ActionID{265},
                              .name = u"Undo",
                              .perform = [&undos] { --undos; },
                              .update = [&undos](ActionState& state) { state.enabled = undos > 0; }});
    bar.EnableEditItems(1, true);
    Tap(*bar.GetEditItem(0));
    EXPECT_EQ(undos, 1);
    // The button takes up the action's state after each tap: one undo is left here, so it stays
    // enabled, and the next tap uses that up.
    EXPECT_TRUE(bar.GetEditItem(0)->IsEnabled());
    Tap(*bar.GetEditItem(0));
    EXPECT_EQ(undos, 0);
    EXPECT_FALSE(bar.GetEditItem(0)->IsEnabled()) << "nothing left to undo";
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/Button/Undo", "TWS/Button/Undo"));
}

TEST_F(TouchToolBarTest, ShowingTheActiveToolSelectsItsButtonAndAnUnknownToolChangesNothing)
{
    Add(kSelect, 1, 1);
    Add(kFrame, 1, 1);
    const auto hand = Add(kHand, 2, 1);
    auto& bar = Build();
    bar.ShowActiveTool(hand.get());
    EXPECT_EQ(bar.GetCurrentCode(), 0x10000u);
    EXPECT_EQ(Active(), kHand);
    // Made in the same database but never given to the collector, so the bar has no button for it
    // and keeps the hand's code.
    const auto stranger = InterfacePtr<ITool>(GetDataBase(tools_.get())->NewObject<ITool>(kZoom));
    bar.ShowActiveTool(stranger.get());
    EXPECT_EQ(bar.GetCurrentCode(), 0x10000u);
    // Without a tool and without a touch selection tool, the first tool, as if chosen in its strip.
    {
        // The block ends the expectation right after this call, so it does not cover the checks
        // that follow.
        const ExpectedAssertions expected{"tool not found!"};
        bar.ShowActiveTool(nullptr);
    }
    EXPECT_EQ(bar.GetCurrentCode(), 0u);
    EXPECT_EQ(Active(), kSelect);
    EXPECT_FALSE(bar.GetToolBoxUI()[0][0].subBarContainer->IsVisible());
}

TEST_F(TouchToolBarTest, WithoutAToolTheTouchSelectionToolIsShown)
{
    Add(kFrame, 1, 1);
    Add(kTouchSelect, 2, 1);
    auto& bar = Build();
    // The frame tool is first in the bar, so falling back to the first tool would give code 0;
    // 0x10000 shows that the touch selection tool goes before it.
    bar.ShowActiveTool(nullptr);
    EXPECT_EQ(bar.GetCurrentCode(), 0x10000u);
    EXPECT_EQ(Active(), kTouchSelect);
}

TEST_F(TouchToolBarTest, WithoutToolsTheBarHoldsOnlyItsEditBox)
{
    // Set before Build, because creating a bar without tools raises this assertion.
    const ExpectedAssertions expected{"fToolBoxUI.size() > 0"};
    auto& bar = Build();
    EXPECT_EQ(bar.GetToolBoxUI().size(), 1u);
    EXPECT_EQ(bar.GetEditBoxIndex(), 0u);
    EXPECT_NE(bar.GetEditItem(0), nullptr);
}

} // namespace
