/*
 * Drives the host's event utilities with an injected mouse and with messages posted to the
 * thread's own queue, and checks what they answer. The fixture starts each test with the left
 * button held at (100, 100); steps queued in steps_ then move or release the mouse while a call
 * under test is waiting. Drag answers depend on three things: how far the mouse went, whether the
 * button came up, and the session's drag delay. The remaining tests cover pending interrupts,
 * character messages, modifier flags, mouse capture and the tracking flag, which is session state
 * and is put back afterwards.
 */
#include "hostlib/commands/IData.h"
#include "hostlib/document/IDragDrawingPreferences.h"
#include "hostlib/events/IEventUtils.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"

#include "tests/support/PlayedSteps.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using Clock = display::Clock;

constexpr char16_t kOwnerClass[] = u"EventUtilsOwner";
// Carries just the hosted widget node, which is enough for the capture test to link a widget to a
// node.
const BossClass kCaptureTestWidget{IdFromName<ClassID>("EventUtilsCaptureTestWidgetBoss"), {kHostedWidgetNodeImpl}};

/// A user whose hands move each time the program waits for them: each step runs at one wait, and the waits after
/// the last let time pass.
class EventUtilsTest : public testing::Test {
protected:
    // The button is down when a test body starts. A test that needs it up has to release it first,
    // and one that needs a fresh press has to release and press again.
    EventUtilsTest()
    {
        hands_.MoveMouse({100, 100});
        hands_.PressButton();
        // Let the press arrive before the test asks.
        (void)GetAsyncKeyState(VK_LBUTTON);
    }

    /// Sets the session's drag delay, in milliseconds.
    static void SetDragDelay(std::int32_t delay)
    {
        ASSERT_TRUE(SetData<IDragDelayPreference>(FromWorkspace<IDragDelayPreference>().get(), delay));
    }

    /// The press as the framework reported it, where the mouse went down.
    [[nodiscard]] static LmEvent Press()
    {
        // The position matches the place where the constructor pressed the button, so distances
        // are measured from (100, 100).
        lumoui::ui::MouseEvent mouse;
        mouse.type = lumoui::ui::MouseEvent::Type::kPress;
        mouse.button = lumoui::ui::MouseButton::kLeft;
        mouse.position = {100, 100};
        return LmEvent(mouse, nullptr);
    }

    ExecutionContext context_;
    // Declared before hands_, which is built on it; members are initialised in this order and
    // destroyed in reverse.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    PlayedSteps steps_;
    Utils<IEventUtils> utils_;
};

TEST_F(EventUtilsTest, HoldingTheButtonStillStartsADragAfterTheSessionsDragDelayOr330MillisecondsWithoutOne)
{
    ASSERT_TRUE(utils_);
    struct Case {
        std::int32_t preference;
        int milliseconds;
    };
    // A preference of 0 and the kDelayed value both fall back to 330 milliseconds, while 120 is
    // used as it stands. No step is played, so the mouse stays still and only the passing of time
    // can end the wait.
    for (const Case& each : {Case{0, 330}, Case{IDragDelayPreference::kDelayed, 330}, Case{120, 120}}) {
        SCOPED_TRACE(each.preference);
        SetDragDelay(each.preference);
        const auto start = Clock::now();
        bool elapsed = false;
        const LmEvent press = Press();
        EXPECT_TRUE(utils_->IsUserStartingDragOrHold(&press, elapsed, nullptr));
        EXPECT_TRUE(elapsed);
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(each.milliseconds));
        // The upper bound shows that the wait ends promptly: with a preference of 120 the call has
        // to return between 120 and 130 milliseconds after the start.
        EXPECT_LE(Clock::now() - start, std::chrono::milliseconds(each.milliseconds + 10));
    }
}

TEST_F(EventUtilsTest, AMoveOfThreePixelsStartsADragWhereTwoDoNotAndAReleaseEndsIt)
{
    struct Case {
        display::Point to;
        bool release;
        bool drag;
    };
    // Three pixels along one axis are enough, to the right or upwards. The move to (102, 102) is
    // two pixels on each axis and about 2.8 in a straight line, so it stays below three however it
    // is measured.
    const Case cases[] = {
        {{103, 100}, false, true},
        {{100, 97}, false, true},
        {{102, 102}, true, false},
        {{100, 100}, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.to.x << "," << each.to.y);
        hands_.MoveMouse({100, 100});
        hands_.PressButton();
        (void)GetAsyncKeyState(VK_LBUTTON);
        steps_.Play({[&] { hands_.MoveMouse(each.to); }});
        // The release is a second step, run at the wait after the move. Without it the button
        // would stay down, and the hold delay would in the end start a drag even for a short move.
        if (each.release)
            steps_.Add([&] { hands_.ReleaseButton(); });
        const auto start = Clock::now();
        bool elapsed = false;
        const LmEvent press = Press();
        EXPECT_EQ(utils_->IsUserStartingDragOrHold(&press, elapsed, nullptr), each.drag);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(330)) << "answered before the hold delay";
        // Leaves the button up, so that the next case begins with a new press at (100, 100).
        hands_.ReleaseButton();
        (void)GetAsyncKeyState(VK_LBUTTON);
    }
}

