// The mouse on the library's own windows: real input on the offscreen display, pressed on a floating palette's tab,
// moved and released, with the events the host is asked meanwhile.

#include "TarnFixture.h"

#include "platform/tarn/api/DropPlaceMarker.h"

#include "platform/tarn/api/TarnDocks.h"

#include "platform/display/InputInjector.h"
#include "platform/display/clock/Clock.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "tests/support/PumpMessages.h"

#include <algorithm>
#include <vector>

namespace {

// Sets up one palette in each kind of place: `layers` in a dock at the frame's right, `pages` in a
// floating dock with a window of its own. Tests reach the floating one with injected input, and
// tabs within the frame through the TarnWorkspaceMouse calls, because the host passes the frame's
// mouse on.
class TarnMouse : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        // Windows sends mouse input to visible windows only, so the frame is shown before a test
        // moves the pointer.
        ShowWindow(frame, SW_SHOW);
        const TarnIntRect content = Content();
        TarnControlRef right = nullptr, pane = nullptr;
        ASSERT_EQ(TarnDockCreate(TarnDockLocation_Right, 3, &right), kTarnNoError);
        ASSERT_EQ(TarnTabPaneCreate(right, nullptr, TarnTabPaneMode_Expanded, &pane), kTarnNoError);
        ASSERT_EQ(TarnTabGroupCreate(pane, nullptr, &docked), kTarnNoError);
        layers = NewPalette(docked, u"Layers");

        TarnControlRef floating = nullptr, floatingPane = nullptr, floatingGroup = nullptr;
        ASSERT_EQ(TarnDockCreate(TarnDockLocation_Floating, 3, &floating), kTarnNoError);
        ASSERT_EQ(TarnTabPaneCreate(floating, nullptr, TarnTabPaneMode_Expanded, &floatingPane), kTarnNoError);
        ASSERT_EQ(TarnTabGroupCreate(floatingPane, nullptr, &floatingGroup), kTarnNoError);
        pages = NewPalette(floatingGroup, u"Pages");
        // The floating dock spans 200 to 440 across the content, well to the left of the right
        // dock, so the two do not overlap before a test drags anything.
        const TarnRect bounds{static_cast<float>(content.x + 200), static_cast<float>(content.y + 150), 240, 300};
        ASSERT_EQ(TarnWidgetChangeGlobalBounds(floating, &bounds), kTarnNoError);
        // The tests read bounds straight away, so the layout is brought up to date here and the
        // messages it causes are handled before the test body starts.
        ASSERT_EQ(TarnWorkspacePerformLayout(), kTarnNoError);
        Pump();
    }

    // Failures are reported with EXPECT because a function that returns a value cannot hold
    // googletest's fatal assertions; the test then goes on with whatever handle it got.
    TarnLeafControlRef NewPalette(TarnControlRef group, const char16_t* title)
    {
        TarnLeafControlRef palette = nullptr;
        const TarnSize minimum{150, 100}, preferred{240, 280}, none{};
        EXPECT_EQ(TarnPaletteCreate(group, 0, title, &minimum, &preferred, &none, &preferred, &preferred, nullptr, true,
                                    &palette),
                  kTarnNoError);
        return palette;
    }

    void Pump() { PumpMessages(display); }

    /// A point on the strip of the group that holds `palette`, over its tab.
    display::Point TabOf(TarnLeafControlRef palette)
    {
        // The group's bounds begin with its tab strip, so 20 across and 8 down from the corner
        // falls on the first tab. That suits a group in which `palette` comes first; in the set-up
        // each group holds a single one.
        TarnControlRef group = nullptr;
        TarnWidgetGetParent(palette, &group);
        const TarnIntRect strip = Bounds(group);
        return {strip.x + 20, strip.y + 8};
    }

    TarnIntRect Bounds(TarnControlRef widget)
    {
        TarnIntRect bounds;
        TarnWidgetGetGlobalBounds(widget, &bounds);
        return bounds;
    }

    // Presses at `from` and travels to `to` in four steps, pumping after each so that every
    // position is acted on by itself. With `release` false the button stays down, so a test can
    // look at the drag in progress, move on or cancel it, and must then release the button itself.
    void DragTo(display::Point from, display::Point to, bool release = true)
    {
        hands.MoveMouse(from);
        hands.PressButton();
        Pump();
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing keeps the whole-number steps even and ends exactly on
            // `to`: a distance of 30 gives 7, 15, 22 and 30.
            hands.MoveMouse({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
            Pump();
        }
        if (!release)
            return;
        hands.ReleaseButton();
        Pump();
    }

    // Goes up one level: from a palette to its tab group, and from a group to its tab pane.
    TarnControlRef Parent(TarnControlRef widget)
    {
        TarnControlRef parent = nullptr;
        TarnWidgetGetParent(widget, &parent);
        return parent;
    }

    // Built from the fixture's display, which as a member of the base class exists before this one
    // and is destroyed after it.
    display::InputInjector hands{display};
    // The tab group in the right dock, not the dock itself: it is the place where drops are aimed.
    TarnControlRef docked = nullptr;
    TarnLeafControlRef layers = nullptr;
    TarnLeafControlRef pages = nullptr;
};

