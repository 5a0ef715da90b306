/*
 * Runs the resize and zoom commands on a real top-level window, and checks the restore data for
 * full screen as an object on its own. The fixture makes one boss that is window, subject and
 * observer together, gives it a system window and attaches the observer to the subject. The
 * command tests then process a command and compare the system's zoom state, the content size and
 * the announced changes. Those changes go to a list that outlives a test, so the fixture empties
 * it once its own set-up is done.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/panels/IFullScreenRestoreData.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/WindowCommandIds.h"
#include "plugin/shell/frame/WWindow.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Global because the object model creates the observer, which leaves a test no object of its own
// to read the changes from.
std::vector<ClassID> announced;

/// A window over a real top-level window, which tells what its subject announces.
class TestWindow final : public WWindow {
public:
    using WWindow::WWindow;
};

// Ignores the protocol it is called with; what reaches it is narrowed by the fixture's attach to
// IWindow::kIID.
class WindowObserver final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID, void*) override { announced.push_back(change); }
};

constexpr ImplementationOf<IWindow> kTestWindowImpl{"TestWindow"};
constexpr ImplementationOf<IObserver> kWindowObserverImpl{"TestWindowObserver"};
REGISTER_IMPLEMENTATION(TestWindow, kTestWindowImpl);
REGISTER_IMPLEMENTATION(WindowObserver, kWindowObserverImpl);
constexpr auto kTestWindowBoss = IdFromName<ClassID>("TestWindowBoss");
// With all three on one boss, a single CreateObject makes them, and a query on the window finds
// its subject and its observer.
const BossClass kTestWindowClass{kTestWindowBoss, {kTestWindowImpl, kSubjectImpl, kWindowObserverImpl}};

constexpr auto kRestoreDataBoss = IdFromName<ClassID>("TestFullScreenRestoreBoss");
const BossClass kRestoreDataClass{kRestoreDataBoss, {kFullScreenRestoreDataImpl}};

class WindowCommandsTest : public testing::Test {
protected:
    WindowCommandsTest()
    {
        sysWindow_ = OpenOwnerWindow(kClass, u"Window");
        // Set before Show, because this is the system window whose state Show changes.
        window_->SetSysWindow(sysWindow_);
        window_->Show(SW_SHOWNORMAL, true);
        const InterfacePtr<IObserver> observer(window_.get());
        const InterfacePtr<ISubject> subject(window_.get());
        subject->AttachObserver(observer.get(), IWindow::kIID);
        announced.clear();
    }
    ~WindowCommandsTest() override
    {
        const InterfacePtr<IObserver> observer(window_.get());
        const InterfacePtr<ISubject> subject(window_.get());
        // Detached with the same observer and protocol as it was attached with, and before the
        // system window closes, so the closing adds nothing to the list.
        subject->DetachObserver(observer.get(), IWindow::kIID);
        CloseOwnerWindow(sysWindow_, kClass);
    }

    [[nodiscard]] SIZE ContentSize() const
    {
        // Taken from differences of edges, so the window's position does not matter: left 10 and
        // right 330 give 320.
        const RECT content = window_->GetContentBounds();
        return {content.right - content.left, content.bottom - content.top};
    }

    static constexpr char16_t kClass[] = u"TestResizedWindow";
    // Members are built in this order and destroyed in reverse, so the window is created after the
    // display and the context and released before them.
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    InterfacePtr<IWindow> window_ = CreateObject<IWindow>(kTestWindowBoss);
    HWND sysWindow_ = nullptr;
};

TEST_F(WindowCommandsTest, ResizeGivesAZoomedWindowItsNormalStateAndTheNewSizeAndTellsItsObservers)
{
    // Starting zoomed lets the test see that the resize ends that state as well as setting the
    // size.
    window_->Show(SW_MAXIMIZE, true);
    ASSERT_TRUE(IsZoomed(sysWindow_));
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(kResizeWinCmdBoss);
    const InterfacePtr<IResizeWinCmdData> data(command.get());
    ASSERT_TRUE(data);
    const RECT before = window_->GetContentBounds();
    data->SetResizeWinCmdData(window_.get(), before.right - before.left, before.bottom - before.top);
    // Not 0, so the zeros checked below must have been written by GetSizeChange.
    std::int32_t dx = -1, dy = -1;
    data->GetSizeChange(dx, dy);
    EXPECT_EQ(dx, 0) << "the same size changes nothing";
    EXPECT_EQ(dy, 0);

    // Replaces the size set above. The command has not run until now, so 320 by 200 is the one
    // size that it applies.
    data->SetResizeWinCmdData(window_.get(), 320, 200);
    ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_FALSE(IsZoomed(sysWindow_));
    EXPECT_EQ(ContentSize().cx, 320);
    EXPECT_EQ(ContentSize().cy, 200);
    // Exactly one change: leaving the zoomed state is not announced as a zoom change of its own.
    EXPECT_EQ(announced, std::vector<ClassID>{kWindowResizedChange});
    EXPECT_EQ(command->GetUndoability(), ICommand::kAutoUndo) << "no undo step of its own";
}

TEST_F(WindowCommandsTest, ZoomZoomsForAnyNonZeroStateAndUnzoomsForZero)
{
    const InterfacePtr<ICommand> fresh = CmdUtils::CreateCommand(kZoomWinCmdBoss);
    EXPECT_EQ(InterfacePtr<IZoomWinCmdData>(fresh.get())->GetZoomState(), 1);

    struct Case {
        std::int32_t state;
        bool zoomed;
    };
    // The order matters: 7 zooms the normal window first, so that 0 has a zoomed one to bring
    // back.
    for (const Case c : {Case{7, true}, Case{0, false}}) {
        const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(kZoomWinCmdBoss);
        InterfacePtr<IZoomWinCmdData>(command.get())->SetZoomWinCmdData(window_.get(), c.state);
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        EXPECT_EQ(IsZoomed(sysWindow_) != 0, c.zoomed) << "zoom state " << c.state;
    }
    // Both directions announce the same change, so the change alone does not tell an observer
    // which way the window went.
    EXPECT_EQ(announced, (std::vector<ClassID>{kWindowZoomedChange, kWindowZoomedChange}));
}

TEST(FullScreenRestoreData, StartsEmptyAndKeepsHiddenWidgetsInOrder)
{
    ExecutionContext context;
    const auto data = CreateObject<IFullScreenRestoreData>(kRestoreDataBoss);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetHiddenWidgetCount(), 0);
    EXPECT_EQ(data->GetRealG(), 1.0);
    // Neither rising nor falling, so a store that sorted would show 10 at index 0 instead of 30.
    for (const std::int32_t widget : {30, 10, 20})
        data->AddHiddenWidget(widget);
    ASSERT_EQ(data->GetHiddenWidgetCount(), 3);
    EXPECT_EQ(data->GetHiddenWidget(0), 30);
    EXPECT_EQ(data->GetHiddenWidget(2), 20);
    {
        // Index 3 equals the count and is the first out of range: it raises this assertion and
        // still answers 0. The inner block limits the expectation to that one call.
        const ExpectedAssertions expected{"at < (int32)fHiddenWidgets.size()"};
        EXPECT_EQ(data->GetHiddenWidget(3), 0);
    }
    data->ClearHiddenWidgets();
    EXPECT_EQ(data->GetHiddenWidgetCount(), 0);
    data->SetSavedBounds({1, 2, 3, 4});
    EXPECT_EQ(data->GetSavedBounds(), (ZqRect{1, 2, 3, 4}));
}

} // namespace
