/*
 * Checks the message queue from posting to dispatch: the order of taking, filters, sends between
 * threads, timers, waits, keys, hooks and the idle hook. The fixture holds an offscreen display,
 * an injector for the user's input and a log of what the windows received. A test queues messages,
 * input or timers, takes them with a loop and compares what came. Timers and timeouts run in
 * virtual time, which a test advances or which passes as a loop waits, so they need no real
 * sleeping. The sends between threads do without the fixture and use a window class and workers of
 * their own.
 */
#include "tests/platform/windows/MessageLog.h"

#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/core/Hooks.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

class MessagesTest : public testing::Test {
protected:
    /// Takes every message there is, as a loop would, and answers their numbers.
    std::vector<UINT> TakeAll(HWND filter = nullptr, UINT first = 0, UINT last = 0)
    {
        std::vector<UINT> taken;
        MSG message;
        // Peeking never blocks, so this ends once nothing matches the filter. Unlike a GetMessageW
        // loop it does not stop at WM_QUIT.
        while (PeekMessageW(&message, filter, first, last, PM_REMOVE)) {
            taken.push_back(message.message);
            // WM_QUIT belongs to no window, so it is noted but not dispatched.
            if (message.message != WM_QUIT)
                DispatchMessageW(&message);
        }
        return taken;
    }

    // The injector is built on the display, so the display has to be declared first.
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    MessageLog log;
};

TEST_F(MessagesTest, TakesPostedThenQuitThenInputThenPaintThenTimers)
{
    const HWND window = log.Create(WS_OVERLAPPED | WS_VISIBLE, 100, 100, 200, 100);
    // Clears away what creating and showing the window brought, so that the list below holds only
    // what the test queues.
    TakeAll();
    SetTimer(window, 7, 10, nullptr);
    // 20 ms is past the timer's 10 ms, so the timer is due before the loop first looks and still
    // has to come last.
    display::Clock::Advance(20ms);
    InvalidateRect(window, nullptr, FALSE);
    hands.MoveMouse({150, 150});
    PostMessageW(window, WM_USER, 0, 0);
    // Quit is asked for between two posts and yet is taken after both, because WM_QUIT is handed
    // out only when no posted message is left.
    PostQuitMessage(3);
    PostMessageW(window, WM_USER + 1, 0, 0);

    EXPECT_EQ(TakeAll(), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_QUIT, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
}

TEST_F(MessagesTest, FiltersByWindowAndRangeAndLeavesWhatItPeeksAt)
{
    const HWND parent = log.Create(WS_OVERLAPPED, 0, 0, 100, 100);
    const HWND child = log.Create(WS_CHILD, 0, 0, 10, 10, parent);
    const HWND other = log.Create(WS_OVERLAPPED, 0, 0, 100, 100);
    PostMessageW(other, WM_USER, 0, 0);
    PostMessageW(child, WM_USER + 1, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 2, 0, 0);
    PostMessageW(parent, WM_APP, 0, 0);

    MSG message;
    // PM_NOREMOVE leaves the message in the queue, so the next line finds WM_APP again.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_NOREMOVE));
    EXPECT_EQ(message.hwnd, parent);
    // A window filter takes in the window's children: WM_USER + 1 was posted to the child and
    // still comes.
    EXPECT_EQ(TakeAll(parent), (std::vector<UINT>{WM_USER + 1, WM_APP}));
    // The handle -1 selects messages posted to the thread, which have no window.
    EXPECT_EQ(TakeAll(reinterpret_cast<HWND>(-1)), (std::vector<UINT>{WM_USER + 2}));
    EXPECT_EQ(TakeAll(nullptr, WM_USER, WM_USER), (std::vector<UINT>{WM_USER}));
    // The four messages have each been taken by now, so even a range that covers them all finds
    // nothing.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_USER, WM_APP, PM_REMOVE));
}

TEST_F(MessagesTest, RefusesWhatGoesToAStaleWindow)
{
    const HWND window = log.Create(WS_OVERLAPPED, 0, 0, 100, 100);
    PostMessageW(window, WM_USER, 0, 0);
    DestroyWindow(window);
    EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
    // Read straight after the failed post, before another call can change the error.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
    EXPECT_EQ(TakeAll(), std::vector<UINT>{}) << "what was posted to it went with it";
}

// WM_USER answers twice wParam. WM_USER + 1 asks the window in lParam for that double and adds
// one, so 20 gives 2 * 20 + 1 = 41.
LRESULT Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER)
        return static_cast<LRESULT>(wParam * 2);
    if (message == WM_USER + 1) // Asks the sender's own window while the sender waits for this answer.
        return SendMessageW(reinterpret_cast<HWND>(lParam), WM_USER, wParam, 0) + 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Keeps the class registered for as long as it lives, so a test declares it before it makes a
