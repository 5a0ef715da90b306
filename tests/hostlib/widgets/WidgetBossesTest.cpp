/*
 * Checks the widget layer over lumo controls from both sides: what calls on the interfaces do to
 * the nodes, and what the user's actions on the nodes tell observers. The fixture lays out a small
 * column on a root node, makes a widget tree of it and keeps one recording observer. A test
 * attaches the observer to a widget for a protocol, acts through an interface or through events
 * dispatched at the root, and compares the record in order. Tests that need other controls make
 * single widgets of them, some with classes registered here on top of a stock widget class.
 */
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/IComboboxAttributes.h"
#include "hostlib/widgets/trees/CTreeBasedListBoxController.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/UI_SubView.h"
#include "tests/hostlib/widgets/WidgetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using testing::ElementsAre;
using namespace widget_tests;

/// A combo box whose owner names its list 4711 and hears its picks on protocol 4712.
class TestComboAttributes final : public CZqUnknown<IComboboxAttributes> {
public:
    using CZqUnknown::CZqUnknown;
    // The ID ends up as the node name of the popup's list, where the combo box test reads it as
    // "4711".
    [[nodiscard]] WidgetID GetSuggestionListID() const override { return WidgetID{4711}; }
    // A pick is told on this protocol in addition to the usual text message, not in place of it.
    [[nodiscard]] ZqIID GetSuggestionChosenProtocol() const override { return ZqIID{4712}; }
};
constexpr auto kTestComboBoss = IdFromName<ClassID>("TestComboBoxWithAttributes");
// The class takes its behaviour from the text widget's and adds the attributes, so a combo box
// made with kTextWidgetBoss serves as the plain counterpart. Being a namespace-scope object, it is
// registered before the tests run.
const BossClass kTestCombo{kTestComboBoss, kTextWidgetBoss, {Implementation<TestComboAttributes>()}};

// These match the decimal names of the fixture's nodes.
constexpr WidgetID kNameWidget{91277};
constexpr WidgetID kListWidget{91269};
constexpr WidgetID kBoxWidget{348};

/// A window's tree without a window, made of widgets: a name field, a list and a check box in a row, and OK.
class WidgetBossesTest : public testing::Test {
protected:
    WidgetBossesTest()
    {
        auto column = MakeRef<Column>();
        column->SetPadding(2);
        column->AddChild(Named(MakeRef<Label>(u"Name"), ""));
        column->AddChild(Named(MakeRef<TextField>(), "91277"));
        // The row becomes a panel of its own, which puts the list and the check box one level
        // below the top panel.
        auto row = MakeRef<Row>();
        row->SetNodeId("choices");
        row->AddChild(Named(MakeRef<ListView>(), "91269"));
        row->AddChild(Named(MakeRef<CheckBox>(u"Portrait"), "348"));
        column->AddChild(row);
        column->AddChild(Named(MakeRef<Button>(u"OK"), "ok"));
        root_->SetBounds({0, 0, 400, 300});
        root_->AddChild(column);
        column->SetBounds(root_->GetLocalBounds());
        // Clicks aim at the centres of the nodes, so the column must be laid out before any are
        // sent.
        column->Layout();
        top_ = WidgetFactory::MakeWidgetTree(column);
        panel_ = InterfacePtr<IPanelControlData>(top_.get());
    }

    ui::UI_Node& NodeOf(WidgetID widget) const
    {
        // All levels are searched because the list and the box lie inside the row. The widget must
        // exist.
        return *InterfacePtr<IHostedWidgetNode>(panel_->FindWidget(widget, kSearchAllLevels).get())->GetNode();
    }

    void Watch(WidgetID widget, ZqIID protocol)
    {
        const InterfacePtr<ISubject> subject(panel_->FindWidget(widget, kSearchAllLevels).get());
        // On failure this returns from the helper alone; the calling test goes on, already marked
        // as failed.
        ASSERT_TRUE(subject);
        subject->AttachObserver(observer_, protocol);
    }

