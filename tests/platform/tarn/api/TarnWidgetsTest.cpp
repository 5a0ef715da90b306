/*
 * Drives the widget tree through the library's calls and checks what a host can read back: bounds,
 * visibility, parents, windows and status codes. The fixture gives each test a fresh workspace, in
 * which helpers build a dock, a tab pane and a tab group, in that order, and then add palettes to
 * the group. A change is laid out within the call that makes it unless layout is suspended, so
 * bounds are read right after it. The event handlers are plain functions that leave what they
 * heard in variables outside the tests, to be read once the triggering call has returned.
 */
#include "TarnFixture.h"

#include "platform/display/InputInjector.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"

#include <utility>

#include <vector>

namespace {

class TarnWidgets : public TarnFixture {
protected:
    // Each widget is made inside the one before it, so the order of the three calls is fixed. The
    // dock is not returned: a test that needs it asks for the pane through `paneOut` and takes the
    // pane's parent.
    TarnControlRef NewGroup(std::int32_t location, TarnControlRef* paneOut = nullptr)
    {
        TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
        EXPECT_EQ(TarnDockCreate(location, 3, &dock), kTarnNoError);
        EXPECT_EQ(TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane), kTarnNoError);
        EXPECT_EQ(TarnTabGroupCreate(pane, nullptr, &group), kTarnNoError);
        if (paneOut)
            *paneOut = pane;
        return group;
    }

    // `size` is what the layout works from: a palette of 240 by 300 in a right dock makes that
    // dock 240 wide. The minimum stays at 50 by 50, below the sizes that the tests pass.
    TarnLeafControlRef NewPalette(TarnControlRef group, TarnSize size)
    {
        TarnLeafControlRef palette = nullptr;
        const TarnSize minimum{50, 50};
        const TarnSize none{};
        EXPECT_EQ(TarnPaletteCreate(group, 0, u"Panel", &minimum, &size, &none, &size, &size, nullptr, true, &palette),
                  kTarnNoError);
        return palette;
    }

    static TarnIntRect BoundsOf(TarnControlRef widget)
    {
        TarnIntRect bounds;
        EXPECT_EQ(TarnWidgetGetGlobalBounds(widget, &bounds), kTarnNoError);
        return bounds;
    }
};

TEST_F(TarnWidgets, LaysOutARightDockOfTabsInTheFrameAndLeavesTheRestToDocuments)
{
    const TarnControlRef group = NewGroup(TarnDockLocation_Right);
    const TarnLeafControlRef layers = NewPalette(group, {240, 300});
    const TarnLeafControlRef pages = NewPalette(group, {200, 300});
    const TarnIntRect content = Content();

    const TarnIntRect shown = BoundsOf(layers);
    float tab = 0;
    // The palette's content starts under the tab strip, whose height is read from the theme so
    // that the check does not depend on one particular height.
    ASSERT_EQ(TarnThemeGetFloat(TARN_FLOAT_PALETTETAB_HEIGHT, &tab), kTarnNoError);
    // The dock lies against the right edge of the content: in a content 1200 wide that starts at
    // 0, the palette would start at 960.
    EXPECT_EQ(shown.x, content.x + content.width - 240);
    EXPECT_EQ(shown.y, content.y + static_cast<int>(tab));
    EXPECT_EQ(shown.width, 240);
    // Starts as the opposite of what is expected, so a call that wrote nothing would fail the
    // check.
    bool visible = true;
    TarnWidgetGetEffectiveVisibility(pages, &visible);
    EXPECT_FALSE(visible) << "a background tab is hidden";

    // Selecting the other tab is enough to show its palette; no separate call to show it is made.
    ASSERT_EQ(TarnTabGroupChangeSelectedTabItem(group, pages), kTarnNoError);
    TarnWidgetGetEffectiveVisibility(pages, &visible);
    EXPECT_TRUE(visible);
    TarnControlRef selected = nullptr;
    TarnTabGroupGetSelectedTabItem(group, &selected);
    EXPECT_EQ(selected, pages);

    float left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(TARNGetDocumentArea(&left, &top, &right, &bottom), kTarnNoError);
    // The document area is told as four edges, not as a corner and a size, so its right edge is
    // where the dock begins.
    EXPECT_EQ(right, static_cast<float>(content.x + content.width - 240));
    EXPECT_EQ(left, static_cast<float>(content.x));
}

TEST_F(TarnWidgets, BarsAreMadeApartAndPlacedInARowOfTheTopDock)
{
    TarnControlRef top = nullptr, row = nullptr;
    TarnLeafControlRef bar = nullptr;
    ASSERT_EQ(TarnDockCreate(TarnDockLocation_Top, 4, &top), kTarnNoError);
    ASSERT_EQ(TarnControlBarPaneCreate(top, nullptr, &row), kTarnNoError);
    ASSERT_EQ(TarnControlBarCreate(&bar), kTarnNoError);
    // Starts as the frame's window, so the null checked next must have been written by the call.
    HWND window = frame;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(bar, &window), kTarnNoError);
    EXPECT_EQ(window, nullptr) << "not placed yet";

    // A maximum width of 0 sets no limit: the bar below still gets its full 500.
    const TarnSize minimum{100, 30}, size{500, 34}, maximum{0, 40};
    ASSERT_EQ(TarnControlBarChangeSizes(bar, &minimum, &size, &maximum), kTarnNoError);
    // A bar is created without a parent; this move gives it a place in the row, and with that a
    // window and bounds.
    ASSERT_EQ(TarnWidgetMove(bar, row, nullptr), kTarnNoError);
    EXPECT_TRUE(TarnIsApplicationContainerControlBar(bar));
    TarnWidgetGetOSWindowContainer(bar, &window);
    // A docked bar has no window of its own: its container is the frame.
    EXPECT_EQ(window, frame);
    const TarnIntRect content = Content();
    const TarnIntRect shown = BoundsOf(bar);
    EXPECT_EQ(shown.y, content.y);
    EXPECT_EQ(shown.width, 500);
    EXPECT_EQ(shown.height, 34);

    TarnControlRef parent = nullptr;
    TarnWidgetGetParent(bar, &parent);
    EXPECT_EQ(parent, row);
    std::uint32_t count = 0;
    TARNWidgetGetChildCount(row, &count);
    EXPECT_EQ(count, 1u);
    // A widget cannot be its own parent, so the move is refused.
    EXPECT_EQ(TarnWidgetMove(bar, bar, nullptr), kTarnBadParameter);
}

