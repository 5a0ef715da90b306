/*
 * Puts a panel of lumo controls on a root node without a window and checks that the widget
 * interfaces and the nodes behind them stay in step. The fixture wraps the column in a widget
 * tree, so a test can act on a control from either side: through an interface found by widget ID,
 * or by mouse events dispatched at the root. A recording observer, attached for one widget and one
 * protocol at a time, collects messages in order, and tests compare the whole record, so an
 * unwanted message fails as surely as a lost one. Watch has to come before the action it is to
 * hear.
 */
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/IconButton.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "tests/hostlib/widgets/WidgetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using testing::ElementsAre;
using namespace widget_tests;

// The numbers match the names given to the nodes in the fixture: the node named "91214" is found
// as WidgetID 91214.
constexpr WidgetID kUnitsWidget{91214};
constexpr WidgetID kGreekingWidget{91233};
constexpr WidgetID kEyeWidget{91186};
constexpr WidgetID kHelpWidget{100355};
constexpr WidgetID kBarWidget{91324};
// This node is named "ok" instead of a number, and the widget tree still has to give it this ID.
constexpr WidgetID kOKWidget{1538};
constexpr WidgetID kNameWidget{91325};

/// A panel of the kinds of control that a preferences panel or a task list is made of.
class MoreWidgetsTest : public testing::Test {
protected:
    // Bounds and layout are set by hand because clicks aim at the nodes' rectangles in the root;
    // without them there would be nothing to hit.
    MoreWidgetsTest()
    {
        auto column = MakeRef<Column>();
        column->SetPadding(2);
        column->AddChild(
            Named(MakeRef<DropDown>(std::vector<std::u16string>{u"Points", u"Picas", u"Inches"}), "91214"));
        // The range of 0 to 2 gives the drag test three whole values, with 1 at the middle of the
        // track.
        column->AddChild(Named(MakeRef<Slider>(0, 2), "91233"));
        auto eye = MakeRef<IconButton>(ControlIcon::kCheck);
        // As a toggle the button keeps its state between clicks, so that a second click can turn
        // it off.
        eye->SetToggle(true);
        column->AddChild(Named(eye, "91186"));
        column->AddChild(Named(MakeRef<Link>(u"Help"), "100355"));
        column->AddChild(Named(MakeRef<ProgressBar>(), "91324"));
        column->AddChild(Named(MakeRef<TextField>(), "91325"));
        column->AddChild(Named(MakeRef<Button>(u"OK"), "ok"));
        root_->SetBounds({0, 0, 400, 400});
        root_->AddChild(column);
        column->SetBounds(root_->GetLocalBounds());
        column->Layout();
        top_ = WidgetFactory::MakeWidgetTree(column);
        // This is a second interface of the object that top_ holds, not another panel.
        panel_ = InterfacePtr<IPanelControlData>(top_.get());
    }

    // The default search depth is enough here, as each control is a direct child of the column.
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const { return panel_->FindWidget(widget); }

    template <class Control>
    Control& NodeOf(WidgetID widget) const
    {
        // The widget must be in the panel and its node a Control; a node of another type makes the
        // cast throw std::bad_cast and ends the test.
        return dynamic_cast<Control&>(*InterfacePtr<IHostedWidgetNode>(Widget(widget).get())->GetNode());
    }

    void Watch(WidgetID widget, ZqIID protocol)
    {
        const InterfacePtr<ISubject> subject(Widget(widget).get());
        // A failed ASSERT returns from this helper only: the test is marked as failed but its body
        // runs on.
        ASSERT_TRUE(subject);
        subject->AttachObserver(observer_, protocol);
    }

    void Press(PointF at)
    {
        MoveTo(*root_, at);
        PressLeft(*root_, at);
    }
    void Drag(PointF to)
    {
        // The left button is reported as held during the move, which sets a drag apart from plain
        // hovering.
        root_->DispatchMouseEvent(
            {.type = ui::MouseEvent::Type::kMove, .position = to, .buttons = unsigned(ui::MouseButton::kLeft)});
    }
    void Release(PointF at) { ReleaseLeft(*root_, at); }
    void Click(PointF at)
    {
        Press(at);
        Release(at);
    }
    void Click(const ui::UI_Node& node) { Click(node.GetBoundsInRoot().Center()); }