    void Click(const ui::UI_Node& node)
    {
        const PointF at = node.GetBoundsInRoot().Center();
        MoveTo(*root_, at);
        ClickLeft(*root_, at);
    }

    void Type(std::u16string text)
    {
        // The text is dispatched at the root without a target, so a test clicks the field first to
        // give it the focus.
        root_->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kText, .text = std::move(text)});
    }

    /// Two radio buttons of one cluster, Portrait chosen, in a window of their own in place of the panel.
    struct Cluster {
        IntrusivePtr<RadioButton> portrait;
        IntrusivePtr<RadioButton> landscape;
        // The widgets are held along with the nodes because a node whose widget is gone tells
        // nobody of its clicks.
        InterfacePtr<IControlView> portraitWidget;
        InterfacePtr<IControlView> landscapeWidget;
    };

    Cluster MakeCluster()
    {
        auto group = RadioGroup::Create();
        auto portrait = MakeRef<RadioButton>(u"Portrait", group);
        auto landscape = MakeRef<RadioButton>(u"Landscape", group);
        // Portrait is chosen before the widgets and their observers exist, so this choice is in no
        // record.
        group->Choose(0);
        // The fixture's column fills the root; it has to go so that clicks land on the radio
        // buttons laid out in the same place.
        root_->RemoveChild(*root_->GetChildren().front());
        auto column = MakeRef<Column>();
        root_->AddChild(column);
        column->SetBounds(root_->GetLocalBounds());
        column->AddChild(portrait);
        column->AddChild(landscape);
        column->Layout();
        // Each button becomes a single widget without a panel, so tests reach it through the
        // returned pointers and not through panel_.
        auto portraitWidget = WidgetFactory::MakeWidget(portrait, WidgetID{91275});
        auto landscapeWidget = WidgetFactory::MakeWidget(landscape, WidgetID{91276});
        return {std::move(portrait), std::move(landscape), std::move(portraitWidget), std::move(landscapeWidget)};
    }

    // Comes first among the members so that it outlives the widgets and the observer declared
    // below it.
    ObjectModel model_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    InterfacePtr<IControlView> top_;
    InterfacePtr<IPanelControlData> panel_;
    InterfacePtr<RecordingObserver> observer_ = CreateObject<RecordingObserver>(RecordingObserver::kBoss);
};

TEST_F(WidgetBossesTest, PanelsFindTheirWidgetsByIdAndInterfaceWithinTheDepthAsked)
{
    // The label, the field, the row and OK; what lies inside the row is not counted.
    EXPECT_EQ(panel_->Length(), 4);
    EXPECT_TRUE(panel_->FindWidget(kNameWidget));
    EXPECT_FALSE(panel_->FindWidget(kListWidget)) << "the list lies one level down";
    // A depth of 2 takes in the children of the row, which the default depth does not reach.
    const auto list = panel_->FindWidget(kListWidget, 2);
    ASSERT_TRUE(list);
    EXPECT_TRUE(InterfacePtr<IStringRowsData>(list.get()));
    EXPECT_FALSE(panel_->FindWidget(WidgetID{4242}, kSearchAllLevels));

    // Looks for an interface instead of an ID, and the check box is what answers to it.
    const auto box = panel_->FindWidgetWith(ITriStateControlData::kIID, kSearchAllLevels);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetWidgetID(), kBoxWidget);
    EXPECT_EQ(panel_->FindWidget(kOKButtonWidgetID)->GetWidgetID(), kOKButtonWidgetID);

    // The list's parent chain leads to the row and then to the top panel.
    const InterfacePtr<IWidgetParent> parent(list.get());
    // QueryParent climbs to the nearest parent that has the interface asked for: the row first,
    // then the top panel.
    const auto row = parent->QueryParent<IPanelControlData>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Length(), 2);
    EXPECT_TRUE(IsSameBoss(InterfacePtr<IWidgetParent>(row.get())->QueryParent<IPanelControlData>(), panel_));
}