TEST_F(TarnMouse, AFloatingPaletteDraggedByItsTabMovesWithTheMouseAndDocksIntoAGroup)
{
    const TarnIntRect was = Bounds(pages);
    const display::Point from = TabOf(pages);
    // The button stays down, so the checks below see the window while it is being dragged, moved
    // by the same 60 and 40 as the mouse.
    DragTo(from, {from.x + 60, from.y + 40}, false);
    EXPECT_EQ(Bounds(pages).x, was.x + 60) << "the palette's window follows the mouse";
    EXPECT_EQ(Bounds(pages).y, was.y + 40);

    const TarnIntRect group = Bounds(docked);
    // Goes on with the same drag, since the button has not been released: the point lies inside
    // the docked group.
    hands.MoveMouse({group.x + 40, group.y + 100});
    Pump();
    TarnRect zone;
    // The zone and the outline belong to a drag in progress, so both are read before the release.
    TarnWorkspaceGetDropZone(&zone);
    EXPECT_EQ(static_cast<int>(zone.left), group.x) << "the group is marked";
    // Under the windows that the palettes' hosts show, the place is outlined above everything.
    const tarn::Bounds outlined = tarn::DropPlaceMarker::Shown();
    EXPECT_EQ(static_cast<int>(outlined.left), group.x);
    EXPECT_EQ(static_cast<int>(outlined.width), group.width);
    hands.ReleaseButton();
    Pump();
    EXPECT_TRUE(tarn::DropPlaceMarker::Shown().IsEmpty()) << "the outline goes with the drop";

    EXPECT_EQ(Parent(pages), docked);
    TarnControlRef shown = nullptr;
    // A dropped palette joins the group's tabs and also becomes the selected one, in front of
    // `layers`.
    TarnTabGroupGetSelectedTabItem(docked, &shown);
    EXPECT_EQ(shown, pages);
    EXPECT_FALSE(TarnWorkspaceIsTrackingMouse());
}

/// The window that a palette's host would place the palette's content in, each time it hears the palette moved.
std::vector<HWND> gContainersWhenMoved;

// Asks for the window while the event is being delivered, because by the end of the drag a window
// would be there in any case. A null answer is recorded as well, so that the test can count the
// moments without one.
std::int32_t NoteContainer(TarnHostEventType, void*, void*, TarnDictionary arguments)
{
    TarnLeafControlRef palette = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof palette,
                           nullptr, &palette);
    HWND window = nullptr;
    TarnWidgetGetOSWindowContainer(palette, &window);
    gContainersWhenMoved.push_back(window);
    return kTarnEventNotHandled;
}

