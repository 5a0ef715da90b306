#include "plugin/panels/hosting/PaletteFollower.h"
#include "platform/windows/Windows.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

namespace {

constexpr char16_t kFrameClass[] = u"TestFollowerFrame";

/// The library started again on a frame window, as the application starts it.
class PaletteFollower : public PanelMgrTest {
protected:
    PaletteFollower()
    {
        static const ATOM registered = [] {
            WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kFrameClass};
            return RegisterClassW(&windowClass);
        }();
        (void)registered;
        frame_ = CreateWindowExW(0, kFrameClass, u"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 900, 700, nullptr,
                                 nullptr, nullptr, nullptr);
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
    const RECT placed = ScreenRectOf(entry->wrapperWindow);
    EXPECT_EQ(placed.left, bounds.x);
    EXPECT_EQ(placed.top, bounds.y);
    EXPECT_EQ(placed.right - placed.left, bounds.width);
    EXPECT_EQ(placed.bottom - placed.top, bounds.height);

    Manager().HidePanelByActionID(ActionOf(10));
    TarnWorkspacePerformLayout();
    PlaceWrapperOverPalette(palette);
    EXPECT_FALSE(IsWindowVisible(entry->wrapperWindow));
}

} // namespace
