/*
 * Checks the native window container that hosts panel content inside Tarn, and the float geometry
 * helpers. The container receives interface notifications and window messages and passes them to
 * its owner, or does without when it has none; keys that no node handles go on to the frame
 * window, and its background comes from the theme. A recording owner turns each call into a word,
 * so order and number can be compared at once. The geometry tests fix the point and matrix
 * conventions.
 */
#include "plugin/panels/hosting/Tarn_OS_ViewContainer.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/hosting/FloatGeometry.h"
#include "plugin/panels/hosting/ViewContainerOwner.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Writes down what the container tells it.
class RecordingOwner final : public ViewContainerOwner {
public:
    // No test here should ask for the view, so a call ends the run at once.
    IControlView& GetOwnerView() override { std::abort(); }
    void ParentsVisibleStateChanged(bool visible) override { heard.push_back(visible ? "shown" : "hidden"); }
    void ParentsEnableStateChanged(bool enabled, bool) override { heard.push_back(enabled ? "enabled" : "disabled"); }
    void WindowActivated() override { heard.emplace_back("activated"); }
    void WindowDeactivated() override { heard.emplace_back("deactivated"); }
    // The ID goes into the text, so that a test sees which panel was asked for as well as that a
    // fit was requested.
    void HandleDeferredFit(WidgetID panel) override { heard.push_back("fit " + std::to_string(std::uint32_t(panel))); }

    std::vector<std::string> heard;
};

lumoui::IntrusivePtr<Tarn_OS_ViewContainer> MakeContainer(ViewContainerOwner* owner)
{
    return lumoui::IntrusivePtr<Tarn_OS_ViewContainer>(new Tarn_OS_ViewContainer(owner));
}

/// Binds and unbinds the container's window for the length of a test.
struct ContainerFixture : testing::Test {
    ~ContainerFixture() override
    {
        // Windows are destroyed explicitly here, before the pointers in the vector are released.
        for (auto& container : containers)
            container->DestroyPlatformWindow();
    }
    Tarn_OS_ViewContainer& Make(ViewContainerOwner* owner)
    {
        containers.push_back(MakeContainer(owner));
        // The reference stays valid when a later call grows the vector, because only the pointers
        // move and not the containers.
        return *containers.back();
    }
    std::vector<lumoui::IntrusivePtr<Tarn_OS_ViewContainer>> containers;
};

using ViewContainer = ContainerFixture;

TEST_F(ViewContainer, TellsItsOwnerOfShowDisableAndActivation)
{
    RecordingOwner owner;
    auto& container = Make(&owner);
    ASSERT_NE(container.GetPlatformWindow(false), nullptr);
    container.UI_Show(false);
    container.UI_Show(true);
    container.UI_SetDisabled(true);
    // State 2 is the one reported as deactivated; 1, 0 and 3 all count as activated, which gives
    // the last four words in order.
    for (const int state : {2, 1, 0, 3})
        container.UI_ActivationChanged(state);
    EXPECT_THAT(owner.heard,
                ElementsAre("hidden", "shown", "disabled", "deactivated", "activated", "activated", "activated"));
    EXPECT_FALSE(container.IsEnabled());
}

TEST_F(ViewContainer, HandsADeferredFitToItsOwnerAndAnswersOne)
{
    RecordingOwner owner;
    auto& owned = Make(&owner);
    auto& unowned = Make(nullptr);
    const UINT message = GetDeferFitPaletteToPanelMessage();
    // Windows returns the same number for the same registered string, so sender and receiver can
    // agree on the message by its name alone.
    EXPECT_EQ(message, RegisterWindowMessageW(u"Ty_DeferFitPaletteToPanel"));

    // The panel's ID travels in the last parameter. SendMessageW returns after the window
    // procedure has run, so the owner has been told by then.
    EXPECT_EQ(SendMessageW(owned.GetPlatformWindow(false), message, 0, 4711), 1);
    // Without an owner nobody is asked, and the message still counts as handled.
    EXPECT_EQ(SendMessageW(unowned.GetPlatformWindow(false), message, 0, 12), 1);
    // Without an owner these notifications must pass without effect; the single entry below
    // belongs to the other container.
    unowned.UI_Show(false);
    unowned.UI_ActivationChanged(2);
    EXPECT_THAT(owner.heard, ElementsAre("fit 4711"));
}