// Torn off its dock, a palette moves into a new floating dock whose window the host must find when the palette hears
// of its new bounds: otherwise the host has nowhere to put what the palette shows, and it stays blank until moved.
TEST_F(TarnMouse, APaletteTornOffFindsItsNewWindowWhenItHearsItMoved)
{
    // The palette's own target is used, not the workspace's, so that the moves recorded are those
    // of `layers`.
    TarnHostEventTarget target = nullptr;
    ASSERT_EQ(TarnWidgetGetHostEventTarget(layers, &target), kTarnNoError);
    const TarnHostEventHandler handler{nullptr, NoteContainer};
    const TarnHostEventType kind = TarnHostEvent_WidgetBoundsChanged;
    ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, 1, &kind), kTarnNoError);
    // The list is global, so it is emptied right before the drag to hold only what the drag
    // causes.
    gContainersWhenMoved.clear();

    // The frame is the host's to pass the mouse on; a floating palette's window does it itself.
    const TarnIntRect content = Content();
    const display::Point tab = TabOf(layers);
    ASSERT_TRUE(TarnWorkspaceMouseDown(float(tab.x), float(tab.y)));
    // Travels a quarter, half and then all of the way to a point 700 across and 500 down the
    // content, clear of both the right dock and the floating palette, so that the release leaves
    // the palette floating by itself.
    for (const float step : {0.25f, 0.5f, 1.f})
        TarnWorkspaceMouseMove(float(tab.x) + (float(content.x + 700) - float(tab.x)) * step,
                               float(tab.y) + (float(content.y + 500) - float(tab.y)) * step);
    TarnWorkspaceMouseUp(float(content.x + 700), float(content.y + 500));
    Pump();
    // Two levels up from a palette is its tab pane, so this compares panes: a palette still in the
    // docked group would make the two equal.
    ASSERT_NE(Parent(Parent(layers)), Parent(docked)) << "torn off";
    HWND shownIn = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(layers, &shownIn), kTarnNoError);
    ASSERT_TRUE(shownIn && shownIn != frame);
    EXPECT_TRUE(IsWindowVisible(shownIn));
    ASSERT_FALSE(gContainersWhenMoved.empty());
    // The last move heard must name the window the palette ended up in, which holds only if that
    // window exists before the new bounds are told.
    EXPECT_EQ(gContainersWhenMoved.back(), shownIn) << "the host heard of the palette's bounds in its new window";
    EXPECT_EQ(std::ranges::count(gContainersWhenMoved, nullptr), 0) << "never without a window";
}

TEST_F(TarnMouse, EscapeWhileDraggingPutsTheFloatingPaletteBack)
{
    const TarnIntRect was = Bounds(pages);
    const TarnControlRef group = Parent(pages);
    const TarnIntRect target = Bounds(docked);
    // Held over the docked group, where a release would dock the palette, so Escape has a real
    // drop to prevent.
    DragTo(TabOf(pages), {target.x + 40, target.y + 100}, false);
    ASSERT_TRUE(TarnWorkspaceIsTrackingMouse());
    hands.PressKey(display::Key::Escape);
    hands.ReleaseKey(display::Key::Escape);
    Pump();
    EXPECT_FALSE(TarnWorkspaceIsTrackingMouse());
    // The button is still down when Escape ends the drag; letting it go afterwards must not count
    // as a drop.
    hands.ReleaseButton();
    Pump();

    // The very same group as before, so the palette went back to its place rather than into a new
    // floating group.
    EXPECT_EQ(Parent(pages), group);
    const TarnIntRect now = Bounds(pages);
    EXPECT_EQ(now.x, was.x);
    EXPECT_EQ(now.y, was.y);
}

