/*
 * Works the context menu through its widgets and checks what comes of it in the document, the undo
 * history, the usage log and the menu itself. A tap or drag reaches a widget, its message leads to
 * an action, and the tests read the result back as places on the layer, step counts and noted
 * events. Frames have to exist before they can be selected by index. Selecting before the menu
 * opens tests what it shows on opening, and selecting afterwards tests that it follows the change.
 */
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "hostlib/commands/CommandProcessor.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemLock.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/lumo/controls/values/Slider.h"
#include "plugin/touch/TouchMenuIds.h"
#include "tests/plugin/touch/menus/TouchMenuFixture.h"
#include "tests/support/NotedUsage.h"

#include <gmock/gmock.h>

namespace {

using namespace touch_menu;
using testing::ElementsAre;
using testing::IsEmpty;

// Refers to frames by the order in which they were made, so that tests can write Items({1, 3}) for
// the second and fourth.
class TouchContextMenuTest : public TouchMenuTest {
protected:
    /// Five frames on the layer, a (back) to e (front).
    void MakeFrames(int count = 5)
    {
        // Each new frame lands in front of the earlier ones, so frame i starts at place i. The
        // frames are 50 wide and 60 apart, so they do not overlap.
        for (int i = 0; i < count; ++i)
            frames_.push_back(Frame(60.0f * static_cast<float>(i)).GetUID());
    }
    // The indices are not checked, so they must be below the count given to MakeFrames.
    [[nodiscard]] UIDList Items(std::initializer_list<int> indices) const
    {
        UIDList items(DataBase());
        for (const int index : indices)
            items.Append(frames_[static_cast<size_t>(index)]);
        return items;
    }
    /// The host tells of what changed in the selected items at idle time.
    void AttributesChanged()
    {
        // A different message from the one Select sends: the same items stay selected, but
        // something about them has changed. It goes out on the same front selection, found through
        // the active context.
        SelectionMessage message(SelectionMessage::Type::kSelectionAttributesChanged);
        const auto selection = FromSession<IActiveContext>()->GetContextSelection();
        BroadcastChange(selection.get(), kLayoutSelectionBoss, kSelectionMessageProtocol, &message);
    }
    [[nodiscard]] int32_t StepCount() const { return FromSession<IUndoHistory>()->GetUndoStepCount(Target()); }
    // Index 0 is the latest step.
    [[nodiscard]] ZqString LastStep() const { return FromSession<IUndoHistory>()->GetUndoStepName(0, Target()); }
    // 0 is the back of the layer. A frame inside a group is no direct child of the layer and is
    // not found here.
    [[nodiscard]] int32_t PlaceOf(UID item) const { return LayerItems().Location(item); }
    [[nodiscard]] InterfacePtr<IRealValueData> Slider() const
    {
        return InterfacePtr<IRealValueData>(Widget(kArrangeSlider).get());
    }

    /// Drags the slider's thumb from where it is to the far end of its track, by the mouse.
    void DragSliderToEnd()
    {
        // The cast needs the menu's real slider node, and the bounds are only of use once the
        // arrange panel is unfolded, so tests click its toggle first.
        auto* slider = dynamic_cast<lumoui::controls::Slider*>(Node(kArrangeSlider));
        ASSERT_NE(slider, nullptr);
        const auto bounds = slider->GetLocalBounds();
        const double span = slider->GetMaximum() - slider->GetMinimum();
        // The thumb's place as a fraction of the range: value 2 in 0 to 4 gives 0.5. An empty
        // range would divide by zero, so it counts as 0.
        const float from = span > 0 ? static_cast<float>((slider->GetValue() - slider->GetMinimum()) / span) : 0;
        const float y = bounds.height / 2;
        // The thumb travels between 4 from the left edge and 4 from the right. At a width of 108
        // and a fraction of 0.5 the press lands at 4 + 0.5 * 100 = 54.
        Press(*slider, {4 + from * (bounds.width - 8), y});
        // Small moves pass through the values in between, so one drag sends several changes.
        for (float x = from; x <= 1.0f; x += 0.1f)
            Move(*slider, {x * bounds.width, y});
        // Adding 0.1 in floats may stop just short of 1, so a last move beyond the right edge
        // makes sure that the maximum is reached.
        Move(*slider, {bounds.width + 20, y});
        Release(*slider, {bounds.width + 20, y});
    }

