#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dataexchange/CDragDropTarget.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/progressbar/CProgressBarManager.h"
#include "plugin/tools/dragdrop/WDragDropController.h"
#include "tests/support/CountingProgressBar.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace std::chrono_literals;

const AddIn kDialogsOnApplication{kApplicationBoss, {kDialogManagerImpl}};

/// The application's manager over a document window, on the offscreen display's virtual clock.
class ProgressBarManagerTest : public testing::Test {
protected:
    ProgressBarManagerTest()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        FromApplication<IDialogManager>()->SetOwnerWindow(owner_);
        FromApplication<IDialogManager>()->AddResourceFolder(kFrontisPluginID, "feedback");
    }
    ~ProgressBarManagerTest() override { CloseOwnerWindow(owner_, kClass); }

    [[nodiscard]] CProgressBarManager& Manager() const { return static_cast<CProgressBarManager&>(*manager_); }

    int32_t Register(const char* name, int32_t start, int32_t end, bool now = false, IProgressBarControlData* bar = {})
    {
        return manager_->RegisterTaskSet(IProgressBarManager::kPrimaryKind, ZqString::Literal(name), start, end, now,
                                         true, bar, 0);
    }

    /// Lets time pass with the operation busy: the watchdog ticks meanwhile.
    static void Work(display::Clock::duration time) { display::Clock::Advance(time); }

    static constexpr char16_t kClass[] = u"ProgressOwner";
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    InterfacePtr<IProgressBarManager> manager_ = FromApplication<IProgressBarManager>();
};

TEST_F(ProgressBarManagerTest, ShowsTheDialogOnlyOnceThreeSecondsHavePassed)
{
    const int32_t id = Register("Checking", 0, 100);
    Work(2900ms);
    manager_->SetPosition(10, false, id);
    EXPECT_FALSE(Manager().IsOpen());
    Work(200ms);
    manager_->SetPosition(20, false, id);
    ASSERT_TRUE(Manager().IsOpen());
    ASSERT_TRUE(Manager().GetDialog());
    EXPECT_TRUE(IsWindowVisible(Manager().GetDialog()->GetWindow()));
    EXPECT_TRUE(Manager().IsWatchdogRunning());
    manager_->UnregisterTaskSet(id);
    EXPECT_FALSE(Manager().IsOpen());
    EXPECT_FALSE(Manager().IsWatchdogRunning());
    EXPECT_EQ(manager_->GetTaskSetCount(), 0);
}

TEST_F(ProgressBarManagerTest, AnOperationThatIsNearlyDoneOrEndsSoonShowsNothing)
{
    const int32_t quick = Register("Quick", 0, 100);
    Work(2000ms);
    manager_->SetPosition(50, false, quick);
    manager_->UnregisterTaskSet(quick);
    EXPECT_FALSE(Manager().IsOpen());

    const int32_t nearlyDone = Register("Nearly done", 0, 100);
    manager_->SetPosition(80, false, nearlyDone);
    Work(3500ms);
    manager_->SetPosition(90, false, nearlyDone);
    EXPECT_FALSE(Manager().IsOpen());
    manager_->UnregisterTaskSet(nearlyDone);
}

TEST_F(ProgressBarManagerTest, TheFirstSetEverRegisteredIsReachedByItsIdUnderANestedOne)
{
    const int32_t outer = Register("Outer", 0, 10);
    const int32_t inner = Register("Inner", 0, 100);
    EXPECT_GT(outer, 0);
    manager_->SetPosition(4, false, outer);
    EXPECT_EQ(manager_->GetPosition(false, outer), 4);
    EXPECT_EQ(manager_->GetPosition(false, inner), 0);
    manager_->UnregisterTaskSet(inner);
    manager_->UnregisterTaskSet(outer);
}