TEST_F(TarnWidgets, ACollapsedPaneShowsIconsAndShowingAPaletteOpensItBeside)
{
    TarnControlRef pane = nullptr;
    const TarnControlRef group = NewGroup(TarnDockLocation_Right, &pane);
    const TarnLeafControlRef palette = NewPalette(group, {240, 300});
    ASSERT_EQ(TarnTabPaneChangeMode(pane, TarnTabPaneMode_Iconic), kTarnNoError);
    float length = 0;
    TarnTabPaneGetPreferredIconicLength(pane, &length);
    // Collapsed, the pane is as wide as its preferred iconic length, and the palette in it no
    // longer shows.
    EXPECT_EQ(BoundsOf(pane).width, static_cast<int>(length));
    bool visible = true;
    TarnWidgetGetEffectiveVisibility(palette, &visible);
    EXPECT_FALSE(visible);

    // Showing the palette does not expand the pane: the palette opens next to the icons.
    ASSERT_EQ(TarnWidgetShow(palette), kTarnNoError);
    TarnWidgetGetEffectiveVisibility(palette, &visible);
    EXPECT_TRUE(visible);
    // The palette's right edge meets the pane's left edge: beside a pane that starts at 1150, a
    // palette 240 wide starts at 910.
    EXPECT_EQ(BoundsOf(palette).x + 240, BoundsOf(pane).x);
    EXPECT_EQ(TarnTabPaneChangeMode(pane, 7), kTarnBadParameter);
}

TEST_F(TarnWidgets, RefusesHandlesThatAreNotLiveWidgetsOfTheirKind)
{
    const TarnControlRef group = NewGroup(TarnDockLocation_Left);
    const TarnLeafControlRef palette = NewPalette(group, {100, 100});
    // Starts as a live handle, so that the failing call can be seen to clear it.
    TarnControlRef out = group;
    // The handle is live but of the wrong kind: a tab group goes into a tab pane, not into a
    // palette.
    EXPECT_EQ(TarnTabGroupCreate(palette, nullptr, &out), kTarnBadParameter);
    EXPECT_EQ(out, nullptr) << "out handles are cleared on failure";
    TarnSize size;
    EXPECT_EQ(TarnControlBarGetSize(palette, &size), kTarnBadParameter);
    EXPECT_EQ(TarnDockCreate(9, 3, &out), kTarnBadParameter);
    int local = 0;
    // The address of a local variable was never a widget, and must be refused like any other
    // unknown handle.
    EXPECT_EQ(TarnWidgetShow(&local), kTarnBadParameter);
    ASSERT_EQ(TarnWidgetDestroy(palette), kTarnNoError);
    // The handle was good a moment ago; destroying the palette makes it as invalid as one that
    // never existed.
    EXPECT_EQ(TarnPaletteGetSize(palette, &size), kTarnBadParameter);
    EXPECT_FALSE(TarnIsTabGroup(group)) << "the emptied tab group went with its last palette";
}

TEST_F(TarnWidgets, APalettesTitleLimitsAndMinimizedStateChangeOneByOne)
{
    const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Right), {200, 300});
    EXPECT_EQ(TarnPaletteChangeLabel(palette, TarnPaletteLabel_Title, u"Layers"), kTarnNoError);
    EXPECT_EQ(TarnPaletteChangeLabel(palette, 7, u"Other"), kTarnBadParameter) << "a palette has only its title";
    const char16_t* title = nullptr;
    ASSERT_EQ(TarnPaletteGetTitle(palette, &title), kTarnNoError);
    // Copied into a string first, because comparing the pointers would compare addresses and not
    // text.
    EXPECT_EQ(std::u16string(title), u"Layers");

    // Narrowing the limits to one size pins the palette to it, whatever it was laid out at.
    const TarnSize pinned{240, 320};
    // With the maximum set first, the width may run from 50 to 240 between the two calls, so the
    // limits never cross on the way to a single size.
    EXPECT_EQ(TarnPaletteChangeMaximumSize(palette, &pinned), kTarnNoError);
    EXPECT_EQ(TarnPaletteChangeMinimumSize(palette, &pinned), kTarnNoError);
    EXPECT_EQ(TarnPaletteChangeMinimumSize(palette, nullptr), kTarnBadParameter);
    TarnSize size;
    ASSERT_EQ(TarnPaletteGetSize(palette, &size), kTarnNoError);
    // The palette was made 200 wide; the new minimum of 240 pushes it up at once.
    EXPECT_EQ(size.width, 240);

    bool minimized = true;
    ASSERT_EQ(TarnPaletteGetIsMinimized(palette, &minimized), kTarnNoError);
    EXPECT_FALSE(minimized);
    EXPECT_EQ(TarnPaletteChangeIsMinimized(palette, true), kTarnNoError);
    ASSERT_EQ(TarnPaletteGetIsMinimized(palette, &minimized), kTarnNoError);
    EXPECT_TRUE(minimized);
}