TEST_F(ViewContainer, PassesKeysThatNoNodeTakesToTheApplicationWindow)
{
    // Static because the window procedure is a lambda without captures, the only kind that
    // converts to a function pointer. It outlives the test, so it is emptied first in case the
    // test is repeated.
    static std::vector<UINT> frameMessages;
    frameMessages.clear();
    WNDCLASSW frameClass{.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                             if (message == WM_KEYDOWN || message == WM_CHAR)
                                 frameMessages.push_back(message);
                             return DefWindowProcW(window, message, wParam, lParam);
                         },
                         .lpszClassName = u"TestHostingFrame"};
    RegisterClassW(&frameClass);
    // A message-only window receives messages without ever appearing on the screen.
    const HWND frame =
        CreateWindowExW(0, u"TestHostingFrame", u"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    auto& container = Make(nullptr);
    // The frame becomes the parent of the container's window, which puts it in the way of keys the
    // container does not use.
    SetParent(container.GetPlatformWindow(false), frame);

    // Sent separately because no message loop runs here to translate a key press into a character.
    SendMessageW(container.GetPlatformWindow(false), WM_KEYDOWN, 'K', 0);
    SendMessageW(container.GetPlatformWindow(false), WM_CHAR, 'k', 0);
    EXPECT_THAT(frameMessages, ElementsAre(WM_KEYDOWN, WM_CHAR));
    // Taken down before the frame, since destroying a parent window destroys its children too. The
    // fixture calls this again at the end, so a repeated call has to do no harm.
    container.DestroyPlatformWindow();
    DestroyWindow(frame);
}

TEST_F(ViewContainer, PaintsTheThemesPaletteBackground)
{
    const TarnInitParameters parameters;
    ASSERT_EQ(TarnInitialize(&parameters), kTARNNoError);
    auto& container = Make(nullptr);
    // Read before the theme is changed, to have a color for comparison later.
    const auto fallback = container.GetPaletteBackgroundColor();
    EXPECT_EQ(fallback.alpha, 1.F);

    const TarnBrushDefinition brush{.kind = 1, .value = "color:#336699"};
    ASSERT_EQ(TarnThemeChangeBrushDefinition("brush:palette.background", &brush), kTARNNoError);
    // The same container must give the new color, so the brush is looked up again after a change.
    // The channels are 51, 102 and 153 out of 255, or 0.2, 0.4 and 0.6.
    const auto color = container.GetPaletteBackgroundColor();
    EXPECT_FLOAT_EQ(color.red, 0x33 / 255.F);
    EXPECT_FLOAT_EQ(color.green, 0x66 / 255.F);
    EXPECT_FLOAT_EQ(color.blue, 0x99 / 255.F);
    EXPECT_EQ(color.alpha, 1.F);

    // A value that does not give a color must lead back to the first color rather than keep the
    // last good one.
    const TarnBrushDefinition invisible{.kind = 1, .value = "color:invisible"};
    TarnThemeChangeBrushDefinition("brush:palette.background", &invisible);
    const auto unreadable = container.GetPaletteBackgroundColor();
    EXPECT_EQ(unreadable.red, fallback.red);
    TarnTerminate();
}

TEST(FloatGeometry, BoundsOfPoints)
{
    // Filled with nines so that the zeros for an empty set must really be written.
    float bounds[4] = {9, 9, 9, 9};
    ComputePointsBounds(nullptr, 0, bounds);
    EXPECT_THAT(bounds, ElementsAre(0, 0, 0, 0));
    const float one[] = {3, -2};
    ComputePointsBounds(one, 1, bounds);
    EXPECT_THAT(bounds, ElementsAre(3, -2, 0, 0));
    // The points are (1, 5), (-3, 2), (4, -1) and (0, 0). The bounds are the least x and y, then
    // width 4 - (-3) = 7 and height 5 - (-1) = 6.
    const float four[] = {1, 5, -3, 2, 4, -1, 0, 0};
    ComputePointsBounds(four, 4, bounds);
    EXPECT_THAT(bounds, ElementsAre(-3, -1, 7, 6));
}

TEST(FloatGeometry, MatricesConcatenateAndMapRowVectors)
{
    const float b[9] = {2, 0, 0, 0, 3, 0, 5, 7, 1};
    float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The product is written over the first matrix, and the returned pointer is its start, which
    // is why identity + 9 serves as the end of the range.
    EXPECT_THAT(std::vector<float>(ConcatMatrix3x3(identity, b), identity + 9), ElementsAreArray(b));

    // Scale then translate: the translation of the second is not scaled by the first.
    float scale[9] = {2, 0, 0, 0, 2, 0, 0, 0, 1};
    const float translate[9] = {1, 0, 0, 0, 1, 0, 10, 20, 1};
    // The first matrix is applied first: (1, 1) is doubled to (2, 2), then moved to (12, 22). The
    // other order would give (22, 42).
    ConcatMatrix3x3(scale, translate);
    float points[] = {1, 1, -1, 3};
    TransformPointsByMatrix(scale, 2, points);
    EXPECT_THAT(points, ElementsAre(12, 22, 8, 26));

    float moved[] = {0, 0, 4, -4};
    TransformPointsByMatrix(translate, 2, moved);
    EXPECT_THAT(moved, ElementsAre(10, 20, 14, 16));

    // An uneven matrix tells the conventions apart: a row vector gives x = 1 + 3 = 4 and y = 2 + 4
    // = 6, whereas a column vector would give 3 and 7.
    const float shear[9] = {1, 2, 0, 3, 4, 0, 0, 0, 1};
    float sheared[] = {1, 1};
    TransformPointsByMatrix(shear, 1, sheared);
    EXPECT_THAT(sheared, ElementsAre(4, 6));
}

} // namespace
