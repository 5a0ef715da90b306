/*
 * Tests the frame's host events for closing, layout and drops by installing one handler that logs
 * each event and answers from a table the test fills. Handler, log and table are globals, since
 * the handler is a plain function; SetUp empties them for each test. Drags come in two sorts:
 * files from the desktop, which go to the frame's handlers, and the application's own, run through
 * DoDragDrop, which go to the drop target registered for the window.
 */
#include "TarnFixture.h"

#include "platform/display/InputInjector.h"
#include "platform/windows/input/DragDrop.h"
#include "platform/windows/input/Ole.h"
#include "platform/windows/messages/IdleHook.h"
#include "tests/support/PlayedSteps.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

// `drag` is kept as a bare pointer without a reference, so it is fit for comparing after the event
// but not for calling.
struct Heard {
    TarnHostEventType kind;
    void* directObject;
    IDataObject* drag;
};

std::vector<Heard> heard;
/// What the frame's handler answers to each kind; not handled for the others.
std::vector<std::pair<TarnHostEventType, std::int32_t>> answers;

std::int32_t FrameHandler(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    // Both start as null and stay so when the event carries no such parameter, as a close carries
    // no drag.
    void* object = nullptr;
    IDataObject* drag = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnControlRef, sizeof object,
                           nullptr, &object);
    TarnDictionaryGetValue(arguments, TarnEventParam_DragDataRef, TarnDataTypeID_DragData, sizeof drag, nullptr, &drag);
    heard.push_back({kind, object, drag});
    // The first entry for a kind decides, so a second one for the same kind would have no effect.
    for (const auto& [answered, status] : answers) {
        if (answered != kind)
            continue;
        // For this kind the verdict travels in the Result parameter and the status only says that
        // the question was answered. A test's kTarnEventHandled thus becomes "true", any other
        // status "false".
        if (kind == TarnHostEvent_ApplicationContainerWouldAcceptDrop) {
            const bool accepted = status == kTarnEventHandled;
            TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, sizeof accepted,
                                   &accepted);
            return kTarnEventHandled;
        }
        return status;
    }
    return kTarnEventNotHandled;
}

constexpr TarnHostEventType kFrameKinds[] = {
    TarnHostEvent_ApplicationContainerClose, TarnHostEvent_WidgetClosed, TarnHostEvent_ApplicationContainerLayout,
    TarnHostEvent_ApplicationContainerWouldAcceptDrop, TarnHostEvent_ApplicationContainerDrop};

/// Notes the drags that the application's own target for the frame's window was given.
class ApplicationTarget final : public IDropTarget {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The count starts at 1 for the test's own hold. Release never deletes, as the object lives on
    // the test's stack; the count is there to be checked.
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        calls.emplace_back("enter");
        *effect &= DROPEFFECT_MOVE;
        return S_OK;
    }
    HRESULT DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect &= DROPEFFECT_MOVE;
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        calls.emplace_back("leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        calls.emplace_back("drop");
        *effect &= DROPEFFECT_MOVE;
        return S_OK;
    }

    std::vector<std::string> calls;
    ULONG references = 1;
};

/// Goes on while the left button is down.
class ButtonSource final : public IDropSource {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Fixed counts will do, because the source is a member of the fixture and outlives any drag it
    // is used for.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    // The drag goes on while the left button is held and turns into a drop once it is up; Escape
    // is not looked at.
    HRESULT QueryContinueDrag(BOOL, DWORD keys) override { return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP; }
    HRESULT GiveFeedback(DROPEFFECT) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

class TarnApplicationContainer : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        heard.clear();
        answers.clear();
        ASSERT_EQ(TarnWidgetGetHostEventTarget(frame, &target), kTarnNoError);
        const TarnHostEventHandler handler{frame, &FrameHandler};
        ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, std::size(kFrameKinds), kFrameKinds), kTarnNoError);
        ShowWindow(frame, SW_SHOW);
        windows::DispatchPendingMessages();
        // Emptied a second time because showing the frame may itself raise layout events, which
        // would spoil the exact lists the tests compare.
        heard.clear();
    }
    void TearDown() override
    {
        // A test may have destroyed the frame already. Otherwise this ends a registration the test
        // left behind.
        if (IsWindow(frame))
            RevokeDragDrop(frame);
        TarnFixture::TearDown();
    }

    std::vector<TarnHostEventType> Kinds() const
    {
        std::vector<TarnHostEventType> kinds;
        for (const Heard& each : heard)
            kinds.push_back(each.kind);
        return kinds;
    }

    /// Drops files from the desktop on the frame, as another program does.
    void DropFilesFromDesktop()
    {
        hands.DropFiles({300, 300}, {"/d/a.tysd"});
        windows::DispatchPendingMessages();
    }

    /// Runs a drag of the application's own from the frame's middle, dropped there.
    DWORD DragInsideTheApplication()
    {
        hands.MoveMouse({300, 300});
        hands.PressButton();
        windows::DispatchPendingMessages();
        // DoDragDrop returns only when the drag is over, so the move and the release that end it
        // have to be lined up beforehand.
        std::deque<std::function<void()>> steps{[&] { hands.MoveMouse({320, 310}); }, [&] { hands.ReleaseButton(); }};
        const PlayedSteps played(std::move(steps));
        auto* data = new windows::MemoryDataObject;
        data->SetBytes(CF_UNICODETEXT, "a");
        DWORD effect = DROPEFFECT_NONE;
        DoDragDrop(data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
        // Gives back the reference that came with `new`; the data object is freed when the last
        // holder lets go.
        data->Release();
        return effect;
    }

    TarnHostEventTarget target = nullptr;
    display::InputInjector hands{display};
    ButtonSource source;
};