TEST_F(WidgetBossesTest, AddingAndRemovingAWidgetMovesItsNode)
{
    auto& column = *InterfacePtr<IHostedWidgetNode>(top_.get())->GetNode();
    auto extra = WidgetFactory::MakeWidget(MakeRef<Label>(u"Note"), WidgetID{77});
    // Index 1 puts the note between the label and the name field, and the node must take the same
    // place among the column's children.
    panel_->AddWidget(extra, 1);
    EXPECT_EQ(panel_->GetIndex(extra), 1);
    auto* node = InterfacePtr<IHostedWidgetNode>(extra.get())->GetNode();
    EXPECT_EQ(column.GetChildren()[1].get(), node);
    EXPECT_TRUE(InterfacePtr<IWidgetParent>(extra.get())->GetParent());

    // Removal only detaches: extra still holds the widget, so the widget and its node can be
    // examined afterwards.
    panel_->RemoveWidget(1);
    EXPECT_EQ(panel_->GetIndex(extra), -1);
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_FALSE(InterfacePtr<IWidgetParent>(extra.get())->GetParent());
    EXPECT_EQ(panel_->Length(), 4);
}

TEST_F(WidgetBossesTest, ChildrenFollowTheEdgesOfTheirPanelThatTheyAreBoundTo)
{
    // A panel at (10, 10), 200 x 100, whose children lie 20 from each edge, grows to 300 x 160.
    auto panel = WidgetFactory::MakeWidget(MakeRef<ui::UI_SubView>(), WidgetID{80}, kPanelWidgetBoss);
    root_->AddChild(InterfacePtr<IHostedWidgetNode>(panel.get())->GetNode());
    panel->SetFrame({10, 10, 210, 110});
    const InterfacePtr<IPanelControlData> children(panel.get());
    struct Case {
        // The edges bound, as a set of bits, and the frame expected once the panel has grown by
        // 100 across and 60 down.
        std::uint16_t binding;
        ZqRect after;
    };
    // A child bound to one side moves with it: for the right edge, 30 and 190 become 130 and 290.
    // Bound to both sides it stretches: the left stays at 30 and the right goes to 290. With no
    // binding it behaves as if bound to the left and top.
    const Case cases[] = {
        {IControlView::kBindNone, {30, 30, 190, 90}},
        {IControlView::kBindLeft | IControlView::kBindTop, {30, 30, 190, 90}},
        {IControlView::kBindRight, {130, 30, 290, 90}},
        {IControlView::kBindLeft | IControlView::kBindRight, {30, 30, 290, 90}},
        {IControlView::kBindBottom, {30, 90, 190, 150}},
        {IControlView::kBindLeft | IControlView::kBindTop | IControlView::kBindRight | IControlView::kBindBottom,
         {30, 30, 290, 150}},
    };
    for (const Case& c : cases) {
        auto child = WidgetFactory::MakeWidget(MakeRef<ui::UI_SubView>(), WidgetID{81});
        children->AddWidget(child);
        // The frame is set while the panel still has its first size, so that the distances to the
        // edges are those the growth is measured against.
        child->SetFrame({30, 30, 190, 90});
        child->SetFrameBinding(c.binding);
        EXPECT_EQ(child->GetFrameBinding(), c.binding);
    }
    panel->SetFrame({10, 10, 310, 170});
    // Children were added in the order of the cases, so one index serves both.
    for (std::int32_t index = 0; index < children->Length(); ++index)
        EXPECT_EQ(children->GetWidget(index)->GetFrame(), cases[index].after) << "binding " << cases[index].binding;

    // Shrunk past a bound child, the child keeps its left edge and no width.
    panel->SetFrame({10, 10, 30, 170});
    // Child 3 is bound left and right. The panel narrows from 300 to 20, which would carry the
    // child's right edge from 290 to 10, left of its own left edge at 30; the width stops at 0
    // instead of turning negative.
    EXPECT_EQ(children->GetWidget(3)->GetFrame().Width(), 0);
    EXPECT_EQ(children->GetWidget(3)->GetFrame().left, 30);
}

