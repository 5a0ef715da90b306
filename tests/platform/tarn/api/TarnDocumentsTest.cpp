/*
 * Drives tabbed documents through the library's calls, mouse input and window messages, and checks
 * what the handlers hear and where the documents end up. The fixture makes two documents and puts
 * a recording handler on each; a test acts, then reads the records. The records are kept outside
 * the fixture, so they are cleared before the step under test. Mouse positions are worked out from
 * a tab's bounds, which must be read again once a tab has moved. A docked document's window
 * container is the frame, and a floating one's is another window.
 */
#include "platform/display/clock/Clock.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/windows/messages/Messages.h"
#include "tests/platform/tarn/api/TarnFixture.h"
#include "tests/support/PumpMessages.h"

#include <vector>

namespace {

// One event as a handler received it. The flag has a meaning only for a change of target; for a
// request to close, only the kind and the document count.
struct Heard {
    TarnHostEventType kind;
    void* document;
    bool isTarget;
};
std::vector<Heard> heard;

std::int32_t Record(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    void* document = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof document,
                           nullptr, &document);
    // Given a value up front, so that the record is well defined even for a kind of event that
    // does not set it.
    bool isTarget = false;
    TarnDictionaryGetValue(arguments, TarnEventParam_IsTarget, TarnDataTypeID_Boolean, sizeof isTarget, nullptr,
                           &isTarget);
    heard.push_back({kind, document, isTarget});
    return 0;
}

class TarnDocuments : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        heard.clear();
        // Each handler goes on after its document is made, so making Second can already be heard
        // through First. Tests that count events therefore clear the record just before they act.
        // A failed ASSERT here ends the set-up, and GoogleTest then skips the test's body.
        for (const char16_t* title : {u"First", u"Second"}) {
            TarnLeafControlRef document = nullptr;
            ASSERT_EQ(TarnDocumentCreateTabbed(title, &document), kTarnNoError);
            documents.push_back(document);
            TarnHostEventTarget target = nullptr;
            ASSERT_EQ(TarnWidgetGetHostEventTarget(document, &target), kTarnNoError);
            const TarnHostEventHandler handler{nullptr, &Record};
            const TarnHostEventType kinds[] = {TarnHostEvent_DocumentTargetChanged, TarnHostEvent_DocumentClose};
            ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, 2, kinds), kTarnNoError);
        }
    }

    /// A document's tab in the document area, on the screen.
    static TarnIntRect Tab(TarnLeafControlRef document)
    {
        // The group is looked up on each call, because floating or moving a document gives it
        // another one. The bounds start at zero, so a failed call shows as an empty tab.
        TarnControlRef group = nullptr;
        TarnWidgetGetParent(document, &group);
        TarnIntRect bounds{};
        TarnTabGroupGetGlobalPartBounds(group, document, 1, &bounds);
        return bounds;
    }

    // In the order they were made: 0 is First and 1 is Second. A third document made by a test is
    // not added, and has no recording handler.
    std::vector<TarnLeafControlRef> documents;
};

// Each entry is a document and whether it is now full screen, in the order heard. The fixture does
// not clear this list; the test that uses it does.
std::vector<std::pair<void*, bool>> fullScreenHeard;

std::int32_t RecordFullScreen(TarnHostEventType, void*, void*, TarnDictionary arguments)
{
    void* document = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof document,
                           nullptr, &document);
    bool full = false;
    TarnDictionaryGetValue(arguments, TarnEventParam_IsFullScreen, TarnDataTypeID_Boolean, sizeof full, nullptr, &full);
    fullScreenHeard.emplace_back(document, full);
    return kTarnEventNotHandled;
}