TEST_F(TarnWidgets, SuspendedLayoutWaitsForTheLastResume)
{
    const TarnControlRef group = NewGroup(TarnDockLocation_Left);
    // Suspended before the palette exists, so the palette is made but gets no bounds: its width
    // reads 0 below.
    ASSERT_EQ(TarnWorkspaceSuspendResumeLayout(true, false), kTarnNoError);
    const TarnLeafControlRef palette = NewPalette(group, {180, 100});
    bool suspended = false;
    TarnWorkspaceIsLayoutSuspended(&suspended);
    EXPECT_TRUE(suspended);
    EXPECT_EQ(BoundsOf(palette).width, 0);
    // One resume answers the one suspend. The layout runs within this call, so the 180 can be read
    // straight after it.
    ASSERT_EQ(TarnWorkspaceSuspendResumeLayout(false, true), kTarnNoError);
    EXPECT_EQ(BoundsOf(palette).width, 180);
    EXPECT_EQ(TarnWorkspaceSuspendResumeLayout(false, true), kTarnBadParameter) << "nothing left to resume";
}

TEST_F(TarnWidgets, DocksFollowTheFrameAndFloatingPalettesKeepTheBoundsTheyAreGiven)
{
    const TarnLeafControlRef docked = NewPalette(NewGroup(TarnDockLocation_Right), {240, 300});
    TarnControlRef floatingPane = nullptr;
    const TarnLeafControlRef floating = NewPalette(NewGroup(TarnDockLocation_Floating, &floatingPane), {200, 100});
    TarnControlRef floatingDock = nullptr;
    // The bounds of a floating palette are set on its dock, which is reached as the parent of the
    // pane.
    TarnWidgetGetParent(floatingPane, &floatingDock);

    // The frame shrinks from 1200 by 800 to 900 by 600, so the content is measured again before
    // the dock's new place is worked out.
    ASSERT_EQ(TARNApplicationContainerChangePreferredBounds(frame, 0, 0, 900, 600), kTARNNoError);
    const TarnIntRect content = Content();
    EXPECT_EQ(BoundsOf(docked).x, content.x + content.width - 240) << "the right dock moved with the frame's edge";

    const TarnRect placed{300, 200, 260, 180};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(floatingDock, &placed), kTarnNoError);
    const TarnIntRect shown = BoundsOf(floating);
    // The dock's frame takes one pixel on each side: 300 becomes 301, and a width of 260 leaves
    // 258.
    EXPECT_EQ(shown.x, 301);
    EXPECT_EQ(shown.width, 258) << "the content fills the palette within its frame";
    TarnControlRef rightDock = nullptr;
    TarnGetDockAtLocation(TarnDockLocation_Right, &rightDock);
    EXPECT_EQ(TarnWidgetChangeGlobalBounds(rightDock, &placed), kTarnBadParameter) << "docked ones are laid out";
}

// Follows the covered share of a palette across the point where it counts as occluded, then checks
// which of two floating docks is held to be on top, both after a move in the widget tree and after
// a change in the order of the windows.
TEST_F(TarnWidgets, APaletteMostlyCoveredByAFloatingDockAboveItIsOccluded)
{
    const TarnLeafControlRef docked = NewPalette(NewGroup(TarnDockLocation_Right), {240, 300});
    // Makes a palette in a new floating dock at the given place and hands back both: the palette,
    // which may turn up among the occluded, and the dock, which is what gets moved.
    const auto floatingPalette = [&](TarnRect placed, TarnControlRef* dockOut) {
        TarnControlRef pane = nullptr;
        const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Floating, &pane), {200, 100});
        TarnWidgetGetParent(pane, dockOut);
        EXPECT_EQ(TarnWidgetChangeGlobalBounds(*dockOut, &placed), kTarnNoError);
        return palette;
    };
    // `count` goes in as the room in the buffer and comes out as the number of occluded widgets.
    // The resize is capped at 8, so that a larger number could not add empty entries to the list.
    const auto occluded = [] {
        std::vector<TarnControlRef> widgets(8);
        std::uint16_t count = 8;
        EXPECT_EQ(TarnWidgetGetOccludedWidgets(widgets.data(), &count), kTarnNoError);
        widgets.resize(std::min<std::size_t>(count, 8));
        return widgets;
    };
    const TarnIntRect shown = BoundsOf(docked);
    // 26 percent of the height: one such strip leaves the palette mostly visible, while two side
    // by side cover 52 percent, just over half.
    const float x = float(shown.x), y = float(shown.y), width = float(shown.width), part = float(shown.height) * 0.26f;
    TarnControlRef lower = nullptr, upper = nullptr;
    // A floating dock over a quarter of the docked palette, and one elsewhere.
    const TarnLeafControlRef below = floatingPalette({x, y, width, part}, &lower);
    const TarnLeafControlRef above = floatingPalette({100, 500, 300, 200}, &upper);
    EXPECT_TRUE(occluded().empty()) << "a quarter covered is mostly visible";

    // The upper one moves below it: together the two cover the docked palette, each part counted once.
    const TarnRect overlapping{x, y + part * 0.9f, width, part};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(upper, &overlapping), kTarnNoError);
    EXPECT_TRUE(occluded().empty()) << "the two overlap: less than half is covered";
    // Now the strips only touch, and the covered part is the full 52 percent.
    const TarnRect adjoining{x, y + part, width, part};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(upper, &adjoining), kTarnNoError);
    EXPECT_EQ(occluded(), std::vector<TarnControlRef>{docked});

    // Of two floating docks in the same place, only the one stacked above covers the other.
    const TarnRect onLower{x, y, width, part};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(upper, &onLower), kTarnNoError);
    EXPECT_EQ(occluded(), std::vector<TarnControlRef>{below});
    // Moving a dock to the workspace it already belongs to changes only its place in the stack, so
    // the roles of the two palettes are swapped.
    ASSERT_EQ(TarnWidgetMove(lower, workspace, nullptr), kTarnNoError) << "brought to the front";
    EXPECT_EQ(occluded(), std::vector<TarnControlRef>{above});
    HWND lowerWindow = nullptr, upperWindow = nullptr;
    TarnWidgetGetOSWindowContainer(below, &lowerWindow);
    TarnWidgetGetOSWindowContainer(above, &upperWindow);
    ASSERT_TRUE(lowerWindow && upperWindow);
    // GW_HWNDNEXT gives the window directly below, so this shows that the windows themselves were
    // restacked along with the docks.
    EXPECT_EQ(GetWindow(lowerWindow, GW_HWNDNEXT), upperWindow) << "its window went on top too";
    // The user raises the other window: the windows' order counts.
    SetWindowPos(upperWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(occluded(), std::vector<TarnControlRef>{below});
    ASSERT_EQ(TarnWidgetMove(lower, workspace, nullptr), kTarnNoError);
    EXPECT_EQ(occluded(), std::vector<TarnControlRef>{above});

    // A count with no room still tells how many there are; a dock whose palettes are all closed covers nothing.
    std::uint16_t count = 0;
    // Asking with no buffer and no room is a valid way to learn the number first; room claimed
    // without a buffer is refused below.
    ASSERT_EQ(TarnWidgetGetOccludedWidgets(nullptr, &count), kTarnNoError);
    EXPECT_EQ(count, 1);
    count = 1;
    EXPECT_EQ(TarnWidgetGetOccludedWidgets(nullptr, &count), kTarnBadParameter);
    // `below` is the only palette in the dock on top, so closing it leaves nothing over the other
    // one.
    TarnWidgetChangeIsClosed(below, true);
    EXPECT_TRUE(occluded().empty());
}