TEST_F(TarnMouse, TheHostIsAskedWhetherAGroupTakesTheDropAndARefusalFloatsThePaletteThere)
{
    struct Asked {
        std::vector<void*> targets;
        std::vector<void*> dragged;
    } asked;
    // A lambda without captures converts to the plain function pointer that a handler takes, so
    // the test's record has to travel as user data.
    const auto refuse = [](TarnHostEventType, void*, void* userData, TarnDictionary arguments) -> std::int32_t {
        auto& record = *static_cast<Asked*>(userData);
        void* target = nullptr;
        void* drag = nullptr;
        TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof target,
                               nullptr, &target);
        TarnDictionaryGetValue(arguments, TarnEventParam_DragDataRef, TarnDataTypeID_DragData, sizeof drag, nullptr,
                               &drag);
        record.targets.push_back(target);
        record.dragged.push_back(drag);
        // The refusal is written into the event's own dictionary, under the result parameter, and
        // returning kTarnEventHandled is what tells the library that an answer was given.
        const bool accept = false;
        TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, sizeof accept, &accept);
        return kTarnEventHandled;
    };
    // The question goes to the palette already in the group, so the handler sits on `layers` and
    // not on the dragged `pages`.
    TarnHostEventTarget target = nullptr;
    ASSERT_EQ(TarnWidgetGetHostEventTarget(layers, &target), kTarnNoError);
    const TarnHostEventHandler handler{&asked, refuse};
    const TarnHostEventType kind = TarnHostEvent_PaletteWouldAcceptDrop;
    ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, 1, &kind), kTarnNoError);

    const TarnIntRect group = Bounds(docked);
    DragTo(TabOf(pages), {group.x + 40, group.y + 100});
    // The question may come more than once during a drag, so only the last one is checked:
    // `layers` as the one asked, `pages` as the one dragged.
    ASSERT_FALSE(asked.targets.empty());
    EXPECT_EQ(asked.targets.back(), layers);
    EXPECT_EQ(asked.dragged.back(), pages);
    EXPECT_NE(Parent(pages), docked) << "refused";
    EXPECT_EQ(Bounds(pages).x, TabOf(pages).x - 20) << "it floats where it was dropped";
}

} // namespace

namespace {

TEST_F(TarnMouse, ARightClickOnATabOffersThePalettesHostItsMenuAndOtherwiseShowsNone)
{
    struct Asked {
        std::vector<TarnPoint> at;
        std::int32_t answer = kTarnEventNotHandled;
    } asked;
    // Reads the answer from the test's record on each call, so the test can change what the
    // handler says without installing it again.
    const auto record = [](TarnHostEventType, void*, void* userData, TarnDictionary arguments) -> std::int32_t {
        auto& state = *static_cast<Asked*>(userData);
        TarnPoint at;
        TarnDictionaryGetValue(arguments, TarnEventParam_MouseLocation, TarnDataTypeID_Point, sizeof at, nullptr, &at);
        state.at.push_back(at);
        return state.answer;
    };
    TarnHostEventTarget target = nullptr;
    ASSERT_EQ(TarnWidgetGetHostEventTarget(pages, &target), kTarnNoError);
    const TarnHostEventHandler handler{&asked, record};
    const TarnHostEventType kind = TarnHostEvent_WidgetShowMenu;
    ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, 1, &kind), kTarnNoError);

    const display::Point tab = TabOf(pages);
    // Real input on the floating palette's own window; the location handed to the handler must be
    // the same screen point that was clicked.
    hands.Click(tab, display::MouseButton::Right);
    Pump();
    ASSERT_EQ(asked.at.size(), 1u);
    EXPECT_EQ(asked.at[0].x, static_cast<float>(tab.x));
    EXPECT_EQ(asked.at[0].y, static_cast<float>(tab.y));
    // The direct call returns whether the host took the click: false while the handler still
    // declines, true once its answer is changed below.
    EXPECT_FALSE(TarnWorkspaceContextClick(static_cast<float>(tab.x), static_cast<float>(tab.y)));
    asked.answer = kTarnEventHandled;
    EXPECT_TRUE(TarnWorkspaceContextClick(static_cast<float>(tab.x), static_cast<float>(tab.y)));
    EXPECT_FALSE(TarnWorkspaceContextClick(5, 5)) << "no tab there";
}

} // namespace

namespace {

// Returns a fixed text that differs from both palettes' titles, so seeing it shown proves that the
// host was asked.
std::u16string HostsTip(void*, TarnControlRef, float, float)
{
    return u"From the host";
}

// A palette's tab shows a tip once the mouse rests on it: the palette's title, or what the host's tab area says.
TEST_F(TarnMouse, APalettesTabShowsItsTipOnceTheMouseRestsOnIt)
{
    hands.MoveMouse(TabOf(pages));
    Pump();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "not at once";
    // The tests move the clock themselves instead of waiting. The tip is absent before these 700
    // milliseconds and present after them, so the delay lies somewhere in between.
    display::Clock::Advance(std::chrono::milliseconds(700));
    Pump();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"Pages");