// A document full screen leaves it when another comes in front, chosen or new, and its handlers hear of each change.
TEST_F(TarnDocuments, AnotherDocumentInFrontEndsFullScreenAndTheHandlersHear)
{
    fullScreenHeard.clear();
    for (TarnLeafControlRef document : documents) {
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(document, &target);
        const TarnHostEventHandler handler{nullptr, &RecordFullScreen};
        const TarnHostEventType kinds[] = {TarnHostEvent_FullScreenChanged};
        ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, 1, kinds), kTarnNoError);
    }
    // The mode starts at -1, so a call that failed to write it would not pass for the normal mode.
    const auto modeOf = [](TarnLeafControlRef document) {
        TarnActivationContext context = nullptr;
        TARNDocumentGetActivationContext(document, &context);
        std::int32_t mode = -1;
        TARNGetScreenMode(context, &mode);
        return mode;
    };
    TarnActivationContext second = nullptr;
    TARNDocumentGetActivationContext(documents[1], &second);

    ASSERT_EQ(TARNChangeScreenMode(second, TARNScreenMode_FullScreenWithoutUI), kTarnNoError);
    // Sets the mode that is already set. The list expected below has a single true entry, so this
    // second call must send no event.
    ASSERT_EQ(TARNChangeScreenMode(second, TARNScreenMode_FullScreenWithoutUI), kTarnNoError);
    ASSERT_EQ(TarnDocumentActivate(documents[0]), kTarnNoError);
    EXPECT_EQ(modeOf(documents[1]), TARNScreenMode_Normal);
    const std::vector<std::pair<void*, bool>> chosen{{documents[1], true}, {documents[1], false}};
    EXPECT_EQ(fullScreenHeard, chosen) << "told once of each change, none of a mode set again";

    fullScreenHeard.clear();
    TarnActivationContext first = nullptr;
    TARNDocumentGetActivationContext(documents[0], &first);
    ASSERT_EQ(TARNChangeScreenMode(first, TARNScreenMode_FullScreenWithoutUI), kTarnNoError);
    // Nothing activates the new document explicitly; making it is enough to put it in front and
    // end First's full screen.
    TarnLeafControlRef third = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Third", &third), kTarnNoError);
    EXPECT_EQ(modeOf(documents[0]), TARNScreenMode_Normal);
    const std::vector<std::pair<void*, bool>> made{{documents[0], true}, {documents[0], false}};
    EXPECT_EQ(fullScreenHeard, made);
}

TEST_F(TarnDocuments, NewDocumentsBecomeTabsOfOneGroupWithTheirLabels)
{
    TarnControlRef first = nullptr, second = nullptr;
    ASSERT_EQ(TarnWidgetGetParent(documents[0], &first), kTarnNoError);
    ASSERT_EQ(TarnWidgetGetParent(documents[1], &second), kTarnNoError);
    EXPECT_TRUE(TarnIsTabGroup(first));
    EXPECT_EQ(first, second);
    // The title at index 0 and the text at index 1 are separate: setting the path must leave
    // "Second" as it was.
    ASSERT_EQ(TarnDocumentChangeLabel(documents[1], 1, u"/home/someone/Second.tysd"), kTarnNoError);
    const char16_t* text = nullptr;
    ASSERT_EQ(TarnDocumentGetLabel(documents[1], 0, &text), kTarnNoError);
    EXPECT_EQ(std::u16string(text), u"Second");
    ASSERT_EQ(TarnDocumentGetLabel(documents[1], 1, &text), kTarnNoError);
    EXPECT_EQ(std::u16string(text), u"/home/someone/Second.tysd");
    EXPECT_EQ(TarnDocumentGetLabel(documents[1], 2, &text), kTarnBadParameter);
    // The variable still held the path from the call before, so a null here shows that a refused
    // index clears the output and leaves no old pointer behind.
    EXPECT_EQ(text, nullptr);
}