TEST_F(TarnWidgets, TheLastTargetDisplayHandedBackStandsUntilADocumentIsShown)
{
    // Gives left, top, width and height, so the document area, which comes as edges, is turned
    // into the same form before the two are compared.
    const auto last = [] {
        TarnRect shown;
        EXPECT_EQ(TarnGetLastTargetDisplay(&shown.left, &shown.top, &shown.width, &shown.height), kTarnNoError);
        return std::vector<float>{shown.left, shown.top, shown.width, shown.height};
    };
    float left = 0, top = 0, right = 0, bottom = 0;
    TARNGetDocumentArea(&left, &top, &right, &bottom);
    EXPECT_EQ(last(), (std::vector<float>{left, top, right - left, bottom - top})) << "the documents' part at first";

    // Lies beyond the 1200 pixels of the frame: the rectangle is kept as handed over and not
    // fitted to the frame.
    const TarnRect kept{2000, 100, 800, 600};
    ASSERT_EQ(TarnChangeLastTargetDisplay(&kept), kTarnNoError);
    EXPECT_EQ(last(), (std::vector<float>{2000, 100, 800, 600}));
    // A width of 0 makes the rectangle empty. It is refused, and the one kept before still stands.
    const TarnRect empty{0, 0, 0, 10};
    EXPECT_EQ(TarnChangeLastTargetDisplay(&empty), kTarnBadParameter);
    EXPECT_EQ(TarnChangeLastTargetDisplay(nullptr), kTarnBadParameter);
    EXPECT_EQ(last(), (std::vector<float>{2000, 100, 800, 600}));

    TarnLeafControlRef document = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Shown", &document), kTarnNoError);
    // Showing a document replaces the rectangle handed over earlier with the bounds of that
    // document.
    ASSERT_EQ(TarnWidgetShow(document), kTarnNoError);
    const TarnIntRect shown = BoundsOf(document);
    EXPECT_EQ(last(), (std::vector<float>{float(shown.x), float(shown.y), float(shown.width), float(shown.height)}));
}

TEST_F(TarnWidgets, DestroyingAllPalettePanesLeavesTheDocuments)
{
    const TarnLeafControlRef docked = NewPalette(NewGroup(TarnDockLocation_Right), {240, 300});
    TarnControlRef floatingPane = nullptr;
    const TarnLeafControlRef floating = NewPalette(NewGroup(TarnDockLocation_Floating, &floatingPane), {200, 100});
    TarnLeafControlRef document = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Kept", &document), kTarnNoError);

    // One palette is docked and one floats, so the call has to reach both kinds of dock; the
    // floating pane goes along with its palette.
    ASSERT_EQ(TarnDestroyAllPalettePanes(), kTarnNoError);
    EXPECT_FALSE(TarnIsPalette(docked));
    EXPECT_FALSE(TarnIsPalette(floating));
    EXPECT_FALSE(TarnIsTabPane(floatingPane));
    EXPECT_TRUE(TarnIsDocument(document));
    EXPECT_EQ(TarnDestroyAllPalettePanes(), kTarnNoError) << "none left is no fault";
}

// The window and the dock named by the latest event about an added window.
HWND gAddedWindow = nullptr;
TarnControlRef gAddedWidget = nullptr;

// The event carries two things: the new window as its direct object, and the dock it was made for
// under a parameter of its own.
std::int32_t NoteWindow(TarnHostEventType, void*, void*, TarnDictionary arguments)
{
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_WindowRef, sizeof gAddedWindow,
                           nullptr, &gAddedWindow);
    TarnDictionaryGetValue(arguments, TarnEventParam_ControlRef, TarnDataTypeID_TarnControlRef, sizeof gAddedWidget,
                           nullptr, &gAddedWidget);
    return kTarnEventNotHandled;
}