// window.
struct AnsweringClass {
    AnsweringClass()
    {
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = Answer;
        windowClass.lpszClassName = u"Answering";
        RegisterClassW(&windowClass);
    }
    ~AnsweringClass() { UnregisterClassW(u"Answering", nullptr); }
};

// The window belongs to the thread that calls this, and that thread has to answer for it.
// HWND_MESSAGE makes it a message-only window, which is never shown.
HWND MakeAnswering()
{
    return CreateWindowExW(0, u"Answering", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

TEST(CrossThreadSend, WaitsForTheAnswerAndAnswersWhatComesMeanwhile)
{
    const AnsweringClass answering;
    const HWND mine = MakeAnswering();
    std::atomic<LRESULT> result = 0;
    // The worker waits in its send while the main thread, before answering, sends back to the
    // worker's window. If a waiting sender did not answer sends itself, both threads would wait
    // for ever.
    std::thread worker([&] {
        const HWND theirs = MakeAnswering();
        // The main thread's window asks this one back before it answers.
        result = SendMessageW(mine, WM_USER + 1, 20, reinterpret_cast<LPARAM>(theirs));
        DestroyWindow(theirs);
        // The process id serves as the main thread's id, as it does on Linux. WM_APP then ends the
        // loop below.
        PostThreadMessageW(GetCurrentProcessId(), WM_APP, 0, 0);
    });
    MSG message;
    // The worker's send is handled inside GetMessageW, which passes it to the window procedure
    // without returning it to the loop.
    while (GetMessageW(&message, nullptr, 0, 0) && message.message != WM_APP)
        DispatchMessageW(&message);
    worker.join();
    EXPECT_EQ(result, 41);
    DestroyWindow(mine);
}

TEST(CrossThreadSend, GivesUpOnAThreadThatDoesNotAnswer)
{
    const AnsweringClass answering;
    // `done` keeps the worker busy until the test lets it go, and `made` tells that its window
    // exists. Both are manual-reset events.
    const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<HWND> theirs = nullptr;
    const HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread worker([&] {
        theirs = MakeAnswering();
        SetEvent(made);
        WaitForSingleObject(done, INFINITE); // Busy, and not looking at its messages.
        DestroyWindow(theirs);
    });
    ASSERT_EQ(WaitForSingleObject(made, 5000), WAIT_OBJECT_0);
    DWORD_PTR answer = 0;
    // The worker never looks at its messages, so after 20 ms the call gives up and answers 0; the
    // last error tells this from a window that really answered 0.
    EXPECT_EQ(SendMessageTimeoutW(theirs, WM_USER, 1, 0, SMTO_NORMAL, 20, &answer), 0);
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
    // Comes before the join, which would otherwise wait for ever. The handles are closed only
    // afterwards, as the worker still uses them.
    SetEvent(done);
    worker.join();
    CloseHandle(done);
    CloseHandle(made);
}

TEST(CrossThreadSend, ComesBackEmptyWhenTheOtherThreadEnds)
{
    const AnsweringClass answering;
    const HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<HWND> theirs = nullptr;
    // The worker returns without looking at its messages, so it is the end of the thread that has
    // to release the sender.
    std::thread worker([&] {
        theirs = MakeAnswering();
        SetEvent(made);
        WaitForSingleObject(go, INFINITE);
    });
    ASSERT_EQ(WaitForSingleObject(made, 5000), WAIT_OBJECT_0);
    // A third thread lets the worker go because this one is about to block in the send. Whether
    // the worker ends before or during the send, the answer is 0.
    std::thread ender([&] { SetEvent(go); });
    EXPECT_EQ(SendMessageW(theirs, WM_USER, 1, 0), 0) << "the thread ended without answering";
    ender.join();
    worker.join();
    CloseHandle(made);
    CloseHandle(go);
}

// Global because the timer's callback is a plain function; the test sets it to 0 before it counts.
int timerFirings = 0;

void CountFiring(HWND, UINT message, UINT_PTR, DWORD)
{
    if (message == WM_TIMER)
        ++timerFirings;
}

TEST_F(MessagesTest, TimersFireAsVirtualTimePasses)
{
    timerFirings = 0;
    const auto start = display::Clock::now();
    // With no window the id passed in does not count: the call picks one, and KillTimer needs that
    // answer.
    const UINT_PTR id = SetTimer(nullptr, 0, 100, CountFiring);
    ASSERT_NE(id, 0u);
    windows::DispatchMessagesFor(350ms);
    // 350 ms hold three periods of 100 ms, at 100, 200 and 300. The clock must then stand at
    // exactly 350 ms, with no overshoot.
    EXPECT_EQ(timerFirings, 3);
    EXPECT_EQ(display::Clock::now() - start, 350ms);

    const HWND window = log.Create(WS_OVERLAPPED, 0, 0, 10, 10);
    SetTimer(window, 42, 50, nullptr);
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_FALSE(KillTimer(nullptr, id));
    windows::DispatchMessagesFor(120ms);
    // The killed timer adds nothing to its three firings, while the window's 50 ms timer fires at
    // 50 and 100 within the 120 ms.
    EXPECT_EQ(timerFirings, 3);
    const auto fired = log.Find(WM_TIMER);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].wParam, 42u);
    DestroyWindow(window);
    windows::DispatchMessagesFor(120ms);
    EXPECT_EQ(log.Find(WM_TIMER).size(), 2u) << "a window's timers end with it";
}