TEST_F(WidgetBossesTest, TheUsersClicksTypingAndChoicesAreAnnouncedInTheirProtocols)
{
    Watch(kOKButtonWidgetID, IBooleanControlData::kIID);
    Watch(kNameWidget, ITextControlData::kIID);
    Watch(kBoxWidget, ITriStateControlData::kIID);
    Watch(kListWidget, IStringRowsData::kIID);
    InterfacePtr<IStringRowsData> rows(panel_->FindWidget(kListWidget, kSearchAllLevels).get());
    // Filling the list is a program's edit and sends nothing, although the list is already being
    // watched.
    rows->AddString(ZqString::Literal(u"Letter"));
    rows->AddString(ZqString::Literal(u"A4"));

    Click(NodeOf(kOKButtonWidgetID));
    // The click gives the field the focus and sends no text message of its own.
    Click(NodeOf(kNameWidget));
    // Both letters come in one event, so one message is expected and not two.
    Type(u"Po");
    Click(NodeOf(kBoxWidget));
    // The second click clears the box again, which is told as a false state.
    Click(NodeOf(kBoxWidget));
    auto& list = dynamic_cast<ListView&>(NodeOf(kListWidget));
    // Row 1 is the second one; its rectangle is in the list's coordinates and is converted to the
    // root's for the click.
    const PointF secondRow = list.ConvertToRoot(list.RowRect(1).Center());
    ClickLeft(*root_, secondRow);

    const ZqIID text = ITextControlData::kIID;
    const ZqIID tri = ITriStateControlData::kIID;
    EXPECT_THAT(observer_->heard,
                ElementsAre(Heard{kTrueStateMessage, IBooleanControlData::kIID, kOKButtonWidgetID},
                            Heard{kTextChangedMessage, text, kNameWidget}, Heard{kTrueStateMessage, tri, kBoxWidget},
                            Heard{kFalseStateMessage, tri, kBoxWidget},
                            Heard{kListSelectionChangedMessage, IStringRowsData::kIID, kListWidget}));
    EXPECT_THAT(rows->GetSelected(), ElementsAre(1));
    EXPECT_EQ(InterfacePtr<ITextControlData>(panel_->FindWidget(kNameWidget).get())->GetString(),
              ZqString::Literal(u"Po"));
}

TEST_F(WidgetBossesTest, ATextFieldSelectsTheRangeItIsAskedForAndOtherTextWidgetsNone)
{
    auto field = MakeRef<TextField>();
    field->SetText(u"Seven");
    const auto widget = WidgetFactory::MakeWidget(field, WidgetID{21});
    const InterfacePtr<ITextRangeSelection> range(widget.get());
    ASSERT_TRUE(range);
    // With the five letters of "Seven", an end of -1 means the end of the text, 99 is cut back to
    // 5 and a start of -4 is raised to 0.
    const struct {
        std::int32_t start, end;
        std::size_t selectedStart, selectedEnd;
    } ranges[] = {{0, -1, 0, 5}, {1, 3, 1, 3}, {2, 99, 2, 5}, {-4, 2, 0, 2}};
    for (const auto& [start, end, selectedStart, selectedEnd] : ranges) {
        range->SelectTextRange(start, end);
        EXPECT_EQ(field->GetModel().SelectionStart(), selectedStart) << start << ".." << end;
        EXPECT_EQ(field->GetModel().SelectionEnd(), selectedEnd) << start << ".." << end;
    }
    const auto label = WidgetFactory::MakeWidget(MakeRef<lumoui::controls::Label>(), WidgetID{22});
    // A label has the interface too, but no selection to set; the test asks only that the call
    // returns.
    InterfacePtr<ITextRangeSelection>(label.get())->SelectTextRange(0, -1);
}