TEST_F(TarnWidgets, AFloatingPaletteIsATopLevelWindowOfItsOwnThatFollowsItsDock)
{
    TarnHostEventTarget target = nullptr;
    TarnWidgetGetHostEventTarget(workspace, &target);
    const TarnHostEventHandler handler{nullptr, NoteWindow};
    const TarnHostEventType kinds[] = {TarnHostEvent_WindowAdded};
    // Installed before the dock is made, since the window, and the event with it, comes along with
    // the dock.
    TarnHostEventInstallHandler(target, &handler, 1, kinds);

    TarnControlRef pane = nullptr;
    const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Floating, &pane), {200, 100});
    TarnControlRef dock = nullptr;
    TarnWidgetGetParent(pane, &dock);
    const TarnRect placed{300, 200, 260, 180};
    TarnWidgetChangeGlobalBounds(dock, &placed);

    HWND window = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(palette, &window), kTarnNoError);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, frame);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(gAddedWindow, window) << "the workspace heard of the new window";
    EXPECT_EQ(gAddedWidget, dock);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    // The window has the bounds of the dock itself, 300 across and 180 high, without the one pixel
    // of frame that separates a palette from its dock.
    EXPECT_EQ(bounds.left, 300);
    EXPECT_EQ(bounds.bottom - bounds.top, 180);

    // Closing only hides the window, and the same window shows again when the dock is opened;
    // destroying the dock is what ends it.
    TarnWidgetChangeIsClosed(dock, true);
    EXPECT_FALSE(IsWindowVisible(window));
    TarnWidgetChangeIsClosed(dock, false);
    EXPECT_TRUE(IsWindowVisible(window));
    TarnWidgetDestroy(dock);
    EXPECT_FALSE(IsWindow(window));
}

/// The floating dock that the workspace's drop handler closes, as the application does when the user quits while
/// the alert about a dropped file is up; and what the handlers heard.
TarnControlRef gDockToClose = nullptr;
std::vector<TarnHostEventType> gDropKinds;

// Accepts both the question and the drop, and closes the floating dock in the middle of the drop,
// while the window that took the files is still waiting for the answer.
std::int32_t CloseOnDrop(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    gDropKinds.push_back(kind);
    // The handle is taken out of the variable before the dock is destroyed, so a further drop
    // event finds null and the dock is destroyed only once. The test also reads that null as proof
    // that the drop got this far.
    if (kind == TarnHostEvent_WorkspaceDrop && gDockToClose)
        TarnWidgetDestroy(std::exchange(gDockToClose, nullptr));
    const bool accepted = true;
    TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, sizeof accepted, &accepted);
    return kTarnEventHandled;
}

TEST_F(TarnWidgets, AFloatingWindowClosedWhileItsDropIsAnsweredOutlivesTheDrop)
{
    TarnHostEventTarget target = nullptr;
    TarnWidgetGetHostEventTarget(workspace, &target);
    const TarnHostEventHandler handler{nullptr, CloseOnDrop};
    const TarnHostEventType kinds[] = {TarnHostEvent_WorkspaceWouldAcceptDrop, TarnHostEvent_WorkspaceDrop};
    TarnHostEventInstallHandler(target, &handler, 2, kinds);

    TarnControlRef pane = nullptr;
    NewPalette(NewGroup(TarnDockLocation_Floating, &pane), {200, 100});
    // Hands the floating dock to the handler; for that, the variable has to be filled before the
    // files are dropped.
    TarnWidgetGetParent(pane, &gDockToClose);
    const TarnRect placed{300, 200, 260, 180};
    TarnWidgetChangeGlobalBounds(gDockToClose, &placed);
    windows::DispatchPendingMessages();

    gDropKinds.clear();
    display::InputInjector hands{display};
    // The point lies inside the floating window, which spans 300 to 560 across and 200 to 380
    // down, so that window receives the drop and not the frame.
    hands.DropFiles({400, 300}, {"/d/unreadable.png"});
    windows::DispatchPendingMessages();
    // Both events must arrive, the question first. Reaching this line at all also shows that the
    // drop ran to its end after its window had gone.
    EXPECT_EQ(gDropKinds, (std::vector{TarnHostEvent_WorkspaceWouldAcceptDrop, TarnHostEvent_WorkspaceDrop}));
    EXPECT_EQ(gDockToClose, nullptr) << "the window went during the drop";
}

/// Where the palette's window stands, as a palette's host sees it when told that the palette moved.
RECT gWindowWhenMoved{};

// Measures the window during the event itself, since afterwards it would be in the right place
// either way. If the palette or its window cannot be found, the last rectangle is left as it was.
std::int32_t NoteWindowRect(TarnHostEventType, void*, void*, TarnDictionary arguments)
{
    TarnLeafControlRef palette = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof palette,
                           nullptr, &palette);
    HWND window = nullptr;
    if (palette && TarnWidgetGetOSWindowContainer(palette, &window) == kTarnNoError && window)
        GetWindowRect(window, &gWindowWhenMoved);
    return kTarnEventNotHandled;
}

// The host places a palette's content in the palette's window by the window's position, when the palette moves: by
// then the window must stand at its dock, or the content lands beside it, out of sight.
TEST_F(TarnWidgets, AFloatingPalettesWindowStandsAtItsDockWhenThePaletteHearsItMoved)
{
    TarnControlRef pane = nullptr;
    const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Floating, &pane), {200, 100});
    TarnControlRef dock = nullptr;
    TarnWidgetGetParent(pane, &dock);
    TarnHostEventTarget target = nullptr;
    TarnWidgetGetHostEventTarget(palette, &target);
    const TarnHostEventHandler handler{nullptr, NoteWindowRect};
    const TarnHostEventType kinds[] = {TarnHostEvent_WidgetBoundsChanged};
    TarnHostEventInstallHandler(target, &handler, 1, kinds);

    // Two places in a row: the second one moves and resizes a window that already stands somewhere
    // else.
    for (const TarnRect placed : {TarnRect{300, 200, 260, 180}, TarnRect{500, 240, 300, 200}}) {
        // Emptied for each round, so that a rectangle left from the round before cannot pass for a
        // new one.
        gWindowWhenMoved = {};
        ASSERT_EQ(TarnWidgetChangeGlobalBounds(dock, &placed), kTarnNoError);
        EXPECT_EQ(gWindowWhenMoved.left, placed.left);
        EXPECT_EQ(gWindowWhenMoved.top, placed.top);
        // A RECT holds edges, so its width is the difference between right and left.
        EXPECT_EQ(gWindowWhenMoved.right - gWindowWhenMoved.left, placed.width);
    }
}