    // In the order of creation and never reordered; PlaceOf tells where a frame stands now.
    std::vector<UID> frames_;
};

TEST_F(TouchContextMenuTest, TheSliderShowsHowManyItemsStandBehindTheSelectionOutOfTheOthers)
{
    MakeFrames();
    // The value counts the items behind, and the maximum adds those in front. For {d, e}, at
    // places 3 and 4, the sums are 4 - 2 + 1 = 3 behind and 5 - 2 - 3 = 0 in front, hence 3 of 3.
    struct Case {
        std::initializer_list<int> selected;
        double value;
        double maximum;
    };
    // a..e back to front: {c} has two behind and two in front; {b, d} spans 1..3, so 3 - 2 + 1 behind and
    // 5 - 2 - 1 in front; {a} none behind; {d, e} all but those behind.
    const Case cases[] = {{{2}, 2, 4}, {{1, 3}, 2, 4}, {{0}, 0, 4}, {{3, 4}, 3, 3}};
    // Opened before any selection is made, so each case reaches the slider through the selection
    // message.
    OpenMenu();
    for (const Case& c : cases) {
        Select(Items(c.selected));
        EXPECT_EQ(Slider()->GetValue(), c.value) << c.selected.size();
        EXPECT_EQ(Slider()->GetMaximum(), c.maximum) << c.selected.size();
    }
}

TEST_F(TouchContextMenuTest, DraggingTheSliderToTheEndBringsTheSelectionToTheFrontAsOneStep)
{
    MakeFrames();
    Select(Items({2}));
    OpenMenu();
    // Unfolds the panel that holds the slider; a folded one could not be dragged.
    Click(kArrangeToggle);
    ASSERT_TRUE(Shown(kArrangePanel));
    EXPECT_EQ(Slider()->GetValue(), 2);
    EXPECT_EQ(Slider()->GetMaximum(), 4);
    const int32_t steps = StepCount();
    // From here on the log holds only what the drag adds.
    NotedUsage::events.clear();

    DragSliderToEnd();

    EXPECT_EQ(PlaceOf(frames_[2]), 4) << "in front of all four";
    EXPECT_EQ(StepCount(), steps + 1) << "one drag, one step";
    EXPECT_EQ(LastStep(), ZqString::Literal("Arrange_Object"));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/ContextMenuAction/ArrangeSlider"));
    EXPECT_EQ(Slider()->GetValue(), 4);
    EXPECT_TRUE(IsMenuOpen());

    FromSession<IUndoHistory>()->Undo(1, Target());
    EXPECT_EQ(PlaceOf(frames_[2]), 2) << "the whole drag is undone at once";
}

/// A view's cursor provider that answers the cursor it is told to.
class FixedCursor final : public ICursorProvider {
public:
    // Open to the test, which changes it without telling the cursor manager.
    CursorSpec spec;

    // Only its own interface is answered. The object lives on the test's stack, so AddRef and
    // Release count nothing.
    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        return iid == kIID ? const_cast<FixedCursor*>(this) : nullptr;
    }
    void AddRef() const override { }
    void Release() const override { }
    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override { return spec; }
    bool LocationAffectsCursor(HRGN) override { return false; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec& single) override { spec = single; }
};

TEST_F(TouchContextMenuTest, WhenTheDragEndsTheCursorIsTheOneThatWhatLiesUnderThePointerAsksForThen)
{
    MakeFrames();
    Select(Items({2}));
    OpenMenu();
    Click(kArrangeToggle);
    const auto cursors = FromApplication<ICursorMgr>();
    ASSERT_TRUE(cursors);
    cursors->Startup();
    FixedCursor under;
    under.spec.cursorID = CursorSpec::kSizeWE;
    // The manager takes the provider while it still asks for kSizeWE. The spec changes afterwards
    // without a call, so kSizeNS can only show up if the manager asks the provider again.
    cursors->SetCursor(&under, nullptr, {}, 0);
    under.spec.cursorID = CursorSpec::kSizeNS; // asked for by the time the drag ends

    DragSliderToEnd();

    EXPECT_EQ(cursors->GetCurrentCursorId(), CursorSpec::kSizeNS);
    // Shut down while the provider, a local of this test, still exists.
    cursors->Shutdown();
}