TEST_F(MessagesTest, AWaitingLoopSkipsVirtualTimeToTheNextTimer)
{
    const HWND window = log.Create(WS_OVERLAPPED, 0, 0, 10, 10);
    SetTimer(window, 5, 250, nullptr);
    const auto start = display::Clock::now();
    MSG message;
    // Nothing else is queued, so the blocking call moves the clock straight to the moment the
    // timer is due.
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, 5u);
    EXPECT_EQ(display::Clock::now() - start, 250ms);

    // A loop that waits for another window's messages sleeps through this one's timer rather than spin on it.
    const HWND other = log.Create(WS_OVERLAPPED, 0, 0, 10, 10);
    // Makes the first window's timer due again, though the filter below does not let it through.
    display::Clock::Advance(1000ms);
    std::vector<std::optional<display::Clock::duration>> waits;
    // Called when the loop would wait. It notes the timeout and posts a message, without which the
    // loop would have nothing to return.
    const windows::IdleHook hook([&](std::optional<display::Clock::duration> timeout) {
        waits.push_back(timeout);
        PostMessageW(other, WM_USER, 0, 0);
        return windows::IdleHook::Answer::LookAgain;
    });
    ASSERT_TRUE(GetMessageW(&message, other, 0, 0));
    EXPECT_EQ(message.message, WM_USER);
    // One wait with no timeout: the filtered timer neither woke the loop nor set it a deadline.
    EXPECT_EQ(waits, (std::vector<std::optional<display::Clock::duration>>{std::nullopt}));
}

TEST_F(MessagesTest, WaitWakesOnAHandleSetByAnotherThread)
{
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // The event stays set until a wait takes it, so it makes no difference whether the thread runs
    // before or after the wait begins.
    std::thread setter([event] { SetEvent(event); });
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
    setter.join();
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "an auto-reset event is taken by the wait";
    CloseHandle(event);
}

TEST_F(MessagesTest, WaitWakesOnAPostFromAnotherThread)
{
    const HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const DWORD me = GetCurrentThreadId();
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // A thread takes posts once it has a queue.
    BOOL posted = FALSE;
    std::thread poster([me, &posted] { posted = PostThreadMessageW(me, WM_APP, 0, 0); });
    // One handle is passed, so index 0 would mean the event and index 1 means messages. `never` is
    // not set by anyone, so only the post can end this wait.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &never, FALSE, INFINITE, QS_POSTMESSAGE), WAIT_OBJECT_0 + 1);
    poster.join();
    EXPECT_TRUE(posted);
    CloseHandle(never);
}