// Putting every palette away hides a floating palette's window with it, rather than leaving its empty frame.
TEST_F(TarnWidgets, AFloatingPalettesWindowHidesWhileThePalettesAreSuppressed)
{
    TarnControlRef pane = nullptr;
    const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Floating, &pane), {200, 100});
    TarnControlRef dock = nullptr;
    TarnWidgetGetParent(pane, &dock);
    const TarnRect placed{300, 200, 260, 180};
    TarnWidgetChangeGlobalBounds(dock, &placed);
    HWND window = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(palette, &window), kTarnNoError);
    ASSERT_TRUE(IsWindowVisible(window));

    // 3 sets both bits, the one for docked and the one for floating tab groups; the second is what
    // hides this window.
    ASSERT_EQ(TARNTabGroupKindChangeSuppressionInfo(3), kTarnNoError);
    EXPECT_FALSE(IsWindowVisible(window));
    ASSERT_EQ(TARNTabGroupKindChangeSuppressionInfo(0), kTarnNoError);
    EXPECT_TRUE(IsWindowVisible(window));
}

/// The palettes that the host heard close.
std::vector<TarnLeafControlRef> gClosed;

// Notes each palette in the order in which the closes are heard, which the test compares as well.
std::int32_t NoteClosed(TarnHostEventType, void*, void*, TarnDictionary arguments)
{
    TarnLeafControlRef palette = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof palette,
                           nullptr, &palette);
    gClosed.push_back(palette);
    return kTarnEventNotHandled;
}

// The desktop's close box on a floating palette puts its palettes away as the host does; the window and what the host
// placed in it wait, so that showing a palette again brings it back whole where it was.
TEST_F(TarnWidgets, AFloatingPalettesCloseBoxHidesItsPalettesAndShowingOneBringsThemBackWhole)
{
    TarnControlRef pane = nullptr;
    const TarnControlRef group = NewGroup(TarnDockLocation_Floating, &pane);
    const TarnLeafControlRef first = NewPalette(group, {200, 100});
    const TarnLeafControlRef second = NewPalette(group, {200, 100});
    TarnControlRef dock = nullptr;
    TarnWidgetGetParent(pane, &dock);
    const TarnRect placed{300, 200, 260, 180};
    TarnWidgetChangeGlobalBounds(dock, &placed);
    HWND window = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(first, &window), kTarnNoError);
    ASSERT_TRUE(IsWindowVisible(window));
    WNDCLASSW registration{.lpfnWndProc = DefWindowProcW, .lpszClassName = u"TarnHostedPanel"};
    RegisterClassW(&registration);
    // A child window takes the part of the content that a host places in the palette. Windows
    // destroys children with their parent, so if this one survives, the palette's window was never
    // destroyed and made anew.
    const HWND panel = CreateWindowExW(0, u"TarnHostedPanel", u"", WS_CHILD | WS_VISIBLE, 0, 30, 200, 100, window,
                                       nullptr, nullptr, nullptr);
    gClosed.clear();
    // Each palette has a target of its own, so the handler is installed once for each.
    for (const TarnLeafControlRef palette : {first, second}) {
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(palette, &target);
        const TarnHostEventHandler handler{nullptr, NoteClosed};
        const TarnHostEventType kinds[] = {TarnHostEvent_PaletteClosed};
        TarnHostEventInstallHandler(target, &handler, 1, kinds);
    }

    // The message that a click on the close box produces. It is sent and not posted, so it has
    // been dealt with by the time the call returns.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(IsWindow(window)) << "the window waits for its palettes";
    EXPECT_FALSE(IsWindowVisible(window));
    ASSERT_TRUE(IsWindow(panel)) << "the host's content stays";
    EXPECT_EQ(GetAncestor(panel, GA_PARENT), window);
    for (const TarnLeafControlRef palette : {first, second}) {
        bool closed = false, visible = true;
        TarnWidgetGetIsClosed(palette, &closed);
        TarnWidgetGetEffectiveVisibility(palette, &visible);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(visible);
    }
    EXPECT_EQ(gClosed, (std::vector<TarnLeafControlRef>{first, second})) << "the host heard each palette close";

    // Only one of the two palettes is shown again, and that is enough to bring the window back.
    ASSERT_EQ(TarnPaletteShow(second, true), kTarnNoError);
    HWND shown = nullptr;
    TarnWidgetGetOSWindowContainer(second, &shown);
    // The same window as before, not a new one in its place, and still the parent of the host's
    // panel.
    EXPECT_EQ(shown, window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetAncestor(panel, GA_PARENT), window);
    EXPECT_EQ(BoundsOf(dock).x, 300) << "where it was";
    // Windows does not unregister a class while a window of it exists, so the panel goes first.
    DestroyWindow(panel);
    UnregisterClassW(u"TarnHostedPanel", nullptr);
}