    TarnPaletteTabAreaProcs procs{
        nullptr, [](void*, TarnLeafControlRef) { return 0.f; },
        [](void*, TarnControlRef, lumoui::scrivet::Scrivet&, float, float, TarnLeafControlRef) {}, nullptr};
    // tipText is still null at this point, and the whole set is refused for it; filling it in is
    // enough to have the same set accepted.
    EXPECT_EQ(TarnWorkspaceSetPaletteTabArea(&procs), kTarnBadParameter) << "every proc is needed";
    procs.tipText = &HostsTip;
    ASSERT_EQ(TarnWorkspaceSetPaletteTabArea(&procs), kTarnNoError);
    const display::Point layersTab = TabOf(layers);
    // This tab lies in the frame, so the move is passed to the workspace by call, as a host would
    // do.
    TarnWorkspaceMouseMove(float(layersTab.x), float(layersTab.y));
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "another tab's tip waits again";
    display::Clock::Advance(std::chrono::milliseconds(700));
    Pump();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"From the host");
    TarnWorkspaceMouseLeave();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"");
    // Null takes the host's procs out again, so the library is not left with them when the test
    // ends.
    ASSERT_EQ(TarnWorkspaceSetPaletteTabArea(nullptr), kTarnNoError);
}

/// The tab tip's window, or null while none shows.
HWND TipWindow()
{
    // The search is by window class, and a window of that class that exists but is hidden counts
    // as no tip.
    const HWND window = FindWindowW(u"UI_PopupWindow", nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

// The tip is one of the interface's pop-ups, which no window manager decorates and which never take the keyboard;
// it goes as a drag begins, and when a dialog takes the frame or the user leaves it.
TEST_F(TarnMouse, ATabsTipIsAPopupThatGoesWithAPressADialogOrTheFramesDeactivation)
{
    const display::Point tab = TabOf(layers);
    // One whole rest of the mouse on the tab: the move, the delay on the clock, and the pump in
    // which the tip may appear. It is repeated after each way of hiding the tip, to show that the
    // tip can come back.
    const auto rest = [&] {
        TarnWorkspaceMouseMove(float(tab.x), float(tab.y));
        display::Clock::Advance(std::chrono::milliseconds(700));
        Pump();
    };
    rest();
    ASSERT_EQ(tarn::DocumentTabTip::Shown(), u"Layers");
    const HWND tip = TipWindow();
    ASSERT_TRUE(tip);
    EXPECT_EQ(GetWindowLongPtrW(tip, GWL_STYLE) & WS_POPUP, WS_POPUP);
    EXPECT_EQ(GetWindowLongPtrW(tip, GWL_EXSTYLE) & WS_EX_NOACTIVATE, WS_EX_NOACTIVATE);
    // Windows keeps an owned window above its owner, so the tip cannot end up behind the frame.
    EXPECT_EQ(GetWindow(tip, GW_OWNER), frame);

    ASSERT_TRUE(TarnWorkspaceMouseDown(float(tab.x), float(tab.y)));
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "a press, which may begin a drag";
    EXPECT_FALSE(TipWindow());
    // Released where it was pressed, so no drag comes of it and the palette's tab is still at the
    // same point for the next rest.
    TarnWorkspaceMouseUp(float(tab.x), float(tab.y));

    rest();
    ASSERT_EQ(tarn::DocumentTabTip::Shown(), u"Layers");
    // Disabling the owner is what a modal dialog does while it is open, so the test needs no
    // dialog.
    EnableWindow(frame, FALSE);
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "a modal dialog holds the frame";
    EXPECT_FALSE(TipWindow());
    rest();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "nor does one show while it does";
    EnableWindow(frame, TRUE);

    // Only an active window can be deactivated, so the frame is made active before another window
    // takes over.
    SetActiveWindow(frame);
    rest();
    ASSERT_EQ(tarn::DocumentTabTip::Shown(), u"Layers");
    WNDCLASSW otherClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = u"AnotherProgramsWindow"};
    RegisterClassW(&otherClass);
    const HWND other = CreateWindowExW(0, u"AnotherProgramsWindow", u"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                       nullptr, nullptr, nullptr);
    // SW_SHOW also activates the window, which takes the activation away from the frame.
    ShowWindow(other, SW_SHOW);
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "another window took over";
    DestroyWindow(other);
}

} // namespace

namespace {

// A palette's menu button shows the tip the application gave the library, in its language, and keeps it on the screen
// however near the screen's edge the button lies.
TEST_F(TarnMouse, APalettesMenuButtonShowsTheApplicationsTipWithinTheScreen)
{
    // A screen that ends just right of the frame, closer to the button than a tip is wide.
    display.SetMonitors({{{0, 0, 1210, 1000}, {0, 0, 1210, 1000}}});
    Pump();
    ASSERT_EQ(TarnPaletteChangeMenu(layers, nullptr, true), kTarnNoError);
    ASSERT_EQ(TarnWorkspacePerformLayout(), kTarnNoError);
    EXPECT_EQ(TarnThemeChangeString("tip", u"Panel menu"), kTarnBadParameter) << "a string's key says it is one";
    // Longer than the room between the button and the screen's right edge.
    const std::u16string menuTip =
        u"Panel menu: the commands of the panel in front, and those of every panel in its group, "
        u"with the ones that close, dock or float them";
    ASSERT_EQ(TarnThemeChangeString(TARN_STRING_TOOLTIP_PALETTE_MENU, menuTip.c_str()), kTarnNoError);

    // The position of the button is worked out from the library's own widget tree and the current
    // theme, so the test carries no coordinates that a change of layout would break.
    const tarn::PaletteView view(tarn::Library::Get().tree(), lumoui::theme::CurrentTheme());
    const tarn::Widget* group = tarn::Library::Get().WidgetOf(docked, tarn::WidgetKind::kTabGroup);
    ASSERT_TRUE(group);
    const lumoui::RectF button = view.FlyoutButton(*group);
    // Checked before aiming: the centre of an empty rectangle would send the mouse somewhere else
    // and the missing tip would mislead.
    ASSERT_GT(button.width, 0);
    TarnWorkspaceMouseMove(button.Center().x, button.Center().y);
    display::Clock::Advance(std::chrono::milliseconds(700));
    Pump();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), menuTip);
    const HWND tip = TipWindow();
    ASSERT_TRUE(tip);
    RECT shown{};
    GetWindowRect(tip, &shown);
    MONITORINFO monitor{};
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromRect(&shown, MONITOR_DEFAULTTONEAREST), &monitor));
    // Makes sure the case is a real one: the tip must be wider than the room from the button's
    // left edge to the edge of the work area, or it would fit without being moved and the next
    // check would prove nothing.
    ASSERT_GT(shown.right - shown.left, monitor.rcWork.right - static_cast<LONG>(button.x));
    // Shifted left just far enough: its right edge meets the edge of the work area, 1210 on this
    // screen.
    EXPECT_EQ(shown.right, monitor.rcWork.right);

    // On the tab beside it, the tab's own tip.
    TarnWorkspaceMouseMove(float(TabOf(layers).x), float(TabOf(layers).y));
    display::Clock::Advance(std::chrono::milliseconds(700));
    Pump();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"Layers");
    TarnWorkspaceMouseLeave();
}