    /// Opens the drop-down with a click and clicks an entry of its list.
    void ChooseFromList(DropDown& dropDown, std::size_t entry)
    {
        Click(dropDown);
        ASSERT_TRUE(dropDown.IsOpen());
        // The popup's content can be taken only once the first click has opened it, hence the
        // check before.
        auto& list = dynamic_cast<ListView&>(dropDown.GetPopup()->GetContent());
        // RowRect is in the list's own coordinates, while events are dispatched in the root's, so
        // the point is converted. Entries count from 0.
        Click(list.ConvertToRoot(list.RowRect(entry).Center()));
    }

    // Declared first, so the model is built before the widgets and the observer and destroyed
    // after them.
    ObjectModel model_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    InterfacePtr<IControlView> top_;
    InterfacePtr<IPanelControlData> panel_;
    InterfacePtr<RecordingObserver> observer_ = CreateObject<RecordingObserver>(RecordingObserver::kBoss);
};

TEST_F(MoreWidgetsTest, ChoosingInADropDownChangesItsSelectionAndTellsItsObservers)
{
    Watch(kUnitsWidget, IDropDownStrings::kIID);
    const InterfacePtr<IDropDownSelection> selection(Widget(kUnitsWidget).get());
    ASSERT_TRUE(selection);
    // The last argument asks for no message, which keeps this starting value out of the record.
    selection->Select(0, true, false);

    ChooseFromList(NodeOf<DropDown>(kUnitsWidget), 2);
    EXPECT_EQ(selection->GetSelected(), 2);
    // Entry 2 is already chosen, so picking it again must add no message.
    ChooseFromList(NodeOf<DropDown>(kUnitsWidget), 2);

    // Of these four calls only the first Select(0) is heard: Select(1) is silent, the second
    // Select(0) changes nothing, and Select(7) is silent too and finds only three entries.
    selection->Select(1, true, false);
    selection->Select(0);
    selection->Select(0);
    selection->Select(7, true, false);
    EXPECT_EQ(selection->GetSelected(), -1) << "an entry outside the list chooses none";

    const Heard changed{kDropDownSelectionChangedMessage, IDropDownStrings::kIID, kUnitsWidget};
    EXPECT_THAT(observer_->heard, ElementsAre(changed, changed))
        << "the user's choice and the program's that asked; not the same entry again";
}

TEST_F(MoreWidgetsTest, EditingADropDownsEntriesKeepsTheChosenOneAndTellsNobody)
{
    Watch(kUnitsWidget, IDropDownStrings::kIID);
    const InterfacePtr<IDropDownStrings> strings(Widget(kUnitsWidget).get());
    // Both interfaces belong to one widget, so an edit through strings shows up in selection.
    const InterfacePtr<IDropDownSelection> selection(strings.get());
    ASSERT_TRUE(strings);
    selection->Select(1, true, false);

    // The list becomes Default, Points, Picas, Inches, and the choice follows Picas from 1 to 2
    // instead of staying on the index.
    strings->AddString(ZqString::Literal(u"Default"), 0);
    EXPECT_EQ(selection->GetSelected(), 2) << "Picas moved down";
    strings->ReplaceString(2, ZqString::Literal(u"Picas*"));
    // Removing the first entry brings the choice back to 1; entry 9 does not exist, and removing
    // it does nothing.
    strings->RemoveString(0);
    strings->RemoveString(9);
    EXPECT_EQ(selection->GetSelected(), 1);
    EXPECT_EQ(strings->GetString(1), ZqString::Literal(u"Picas*"));
    EXPECT_EQ(strings->FindString(ZqString::Literal(u"Inches")), 2);
    EXPECT_EQ(strings->FindString(ZqString::Literal(u"Metres")), -1);

    // A position past the end appends: Points, Picas*, Inches, -.
    strings->AddString(ZqString::Literal(u"-"), 99, false);
    EXPECT_EQ(strings->GetString(strings->Length() - 1), ZqString::Literal(u"-"));
    // The choice does not slide on to Inches, which now has index 1.
    strings->RemoveString(1);
    EXPECT_EQ(selection->GetSelected(), -1) << "the chosen entry is gone";
    strings->Clear();
    EXPECT_EQ(strings->Length(), 0);
    EXPECT_TRUE(strings->GetString(0).IsEmpty());
    EXPECT_TRUE(observer_->heard.empty());
}