TEST_F(TarnWidgets, ScreenModesAndSuppressionsReadBackWhatWasSet)
{
    TarnActivationContext context = nullptr;
    // With no document open the call still succeeds and answers with a null context.
    ASSERT_EQ(TARNGetTargetActivationContext(&context), kTarnNoError);
    EXPECT_EQ(context, nullptr) << "no document, no target";
    TarnLeafControlRef document = nullptr;
    ASSERT_EQ(TarnDocumentCreate(nullptr, u"Untitled-1", &document), kTarnNoError);
    ASSERT_EQ(TARNGetTargetActivationContext(&context), kTarnNoError);
    // Starts at a value outside the modes, so that the normal mode read next must have been
    // written by the call.
    std::int32_t mode = -1;
    ASSERT_EQ(TARNGetScreenMode(context, &mode), kTarnNoError);
    EXPECT_EQ(mode, TARNScreenMode_Normal);
    ASSERT_EQ(TARNChangeScreenMode(context, TARNScreenMode_FullScreenWithoutUI), kTarnNoError);
    // The mode was set through the target context and is read back through the document's own,
    // which shows that both lead to the same state.
    TarnActivationContext own = nullptr;
    TARNDocumentGetActivationContext(document, &own);
    TARNGetScreenMode(own, &mode);
    EXPECT_EQ(mode, TARNScreenMode_FullScreenWithoutUI);
    EXPECT_EQ(TARNChangeScreenMode(context, 5), kTarnBadParameter);

    bool suppressed = false;
    TARNToolbarKindChangeIsSuppressed(true);
    TARNToolbarKindGetIsSuppressed(&suppressed);
    EXPECT_TRUE(suppressed);
    std::uint32_t info = 0;
    // The two bits come back as one number, the same 3 that was set.
    TARNTabGroupKindChangeSuppressionInfo(3);
    TARNTabGroupKindGetSuppressionInfo(&info);
    EXPECT_EQ(info, 3u);
}

TEST_F(TarnWidgets, SuppressingAKindHidesItsWidgetsWhereTheBitsSay)
{
    const TarnLeafControlRef docked = NewPalette(NewGroup(TarnDockLocation_Right), {240, 300});
    const TarnLeafControlRef floating = NewPalette(NewGroup(TarnDockLocation_Floating), {200, 100});
    TarnControlRef left = nullptr;
    TarnLeafControlRef toolbar = nullptr;
    TarnDockCreate(TarnDockLocation_Left, 3, &left);
    TarnToolbarCreate(nullptr, &toolbar);
    // The toolbar gives the left dock something that is not a tab group, so the dock keeps its
    // room while the tab groups are suppressed.
    TarnWidgetMove(toolbar, left, nullptr);
    auto visible = [](TarnControlRef widget) {
        bool shown = false;
        TarnWidgetGetEffectiveVisibility(widget, &shown);
        return shown;
    };

    // Bit 1 hides docked tab groups and leaves floating ones alone.
    TARNTabGroupKindChangeSuppressionInfo(1);
    EXPECT_FALSE(visible(docked));
    EXPECT_TRUE(visible(floating));
    EXPECT_EQ(BoundsOf(left).width, 53) << "the left dock still holds the toolbar";
    float l = 0, t = 0, r = 0, b = 0;
    TARNGetDocumentArea(&l, &t, &r, &b);
    EXPECT_EQ(r, static_cast<float>(Content().x + Content().width)) << "the emptied right dock takes no room";

    // The value replaces the one before and is not added to it: with 2 alone the docked palette
    // returns and the floating one goes.
    TARNTabGroupKindChangeSuppressionInfo(2);
    EXPECT_TRUE(visible(docked));
    EXPECT_FALSE(visible(floating));
    // Toolbars have a switch of their own. The toolbar was all that the left dock held, so with it
    // suppressed the dock shrinks to nothing.
    TARNToolbarKindChangeIsSuppressed(true);
    EXPECT_FALSE(visible(toolbar));
    EXPECT_EQ(BoundsOf(left).width, 0);
    TARNToolbarKindChangeIsSuppressed(false);
    TARNTabGroupKindChangeSuppressionInfo(0);
    EXPECT_TRUE(visible(toolbar));
    EXPECT_TRUE(visible(floating));
}

// Putting the palettes away, all at once or by kind, never takes the documents with them: neither their tabs in the
// document area nor a document floating in a window of its own.
TEST_F(TarnWidgets, DocumentsStayInViewWhileThePalettesArePutAway)
{
    const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Right), {240, 300});
    TarnLeafControlRef tabbed = nullptr, floating = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Untitled-1", &tabbed), kTarnNoError);
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Untitled-2", &floating), kTarnNoError);
    ASSERT_EQ(TarnDocumentFloatInOwnDock(floating), kTarnNoError);
    // Makes the tabbed document the active one, so that the checks below do not find it hidden
    // behind another tab.
    ASSERT_EQ(TarnDocumentActivate(tabbed), kTarnNoError);
    auto visible = [](TarnControlRef widget) {
        bool shown = false;
        TarnWidgetGetEffectiveVisibility(widget, &shown);
        return shown;
    };
    ASSERT_TRUE(visible(palette));
    ASSERT_TRUE(visible(floating));

    // Both ways of putting palettes away are used together, by kind here and through the workspace
    // next, and the documents have to withstand the two at once.
    TARNTabGroupKindChangeSuppressionInfo(3);
    ASSERT_EQ(TarnWidgetChangeIsClosed(workspace, true), kTarnNoError);
    EXPECT_FALSE(visible(palette));
    EXPECT_TRUE(visible(tabbed));
    EXPECT_TRUE(visible(floating));
    float l = 0, t = 0, r = 0, b = 0;
    TARNGetDocumentArea(&l, &t, &r, &b);
    EXPECT_EQ(r, static_cast<float>(Content().x + Content().width)) << "the closed workspace's docks take no room";
    // With the right dock gone, the document widens to the whole content; once the dock is back,
    // it gives up the same 240 again.
    EXPECT_EQ(BoundsOf(tabbed).width, Content().width);

    ASSERT_EQ(TarnWidgetChangeIsClosed(workspace, false), kTarnNoError);
    TARNTabGroupKindChangeSuppressionInfo(0);
    EXPECT_TRUE(visible(palette));
    EXPECT_EQ(BoundsOf(tabbed).width, Content().width - 240);
}