TEST_F(TarnApplicationContainer, AHandledCloseKeepsTheFrameAndAnUnhandledOneDestroysIt)
{
    answers = {{TarnHostEvent_ApplicationContainerClose, 2}};
    // SendMessageW returns after the message has been handled, so the events can be checked
    // without dispatching.
    SendMessageW(frame, WM_CLOSE, 0, 0);
    ASSERT_EQ(Kinds(), std::vector{TarnHostEvent_ApplicationContainerClose});
    EXPECT_EQ(heard[0].directObject, frame);
    EXPECT_TRUE(IsWindow(frame)) << "the handler closes it when it will";

    heard.clear();
    answers.clear();
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame));
    // The order matters: the handlers are asked about the close first, and WidgetClosed follows
    // only as the frame really goes.
    EXPECT_EQ(Kinds(), (std::vector{TarnHostEvent_ApplicationContainerClose, TarnHostEvent_WidgetClosed}));
    EXPECT_EQ(heard.back().directObject, frame);

    TarnHostEventTarget gone = nullptr;
    EXPECT_EQ(TarnWidgetGetHostEventTarget(frame, &gone), kTarnBadParameter) << "a destroyed frame has no target";
}

TEST_F(TarnApplicationContainer, MovingOrSizingTheFrameIsALayoutWithItsNewBounds)
{
    TarnRect bounds{};
    MoveWindow(frame, 40, 30, 1000, 700, TRUE);
    EXPECT_EQ(Kinds(),
              (std::vector{TarnHostEvent_ApplicationContainerLayout, TarnHostEvent_ApplicationContainerLayout}))
        << "one for the move, one for the size";
    ASSERT_EQ(TarnApplicationContainerGetBounds(frame, &bounds), kTarnNoError);
    EXPECT_EQ(bounds.left, 40);
    EXPECT_EQ(bounds.top, 30);
    EXPECT_EQ(bounds.width, 1000);
    EXPECT_EQ(bounds.height, 700);

    heard.clear();
    // Only x changes, from 40 to 60, so there is no event for the size.
    MoveWindow(frame, 60, 30, 1000, 700, TRUE);
    EXPECT_EQ(Kinds(), std::vector{TarnHostEvent_ApplicationContainerLayout}) << "a move alone";

    EXPECT_EQ(TarnApplicationContainerGetBounds(frame, nullptr), kTarnBadParameter);
    EXPECT_EQ(TarnApplicationContainerGetBounds(nullptr, &bounds), kTarnBadParameter);
}

TEST_F(TarnApplicationContainer, FilesFromTheDesktopGoToTheFramesHandlersAndTheApplicationsDragsToItsTarget)
{
    ApplicationTarget application;
    ASSERT_EQ(RegisterDragDrop(frame, &application), S_OK);
    ASSERT_EQ(TarnApplicationContainerTakeDrops(frame), kTarnNoError);
    ASSERT_EQ(TarnApplicationContainerTakeDrops(frame), kTarnNoError) << "taking them again changes nothing";
    // One reference is the test's own and one is the frame's; taking the drops, even twice, must
    // not add a third.
    EXPECT_EQ(application.references, 2u) << "the frame holds the application's target";

    answers = {{TarnHostEvent_ApplicationContainerWouldAcceptDrop, kTarnEventHandled},
               {TarnHostEvent_ApplicationContainerDrop, kTarnEventHandled}};
    DropFilesFromDesktop();
    EXPECT_EQ(Kinds(),
              (std::vector{TarnHostEvent_ApplicationContainerWouldAcceptDrop, TarnHostEvent_ApplicationContainerDrop}));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[1].drag, nullptr);
    // The question and the drop must be about the same data object, so that a handler can match
    // them by pointer.
    EXPECT_EQ(heard[0].drag, heard[1].drag);
    EXPECT_TRUE(application.calls.empty());

    heard.clear();
    // The source offers copy and move and the target masks that down to move, which is the effect
    // handed back.
    EXPECT_EQ(DragInsideTheApplication(), DWORD{DROPEFFECT_MOVE});
    EXPECT_TRUE(heard.empty()) << "the frame's handlers never hear of the application's own drags";
    EXPECT_EQ(application.calls, (std::vector<std::string>{"enter", "drop"}));

    RevokeDragDrop(frame);
    EXPECT_EQ(application.references, 1u) << "the frame lets go of it with its registration";
}

TEST_F(TarnApplicationContainer, WhatTheHandlersRefuseIsNotDropped)
{
    // No answers are set, so the handler returns "not handled" and writes no Result; that counts
    // as a refusal.
    ASSERT_EQ(TarnApplicationContainerTakeDrops(frame), kTarnNoError);
    DropFilesFromDesktop();
    EXPECT_EQ(Kinds(), std::vector{TarnHostEvent_ApplicationContainerWouldAcceptDrop}) << "no drop after a refusal";

    heard.clear();
    // Nothing was registered with RegisterDragDrop in this test, so the application's own drag
    // finds no taker, and the frame's handlers still aren't asked.
    EXPECT_EQ(DragInsideTheApplication(), DWORD{DROPEFFECT_NONE}) << "without a target of its own, nothing takes it";
    EXPECT_TRUE(heard.empty());

    HWND hostView = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame, TARNViewKind_ApplicationContainerHost, &hostView),
              kTARNNoError);
    EXPECT_EQ(TarnApplicationContainerTakeDrops(hostView), kTarnBadParameter) << "only a frame takes drops";
}

} // namespace