TEST_F(TarnDocuments, ClickingATabMakesItsDocumentTheTargetAndItsCloseBoxAsksTheHandlers)
{
    // Second is made the target first, so that the click on First is a real change. Clearing the
    // record afterwards drops whatever this preparation caused.
    ASSERT_EQ(TarnDocumentActivate(documents[1]), kTarnNoError);
    heard.clear();
    const TarnIntRect first = Tab(documents[0]);
    ASSERT_GT(first.width, 0);
    // A point 10 in from the left edge, at half height, lies on the title part of the tab and well
    // away from the close box at the right.
    EXPECT_TRUE(TarnWorkspaceIsOnDockChrome(first.x + 10.f, first.y + first.height / 2.f));
    ASSERT_TRUE(TarnWorkspaceClickDocks(first.x + 10.f, first.y + first.height / 2.f));
    TarnLeafControlRef target = nullptr;
    ASSERT_EQ(TarnGetTargetDocument(&target), kTarnNoError);
    EXPECT_EQ(target, documents[0]);
    bool visible = false;
    TarnWidgetGetEffectiveVisibility(documents[0], &visible);
    EXPECT_TRUE(visible);
    // The order matters to a host: the old target hears that it has lost its place before the new
    // one hears that it has gained it.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].document, documents[1]);
    EXPECT_FALSE(heard[0].isTarget);
    EXPECT_EQ(heard[1].document, documents[0]);
    EXPECT_TRUE(heard[1].isTarget);

    // The close box sits at the right end of the tab; the library only asks, and the document stays.
    heard.clear();
    const TarnIntRect second = Tab(documents[1]);
    ASSERT_TRUE(TarnWorkspaceClickDocks(second.x + second.width - 12.f, second.y + second.height / 2.f));
    // First is still the target at this point, so a click that also chose Second would add its
    // target changes to the record. A single event shows that the close box asks and does nothing
    // else.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, TarnHostEvent_DocumentClose);
    EXPECT_EQ(heard[0].document, documents[1]);
    EXPECT_TRUE(TarnIsDocument(documents[1]));

    // The frame's press, which starts the docks' drags, chooses a document tab and follows the mouse, in case the
    // tab is dragged; released where it was pressed, the tab stays.
    ASSERT_TRUE(TarnWorkspaceMouseDown(second.x + 10.f, second.y + second.height / 2.f));
    EXPECT_TRUE(TarnWorkspaceIsTrackingMouse());
    EXPECT_TRUE(TarnWorkspaceMouseUp(second.x + 10.f, second.y + second.height / 2.f));
    EXPECT_FALSE(TarnWorkspaceIsTrackingMouse());
    ASSERT_EQ(TarnGetTargetDocument(&target), kTarnNoError);
    EXPECT_EQ(target, documents[1]);
    EXPECT_EQ(Tab(documents[1]).x, second.x);
}

// A document tab dragged with the mouse shows a bar where it would go, and goes there on the release; dragged away
// from the strips it floats, and Escape leaves it where it was.
TEST_F(TarnDocuments, ADocumentTabDraggedByTheMouseMovesAlongItsStripOrFloats)
{
    const TarnIntRect first = Tab(documents[0]);
    const TarnIntRect second = Tab(documents[1]);
    const float y = first.y + first.height / 2.f;
    ASSERT_TRUE(TarnWorkspaceMouseDown(first.x + 10.f, y));
    // The first move takes the pointer 20 away from the press, which begins the drag; the next one
    // goes to the right end of Second's tab.
    TarnWorkspaceMouseMove(first.x + 30.f, y);
    TarnWorkspaceMouseMove(second.x + second.width - 5.f, y);
    TarnRect zone{};
    ASSERT_EQ(TarnWorkspaceGetDropZone(&zone), kTarnNoError);
    // The middle of the bar lies on Second's right edge, within 1, which is the place after
    // Second. The release then puts Second where First began, with First to its right.
    EXPECT_NEAR(zone.left + zone.width / 2, second.x + second.width, 1);
    EXPECT_TRUE(TarnWorkspaceMouseUp(second.x + second.width - 5.f, y));
    EXPECT_EQ(Tab(documents[1]).x, first.x);
    EXPECT_GT(Tab(documents[0]).x, first.x);

    // Away from the strips: Escape first, then the release floats it.
    const TarnIntRect moved = Tab(documents[0]);
    // The cancelled drag has to come first: the second pass floats the document, and its tab is
    // then no longer at these bounds.
    for (const bool cancel : {true, false}) {
        ASSERT_TRUE(TarnWorkspaceMouseDown(moved.x + 10.f, y));
        TarnWorkspaceMouseMove(moved.x + 10.f, y + 40.f);
        TarnWorkspaceMouseMove(moved.x + 10.f, y + 300.f);
        ASSERT_EQ(TarnWorkspaceGetDropZone(&zone), kTarnNoError);
        // The call succeeds even with no strip under the pointer, and an empty width is how it
        // says that there is no place to show.
        EXPECT_TRUE(zone.width <= 0);
        if (cancel) {
            EXPECT_TRUE(TarnWorkspaceCancelMouse());
        }
        // Sent in both passes. After a cancel, the late release must not float the document.
        TarnWorkspaceMouseUp(moved.x + 10.f, y + 300.f);
        HWND window = nullptr;
        ASSERT_EQ(TarnWidgetGetOSWindowContainer(documents[0], &window), kTarnNoError);
        // In the cancelled pass the document is still in the frame; in the other it has a window
        // of its own.
        EXPECT_EQ(window != frame, !cancel);
    }
}

