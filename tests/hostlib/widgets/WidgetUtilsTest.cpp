/*
 * Checks how a widget finds its relatives, how a tri-state observer follows its check box, and how
 * a widget's frame maps to screen pixels. The fixture lays out two rows whose widgets share the
 * same ids, then has the factory turn the nodes into widgets. Tests reach a widget through its
 * row, since an id alone does not single one out. Clicks go to the root node, so they pass through
 * the same dispatch as mouse input.
 */
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/CTriStateControlDataObserver.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"
#include "tests/hostlib/widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using widget_tests::ClickLeft;

// These must equal the node ids "344" and "1580" set in the fixture, because the factory reads
// each widget id from its node.
constexpr WidgetID kShownWidget{344};
constexpr WidgetID kNameWidget{1580};

/// Counts the changes of its own check box.
class ShownObserver final : public CTriStateControlDataObserver {
public:
    using CTriStateControlDataObserver::CTriStateControlDataObserver;

    std::vector<ClassID> heard;

protected:
    void StateChanged(ClassID change, ITriStateControlData&) override { heard.push_back(change); }
};

constexpr auto kShownBoxBoss = IdFromName<ClassID>("ShownCheckBoxBoss");
// Extends the check box boss with the observer, so that the observer and the state it listens to
// sit on one object.
const BossClass kShownBox{kShownBoxBoss, kCheckBoxWidgetBoss, {Implementation<ShownObserver>()}};

/// Two rows alike, each with a check box and a name, as a list of control sets has.
class WidgetUtilsTest : public testing::Test {
protected:
    WidgetUtilsTest()
    {
        auto column = MakeRef<Column>();
        for (const char* row : {"first", "second"}) {
            auto line = MakeRef<Row>();
            line->SetNodeId(row);
            auto box = MakeRef<CheckBox>(u"Shown");
            box->SetNodeId("344");
            auto name = MakeRef<Label>(u"Name");
            name->SetNodeId("1580");
            line->AddChild(box);
            line->AddChild(name);
            column->AddChild(line);
        }
        root_->SetBounds({0, 0, 300, 200});
        root_->AddChild(column);
        column->SetBounds(root_->GetLocalBounds());
        // The click test aims at the centre of a box's bounds, so the nodes need their places
        // before any test runs.
        column->Layout();
        // Only check boxes are given the observing boss. Rows and labels answer kInvalidClass and
        // still become widgets, as InRow relies on.
        top_ = WidgetFactory::MakeWidgetTree(column, [](const ui::UI_Node& node) {
            return dynamic_cast<const CheckBox*>(&node) ? kShownBoxBoss : kInvalidClass;
        });
    }

    [[nodiscard]] InterfacePtr<IControlView> InRow(int32_t row, WidgetID widget) const
    {
        // Rows are taken by position, 0 for the first, and the id is then sought inside that row
        // only.
        const InterfacePtr<IPanelControlData> line(InterfacePtr<IPanelControlData>(top_.get())->GetWidget(row).get());
        return line->FindWidget(widget);
    }

    // Declared first, so the object model exists before the widgets are made and is destroyed
    // after them.
    ObjectModel model_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    InterfacePtr<IControlView> top_;
};

TEST_F(WidgetUtilsTest, ARelatedWidgetIsTheNearestWithItsId)
{
    const Utils<IWidgetUtils> utils;
    ASSERT_TRUE(utils);
    const auto secondName = InRow(1, kNameWidget);
    const auto secondBox = InRow(1, kShownWidget);
    EXPECT_TRUE(IsSameBoss(utils->FindRelatedWidget(secondName.get(), kShownWidget), secondBox))
        << "its own row's, not the first row's";
    // A widget that has the wanted id itself is its own nearest match.
    EXPECT_TRUE(IsSameBoss(utils->FindRelatedWidget(secondBox.get(), kShownWidget), secondBox));
    EXPECT_TRUE(utils->QueryRelatedWidget<ITriStateControlData>(InRow(0, kNameWidget).get(), kShownWidget));
    EXPECT_FALSE(utils->QueryRelatedWidget<ITriStateControlData>(secondBox.get(), kNameWidget))
        << "a label has no state";
    // An id found nowhere and a null starting widget both give an empty result.
    EXPECT_FALSE(utils->FindRelatedWidget(secondName.get(), WidgetID{4242}));
    EXPECT_FALSE(utils->FindRelatedWidget(nullptr, kShownWidget));
}