TEST_F(ProgressBarManagerTest, TheFractionCountsFromEachRangesStart)
{
    const int32_t outer = Register("Outer", 100, 200);
    manager_->SetPosition(150, false, outer);
    EXPECT_DOUBLE_EQ(Manager().GetCompletedFraction(), 0.5);
    const int32_t inner = Register("Inner", 10, 20);
    manager_->SetPosition(15, false, inner);
    EXPECT_DOUBLE_EQ(Manager().GetCompletedFraction(), 0.505);
    // Half done, so the dialog still comes once the delay is over.
    Work(3100ms);
    manager_->SetPosition(16, false, inner);
    EXPECT_TRUE(Manager().IsOpen());
    manager_->UnregisterTaskSet(inner);
    manager_->UnregisterTaskSet(outer);
}

TEST_F(ProgressBarManagerTest, RefusesEmptyRangesAndSetsUnderDisabledChildren)
{
    EXPECT_EQ(Register("Empty", 5, 5), -1);
    EXPECT_EQ(manager_->GetTaskSetCount(), 0);
    const int32_t outer = Register("Outer", 0, 10);
    manager_->DisableChildProgressBars(true);
    EXPECT_EQ(Register("Inner", 0, 10), -1);
    EXPECT_EQ(manager_->GetTaskSetCount(), 1);
    manager_->UnregisterTaskSet(outer);
}

TEST_F(ProgressBarManagerTest, RedrawsTheBarOnlyForEachFullPerCent)
{
    CountingBar bar;
    const int32_t id = Register("Counting", 0, 1000, false, &bar);
    const int before = bar.redraws_;
    for (int32_t position = 1; position < 10; ++position)
        manager_->SetPosition(position, false, id);
    EXPECT_EQ(bar.redraws_, before);
    manager_->SetPosition(10, false, id);
    EXPECT_EQ(bar.redraws_, before + 1);
    for (int32_t position = 11; position < 20; ++position)
        manager_->SetPosition(position, false, id);
    EXPECT_EQ(bar.redraws_, before + 1);
    manager_->SetPosition(20, false, id);
    EXPECT_EQ(bar.redraws_, before + 2);
    // Backwards, at the end or beyond it: nothing moves.
    manager_->SetPosition(15, false, id);
    manager_->SetPosition(1000, false, id);
    EXPECT_EQ(manager_->GetPosition(false, id), 20);
    manager_->UnregisterTaskSet(id);
}

TEST_F(ProgressBarManagerTest, AMillionUpdatesRedrawAtMostOnceForEachPerCent)
{
    CountingBar bar;
    const int32_t id = Register("Million", 0, 1'000'000, false, &bar);
    const int before = bar.redraws_;
    for (int32_t position = 1; position < 1'000'000; ++position)
        manager_->SetPosition(position, false, id);
    EXPECT_LE(bar.redraws_ - before, 100);
    EXPECT_GE(bar.redraws_ - before, 99);
    manager_->UnregisterTaskSet(id);
}

TEST_F(ProgressBarManagerTest, AHugeJumpStillRedraws)
{
    CountingBar bar;
    const int32_t id = Register("Huge", 0, INT32_MAX, false, &bar);
    const int before = bar.redraws_;
    // 30,000,000 positions of a range of 2^31 are 1.4 per cent; times 100 it no longer fits 32 bits.
    manager_->SetPosition(30'000'000, false, id);
    EXPECT_EQ(bar.redraws_, before + 1);
    EXPECT_GT(bar.value_, 0);
    manager_->UnregisterTaskSet(id);
}

TEST_F(ProgressBarManagerTest, ACallersBarIsShownWithoutADialogOrAWatchdog)
{
    CountingBar bar;
    const int32_t id = Register("Own bar", 0, 100, false, &bar);
    EXPECT_TRUE(Manager().IsOpen());
    EXPECT_FALSE(Manager().GetDialog());
    EXPECT_FALSE(Manager().IsWatchdogRunning());
    EXPECT_EQ(bar.title_.GetUTF8String(), "Own bar");
    EXPECT_EQ(bar.first_.GetUTF8String(), "Own bar");
    manager_->Abort();
    EXPECT_TRUE(manager_->WasCancelled(false));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
    EXPECT_TRUE(manager_->WasCancelled(true));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kCancel);
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    manager_->UnregisterTaskSet(id);
    EXPECT_TRUE(bar.title_.IsEmpty());
}