// The dot of unsaved changes takes the close box's place on the tab, and the box still closes.
TEST_F(TarnDocuments, AModifiedDocumentsTabKeepsItsMarkAndItsCloseBox)
{
    // Starts as true, so the false expected next must have been written by the call.
    bool modified = true;
    ASSERT_EQ(TarnDocumentIsModified(documents[1], &modified), kTarnNoError);
    EXPECT_FALSE(modified);
    ASSERT_EQ(TarnDocumentSetModified(documents[1], true), kTarnNoError);
    ASSERT_EQ(TarnDocumentIsModified(documents[1], &modified), kTarnNoError);
    EXPECT_TRUE(modified);
    ASSERT_EQ(TarnDocumentIsModified(documents[0], &modified), kTarnNoError);
    EXPECT_FALSE(modified) << "the mark is the document's own";
    EXPECT_EQ(TarnDocumentSetModified(workspace, true), kTarnBadParameter);

    heard.clear();
    const TarnIntRect tab = Tab(documents[1]);
    // Aims 12 in from the right edge, as for an unmodified tab, so the mark may neither shift the
    // close box nor swallow its click.
    ASSERT_TRUE(TarnWorkspaceClickDocks(tab.x + tab.width - 12.f, tab.y + tab.height / 2.f));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, TarnHostEvent_DocumentClose);
}

TEST_F(TarnDocuments, ATabShowsItsDocumentsTipOnceTheMouseRestsOnIt)
{
    ASSERT_EQ(TarnDocumentChangeLabel(documents[0], 1, u"/home/someone/First.tysd"), kTarnNoError);
    const TarnIntRect first = Tab(documents[0]), second = Tab(documents[1]);
    // Puts the pointer on a tab, moves the test's clock forward instead of sleeping, and handles
    // the messages now due. Without the pump, nothing that waits for a message would see the new
    // time.
    const auto restOn = [this](const TarnIntRect& tab, int milliseconds) {
        TarnWorkspaceMouseMove(tab.x + 20.f, tab.y + tab.height / 2.f);
        display::Clock::Advance(std::chrono::milliseconds(milliseconds));
        PumpMessages(display);
    };
    restOn(first, 300);
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "not at once";
    // The two rests add up to 300 + 400 = 700 milliseconds. Had the second move started the wait
    // afresh, only 400 would count towards it.
    restOn(first, 400); // the mouse moved within the same tab: the wait goes on
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"/home/someone/First.tysd");

    ASSERT_EQ(TarnDocumentChangeLabel(documents[1], 1, u""), kTarnNoError);
    restOn(second, 700);
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "another tab, with no tip";
    // Rests long enough for First's tip, so that leaving the workspace has something to take away.
    // The next rest does the same for the press.
    restOn(first, 700);
    TarnWorkspaceMouseLeave();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"");
    restOn(first, 700);
    TarnWorkspaceMouseDown(first.x + 20.f, first.y + first.height / 2.f);
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "a press takes it away";
}