TEST_F(WidgetBossesTest, AProgramsChangesAreAnnouncedOnlyWhenItAsks)
{
    Watch(kNameWidget, ITextControlData::kIID);
    Watch(kListWidget, IStringRowsData::kIID);
    Watch(kBoxWidget, ITriStateControlData::kIID);
    InterfacePtr<ITextControlData> name(panel_->FindWidget(kNameWidget).get());
    // The first text is set silently and the second is told, so one text message is expected for
    // two changes.
    name->SetString(ZqString::Literal(u"Quiet"), true, false);
    name->SetString(ZqString::Literal(u"Told"));
    InterfacePtr<ITriStateControlData> box(panel_->FindWidget(kBoxWidget, kSearchAllLevels).get());
    // The unknown state is set silently; the Select after it leaves that state and is told as a
    // true state.
    box->SetState(ITriStateControlData::kUnknown, true, false);
    EXPECT_EQ(box->GetState(), ITriStateControlData::kUnknown);
    box->Select();

    InterfacePtr<IStringRowsData> rows(panel_->FindWidget(kListWidget, kSearchAllLevels).get());
    rows->AddString(ZqString::Literal(u"Letter"));
    // Inserting at 0 gives Legal, Letter, which makes Letter row 1.
    rows->AddString(ZqString::Literal(u"Legal"), 0);
    rows->Select(1, false);
    // Row 1 is already chosen by the silent call, so choosing it again is no change and sends
    // nothing.
    rows->Select(1);
    // This takes away the chosen row, and the loss of the selection is not told either.
    rows->RemoveString(1);
    rows->Select(5, false);

    EXPECT_THAT(observer_->heard, ElementsAre(Heard{kTextChangedMessage, ITextControlData::kIID, kNameWidget},
                                              Heard{kTrueStateMessage, ITriStateControlData::kIID, kBoxWidget}));
    EXPECT_EQ(rows->Length(), 1);
    EXPECT_EQ(rows->GetString(0), ZqString::Literal(u"Legal"));
    EXPECT_TRUE(rows->GetString(3).IsEmpty());
    EXPECT_TRUE(rows->GetSelected().empty()) << "a row outside the list selects none";
}

TEST_F(WidgetBossesTest, TheViewShowsEnablesAndFocusesTheNodeBehindIt)
{
    const auto name = panel_->FindWidget(kNameWidget);
    auto& node = NodeOf(kNameWidget);
    // Disabling comes first, to show that focus is refused; enabling the same field then lets the
    // same call succeed.
    name->Disable();
    EXPECT_FALSE(node.IsEnabled());
    EXPECT_FALSE(panel_->SetKeyboardFocus(kNameWidget)) << "a disabled field takes no focus";
    name->Enable();
    EXPECT_TRUE(panel_->SetKeyboardFocus(kNameWidget));
    EXPECT_TRUE(node.HasKeyboardFocus());
    // Compares the objects behind the two interfaces, and so shows that the panel reports the very
    // widget that was focused.
    EXPECT_TRUE(IsSameBoss(panel_->GetKeyboardFocus(), name));
    // An ID that no widget in the panel has is answered with false.
    EXPECT_FALSE(panel_->SetKeyboardFocus(WidgetID{4242}));

    name->Hide();
    EXPECT_FALSE(node.IsVisible());
    name->Show();
    // The widget's frame and the node's bounds in the root use the same coordinates, so they can
    // be compared directly.
    const ZqRect frame = name->GetFrame();
    const RectF bounds = node.GetBoundsInRoot();
    EXPECT_EQ(frame.left, bounds.x);
    EXPECT_EQ(frame.Width(), bounds.width);
    // The point (1, 2) counts from the widget's top left; going to the window and back must return
    // it unchanged.
    const ZqPoint inWindow = name->ConvertToWindow({1, 2});
    EXPECT_EQ(inWindow.x, bounds.x + 1);
    EXPECT_EQ(name->ConvertFromWindow(inWindow).y, 2);
}

