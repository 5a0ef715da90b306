/*
 * Runs OLE drags on an offscreen display and checks which target hears what, which effect comes
 * back and how the drag ends. DoDragDrop returns only when the drag is over, so a test hands in
 * the user's actions beforehand as steps, played one at a time as the drag waits for input.
 * Targets write their calls into a shared list and the source keeps the effects it is told, and
 * tests compare both with the expected course. Further tests cover registration, files dropped
 * from the desktop and the formats of the data object.
 */
#include "tests/platform/windows/MessageLog.h"

#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/input/DragDrop.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/IdleWork.h"
#include "platform/windows/messages/ModalLoop.h"

#include "tests/support/PlayedSteps.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace {

/// Counts nothing: the test owns these objects on its stack.
template <class Interface>
class Uncounted : public Interface {
public:
    // COM asks for the out pointer to be cleared when an interface is refused, so that a caller
    // never reads a stale one.
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The answers are fixed and never reach 0, so callers may add and release references without
    // ending the object.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
};

/// Notes each call as a word, with the window it was registered for; answers `effect` to enter and over.
class RecordingTarget final : public Uncounted<IDropTarget> {
public:
    RecordingTarget(std::vector<std::string>& calls, std::string name)
        : calls_(calls)
        , name_(std::move(name))
    {
    }