TEST_F(MessagesTest, WaitWakesOnInputAndOtherwiseTimesOutInVirtualTime)
{
    const HWND window = log.Create(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300);
    TakeAll();
    const auto start = display::Clock::now();
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 500, QS_INPUT), WAIT_TIMEOUT);
    EXPECT_EQ(display::Clock::now() - start, 500ms);

    hands.MoveMouse({50, 80});
    // The move is already waiting, but the mask asks for keys only, so the wait runs out. The next
    // line asks for moves and returns at once.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 500, QS_KEY), WAIT_TIMEOUT) << "a move is no key";
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 500, QS_MOUSEMOVE), WAIT_OBJECT_0);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(message.pt, (POINT{50, 80}));
}

TEST_F(MessagesTest, WaitRefusesAStaleHandle)
{
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    CloseHandle(event);
    // A closed handle must fail the wait rather than block it or pass for a timeout.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
}

TEST_F(MessagesTest, TranslatesKeysIntoCharactersAndKeepsKeyState)
{
    const HWND window = log.Create(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300);
    // Keys go to the window with the focus, and the click gives it to this one.
    hands.Click({100, 100});
    TakeAll();
    ASSERT_EQ(GetFocus(), window);
    log.Clear();

    hands.PressKey(display::Key::Shift);
    hands.PressKey(display::Key{'A'});
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // The key state goes with the messages taken so far: Shift was taken before A, so it
        // counts as down here. A negative value means the key is down.
        if (message.message == WM_KEYDOWN && message.wParam == 'A') {
            EXPECT_LT(GetKeyState(VK_SHIFT), 0);
        }
        // Turns the key press into a WM_CHAR that the loop takes in a later round. With Shift down
        // it carries the capital letter.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    const auto typed = log.Find(WM_CHAR);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].wParam, u'A');
    hands.ReleaseKey(display::Key{'A'});
    hands.ReleaseKey(display::Key::Shift);
    TakeAll();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);

    log.Clear();
    hands.PressChord({display::Key::Alt, display::Key{'F'}});
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Alt makes its own press and the letter's press and release system messages, with WM_SYSCHAR
    // in place of WM_CHAR. When Alt itself comes up nothing holds Alt any more, so that is a plain
    // WM_KEYUP.
    EXPECT_EQ(log.Of(window, {WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}),
              (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}));
}

// Global because the hook procedure needs the handle to call the next hook and gets nothing but
// its three arguments.
HHOOK installed = nullptr;
std::vector<UINT> hooked;

// lParam points at the message about to be handed to the loop, so a change here changes what the
// loop receives. The number is noted before the swap.
LRESULT SwapUserForApp(int code, WPARAM wParam, LPARAM lParam)
{
    auto* message = reinterpret_cast<MSG*>(lParam);
    hooked.push_back(message->message);
    if (message->message == WM_USER)
        message->message = WM_APP;
    return CallNextHookEx(installed, code, wParam, lParam);
}

TEST_F(MessagesTest, GetMessageHooksSeeAndChangeWhatIsTaken)
{
    hooked.clear();
    installed = SetWindowsHookExW(WH_GETMESSAGE, SwapUserForApp, nullptr, GetCurrentThreadId());
    ASSERT_NE(installed, nullptr);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    // The loop gets WM_APP while the hook saw WM_USER, so the hook ran before the message was
    // returned.
    EXPECT_EQ(TakeAll(), std::vector<UINT>{WM_APP});
    EXPECT_EQ(hooked, std::vector<UINT>{WM_USER});
    EXPECT_TRUE(UnhookWindowsHookEx(installed));
    EXPECT_FALSE(UnhookWindowsHookEx(installed));
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    EXPECT_EQ(TakeAll(), std::vector<UINT>{WM_USER});
}