TEST_F(TouchContextMenuTest, SettingTheSlidersRangeMovesNothingAndEachChangeOutsideADragIsAStep)
{
    MakeFrames();
    Select(Items({2}));
    OpenMenu();
    const int32_t steps = StepCount();
    // A program's change without notifying, as the observer makes its own, performs nothing.
    Slider()->SetValue(4, true, false);
    EXPECT_EQ(PlaceOf(frames_[2]), 2);
    EXPECT_EQ(StepCount(), steps);
    // Down to 0 outside a drag: two steps back, each its own.
    Slider()->SetValue(0, true, true);
    // The silent change left the slider at 4 but the frame at place 2. The two steps are 2 to 1
    // and 1 to 0, so they follow from the frame's place and not from the slider's old value.
    EXPECT_EQ(PlaceOf(frames_[2]), 0);
    EXPECT_EQ(StepCount(), steps + 2);
}

TEST_F(TouchContextMenuTest, ClosingTheMenuDuringADragTakesTheDragBack)
{
    MakeFrames();
    Select(Items({2}));
    OpenMenu();
    const int32_t steps = StepCount();
    // Starts a drag by its message alone. No end message follows, so the drag is still open when
    // the palette hides.
    BroadcastChange(Widget(kArrangeSlider).get(), kBeginTrackingMessage, IRealValueData::kIID);
    Slider()->SetValue(4, true, true);
    // The frame moves while the drag is still going on, so closing has something to take back.
    EXPECT_EQ(PlaceOf(frames_[2]), 4);
    palette_->ShowAnchored(nullptr, false);
    EXPECT_EQ(PlaceOf(frames_[2]), 2);
    // Neither a step nor a usage event remains of a drag that was not finished.
    EXPECT_EQ(StepCount(), steps);
    EXPECT_THAT(NotedUsage::events, IsEmpty());
}

TEST_F(TouchContextMenuTest, WithNothingSelectedOnlyWhatTheClipboardAllowsIsOffered)
{
    MakeFrames(2);
    OpenMenu();
    // Selecting nothing after opening sends the message, so the menu has to react to an empty
    // selection and not just start with one.
    Select(UIDList(DataBase()));
    EXPECT_FALSE(Shown(kArrangeToggle));
    EXPECT_FALSE(Shown(kArrangePanel));
    EXPECT_FALSE(Shown(kGroupLockToggle));
    EXPECT_FALSE(Shown(kGroupLockPanel));
    EXPECT_FALSE(Enabled(kCut));
    EXPECT_FALSE(Enabled(kCopy));
    // Nothing has been copied in this test, so there is nothing to paste.
    EXPECT_FALSE(Enabled(kPaste));
    EXPECT_FALSE(Shown(kGroup));
    EXPECT_FALSE(Shown(kLockPosition));
    EXPECT_FALSE(Shown(kFillFrame)) << "no picture to fill its frame";
}