    // The effect comes in as what the source allows, and the mask leaves what both sides accept.
    // With copy (1) and move (2) allowed and move as the answer, 3 & 2 gives 2, a move.
    HRESULT DragEnter(IDataObject* data, DWORD, POINTL point, DWORD* effect) override
    {
        calls_.push_back(name_ + " enter");
        seen = data;
        last = point;
        *effect &= answer;
        return S_OK;
    }
    // Control turns the answer into a copy whatever `answer` says, so a test can see that a key
    // press made the drag ask again.
    HRESULT DragOver(DWORD keys, POINTL point, DWORD* effect) override
    {
        calls_.push_back(name_ + " over");
        last = point;
        *effect &= (keys & MK_CONTROL) ? DROPEFFECT_COPY : answer;
        // Runs in the middle of the drag, which lets a test post messages, start another drag or
        // open a modal loop from inside the target.
        if (onOver)
            onOver();
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        calls_.push_back(name_ + " leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override
    {
        calls_.push_back(name_ + " drop");
        seen = data;
        last = point;
        *effect &= answer;
        return S_OK;
    }

    DWORD answer = DROPEFFECT_MOVE;
    // Kept without a reference and meant for comparing only, so it must not be used once the data
    // object is released.
    IDataObject* seen = nullptr;
    // In screen coordinates: with the right window at x 300, a mouse at x 370 is noted as 370 and
    // not as 70.
    POINTL last;
    std::function<void()> onOver;

private:
    // The list belongs to the test. Targets that share it also show the order of calls between two
    // windows, and it has to outlive them.
    std::vector<std::string>& calls_;
    std::string name_;
};

/// Goes on while the left button is down, cancels on Escape.
class ButtonSource final : public Uncounted<IDropSource> {
public:
    // Escape is looked at first, so it cancels even while the button is down. With no Escape, the
    // button coming up means drop.
    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys) override
    {
        if (escapePressed)
            return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DROPEFFECT effect) override
    {
        feedback.push_back(effect);
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
    std::vector<DROPEFFECT> feedback;
};

// Sets up two windows side by side, 0 to 200 and 300 to 500 across, the right one with a child at
// screen (350, 50) to (400, 100). Points at y 20 in the right window therefore miss the child,
// while (370, 70) hits it.
class DragDropTest : public testing::Test {
protected:
    DragDropTest()
    {
        left = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
        right = log.Create(WS_POPUP | WS_VISIBLE, 300, 0, 200, 200);
        child = log.Create(WS_CHILD | WS_VISIBLE, 50, 50, 50, 50, right);
        hands.Click({10, 10});
        windows::DispatchPendingMessages();
        hands.MoveMouse({20, 20});
        // The button stays down from here on. The source drops as soon as it sees the button up,
        // so without this press a drag would end at its first question.
        hands.PressButton();
        windows::DispatchPendingMessages();
        data->SetBytes(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(u"Test Bytes")), "payload");
        // Forgets the messages of the setup, so that a test finds only what came afterwards.
        log.Clear();
    }
    ~DragDropTest() override
    {
        // Runs before the members go, so no window is left with a target that no longer exists. A
        // window that never had a target just answers an error, which is ignored.
        RevokeDragDrop(left);
        RevokeDragDrop(right);
        // Gives back the reference that came with `new`.
        data->Release();
    }

    /// Plays the user's steps, one each time the drag waits for input, then runs the drag.
    HRESULT Drag(std::deque<std::function<void()>> steps)
    {
        // The steps must be in place before DoDragDrop is called, and they stay until it has
        // returned.
        const PlayedSteps played(std::move(steps));
        return DoDragDrop(data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    }

    /// The drag moves twice over the right window, each move a wait for the mouse, and drops there.
    HRESULT DropOnRightAfterTwoMoves()
    {
        // The first move brings DragEnter and only the second DragOver, which is where a test's
        // `onOver` runs.
        return Drag({
            [&] {
                hands.MoveMouse({350, 20});
            },
            [&] {
                hands.MoveMouse({360, 20});
            },
            [&] { hands.ReleaseButton(); },
        });
    }

    // Declared first, so the display is there before the windows are made and goes after them.
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    MessageLog log;
    HWND left = nullptr;
    HWND right = nullptr;
    HWND child = nullptr;
    // A counted COM object that starts with one reference, hence a bare pointer and Release in
    // place of delete.
    windows::MemoryDataObject* data = new windows::MemoryDataObject;
    ButtonSource source;
    // Starts at a value no test expects, so an effect that DoDragDrop failed to write would show.
    DWORD effect = 12345;
    std::vector<std::string> calls;
    RecordingTarget leftTarget{calls, "left"};
    RecordingTarget rightTarget{calls, "right"};
};

TEST_F(DragDropTest, FollowsTheMouseBetweenWindowsAndDropsOnTheTargetUnderIt)
{
    ASSERT_EQ(RegisterDragDrop(left, &leftTarget), S_OK);
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    // The drag begins at (20, 20) over the left window and enters its target before the first step
    // is played, so the move to (30, 30) counts as an over.
    const HRESULT result = Drag({
        [&] {
            hands.MoveMouse({30, 30});
        },
        [&] {
            hands.MoveMouse({370, 70});
        }, // over the child: its parent's target takes it
        [&] { hands.ReleaseButton(); },
    });
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(effect, DROPEFFECT_MOVE);
    EXPECT_EQ(calls, (std::vector<std::string>{"left enter", "left over", "left leave", "right enter", "right drop"}));
    EXPECT_EQ(rightTarget.seen, data);
    EXPECT_EQ(rightTarget.last.x, 370);
    EXPECT_EQ(rightTarget.last.y, 70);
    EXPECT_EQ(source.feedback.back(), DROPEFFECT_MOVE);
    EXPECT_EQ(log.Find(WM_LBUTTONUP).size(), 0u) << "the drag takes the mouse; the windows never see it";
    EXPECT_FALSE(windows::IsDragDropActive());
    // The drag must have given the mouse capture back by the time it returns.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragDropTest, EscapeCancelsAndTheTargetHearsItLeave)
{
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    const HRESULT result = Drag({
        [&] {
            hands.MoveMouse({350, 20});
        },
        [&] { hands.PressKey(display::Key::Escape); },
    });
    // A cancelled drag sends the target DragLeave and no Drop, and the effect is none, whatever
    // the target had accepted before.
    EXPECT_EQ(result, DRAGDROP_S_CANCEL);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(calls, (std::vector<std::string>{"right enter", "right leave"}));
}

TEST_F(DragDropTest, ADropWhereNoTargetTakesItDoesNothing)
{
    rightTarget.answer = DROPEFFECT_NONE;
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    const HRESULT result = Drag({
        [&] {
            hands.MoveMouse({350, 20});
        },
        [&] { hands.ReleaseButton(); },
    });
    // The result tells only that the source let go. That nothing was taken shows in the effect, so
    // a caller has to look at both.
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(calls, (std::vector<std::string>{"right enter", "right leave"})) << "a refusing target gets no drop";
    EXPECT_EQ(source.feedback.back(), DROPEFFECT_NONE);
}

TEST_F(DragDropTest, AModifierKeyAsksTheTargetAgain)
{
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    const HRESULT result = Drag({
        [&] {
            hands.MoveMouse({350, 20});
        },
        [&] { hands.PressKey(display::Key::Control); },
        [&] { hands.ReleaseButton(); },
    });
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(source.feedback.back(), DROPEFFECT_COPY);
    EXPECT_EQ(calls.back(), "right drop");
}

TEST_F(DragDropTest, ATargetMayPumpMessagesButNotStartASecondDrag)
{
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    HRESULT nested = S_OK;
    bool posted = false;
    rightTarget.onOver = [&] {
        // DragOver can come again, also while messages are dispatched below, so the flag is set
        // first to keep the body to a single run.
        if (posted)
            return;
        posted = true;
        PostMessageW(left, WM_USER + 7, 0, 0);
        windows::DispatchPendingMessages();
        DWORD inner = 0;
        // Only one drag can run at a time. The inner one is refused at once and the outer one goes
        // on to its drop.
        nested = DoDragDrop(data, &source, DROPEFFECT_COPY, &inner);
    };
    const HRESULT result = DropOnRightAfterTwoMoves();
    EXPECT_EQ(nested, E_UNEXPECTED);
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(log.Find(WM_USER + 7).size(), 1u) << "other messages are dispatched while the drag runs";
}

// The spinner and the progress of background tasks go on while the user drags: the drag is a modal loop like any.
TEST_F(DragDropTest, TheApplicationsIdleWorkGoesOnWhileTheDragWaitsForTheMouse)
{
    std::vector<std::string> runs;
    const windows::IdleWork work([&](const windows::IdleWork::Interruption&) {
        // Each run notes whether the drag was still on, so work put off until after the drop would
        // be told apart.
        runs.emplace_back(windows::IsDragDropActive() ? "dragging" : "after");
        return DWORD(100);
    });
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    const HRESULT result = DropOnRightAfterTwoMoves();
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(calls.back(), "right drop") << "the mouse still steers the drag";
    EXPECT_EQ(runs, std::vector<std::string>(3, "dragging")) << "once each time the drag waited for the mouse";
}

// A dialog that opens over the drag, say to report a failed save, takes the mouse: the button comes up over the
// dialog, and once it is gone the drag must not drop where the mouse happens to be.
TEST_F(DragDropTest, AModalDialogThatOpensDuringTheDragCancelsIt)
{
    ASSERT_EQ(RegisterDragDrop(right, &rightTarget), S_OK);
    bool dialogUp = false;
    rightTarget.onOver = [&] {
        // The exchange sets the flag and answers its old value, so the first DragOver opens the
        // dialog and any later one returns at once.
        if (std::exchange(dialogUp, true))
            return;
        // Disabling a window and running a modal loop plays the part of a real dialog.
        EnableWindow(left, FALSE);
        windows::RunModalLoop([&] { return dialogUp; });
    };
    // The second move opens the dialog from inside DragOver. The release and the step that clears
    // `dialogUp` then play while the modal loop waits, and the drag gets control back only after
    // that.
    const HRESULT result = Drag({
        [&] {
            hands.MoveMouse({350, 20});
        },
        [&] {
            hands.MoveMouse({355, 20});
        },
        [&] { hands.ReleaseButton(); },
        [&] {
            EnableWindow(left, TRUE);
            dialogUp = false;
        },
        [&] {
            hands.MoveMouse({360, 20});
        },
    });
    EXPECT_EQ(result, DRAGDROP_S_CANCEL);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(calls, (std::vector<std::string>{"right enter", "right over", "right leave"}));
}

TEST(DragDropRegistration, RefusesWhatItCannotKeep)
{
    display::OffscreenDisplay display;
    MessageLog log;
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    std::vector<std::string> calls;
    RecordingTarget target{calls, "t"};
    EXPECT_EQ(RegisterDragDrop(window, nullptr), E_INVALIDARG);
    EXPECT_EQ(RegisterDragDrop(nullptr, &target), DRAGDROP_E_INVALIDHWND);
    EXPECT_EQ(RegisterDragDrop(window, &target), S_OK);
    // A window holds one target at a time, even if the same one is offered again; it has to be
    // revoked first. Revoking twice is an error too.
    EXPECT_EQ(RegisterDragDrop(window, &target), DRAGDROP_E_ALREADYREGISTERED);
    EXPECT_EQ(RevokeDragDrop(window), S_OK);
    EXPECT_EQ(RevokeDragDrop(window), DRAGDROP_E_NOTREGISTERED);
    DWORD effect = 0;
    ButtonSource source;
    EXPECT_EQ(DoDragDrop(nullptr, &source, DROPEFFECT_COPY, &effect), E_INVALIDARG);
}

TEST(DragDropRegistration, FilesFromTheDesktopReachTheRegisteredTargetAsACopy)
{
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    MessageLog log;
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    std::vector<std::string> calls;
    RecordingTarget target{calls, "t"};
    // Without this the target would accept only a move.
    target.answer = DROPEFFECT_COPY;
    std::vector<std::filesystem::path> received;
    ASSERT_EQ(RegisterDragDrop(window, &target), S_OK);
    hands.DropFiles({40, 30}, {"/home/ann/a.tysd", "/home/ann/b.pdf"});
    windows::DispatchPendingMessages();
    // A drop from the desktop comes as enter and drop with no over between them, and needs no
    // DoDragDrop in this process.
    EXPECT_EQ(calls, (std::vector<std::string>{"t enter", "t drop"}));
    EXPECT_EQ(target.last.x, 40);
    EXPECT_EQ(log.Find(WM_DROPFILES).size(), 0u) << "the target takes them in place of the window";
    // The target lives on the stack, so its registration has to end before it does.
    RevokeDragDrop(window);
}

TEST(OleData, RendersBytesAndFilesInGlobalMemoryAndRefusesOtherFormats)
{
    auto* data = new windows::MemoryDataObject;
    const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(u"Some Format"));
    // The same name gives the same number each time, which is how two parties agree on a format.
    EXPECT_EQ(RegisterClipboardFormatW(u"Some Format"), format);
    // Registered formats start at 0xC000, clear of the predefined ones, and fit the 16 bits of a
    // CLIPFORMAT.
    EXPECT_GE(format, 0xC000);
    EXPECT_EQ(RegisterClipboardFormatW(u""), 0u);
    // The length is given because the text holds a zero byte; made from the literal alone, the
    // string would end after "a".
    data->SetBytes(format, std::string("a\0b", 3));
    data->SetFiles({"/x/y.tysd"});

    std::string bytes;
    EXPECT_TRUE(windows::ReadBytes(*data, format, bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_EQ(windows::ReadFiles(*data), (std::vector<std::filesystem::path>{"/x/y.tysd"}));
    EXPECT_FALSE(windows::ReadBytes(*data, CF_UNICODETEXT, bytes));
    // The format is one the object has, so the refusal must name the medium and not the format.
    FORMATETC otherMedium{format};
    otherMedium.tymed = TYMED_NULL;
    EXPECT_EQ(data->QueryGetData(&otherMedium), DV_E_TYMED);
    data->Release();
}

} // namespace