TEST_F(WidgetBossesTest, ANodeThatOutlivesItsWidgetTellsNobody)
{
    // This reference keeps the button's node alive after the widgets are released.
    IntrusivePtr<ui::UI_Node> kept(&NodeOf(kOKButtonWidgetID));
    Watch(kOKButtonWidgetID, IBooleanControlData::kIID);
    // Both pointers refer to the top widget, so both must be let go before the tree can be
    // destroyed.
    panel_.reset();
    top_.reset();
    // Activates the button from code, with no widget left to pass the news on to the observer
    // attached above.
    dynamic_cast<Button&>(*kept).Activate();
    EXPECT_TRUE(observer_->heard.empty());
}

/// Rows that stand for sizes, shown by their names.
class SizeListController final : public CTreeBasedListBoxController {
public:
    using CTreeBasedListBoxController::CTreeBasedListBoxController;

    ZqString GetRowText(int32_t row) const override
    {
        static const std::vector<std::u16string> names{u"Letter", u"A4"};
        // The sign is checked before the cast, because a negative row would turn into a huge
        // index. Rows outside the two names give an empty string.
        return row >= 0 && std::size_t(row) < names.size() ? ZqString::Literal(names[std::size_t(row)]) : ZqString{};
    }
};

constexpr auto kSizeListBoss = IdFromName<ClassID>("SizeListBoss");
// Builds on the list widget's class and brings in the controller above, so the texts it gives are
// the ones searched.
const BossClass kSizeList{kSizeListBoss, kListWidgetBoss, {Implementation<SizeListController>()}};

TEST_F(WidgetBossesTest, AListBoxControllerSelectsAndFindsRowsByTheTextItGives)
{
    // The node's own entries differ from the controller's names, so a search shows which of the
    // two is used.
    auto list = MakeRef<ListView>(std::vector<std::u16string>{u"1", u"2"});
    root_->GetChildren().front()->AddChild(list);
    const auto widget = WidgetFactory::MakeWidget(list, kListWidget, kSizeListBoss);
    // A list node is offered the text widget's class here, and the factory falls back to the
    // list's own.
    const auto plain = WidgetFactory::MakeWidget(MakeRef<ListView>(std::vector<std::u16string>{u"x", u"y"}),
                                                 WidgetID{12}, kTextWidgetBoss);
    EXPECT_EQ(GetClass(plain), kListWidgetBoss) << "a class of another kind of control is not taken";
    const InterfacePtr<ISubject> subject(widget.get());
    subject->AttachObserver(observer_, IStringRowsData::kIID);
    const InterfacePtr<IListRowSelector> selector(widget.get());

    // The controller names row 1 "A4", so that is found, while "2" stands only in the node and
    // gives -1.
    EXPECT_EQ(selector->FindRow(ZqString::Literal(u"A4")), 1);
    EXPECT_EQ(selector->FindRow(ZqString::Literal(u"2")), -1);
    // Without a controller of its own, a list is searched by the entries it shows.
    EXPECT_EQ(InterfacePtr<IListRowSelector>(plain.get())->FindRow(ZqString::Literal(u"y")), 1);
    selector->Select(1, true, false);
    EXPECT_EQ(selector->GetSelected(), 1);
    EXPECT_TRUE(selector->IsSelected(1));
    EXPECT_TRUE(observer_->heard.empty());
    // Unlike the silent Select before it, this call asks for no silence, and so is the one message
    // counted below.
    selector->DeselectAll();
    EXPECT_EQ(selector->GetSelected(), -1);
    EXPECT_EQ(observer_->heard.size(), 1u);
}