// A filter that answers TRUE has dealt with the message, and the loop that asked skips it.
LRESULT EatEscape(int, WPARAM, LPARAM lParam)
{
    return reinterpret_cast<const MSG*>(lParam)->wParam == VK_ESCAPE ? TRUE : FALSE;
}

TEST_F(MessagesTest, MessageFiltersDecideWhatADialogLoopSkips)
{
    MSG message{nullptr, WM_KEYDOWN, VK_ESCAPE};
    EXPECT_FALSE(CallMsgFilterW(&message, 0)) << "no filter yet";
    const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, EatEscape, nullptr, 0);
    EXPECT_TRUE(CallMsgFilterW(&message, 0));
    message.wParam = VK_RETURN;
    EXPECT_FALSE(CallMsgFilterW(&message, 0));
    UnhookWindowsHookEx(hook);
}

TEST_F(MessagesTest, APostedThreadMessageCarriesTheMouse)
{
    TakeAll();
    hands.MoveMouse({70, 80});
    // Takes the move out of the queue, so that only the thread message is left to carry the
    // mouse's position.
    TakeAll();
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0));
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
    EXPECT_EQ(message.pt, (POINT{70, 80}));
}

TEST_F(MessagesTest, TellsTheTimeAndPlaceOfTheMessageLastTaken)
{
    const HWND window = log.Create(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300);
    TakeAll();
    display::Clock::Advance(1234ms);
    hands.MoveMouse({30, 40});
    // Taken before the peek; nothing waits in between, so virtual time stands still and the two
    // values must be equal.
    const auto now = static_cast<LONG>(display::Clock::now().time_since_epoch().count());
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(GetMessageTime(), now);
    // The position is packed into one number like a mouse message's lParam, so the same macros
    // take it apart.
    EXPECT_EQ(GET_X_LPARAM(GetMessagePos()), 30);
    EXPECT_EQ(GET_Y_LPARAM(GetMessagePos()), 40);
}

TEST_F(MessagesTest, TheIdleHookTakesTheUsersTurnWhenTheLoopWouldBlock)
{
    const HWND window = log.Create(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300);
    int calls = 0;
    // Runs when the loop has nothing left to take, and LookAgain sends the loop back to the queue
    // for what was posted here.
    const windows::IdleHook hook([&](std::optional<display::Clock::duration> timeout) {
        ++calls;
        EXPECT_FALSE(timeout) << "no timer is due";
        EXPECT_TRUE(log.Find(WM_PAINT).size() > 0) << "all is painted first";
        // The first idle turn closes the window and the second ends the loop. Without the quit,
        // the loop would come back here for ever.
        if (calls == 1)
            PostMessageW(window, WM_CLOSE, 0, 0);
        else
            PostQuitMessage(0);
        return windows::IdleHook::Answer::LookAgain;
    });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0))
        DispatchMessageW(&message);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace

namespace {

// A window that follows the mouse moves between the mouse's move and the message's taking: the message tells its
// point in the window as it stands when taken, so that the point on the screen is where the mouse was.
TEST_F(MessagesTest, AMouseMessageTellsItsPointInTheWindowAsItStandsWhenTaken)
{
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    TakeAll();
    hands.MoveMouse({150, 130});
    hands.PressButton();
    // The loop looks for something else, and so queues the mouse's messages, before the window moves.
    MSG other;
    EXPECT_FALSE(PeekMessageW(&other, window, WM_USER, WM_USER, PM_NOREMOVE));
    // Moves the window by (200, 100) while the mouse stays put. SWP_NOSIZE makes the two zeros for
    // the size count for nothing.
    SetWindowPos(window, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const UINT kind : {WM_MOUSEMOVE, WM_LBUTTONDOWN}) {
        MSG message;
        ASSERT_TRUE(PeekMessageW(&message, window, kind, kind, PM_REMOVE)) << kind;
        // The mouse now lies outside the window, at client point (150 - 300, 130 - 200) = (-150,
        // -70). These macros keep the sign; read as an unsigned word, x would be 65386.
        POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        ClientToScreen(window, &at);
        EXPECT_EQ(at.x, 150) << kind;
        EXPECT_EQ(at.y, 130) << kind;
    }
    hands.ReleaseButton();
}

} // namespace