// The button that collapses a docked pane to icons has the theme's tip, and once it has, the tip of expanding it.
TEST_F(TarnMouse, ADockedPanesCollapseButtonShowsTheTipOfWhatItDoes)
{
    ASSERT_EQ(TarnThemeChangeString(TARN_STRING_TOOLTIP_TABPANE_COLLAPSE, u"Collapse to Icons"), kTarnNoError);
    ASSERT_EQ(TarnThemeChangeString(TARN_STRING_TOOLTIP_TABPANE_EXPAND, u"Expand Panels"), kTarnNoError);
    // Looks the button up afresh on each call, since collapsing changes the pane's bounds, then
    // rests the mouse on its centre and returns that point for clicking. A missing group gives an
    // empty rectangle, which is reported as a failure instead of being dereferenced.
    const auto restOnButton = [this] {
        const tarn::PaletteView view(tarn::Library::Get().tree(), lumoui::theme::CurrentTheme());
        const tarn::Widget* group = tarn::Library::Get().WidgetOf(docked, tarn::WidgetKind::kTabGroup);
        const lumoui::RectF button = group && group->parent ? view.CollapseButton(*group->parent) : lumoui::RectF{};
        EXPECT_GT(button.width, 0);
        TarnWorkspaceMouseMove(button.Center().x, button.Center().y);
        display::Clock::Advance(std::chrono::milliseconds(700));
        Pump();
        return button.Center();
    };
    const lumoui::PointF button = restOnButton();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"Collapse to Icons");
    EXPECT_TRUE(TipWindow());

    // Press and release at one point make a click; the outcome is read from the pane's mode in the
    // widget tree.
    ASSERT_TRUE(TarnWorkspaceMouseDown(button.x, button.y));
    TarnWorkspaceMouseUp(button.x, button.y);
    Pump();
    const tarn::Widget* group = tarn::Library::Get().WidgetOf(docked, tarn::WidgetKind::kTabGroup);
    ASSERT_TRUE(group && group->parent);
    ASSERT_EQ(group->parent->mode, tarn::TabPaneMode::kIconic) << "the click collapsed the pane";
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"") << "a press hides the tip";
    // Leaving first makes the next rest a fresh visit to the button, unlike the second click
    // further down.
    TarnWorkspaceMouseLeave();
    restOnButton();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"Expand Panels");

    // Clicked again without leaving it, the hand trembling a little on the way, the button tells of collapsing.
    ASSERT_TRUE(TarnWorkspaceMouseDown(button.x, button.y));
    // One pixel of movement between press and release must still count as a click and not as the
    // start of a drag. The point found before the collapse is used again here, and it still hits
    // the button.
    TarnWorkspaceMouseMove(button.x + 1, button.y);
    TarnWorkspaceMouseUp(button.x + 1, button.y);
    Pump();
    // `group` was looked up before this click: the pane changes its mode in place, so the same
    // widgets are still in the tree.
    ASSERT_EQ(group->parent->mode, tarn::TabPaneMode::kExpanded) << "the click expanded the pane";
    TarnWorkspaceMouseMove(button.x, button.y);
    display::Clock::Advance(std::chrono::milliseconds(700));
    Pump();
    EXPECT_EQ(tarn::DocumentTabTip::Shown(), u"Collapse to Icons");
    TarnWorkspaceMouseLeave();
}

} // namespace