TEST_F(TouchContextMenuTest, FillFrameIsOfferedOnPicturesAndFillsTheirFramesAsOneStep)
{
    MakeFrames(1);
    const UIDRef layer = DocumentModel::TargetLayer(*DataBase());
    UIDList pictures(DataBase());
    for (const float left : {100.0f, 200.0f}) {
        const UIDRef picture = FrameCommands::CreateFrame(layer, {left, 0, left + 80, 120},
                                                          IFrameContent::Kind::kPicture, ZqString::Literal("lake.png"));
        // Starts from the other fitting, so that the change made by the button can be seen, and
        // undone.
        InterfacePtr<IFrameFitting>(picture)->SetFitting(IFrameFitting::Fitting::kFitProportionally);
        pictures.Append(picture.GetUID());
    }
    Select(Items({0}));
    OpenMenu();
    EXPECT_FALSE(Shown(kFillFrame)) << "an empty frame has nothing to fill it with";

    // The empty frame is added to show that one picture among the items is enough for the offer.
    UIDList selected = pictures;
    selected.Append(frames_[0]);
    Select(selected);
    EXPECT_TRUE(Shown(kFillFrame));
    const int32_t steps = StepCount();
    Click(kFillFrame);
    EXPECT_FALSE(IsMenuOpen());
    for (const UID picture : pictures)
        EXPECT_EQ(InterfacePtr<IFrameFitting>(UIDRef(DataBase(), picture))->GetFitting(),
                  IFrameFitting::Fitting::kFillProportionally);
    // Two frames change, yet the history grows by one.
    EXPECT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastStep(), ZqString::Literal("Fill Frame"));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/ContextMenuAction/FillFrame"));
    FromSession<IUndoHistory>()->Undo(1, Target());
    EXPECT_EQ(InterfacePtr<IFrameFitting>(UIDRef(DataBase(), pictures.At(1)))->GetFitting(),
              IFrameFitting::Fitting::kFitProportionally);
}

TEST_F(TouchContextMenuTest, FillFrameRunsInItsSequenceAlsoWhenTheSelectionListsNoItem)
{
    // One entry per run, so ElementsAre(true) checks both that the action ran exactly once and
    // that a command sequence was open at the time.
    std::vector<bool> inSequence;
    // The fixture has already added an action with this id, so it is removed before the recording
    // one takes its place.
    menus_.actions.RemoveAction(kFillFrameAction);
    (void)menus_.actions.AddAction({.id = kFillFrameAction, .name = u"Fill Frame", .perform = [&inSequence] {
                                        inSequence.push_back(CommandProcessor::Get()->IsBusy());
                                    }});
    OpenMenu();
    Select(UIDList(DataBase()));
    // With nothing selected the button is hidden and Click would fail, so its message is sent
    // directly.
    BroadcastChange(Widget(kFillFrame).get(), kTrueStateMessage, ITriStateControlData::kIID);
    EXPECT_THAT(inSequence, ElementsAre(true));
    EXPECT_FALSE(CommandProcessor::Get()->IsBusy()) << "and the sequence has ended";
}

TEST_F(TouchContextMenuTest, CutCopyPasteGroupAndLockEachActThenCloseTheMenu)
{
    MakeFrames(3);
    Select(Items({0, 1}));
    OpenMenu();
    EXPECT_TRUE(Shown(kArrangeToggle));
    EXPECT_TRUE(Shown(kGroupLockToggle));
    EXPECT_TRUE(Enabled(kCopy));

    Click(kCopy);
    EXPECT_FALSE(IsMenuOpen());
    // Each act closes the menu, and Click needs a visible widget, so the menu is opened again
    // before the next one.
    OpenMenu();
    EXPECT_TRUE(Enabled(kPaste)) << "a copy makes paste possible with the same selection";

    Click(kGroupLockToggle);
    EXPECT_TRUE(Shown(kGroupLockPanel));
    EXPECT_TRUE(Shown(kGroup));
    EXPECT_FALSE(Shown(kUngroup));
    Click(kGroup);
    EXPECT_FALSE(IsMenuOpen());
    ASSERT_EQ(LayerItems().Length(), 2) << "the two frames in a group, and the third";
    // After grouping, the new group is the selection, and the lock and cut below act on it.
    const UID group = Selected().At(0);
    EXPECT_EQ(InterfacePtr<IPageItemHierarchy>(UIDRef(DataBase(), group))->GetChildCount(), 2);

    OpenMenu();
    EXPECT_TRUE(Shown(kGroupLockPanel)) << "its toggle is still on";
    EXPECT_TRUE(Shown(kUngroup));
    Click(kLockPosition);
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_TRUE(InterfacePtr<IPageItemLock>(UIDRef(DataBase(), group))->IsLocked());

    OpenMenu();
    Click(kCut);
    EXPECT_FALSE(IsMenuOpen());
    // The locked position does not keep the group from being cut; the third frame is left.
    EXPECT_EQ(LayerItems().Length(), 1);
    Select(UIDList(DataBase()));
    OpenMenu();
    EXPECT_TRUE(Enabled(kPaste));
    Click(kPaste);
    EXPECT_FALSE(IsMenuOpen());
    // The pasted group counts as one item beside the third frame.
    EXPECT_EQ(LayerItems().Length(), 2);

    // Folding and opening leave no trace in the log: it has one entry for each act, in the order
    // performed.
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/ContextMenuAction/Copy", "TWS/ContextMenuAction/Group",
                                                "TWS/ContextMenuAction/LockPosition", "TWS/ContextMenuAction/Cut",
                                                "TWS/ContextMenuAction/Paste"));
}