// Cascaded floating windows behave as windows: each has its title strip with the tab and a close box, a press on
// the title brings that window to the front and dragging it moves the window.
TEST_F(TarnDocuments, AFloatingDocumentWindowIsChosenMovedAndClosedByItsTitle)
{
    // Makes First the active document, so that Second's window lies behind and the press on it has
    // something to bring forward.
    ASSERT_EQ(TarnDocumentActivate(documents[0]), kTarnNoError);
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_FloatAll), kTarnNoError);
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_Cascade), kTarnNoError);
    HWND back = nullptr, front = nullptr;
    TarnWidgetGetOSWindowContainer(documents[1], &back);
    TarnWidgetGetOSWindowContainer(documents[0], &front);
    RECT backBounds{}, frontBounds{};
    GetWindowRect(back, &backBounds);
    GetWindowRect(front, &frontBounds);
    EXPECT_LT(backBounds.top, frontBounds.top) << "the front document is placed last, over the others";
    // SendMessageW returns only after the window has handled the message, so results can be read
    // at once. The positions are relative to the window. Moves carry no button flag, so a drag has
    // to be followed from the press and not from the flags of each move.
    const auto mouse = [](HWND window, UINT message, int x, int y) {
        SendMessageW(window, message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    };

    heard.clear();
    mouse(back, WM_LBUTTONDOWN, 200, 8);
    TarnLeafControlRef target = nullptr;
    TarnGetTargetDocument(&target);
    EXPECT_EQ(target, documents[1]);
    mouse(back, WM_MOUSEMOVE, 250, 48);
    mouse(back, WM_LBUTTONUP, 250, 48);
    // If the window still followed the mouse, this move would spoil the distances checked below.
    mouse(back, WM_MOUSEMOVE, 300, 100); // released: no longer follows
    RECT moved{};
    GetWindowRect(back, &moved);
    // The drag went from 200, 8 to 250, 48, which is 50 to the right and 40 down.
    EXPECT_EQ(moved.left - backBounds.left, 50);
    EXPECT_EQ(moved.top - backBounds.top, 40);
    TarnIntRect bounds{};
    TarnWidgetGetGlobalBounds(documents[1], &bounds);
    EXPECT_GE(bounds.y, moved.top) << "the document went with its window";

    // The window is named after its document, and follows a new title.
    char16_t name[32] = {};
    GetWindowTextW(back, name, 32);
    EXPECT_EQ(std::u16string(name), u"Second");
    ASSERT_EQ(TarnDocumentChangeLabel(documents[1], 0, u"Second.tysd"), kTarnNoError);
    GetWindowTextW(back, name, 32);
    EXPECT_EQ(std::u16string(name), u"Second.tysd");

    const TarnIntRect tab = Tab(documents[1]);
    heard.clear();
    // The tab's bounds are on the screen and the message wants a place in the window, so the
    // window's corner is taken off. That corner comes from the outer rectangle, so this relies on
    // the client area starting at the same point. The corner after the drag is used, since the
    // window has moved.
    mouse(back, WM_LBUTTONDOWN, tab.x + tab.width - 12 - moved.left, tab.y + tab.height / 2 - moved.top);
    mouse(back, WM_LBUTTONUP, tab.x + tab.width - 12 - moved.left, tab.y + tab.height / 2 - moved.top);
    // Second became the target with the first press on its title, so this click adds no change of
    // target to the record.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, TarnHostEvent_DocumentClose);
    EXPECT_EQ(heard[0].document, documents[1]);
}

// The desktop's close box on a floating document window asks to close its document, as the tab's close box does; the
// host decides, and the window stays until it does.
TEST_F(TarnDocuments, AFloatingDocumentWindowsCloseBoxAsksToCloseItsDocument)
{
    ASSERT_EQ(TarnDocumentFloatInOwnDock(documents[1]), kTarnNoError);
    HWND floating = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(documents[1], &floating), kTarnNoError);
    ASSERT_NE(floating, frame);
    heard.clear();
    // This is the command Windows sends for a title bar's close box. The default handling would go
    // on to close the window, so the window has to catch it and turn it into a request.
    SendMessageW(floating, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, TarnHostEvent_DocumentClose);
    EXPECT_EQ(heard[0].document, documents[1]);
    EXPECT_TRUE(IsWindow(floating));
}

TEST_F(TarnDocuments, ArrangementsFloatAndConsolidateTheDocumentWindows)
{
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_FloatAll), kTarnNoError);
    for (TarnLeafControlRef document : documents) {
        HWND window = nullptr;
        ASSERT_EQ(TarnWidgetGetOSWindowContainer(document, &window), kTarnNoError);
        EXPECT_NE(window, nullptr);
        EXPECT_NE(window, frame);
    }
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_ConsolidateAll), kTarnNoError);
    HWND window = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(documents[1], &window), kTarnNoError);
    // Consolidating brings the floating document back, so its container is the frame again.
    EXPECT_EQ(window, frame);
    EXPECT_EQ(TarnDocumentWindowArrange(7), kTarnBadParameter);
    EXPECT_EQ(TarnWorkspaceChangeDocumentLayout(5), kTarnNoError);
    std::int32_t layout = 0;
    ASSERT_EQ(TarnWorkspaceGetDocumentLayout(&layout), kTarnNoError);
    EXPECT_EQ(layout, 5);
    // Layout 4 is refused although the larger 5 is accepted, so the valid values are not one
    // unbroken range up to 5.
    EXPECT_EQ(TarnWorkspaceChangeDocumentLayout(4), kTarnBadParameter);
}