TEST_F(MoreWidgetsTest, DraggingASliderTellsEachNewValueOnce)
{
    Watch(kGreekingWidget, IRealValueData::kIID);
    const InterfacePtr<IRealValueData> value(Widget(kGreekingWidget).get());
    ASSERT_TRUE(value);
    const RectF track = NodeOf<Slider>(kGreekingWidget).GetBoundsInRoot();
    const float y = track.Center().y;

    // A press near the left end leaves the value at 0, so tracking begins without a change.
    Press({track.x + 2, y});
    Drag({track.Center().x, y});
    // One unit past the middle still rounds to 1, so this move is silent.
    Drag({track.Center().x + 1, y});
    // The pointer leaves the track by 40, and the value stops at the maximum of 2.
    Drag({track.Right() + 40, y});
    Release({track.Right() + 40, y});
    EXPECT_EQ(value->GetValue(), 2);

    const Heard changed{kRealValueChangedMessage, IRealValueData::kIID, kGreekingWidget};
    const Heard began{kBeginTrackingMessage, IRealValueData::kIID, kGreekingWidget};
    const Heard ended{kEndTrackingMessage, IRealValueData::kIID, kGreekingWidget};
    EXPECT_THAT(observer_->heard, ElementsAre(began, changed, changed, ended)) << "to 1, then to 2, in one drag";

    observer_->heard.clear();
    value->SetValue(0.4, true, false);
    EXPECT_EQ(value->GetValue(), 0) << "held to a whole step";
    value->SetValue(1);
    // The value 1 no longer fits and is pulled down to 0.5, although that is not a whole step.
    value->SetMaximum(0.5);
    EXPECT_EQ(value->GetMaximum(), 0.5);
    EXPECT_EQ(value->GetValue(), 0.5) << "held to the new range";
    // NaN must be turned away: it equals nothing, itself included, so the next check would fail if
    // it got in.
    value->SetValue(std::nan(""));
    EXPECT_EQ(value->GetValue(), 0.5);
    EXPECT_THAT(observer_->heard, ElementsAre(changed, changed));
}

TEST_F(MoreWidgetsTest, AnIconToggleAndALinkAnnounceTheirClicksAsButtonsDo)
{
    Watch(kEyeWidget, IBooleanControlData::kIID);
    Watch(kHelpWidget, IBooleanControlData::kIID);
    const InterfacePtr<IBooleanControlData> eye(Widget(kEyeWidget).get());
    ASSERT_TRUE(eye);

    Click(NodeOf<IconButton>(kEyeWidget));
    EXPECT_TRUE(eye->IsSelected());
    Click(NodeOf<IconButton>(kEyeWidget));
    EXPECT_FALSE(eye->IsSelected());
    // The false asks for silence, so the button turns on a third time without a third message.
    eye->Select(true, false);
    EXPECT_TRUE(NodeOf<IconButton>(kEyeWidget).IsOn()) << "the state shows";
    Click(NodeOf<Link>(kHelpWidget));

    const InterfacePtr<ITextControlData> help(Widget(kHelpWidget).get());
    ASSERT_TRUE(help);
    // The link is watched on the boolean protocol only, and its text is changed silently besides.
    help->SetString(ZqString::Literal(u"More help"), true, false);
    EXPECT_EQ(NodeOf<Link>(kHelpWidget).GetText(), u"More help");

    EXPECT_THAT(observer_->heard, ElementsAre(Heard{kTrueStateMessage, IBooleanControlData::kIID, kEyeWidget},
                                              Heard{kFalseStateMessage, IBooleanControlData::kIID, kEyeWidget},
                                              Heard{kTrueStateMessage, IBooleanControlData::kIID, kHelpWidget}));
}