TEST_F(TouchContextMenuTest, BringForwardKeepsTheMenuOpenAndFollowsWhatIsStillPossible)
{
    MakeFrames(2);
    Select(Items({0}));
    OpenMenu();
    Click(kArrangeToggle);
    // With two frames there is only one move each way, so every move turns one button off and the
    // other on.
    EXPECT_FALSE(Enabled(kSendBackward)) << "at the back already";
    EXPECT_TRUE(Enabled(kBringForward));

    Click(kBringForward);
    EXPECT_TRUE(IsMenuOpen());
    EXPECT_EQ(PlaceOf(frames_[0]), 1);
    // The selected item stays the same, so Select would be the wrong message. The buttons are
    // checked again after the one for changed attributes, which the host would send when idle.
    AttributesChanged();
    EXPECT_FALSE(Enabled(kBringForward));
    EXPECT_TRUE(Enabled(kSendBackward));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/ContextMenuAction/BringForward"));

    NotedUsage::enabled = false;
    Click(kSendBackward);
    EXPECT_EQ(PlaceOf(frames_[0]), 0) << "performed without the usage log";
    // The one event is still the BringForward from before.
    EXPECT_EQ(NotedUsage::events.size(), 1u);
}

TEST_F(TouchContextMenuTest, TheTwoTogglesUnfoldTheirPanelsOneAtATime)
{
    MakeFrames(3);
    Select(Items({0, 1}));
    OpenMenu();
    Click(kArrangeToggle);
    EXPECT_TRUE(Shown(kArrangePanel));
    EXPECT_FALSE(Shown(kGroupLockPanel));

    Click(kGroupLockToggle);
    // Turning one toggle on must also turn the other off, not merely fold its panel.
    EXPECT_FALSE(InterfacePtr<ITriStateControlData>(Widget(kArrangeToggle).get())->IsSelected());
    EXPECT_FALSE(Shown(kArrangePanel));
    EXPECT_TRUE(Shown(kGroupLockPanel));

    Click(kGroupLockToggle);
    EXPECT_FALSE(Shown(kGroupLockPanel)) << "turned off, it folds its panel";
    EXPECT_FALSE(Shown(kArrangePanel));
    EXPECT_TRUE(IsMenuOpen());
}

TEST_F(TouchContextMenuTest, ThePaletteTakesTheSizeOfWhatTheMenuShows)
{
    MakeFrames(3);
    Select(Items({1}));
    OpenMenu();
    // Reads the bounds anew at each call, so it can be compared before and after the panel
    // unfolds.
    const auto wrapperBounds = [this] {
        return InterfacePtr<IHostedWidgetNode>(wrapper_.get())->GetNode()->GetBounds();
    };
    // A copy of the bounds with both panels folded, kept for the comparison after the click.
    const auto root = Node(kMenuRoot)->GetBounds();
    EXPECT_GT(Node(kArrangeToggle)->GetBounds().width, 0) << "a shown toggle is laid out";
    EXPECT_EQ(wrapperBounds().width, root.width);
    // The wrapper fits the menu exactly, while the palette may be larger than what it holds.
    EXPECT_GE(palette_->GetBounds().width, root.width);

    Click(kArrangeToggle);
    EXPECT_GT(Node(kMenuRoot)->GetBounds().height, root.height) << "the arrange panel unfolds below";
    EXPECT_EQ(wrapperBounds().height, Node(kMenuRoot)->GetBounds().height);
    EXPECT_GE(palette_->GetBounds().height, wrapperBounds().height);
}

} // namespace