TEST_F(TarnDocuments, ADocumentMovesIntoAFloatingWindowsTabsBeforeItsSiblingOrLastAndIsShownThere)
{
    TarnLeafControlRef third = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Third", &third), kTarnNoError);
    ASSERT_EQ(TarnDocumentFloatInOwnDock(documents[0]), kTarnNoError);
    // Despite its name this is the tab group inside the floating window, the kind of widget that a
    // move takes as its goal.
    TarnControlRef floating = nullptr;
    ASSERT_EQ(TarnWidgetGetParent(documents[0], &floating), kTarnNoError);
    // Reads the group's children afresh on each call, in order, so the comparisons check the order
    // of the tabs as well as which ones are there.
    const auto tabs = [&] {
        std::vector<TarnControlRef> children;
        std::uint32_t count = 0;
        TarnWidgetGetChildCount(floating, &count);
        for (std::uint32_t index = 0; index < count; ++index) {
            TarnControlRef child = nullptr;
            TarnWidgetGetChild(floating, index, &child);
            children.push_back(child);
        }
        return children;
    };
    // A sibling from another group places nothing.
    EXPECT_EQ(TarnDocumentMoveToGroup(documents[1], floating, third), kTarnBadParameter);
    EXPECT_EQ(tabs(), (std::vector<TarnControlRef>{documents[0]}));

    // With no sibling the document goes last, giving First, Third. Naming third as the sibling
    // then puts Second before it, giving First, Second, Third.
    ASSERT_EQ(TarnDocumentMoveToGroup(third, floating, nullptr), kTarnNoError);
    ASSERT_EQ(TarnDocumentMoveToGroup(documents[1], floating, third), kTarnNoError);
    EXPECT_EQ(tabs(), (std::vector<TarnControlRef>{documents[0], documents[1], third}));
    HWND window = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(documents[1], &window), kTarnNoError);
    EXPECT_NE(window, frame);
    TarnControlRef shown = nullptr;
    ASSERT_EQ(TarnTabGroupGetSelectedTabItem(floating, &shown), kTarnNoError);
    // The document moved last is the one shown, although it sits in the middle of the tabs.
    EXPECT_EQ(shown, documents[1]);
    // What is no tab group takes no document.
    EXPECT_EQ(TarnDocumentMoveToGroup(documents[1], workspace, nullptr), kTarnBadParameter);
}

TEST_F(TarnDocuments, AHostWindowInAFloatingDocumentOutlivesItsWindowWhenTheDocumentDocksAgain)
{
    ASSERT_EQ(TarnDocumentFloatInOwnDock(documents[0]), kTarnNoError);
    HWND floating = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(documents[0], &floating), kTarnNoError);
    ASSERT_NE(floating, frame);
    WNDCLASSW registration{.lpfnWndProc = DefWindowProcW, .lpszClassName = u"TarnHostedView"};
    RegisterClassW(&registration);
    // A child of the floating window, as a host would make for its document's content.
    const HWND view = CreateWindowExW(0, u"TarnHostedView", u"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, floating,
                                      nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(view));

    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_ConsolidateAll), kTarnNoError);
    // Windows destroys child windows along with their parent, so the view survives only if it is
    // given to the frame before the floating window goes.
    EXPECT_FALSE(IsWindow(floating));
    ASSERT_TRUE(IsWindow(view)) << "the host's window goes back to the frame, not down with the palette's";
    // GA_PARENT gives the immediate parent, so the view must hang directly from the frame.
    EXPECT_EQ(GetAncestor(view, GA_PARENT), frame);
    EXPECT_FALSE(IsWindowVisible(view));
    // The view goes before its class, because a class cannot be unregistered while a window of it
    // exists.
    DestroyWindow(view);
    UnregisterClassW(u"TarnHostedView", nullptr);
}

} // namespace