namespace {

// A floating palette's window draws in the theme's colours: another theme has it repaint, as the frame does.
TEST_F(TarnMouse, AnotherThemeRepaintsTheFloatingPalettesWindows)
{
    // The window belongs to the dock, so the search climbs from the palette through its parents to
    // the first dock, and ends with null if there is none.
    const tarn::Widget* dock = tarn::Library::Get().WidgetOf(pages);
    while (dock && !dock->Is(tarn::WidgetKind::kDock))
        dock = dock->parent;
    ASSERT_TRUE(dock);
    const HWND window = tarn::Library::Get().Floating().WindowOf(*dock);
    ASSERT_TRUE(window && IsWindowVisible(window));
    Pump();
    RECT update{};
    // With nothing left to paint beforehand, an update region found after the change of theme can
    // only come from that change.
    ASSERT_FALSE(GetUpdateRect(window, &update, FALSE)) << "painted already";
    auto& themes = lumoui::theme::ThemeManager::Get();
    themes.SetTheme(lumoui::theme::ThemeKind::kLight);
    // Asked before any pumping, since painting the window would empty the update region again.
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    // The theme manager is shared by the whole process, so the dark theme is set again for the
    // tests that follow.
    themes.SetTheme(lumoui::theme::ThemeKind::kDark);
}

} // namespace