TEST_F(EventUtilsTest, LeavingTheDragRectangleStartsADragAndReleasingInsideItDoesNot)
{
    // The right and bottom edges are outside, as usual for a RECT: (110, 110) is still inside and
    // (111, 105) has left.
    const RECT around{90, 90, 111, 111};
    const LmEvent press = Press();
    bool elapsed = false;
    // Both steps have to be used up for the call to return. Had the move to (110, 110) counted as
    // leaving, the second step would remain and Done() would be false.
    steps_.Play({[&] { hands_.MoveMouse({110, 110}); }, [&] { hands_.MoveMouse({111, 105}); }});
    SetDragDelay(0);
    EXPECT_TRUE(utils_->IsUserStartingDrag(&press, elapsed, &around, nullptr));
    EXPECT_TRUE(elapsed) << "no drag delay is set";
    EXPECT_TRUE(steps_.Done());

    // Left before the session's delay has passed, or with one that never passes (a drag drawn at once).
    for (const std::int32_t delay : {IDragDelayPreference::kDelayed, IDragDelayPreference::kImmediate}) {
        // The button is still held from the constructor, so moving back inside is enough to begin
        // again.
        hands_.MoveMouse({100, 100});
        steps_.Play({[&] { hands_.MoveMouse({111, 105}); }});
        SetDragDelay(delay);
        EXPECT_TRUE(utils_->IsUserStartingDrag(&press, elapsed, &around, nullptr));
        EXPECT_FALSE(elapsed) << delay;
        EXPECT_TRUE(steps_.Done());
    }

    hands_.MoveMouse({100, 100});
    // The release happens at (105, 105), inside the rectangle. The button then stays up, which the
    // checks below rely on.
    steps_.Play({[&] { hands_.MoveMouse({105, 105}); }, [&] { hands_.ReleaseButton(); }});
    EXPECT_FALSE(utils_->IsUserStartingDrag(&press, elapsed, &around, nullptr));

    // With the button up, nothing starts.
    EXPECT_FALSE(utils_->IsUserStartingDrag(&press, elapsed, &around, nullptr));
    EXPECT_FALSE(utils_->IsUserStartingDragOrHold(&press, elapsed, nullptr));
    EXPECT_TRUE(utils_->IsMouseUp());
    EXPECT_FALSE(utils_->IsMouseDown());
}

TEST_F(EventUtilsTest, OnlyKeysThatAreNotModifiersPagesOrArrowsInterruptAndButtonsUnlessOnlyKeysCount)
{
    // The press from the constructor would otherwise count as mouse input; the release and the
    // drain below leave neither a held button nor a waiting message.
    hands_.ReleaseButton();
    (void)GetAsyncKeyState(VK_LBUTTON);
    MSG taken{};
    // Messages posted to a null window go to the calling thread's queue and stay there until
    // taken. Each check needs an empty queue before its own message, or the previous key would
    // answer for it.
    const auto clear = [&] {
        while (PeekMessageW(&taken, nullptr, 0, 0, PM_REMOVE)) { }
    };
    clear();
    EXPECT_FALSE(utils_->IsInterruptPending(false));
    for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_PRIOR, VK_NEXT, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) {
        PostMessageW(nullptr, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
        EXPECT_FALSE(utils_->IsInterruptPending(false)) << key;
        clear();
    }
    // A letter interrupts even when only keys count. The right button press further down
    // interrupts only when the argument is false.
    PostMessageW(nullptr, WM_KEYDOWN, 'A', 0);
    EXPECT_TRUE(utils_->IsInterruptPending(true));
    clear();
    PostMessageW(nullptr, WM_RBUTTONDOWN, 0, 0);
    EXPECT_FALSE(utils_->IsInterruptPending(true));
    EXPECT_TRUE(utils_->IsInterruptPending(false));
    clear();
}