TEST_F(WidgetUtilsTest, ATriStateObserverHearsItsBoxChangeUntilItDetaches)
{
    const auto box = InRow(0, kShownWidget);
    const InterfacePtr<IObserver> observer(box.get());
    ASSERT_TRUE(observer);
    // The cast holds because kShownBox supplies ShownObserver as the boss's observer.
    auto& shown = static_cast<ShownObserver&>(*observer);
    observer->AutoAttach();
    observer->AutoAttach();

    auto& node = *InterfacePtr<IHostedWidgetNode>(box.get())->GetNode();
    const PointF at = node.GetBoundsInRoot().Center();
    const auto click = [&] { ClickLeft(*root_, at); };
    click();
    // The first click has already checked the box, yet Select is heard as a second
    // kTrueStateMessage. The next click unchecks it, giving kFalseStateMessage, and the click
    // after AutoDetach goes unheard.
    InterfacePtr<ITriStateControlData>(box.get())->Select();
    click();
    observer->AutoDetach();
    click();
    EXPECT_EQ(shown.heard, (std::vector<ClassID>{kTrueStateMessage, kTrueStateMessage, kFalseStateMessage}))
        << "once each, though attached twice; nothing once detached";
}

// A widget's frame is in its window's layout units; on the screen it is in pixels from the window's client origin.
TEST_F(WidgetUtilsTest, AWindowsFrameLiesOnTheScreenAtTheWindowsPlaceAndScale)
{
    const Utils<IWidgetUtils> utils;
    const auto box = InRow(1, kShownWidget);
    EXPECT_FALSE(utils->ConvertWindowToScreen(*box, box->GetFrame())) << "the tree shows in no window yet";

    const display::OffscreenDisplay screen(2.0);
    constexpr char16_t kClass[] = u"WidgetUtilsTestWindow";
    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
    RegisterClassW(&windowClass);
    // A WS_POPUP window without border or caption has its client origin at the window's own
    // corner, so (120, 80) can be used directly below.
    HWND window =
        CreateWindowExW(0, kClass, u"Widgets", WS_POPUP, 120, 80, 600, 400, nullptr, nullptr, nullptr, nullptr);
    {
        // The inner block ends the host's life before the window it was given is destroyed.
        const ui::UI_WindowHost host(window, root_);
        ASSERT_EQ(root_->GetScale(), 2.f);
        const ZqRect frame = box->GetFrame();
        // A top of zero would land at 80 whatever the scale, and the check of the top edge would
        // then say nothing about scaling.
        ASSERT_GT(frame.top, 0) << "the second row's box lies below the first";
        const auto onScreen = utils->ConvertWindowToScreen(*box, frame);
        ASSERT_TRUE(onScreen);
        // Scale first, then offset: a left edge at 10 units would lie at 120 + 2 * 10 = 140
        // pixels.
        EXPECT_EQ(onScreen->left, 120 + 2 * frame.left);
        EXPECT_EQ(onScreen->top, 80 + 2 * frame.top);
        EXPECT_EQ(onScreen->right, 120 + 2 * frame.right);
        EXPECT_EQ(onScreen->bottom, 80 + 2 * frame.bottom);
    }
    DestroyWindow(window);
    // Windows refuses to unregister a class while a window of it exists, so this follows
    // DestroyWindow.
    UnregisterClassW(kClass, nullptr);
}

} // namespace