TEST_F(WidgetBossesTest, RadioButtonsOfAClusterAnswerAsTriStatesAndTellOfTheirClicks)
{
    const auto [portrait, landscape, portraitWidget, landscapeWidget] = MakeCluster();
    // Only Landscape is watched, so Portrait's loss of the choice does not show in the record.
    InterfacePtr<ISubject>(landscapeWidget.get())->AttachObserver(observer_, ITriStateControlData::kIID);
    const InterfacePtr<ITriStateControlData> first(portraitWidget.get());
    const InterfacePtr<ITriStateControlData> second(landscapeWidget.get());

    Click(*landscape);
    EXPECT_EQ(first->GetState(), ITriStateControlData::kUnselected);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_THAT(observer_->heard, ElementsAre(Heard{kTrueStateMessage, ITriStateControlData::kIID, WidgetID{91276}}));

    // A cluster always has a button chosen: with Landscape turned off, Portrait takes over. The
    // false keeps both changes silent.
    second->Deselect(true, false);
    EXPECT_TRUE(first->IsSelected()) << "unselecting one chooses another";
    first->Select(true, false);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(observer_->heard.size(), 1u);
}

TEST_F(WidgetBossesTest, EachButtonOfAClusterTellsOfTheUsersChoicesByClickAndByArrowKeys)
{
    const auto [portrait, landscape, portraitWidget, landscapeWidget] = MakeCluster();
    // As a dialog does, watching one button of the two.
    InterfacePtr<ISubject>(portraitWidget.get())->AttachObserver(observer_, ITriStateControlData::kIID);
    // Both expected messages carry Portrait's ID, even where the user acts on Landscape.
    const Heard unchosen{kFalseStateMessage, ITriStateControlData::kIID, WidgetID{91275}};
    const Heard chosen{kTrueStateMessage, ITriStateControlData::kIID, WidgetID{91275}};

    // Portrait was chosen at the start, so a click on its neighbour reaches its observer as a
    // false state.
    Click(*landscape);
    EXPECT_THAT(observer_->heard, ElementsAre(unchosen));

    // The focus is on the chosen button; an arrow moves the choice back.
    ASSERT_TRUE(landscape->HasKeyboardFocus());
    root_->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyDown, .key = ui::keys::kUp});
    EXPECT_TRUE(InterfacePtr<ITriStateControlData>(portraitWidget.get())->IsSelected());
    EXPECT_THAT(observer_->heard, ElementsAre(unchosen, chosen));
    // Down takes the choice to Landscape again, and Portrait reports its loss a second time.
    root_->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyDown, .key = ui::keys::kDown});
    EXPECT_THAT(observer_->heard, ElementsAre(unchosen, chosen, unchosen));

    // A program's choice is the program's to announce.
    InterfacePtr<ITriStateControlData>(portraitWidget.get())->Select(true, false);
    // Select moved the choice to Portrait, but silently, so the count stays at the three messages
    // the user caused.
    EXPECT_EQ(observer_->heard.size(), 3u);
}