TEST_F(MoreWidgetsTest, AProgressBarsModeFlagShowsWorkUnderWayAndKeepsItsValue)
{
    const InterfacePtr<IProgressBarControlData> bar(Widget(kBarWidget).get());
    ASSERT_TRUE(bar);
    bar->SetRange(0, 10000);
    bar->SetValue(4250);
    bar->SetModeFlag(true);
    EXPECT_TRUE(bar->GetModeFlag());
    EXPECT_TRUE(NodeOf<ProgressBar>(kBarWidget).IsBusy());
    // The node counts in fractions of the range: 4250 of 0 to 10000 is 0.425, and being busy does
    // not reset it.
    EXPECT_FLOAT_EQ(NodeOf<ProgressBar>(kBarWidget).GetValue(), 0.425f);
    bar->SetModeFlag(false);
    EXPECT_FALSE(NodeOf<ProgressBar>(kBarWidget).IsBusy());
    EXPECT_EQ(bar->GetValue(), 4250);
}

TEST_F(MoreWidgetsTest, AWidgetIsEnabledMovedAndSizedWithTheFlagsItsCallersPass)
{
    const auto ok = Widget(kOKWidget);
    auto& node = NodeOf<Button>(kOKWidget);
    ok->Disable(true);
    EXPECT_FALSE(node.IsEnabled());
    ok->Enable(true, false);
    EXPECT_TRUE(node.IsEnabled());

    // A frame is left, top, right, bottom, so the width is 110 - 10 = 100.
    ok->SetFrame({10, 300, 110, 330});
    const ZqRect frame = ok->GetFrame();
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 300);
    EXPECT_EQ(frame.Width(), 100);
    // Resize takes a width and a height, which puts the right edge at 90 and the bottom at 324.
    ok->Resize({80, 24});
    EXPECT_EQ(ok->GetFrame().left, 10) << "the top left stays";
    EXPECT_EQ(ok->GetFrame().Width(), 80);
    EXPECT_EQ(ok->GetFrame().Height(), 24);

    const SizeF needed = node.GetPreferredSize();
    const ZqPoint held = ok->ConstrainDimensions({1, -5});
    EXPECT_EQ(held.x, needed.width) << "a button is never narrower than its title";
    EXPECT_EQ(held.y, needed.height);
    // Only the negative height is raised, to 0; the width of 1 is accepted.
    const ZqPoint stretched = Widget(kGreekingWidget)->ConstrainDimensions({1, -5});
    EXPECT_EQ(stretched.x, 1) << "a slider shows at any width";
    EXPECT_EQ(stretched.y, 0);
}

TEST_F(MoreWidgetsTest, AKeyIsShownAsItStandsWhenItIsNotToBeTranslated)
{
    Watch(kNameWidget, ITextControlData::kIID);
    const InterfacePtr<ITextControlData> name(Widget(kNameWidget).get());
    ASSERT_TRUE(name);
    // The last false turns translation off, so the field must show the key itself.
    name->SetString(ZqString("kQueuedStr"), true, true, false);
    EXPECT_EQ(NodeOf<TextField>(kNameWidget).GetText(), u"kQueuedStr");
    // The message is compared by its bare number, which pins the value and not just a name for it.
    EXPECT_THAT(observer_->heard, ElementsAre(Heard{ClassID{1908}, ITextControlData::kIID, kNameWidget}));
}

} // namespace

namespace {

TEST(ListRows, ReplacingARowsTextKeepsTheSelectionAndTellsNobody)
{
    // The list here has no panel or fixture, so the test keeps its own model, declared first to
    // outlive the widget.
    ObjectModel model;
    const auto list =
        WidgetFactory::MakeWidget(MakeRef<ListView>(std::vector<std::u16string>{u"Default", u"Mine"}), WidgetID{91172});
    const InterfacePtr<IStringRowsData> rows(list.get());
    auto observer = CreateObject<RecordingObserver>(RecordingObserver::kBoss);
    InterfacePtr<ISubject>(list.get())->AttachObserver(observer, IStringRowsData::kIID);
    rows->Select(1, false);
    rows->ReplaceString(1, ZqString::Literal(u"Mine*"));
    // With two rows, index 5 is outside the list: the call is ignored and adds no row.
    rows->ReplaceString(5, ZqString::Literal(u"Nowhere"));
    EXPECT_EQ(rows->GetString(1), ZqString::Literal(u"Mine*"));
    EXPECT_EQ(rows->Length(), 2);
    EXPECT_THAT(rows->GetSelected(), ElementsAre(1));
    EXPECT_TRUE(observer->heard.empty());
}

} // namespace