TEST_F(ProgressBarManagerTest, NestedSetsShowTheirTextsOnTwoLines)
{
    CountingBar bar;
    const int32_t outer = Register("Saving", 0, 3, false, &bar);
    const int32_t inner = Register("Pages", 0, 10);
    manager_->SetTaskText(ZqString::Literal("Page 2"), false, inner);
    manager_->SetTaskSubText(ZqString::Literal("Frame 7"), false, inner);
    EXPECT_EQ(bar.first_.GetUTF8String(), "Saving");
    EXPECT_EQ(bar.second_.GetUTF8String(), "Page 2");
    EXPECT_EQ(bar.detail_.GetUTF8String(), "Frame 7");
    manager_->UnregisterTaskSet(inner);
    manager_->SetPosition(1, false, outer);
    EXPECT_TRUE(bar.second_.IsEmpty());
    manager_->UnregisterTaskSet(outer);
}

/// A key pressed while the dialog is up, and whether the manager's poll takes it for a cancel.
struct KeyCase {
    const char* chord;
    bool cancels;
};

class ProgressBarCancelKeyTest : public ProgressBarManagerTest, public testing::WithParamInterface<KeyCase> { };

TEST_P(ProgressBarCancelKeyTest, OnlyEscapeAndControlFullStopCancel)
{
    const int32_t id = Register("Keys", 0, 100, true);
    ASSERT_TRUE(Manager().GetDialog());
    hands_.PressChord(*display::ParseKeyChord(GetParam().chord));
    Work(100ms);
    EXPECT_EQ(manager_->WasCancelled(false), GetParam().cancels);
    EXPECT_TRUE(Manager().GetDialog()->IsOpen());
    manager_->UnregisterTaskSet(id);
    EXPECT_FALSE(Manager().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgressBarCancelKeyTest,
                         testing::Values(KeyCase{"Escape", true}, KeyCase{"Ctrl+.", true}, KeyCase{"Enter", false},
                                         KeyCase{"Space", false}, KeyCase{"A", false}));

TEST_F(ProgressBarManagerTest, PollsOnlyOnceTheWatchdogHasTicked)
{
    const int32_t id = Register("Paced", 0, 100, true);
    hands_.PressChord({display::Key::Escape});
    // Before the first tick the key waits in the queue.
    EXPECT_FALSE(manager_->WasCancelled(false));
    Work(100ms);
    EXPECT_TRUE(manager_->WasCancelled(false));
    // Cancelled, the position no longer moves, and the next unregistration closes at once.
    manager_->SetPosition(50, false, id);
    EXPECT_EQ(manager_->GetPosition(false, id), 0);
    const int32_t inner = manager_->RegisterTaskSet(0x1, ZqString::Literal("Inner"), 0, 5, false, true, nullptr, 0);
    manager_->UnregisterTaskSet(inner);
    EXPECT_FALSE(Manager().IsOpen());
    manager_->UnregisterTaskSet(id);
    EXPECT_EQ(manager_->GetTaskSetCount(), 0);
}

/// Takes whatever is dropped, and handles the drop by running `during`, as opening a dropped document may run a long
/// operation.
class LongDropTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;
    static inline std::function<void()> during;

protected:
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator&, IDragDropSource*, IDragDropController*) override
    {
        return {{1, kZqSysFileFlavor, 0, 1}, DragDrop::kCopyAction};
    }
    ErrorCode ProcessDragDropCommand(IDragDropController*, DropCommand) override
    {
        during();
        return kSuccess;
    }
};