TEST_F(WidgetBossesTest, RowsAddedWhileAListsUpdatesAreSuspendedReachItAsTheLastSuspensionEnds)
{
    const auto widget = panel_->FindWidget(kListWidget, kSearchAllLevels);
    const InterfacePtr<IStringRowsData> rows(widget.get());
    const InterfacePtr<IListWidgetData> data(widget.get());
    ASSERT_TRUE(data);
    auto& list = dynamic_cast<ListView&>(NodeOf(kListWidget));
    // Added before any suspension, so this row reaches the list at once and marks its old
    // contents.
    rows->AddString(ZqString::Literal(u"Old"));

    // Suspensions are counted: two of them need two resumes before the list is touched.
    data->SuspendUpdates(true);
    data->SuspendUpdates(true);
    rows->Clear();
    rows->AddString(ZqString::Literal(u"A"));
    rows->AddString(ZqString::Literal(u"B"));
    // While suspended, the row interface already answers with the new rows, but the control goes
    // on showing Old.
    EXPECT_EQ(rows->Length(), 2);
    EXPECT_EQ(rows->GetString(1), ZqString::Literal(u"B"));
    EXPECT_THAT(list.GetItems(), ElementsAre(u"Old"));
    // One suspension is still open, so nothing is handed over yet.
    data->SuspendUpdates(false);
    EXPECT_THAT(list.GetItems(), ElementsAre(u"Old"));
    data->SuspendUpdates(false);
    EXPECT_FALSE(data->AreUpdatesSuspended());
    EXPECT_THAT(list.GetItems(), ElementsAre(u"A", u"B"));
    // One resume too many changes nothing.
    data->SuspendUpdates(false);
    // The row appears at once, so the extra resume has not upset the count.
    rows->AddString(ZqString::Literal(u"C"));
    EXPECT_THAT(list.GetItems(), ElementsAre(u"A", u"B", u"C"));
}

} // namespace

TEST_F(WidgetBossesTest, AComboBoxWithAttributesNamesItsListAndTellsOfAPickOnTheirProtocol)
{
    // Filled in by pickSecond while the popup is open, and compared after it has returned.
    std::string listId;
    const auto makeCombo = [&](WidgetID widget, ClassID boss) {
        auto combo = MakeRef<ComboBox>(std::vector<std::u16string>{u"Sans", u"Serif"});
        root_->AddChild(combo);
        combo->SetBounds({0, 250, 120, 20});
        auto view = WidgetFactory::MakeWidget(combo, widget, boss);
        const InterfacePtr<ISubject> subject(view.get());
        // Both combo boxes are watched on both protocols, so that silence on 4712 from the plain
        // one means something.
        subject->AttachObserver(observer_, ITextControlData::kIID);
        subject->AttachObserver(observer_, ZqIID{4712});
        return std::pair(combo, view);
    };
    const auto pickSecond = [&](ComboBox& combo) {
        // The focus is set directly and keys do the rest, so it does not matter that the two combo
        // boxes share one rectangle.
        root_->SetFocusedNode(&combo, ui::FocusReason::kProgram);
        // The three presses of Down have to open the list and bring it to the second entry, which
        // Return then takes.
        for (const int key : {ui::keys::kDown, ui::keys::kDown, ui::keys::kDown})
            root_->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyDown, .key = key});
        // In a lambda, a failed ASSERT leaves the lambda alone and not the test.
        ASSERT_TRUE(combo.IsOpen());
        const auto* list = combo.GetPopup() ? combo.GetPopup()->GetChildren().front().get() : nullptr;
        ASSERT_TRUE(list);
        // Read before Return is sent, while the popup is known to be open.
        listId = list->GetNodeId();
        root_->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyDown, .key = ui::keys::kReturn});
        EXPECT_EQ(combo.GetText(), u"Serif");
    };

    const auto [combo, view] = makeCombo(WidgetID{4700}, kTestComboBoss);
    pickSecond(*combo);
    EXPECT_EQ(listId, "4711");
    // One pick gives two messages, the text first and then the choice from the list, both under
    // the box's own ID and not the list's.
    EXPECT_THAT(observer_->heard, ElementsAre(Heard{kTextChangedMessage, ITextControlData::kIID, WidgetID{4700}},
                                              Heard{kListSelectionChangedMessage, ZqIID{4712}, WidgetID{4700}}));

    // Without attributes the box tells only of its text, and its list has no name.
    observer_->heard.clear();
    const auto [plain, plainView] = makeCombo(WidgetID{4701}, kTextWidgetBoss);
    pickSecond(*plain);
    EXPECT_EQ(listId, "");
    EXPECT_THAT(observer_->heard, ElementsAre(Heard{kTextChangedMessage, ITextControlData::kIID, WidgetID{4701}}));
}