TEST_F(EventUtilsTest, AKeyDownTakesTheOneCharacterMessageOfItsOwnKind)
{
    MSG taken{};
    while (PeekMessageW(&taken, nullptr, 0, 0, PM_REMOVE)) { }
    // One plain and two system characters are queued. The key event below is held with Alt, so its
    // own kind is WM_SYSCHAR: the first of those goes, and the plain 'a' and the system 'b'
    // remain.
    PostMessageW(nullptr, WM_CHAR, 'a', 0);
    PostMessageW(nullptr, WM_SYSCHAR, 'a', 0);
    PostMessageW(nullptr, WM_SYSCHAR, 'b', 0);

    lumoui::ui::KeyboardEvent key;
    key.type = lumoui::ui::KeyboardEvent::Type::kKeyDown;
    key.key = 'A';
    key.modifiers = lumoui::ui::kAlt;
    utils_->RemoveNextKeyCmd(std::make_unique<LmEvent>(key, nullptr).get());
    EXPECT_TRUE(PeekMessageW(&taken, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE)) << "the plain character stays";
    ASSERT_TRUE(PeekMessageW(&taken, nullptr, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE));
    EXPECT_EQ(taken.wParam, static_cast<WPARAM>('b')) << "exactly one system character went";
    EXPECT_FALSE(PeekMessageW(&taken, nullptr, WM_SYSCHAR, WM_SYSCHAR, PM_NOREMOVE));

    const ExpectedAssertions expected({"EventUtils::RemoveNextKeyCmd(): Event is not a ostrel event"});
    // A null event is reported through the assertion named above, and the call still returns.
    utils_->RemoveNextKeyCmd(nullptr);
}

TEST_F(EventUtilsTest, EachModifierHeldAtTheEventSetsItsOwnFlag)
{
    using namespace lumoui::ui;
    struct Case {
        unsigned held;
        std::uint32_t flags;
    };
    // Control answers as the command flag and Alt as the option flag. The last case holds all
    // three, so the flags have to be combined and not chosen one at a time.
    for (const auto& [held, flags] :
         {Case{kNoModifier, 0}, Case{kShift, IEventUtils::kShiftModifier},
          Case{kControl, IEventUtils::kCommandModifier}, Case{kAlt, IEventUtils::kOptionModifier},
          Case{kShift | kControl | kAlt,
               IEventUtils::kShiftModifier | IEventUtils::kCommandModifier | IEventUtils::kOptionModifier}}) {
        KeyboardEvent key;
        key.type = KeyboardEvent::Type::kKeyDown;
        key.key = 'A';
        key.modifiers = held;
        EXPECT_EQ(utils_->GetModifierFlags(std::make_unique<LmEvent>(key, nullptr).get()), flags) << held;
    }
    // Without an event there are no modifiers, and no assertion is expected.
    EXPECT_EQ(utils_->GetModifierFlags(nullptr), 0u);
}

TEST_F(EventUtilsTest, ReleasingTheCaptureOfAWindowFreesTheMouseThereAndForTheSystem)
{
    const HWND window = OpenOwnerWindow(kOwnerClass, u"Document");
    const auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    const auto field = lumoui::MakeRef<lumoui::ui::UI_Node>();
    // The field has to be in the root's tree, since the root is what holds the capture for it.
    root->AddChild(field);
    const auto widget = CreateObject<IHostedWidgetNode>(kCaptureTestWidget.bossClass);
    widget->SetNode(field);

    // The system's capture is freed in both cases. The node's capture goes only when the window
    // passed in is the widget that hosts the node; a null window leaves it alone.
    const struct {
        const char* name;
        const IZqUnknown* window;
        bool nodeKeepsIt;
    } cases[] = {{"no window", nullptr, true}, {"the field's window", widget.get(), false}};
    for (const auto& each : cases) {
        // Both captures are taken again for each case, because the call before has released at
        // least the system's.
        SetCapture(window);
        root->SetMouseCapture(field.get());
        utils_->ReleaseMouseCaptureOfWindow(each.window);
        EXPECT_EQ(GetCapture(), nullptr) << each.name;
        EXPECT_EQ(root->GetMouseCapture() == field.get(), each.nodeKeepsIt) << each.name;
    }
    root->ReleaseMouseCapture();
    CloseOwnerWindow(window, kOwnerClass);
}

TEST_F(EventUtilsTest, TheMouseCountsAsTrackedOnlyWhileAViewsTrackerFollowsIt)
{
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    // The flags belong to the session's idle task manager, so the value found here is restored at
    // the end.
    const uint32_t before = idle->GetFlags();
    EXPECT_FALSE(utils_->IsTracking());
    EXPECT_FALSE(utils_->IsMouseTrackingOrDragging());
    idle->SetFlag(IIdleTaskManager::kMouseTracking, true);
    EXPECT_TRUE(utils_->IsTracking());
    EXPECT_TRUE(utils_->IsMouseTrackingOrDragging());
    idle->SetFlag(IIdleTaskManager::kMouseTracking, false);
    EXPECT_FALSE(utils_->IsTracking());
    EXPECT_FALSE(utils_->IsMouseTrackingOrDragging());
    idle->SetFlags(before);
}

} // namespace