constexpr auto kLongDropTargetBoss = IdFromName<ClassID>("TestLongDropTargetBoss");
const BossClass kLongDropTargetClass{kLongDropTargetBoss, {Implementation<LongDropTarget>()}};

TEST_F(ProgressBarManagerTest, TheKeysBelongToADragUntilItsDropIsDone)
{
    // The dialog shows at once, with Cancel, and Escape waits in its queue; the watchdog has ticked.
    const auto operation = [this] {
        const int32_t id = Register("Dropped", 0, 100, true);
        hands_.PressChord({display::Key::Escape});
        Work(100ms);
        const bool cancelled = manager_->WasCancelled(false);
        manager_->SetPosition(50, false, id);
        const int32_t position = manager_->GetPosition(false, id);
        manager_->UnregisterTaskSet(id);
        return std::pair{cancelled, position};
    };
    std::pair<bool, int32_t> duringTheDrop{true, 0};
    LongDropTarget::during = [&] { duringTheDrop = operation(); };
    const auto target = CreateObject<IDragDropTarget>(kLongDropTargetBoss);
    auto* files = new windows::MemoryDataObject;
    files->SetFiles({"/d/a.tysd"});
    int32_t done = 0;
    WDragDropController::Get()->TARNAppContainerDropGlue(target.get(), files, &done, 0, 0);
    files->Release();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(duringTheDrop, (std::pair<bool, int32_t>{false, 50})) << "no cancel while the drag is in progress";
    // Once the drag is over, the same keys cancel.
    EXPECT_EQ(operation(), (std::pair<bool, int32_t>{true, 0}));
}

TEST_F(ProgressBarManagerTest, AnUnknownSetIsReportedUnlessCancelled)
{
    const int32_t id = Register("Known", 0, 10);
    {
        const ExpectedAssertions expected{"Trying to access a task that does not exist",
                                          "Mismatched register/unregister"};
        manager_->UnregisterTaskSet(id + 1);
    }
    manager_->Abort();
    {
        const ExpectedAssertions expected{"Trying to access a task that does not exist"};
        manager_->UnregisterTaskSet(id + 1);
    }
    manager_->UnregisterTaskSet(id);
}

} // namespace

namespace {

[[nodiscard]] std::string LabelText(IDialog& dialog, WidgetID widget)
{
    const auto view = dialog.GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
    const InterfacePtr<ITextControlData> text(view.get());
    return text ? text->GetString().GetUTF8String() : "(none)";
}

TEST_F(ProgressBarManagerTest, TheDialogShowsTheTaskTextsAndTheBar)
{
    const int32_t outer = Register("Saving", 0, 4, true);
    manager_->SetTaskText(ZqString::Literal("Page 3"), false, outer);
    const int32_t inner = Register("Frames", 0, 10);
    manager_->SetTaskText(ZqString::Literal("Frame 2"), false, inner);
    manager_->SetPosition(5, false, inner);
    IDialog* dialog = Manager().GetDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetTitle().GetUTF8String(), "Saving");
    EXPECT_EQ(LabelText(*dialog, IProgressBarControlData::kFirstLineWidget), "Page 3");
    EXPECT_EQ(LabelText(*dialog, IProgressBarControlData::kSecondLineWidget), "Frame 2");
    const InterfacePtr<IProgressBarControlData> bar(
        dialog->GetDialogPanel()->FindWidget(CProgressBarManager::kBarWidget, kSearchAllLevels).get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetValue(), 1250);
    manager_->UnregisterTaskSet(inner);
    manager_->UnregisterTaskSet(outer);
}

} // namespace