// Full screen without the interface, a document fills the whole frame in the frame's own window, even one that
// floated; nothing else shows. The normal mode puts everything back where it was.
TEST_F(TarnWidgets, ADocumentFullScreenWithoutTheInterfaceFillsTheFrameAlone)
{
    const TarnLeafControlRef palette = NewPalette(NewGroup(TarnDockLocation_Right), {240, 300});
    TarnLeafControlRef other = nullptr, document = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Untitled-1", &other), kTarnNoError);
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Untitled-2", &document), kTarnNoError);
    ASSERT_EQ(TarnDocumentFloatInOwnDock(document), kTarnNoError);
    // Remembered while the document floats, to check later that leaving full screen gives it this
    // size back.
    const TarnIntRect floated = BoundsOf(document);
    auto visible = [](TarnControlRef widget) {
        bool shown = false;
        TarnWidgetGetEffectiveVisibility(widget, &shown);
        return shown;
    };
    // The screen mode is set per document, through the context that belongs to it.
    TarnActivationContext context = nullptr;
    ASSERT_EQ(TARNDocumentGetActivationContext(document, &context), kTarnNoError);

    ASSERT_EQ(TARNChangeScreenMode(context, TARNScreenMode_FullScreenWithoutUI), kTarnNoError);
    const TarnIntRect full = BoundsOf(document);
    EXPECT_EQ(full.x, Content().x);
    EXPECT_EQ(full.y, Content().y);
    EXPECT_EQ(full.width, Content().width);
    EXPECT_EQ(full.height, Content().height);
    EXPECT_TRUE(visible(document));
    EXPECT_FALSE(visible(other));
    EXPECT_FALSE(visible(palette));
    HWND shownIn = nullptr;
    TarnWidgetGetOSWindowContainer(document, &shownIn);
    // The document had a window of its own while it floated; in full screen its container is the
    // frame, and the normal mode gives it another window again.
    EXPECT_EQ(shownIn, frame);

    // Another mode of the same document, or its going, ends it.
    ASSERT_EQ(TARNChangeScreenMode(context, TARNScreenMode_Normal), kTarnNoError);
    EXPECT_EQ(BoundsOf(document).width, floated.width);
    EXPECT_TRUE(visible(other));
    EXPECT_TRUE(visible(palette));
    TarnWidgetGetOSWindowContainer(document, &shownIn);
    EXPECT_NE(shownIn, frame);
    // Full screen is entered a second time so that it can be ended the other way, by destroying
    // the document while it fills the frame.
    ASSERT_EQ(TARNChangeScreenMode(context, TARNScreenMode_FullScreenWithoutUI), kTarnNoError);
    ASSERT_EQ(TarnWidgetDestroy(document), kTarnNoError);
    EXPECT_TRUE(visible(other));
    EXPECT_TRUE(visible(palette));
}

// The application bar's kind, put away, takes its host views out of the menu row; they come back as they were.
TEST_F(TarnWidgets, TheApplicationBarsHostViewsGoWithItsKind)
{
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 30), kTARNNoError);
    HWND host = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame, TARNViewKind_ApplicationContainerHost, &host), kTARNNoError);
    ShowWindow(host, SW_SHOW);
    // Asks for the full height of the row, 30, and gets one pixel less, because the rule takes the
    // last one.
    ASSERT_EQ(
        TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerHost, 300, 30),
        kTARNNoError);
    // Measures the window itself, so the checks see what is on the screen and not only what the
    // library has stored.
    auto height = [host] {
        RECT bounds{};
        GetWindowRect(host, &bounds);
        return bounds.bottom - bounds.top;
    };
    // The row, less the bar's rule along its foot.
    ASSERT_EQ(height(), 29);
    TARNApplicationBarKindChangeIsSuppressed(true);
    // Put away, the view is reduced to no height, and its preferred size is not set again before
    // it comes back at 29.
    EXPECT_EQ(height(), 0);
    TARNApplicationBarKindChangeIsSuppressed(false);
    EXPECT_EQ(height(), 29);
}

TEST_F(TarnWidgets, ThemeKeepsValuesByKindAndKnowsWhichBooleansItHas)
{
    // The same key is asked for before and after the theme is installed: it is the theme that
    // brings the value.
    EXPECT_FALSE(TarnThemeHasBoolean(TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION));
    ASSERT_EQ(TarnThemeInstallVorelleTheme(), kTarnNoError);
    EXPECT_TRUE(TarnThemeHasBoolean(TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION));
    // The start of a key names its kind, and a setter for another kind refuses the key.
    EXPECT_EQ(TarnThemeChangeFloat("bool:wrong.kind", 1), kTarnBadParameter);

    TarnBrushDefinition brush;
    // The definition is read first and then changed, so the members that the test does not touch
    // go back as they were.
    ASSERT_EQ(TarnThemeGetBrushDefinition("brush:ui.text.label.fill-menu", &brush), kTarnNoError);
    EXPECT_EQ(brush.kind, 1);
    brush.flag = 0;
    brush.value = "color:invisible";
    ASSERT_EQ(TarnThemeChangeBrushDefinition("brush:ui.text.label.fill-menu", &brush), kTarnNoError);
    TarnBrushDefinition read;
    TarnThemeGetBrushDefinition("brush:ui.text.label.fill-menu", &read);
    EXPECT_STREQ(read.value, "color:invisible");
    EXPECT_EQ(read.flag, 0);

    const TarnFontDefinition font{12, u"Meiryo", nullptr};
    ASSERT_EQ(TarnThemeChangeFont("font:text.menubar", &font), kTarnNoError);
    TarnFontDefinition readFont;
    TarnThemeGetFont("font:text.menubar", &readFont);
    EXPECT_EQ(std::u16string(readFont.faceName), u"Meiryo");
    // The key has the right form for a font but names none, so the answer is that there is no such
    // value; a key of the wrong kind counts as a bad parameter.
    EXPECT_EQ(TarnThemeGetFont("font:no.such", &readFont), kTarnNoSuchValue);
}

} // namespace
