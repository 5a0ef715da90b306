/*
 * Checks that a panel's wrapper window keeps to the place and visibility of the Tarn palette that
 * holds it. Each test adopts a panel, lets the library lay out its workspace, and compares the
 * wrapper's screen rectangle with the palette's global bounds. The layout has to run before the
 * bounds are read, and the frame window has to exist before the library starts, because it is
 * handed over in the start-up parameters.
 */
#include "plugin/panels/hosting/PaletteFollower.h"
#include "platform/windows/window/Windows.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

namespace {

constexpr char16_t kFrameClass[] = u"TestFollowerFrame";

/// The library started again on a frame window, as the application starts it.
class PaletteFollower : public PanelMgrTest {
protected:
    PaletteFollower()
    {
        // A function-local static registers the class once for the process, however many tests
        // build this fixture; registering the same name again would fail.
        static const ATOM registered = [] {
            WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kFrameClass};
            return RegisterClassW(&windowClass);
        }();
        (void)registered;
        frame_ = CreateWindowExW(0, kFrameClass, u"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 900, 700, nullptr,
                                 nullptr, nullptr, nullptr);
        // The base fixture's library runs without this frame, and the frame is given only at
        // initialization, so the library is stopped and started again. The theme is then installed
        // for the new run.
        TarnTerminate();
        TarnInitParameters parameters;
        parameters.applicationFrame = frame_;
        TarnInitialize(&parameters);
        TarnThemeInstallVorelleTheme();
    }
    ~PaletteFollower() override { DestroyWindow(frame_); }

    HWND frame_ = nullptr;
};

RECT ScreenRectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// A workspace that names no bar of the panel's makes a new, empty one and moves the panel there: the bar takes the
// panel's size, and the panel's window goes where the bar is shown, and away with it.
TEST_F(PaletteFollower, ABarThatAPanelIsMovedIntoTakesItsSizeAndCarriesItsWindow)
{
    const auto panel = Adopt(10, PaletteRefType::kToolbar);
    // A copy, because the move replaces the container in the panel's entry and the test still has
    // to ask about the old bar.
    const PaletteRef old = EntryOf(10)->container;
    TarnLeafControlRef toolbar = nullptr;
    // The bar is created without a size, so the 200 by 300 read after the move was not given to it
    // here.
    const TarnSize none{};
    ASSERT_EQ(TarnToolbarCreate(&none, &toolbar), kTarnNoError);
    TarnControlRef dock = nullptr;
    ASSERT_EQ(TarnDockCreate(TarnDockLocation_Floating, 3, &dock), kTarnNoError);
    const TarnRect placedAt{300, 200, 200, 300};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(dock, &placedAt), kTarnNoError);
    ASSERT_EQ(TarnWidgetMove(toolbar, dock, nullptr), kTarnNoError);

    Manager().MovePanel({PaletteRefType::kToolbar, toolbar}, panel);
    EXPECT_EQ(EntryOf(10)->container.control, toolbar);
    EXPECT_FALSE(TarnIsToolbar(old.control)) << "the bar it left goes";
    TarnSize size;
    TarnToolbarGetVariantSize(toolbar, TarnToolbarSizeVariant_VerticalWide, &size);
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 300);

    TarnWorkspacePerformLayout();
    const HWND window = EntryOf(10)->wrapperWindow;
    TarnIntRect bounds;
    TarnWidgetGetGlobalBounds(toolbar, &bounds);
    // An empty bar would make the comparison of heights below meaningless.
    ASSERT_GT(bounds.height, 0);
    EXPECT_TRUE(IsWindowVisible(window));
    const RECT placed = ScreenRectOf(window);
    EXPECT_EQ(placed.left, bounds.x);
    EXPECT_EQ(placed.top, bounds.y);
    EXPECT_EQ(placed.bottom - placed.top, bounds.height);
    // No layout is requested between this call and the check, so the window has to react to the
    // suppression itself.
    TARNToolbarKindChangeIsSuppressed(true);
    EXPECT_FALSE(IsWindowVisible(window)) << "the window follows its new bar away";
    TARNToolbarKindChangeIsSuppressed(false);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(PaletteFollower, AWrapperLiesOverItsPaletteAndHidesWithIt)
{
    Adopt(10);
    Manager().ShowPanel(ActionOf(10), true);
    TarnWorkspacePerformLayout();
    const PanelEntry* entry = EntryOf(10);
    void* palette = entry->container.control;
    HWND shownIn = nullptr;
    TarnWidgetGetOSWindowContainer(palette, &shownIn);
    ASSERT_NE(shownIn, nullptr);

    TarnIntRect bounds;
    TarnWidgetGetGlobalBounds(palette, &bounds);
    EXPECT_EQ(GetAncestor(entry->wrapperWindow, GA_PARENT), shownIn);
    EXPECT_TRUE(IsWindowVisible(entry->wrapperWindow));
    // GetWindowRect answers in screen coordinates, so the palette's global bounds must be in them
    // too for the edges to agree.
    const RECT placed = ScreenRectOf(entry->wrapperWindow);
    EXPECT_EQ(placed.left, bounds.x);
    EXPECT_EQ(placed.top, bounds.y);
    EXPECT_EQ(placed.right - placed.left, bounds.width);
    EXPECT_EQ(placed.bottom - placed.top, bounds.height);

    Manager().HidePanelByActionID(ActionOf(10));
    TarnWorkspacePerformLayout();
    // Called directly on a palette that is already hidden: placing the wrapper must not bring it
    // back into view.
    PlaceWrapperOverPalette(palette);
    EXPECT_FALSE(IsWindowVisible(entry->wrapperWindow));
}

} // namespace