namespace {

TEST_F(ProgressBarManagerTest, AClickOnCancelReachesTheManagerFromInsideTheOperation)
{
    const int32_t id = Register("Clicked", 0, 100, true);
    IDialog* dialog = Manager().GetDialog();
    ASSERT_TRUE(dialog);
    const InterfacePtr<IHostedWidgetNode> button(
        dialog->GetDialogPanel()->FindWidget(CProgressBarManager::kCancelButtonWidget, kSearchAllLevels).get());
    ASSERT_TRUE(button && button->GetNode());
    const auto* host = lumoui::ui::UI_WindowHost::FromWindow(dialog->GetWindow());
    ASSERT_TRUE(host);
    const auto centre = button->GetNode()->GetBoundsInRoot().Scaled(host->GetRoot().GetScale()).Center();
    POINT origin{};
    ClientToScreen(dialog->GetWindow(), &origin);
    hands_.Click({origin.x + int(centre.x), origin.y + int(centre.y)});
    Work(100ms);
    manager_->SetPosition(1, false, id);
    EXPECT_TRUE(Manager().IsCancelled());
    EXPECT_FALSE(InterfacePtr<IBooleanControlData>(button.get())->IsSelected());
    manager_->UnregisterTaskSet(id);
}

TEST_F(ProgressBarManagerTest, KeysOnTheCancelButtonGoOnToTheDialogButNeverPressIt)
{
    const int32_t id = Register("Keyboard", 0, 100, true);
    IDialog* dialog = Manager().GetDialog();
    ASSERT_TRUE(dialog);
    const InterfacePtr<IHostedWidgetNode> button(
        dialog->GetDialogPanel()->FindWidget(CProgressBarManager::kCancelButtonWidget, kSearchAllLevels).get());
    auto* host = lumoui::ui::UI_WindowHost::FromWindow(dialog->GetWindow());
    ASSERT_TRUE(button && button->GetNode() && host);
    auto& root = host->GetRoot();
    // As after a click, the focus ring is hidden.
    ASSERT_TRUE(root.SetFocusedNode(button->GetNode(), lumoui::ui::FocusReason::kMouse));
    ASSERT_FALSE(root.IsFocusRingVisible());
    // Tab is the window's: it moves the focus, here round to the only button, and shows where the focus is.
    hands_.PressChord(*display::ParseKeyChord("Tab"));
    Work(100ms);
    manager_->SetPosition(1, false, id);
    EXPECT_TRUE(root.IsFocusRingVisible());
    EXPECT_EQ(root.GetFocusedNode(), button->GetNode());
    // Space and Return, which would press a button that has the focus, press nothing here.
    for (const char* chord : {"Space", "Enter"}) {
        hands_.PressChord(*display::ParseKeyChord(chord));
        Work(100ms);
        manager_->SetPosition(2, false, id);
        EXPECT_FALSE(Manager().IsCancelled()) << chord;
    }
    EXPECT_TRUE(Manager().GetDialog()->IsOpen());
    manager_->UnregisterTaskSet(id);
}

} // namespace

namespace {

TEST_F(ProgressBarManagerTest, ASetThatAsksForTheSecondBarOpensTheTwoBarDialog)
{
    const int32_t outer = manager_->RegisterTaskSet(IProgressBarManager::kPrimaryKind, ZqString::Literal("Export"), 0,
                                                    2, true, true, nullptr, 1);
    const int32_t inner = Register("Pages", 0, 10);
    manager_->SetPosition(5, false, inner);
    IDialog* dialog = Manager().GetDialog();
    ASSERT_TRUE(dialog);
    const InterfacePtr<IProgressBarControlData> second(
        dialog->GetDialogPanel()->FindWidget(CProgressBarManager::kSecondBarWidget, kSearchAllLevels).get());
    ASSERT_TRUE(second);
    // The inner set inherits the second bar, which shows its own half.
    EXPECT_EQ(second->GetValue(), 5000);
    manager_->UnregisterTaskSet(inner);
    EXPECT_EQ(second->GetValue(), 10000);
    manager_->UnregisterTaskSet(outer);
}

} // namespace
