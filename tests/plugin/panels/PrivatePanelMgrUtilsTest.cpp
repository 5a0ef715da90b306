/*
 * Checks the panel utilities against two sources: the manager's own entries for an adopted panel,
 * and the window library for its windows and its last target display. One test restarts the
 * library on a window of its own to tell that window from a similar one.
 */
#include "hostlib/object_model/Utils.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

class PrivatePanelMgrUtilsTest : public PanelMgrTest {
protected:
    // Built after the base fixture, so the lookup happens once that setup is done. It can come
    // back empty, which the first test rules out.
    Utils<IPrivatePanelMgrUtils> utils_;
};

TEST_F(PrivatePanelMgrUtilsTest, AnswersForTheSessionsPanels)
{
    ASSERT_TRUE(utils_);
    const auto panel = Adopt(10);
    EXPECT_EQ(utils_->GetPanelWrapperSysWindow(panel), EntryOf(10)->wrapperWindow);
    EXPECT_EQ(utils_->GetPanelWrapperSysWindow(nullptr), nullptr);
    // New tab panels start in a floating group.
    EXPECT_FALSE(utils_->IsPanelDocked(panel));
    EXPECT_EQ(utils_->CanPanelLiveInContainerType(panel, PaletteRefType::kToolbar), 0);

    // Starts at values no panel has, so 200 by 300 must have been written by the call.
    ZqPoint size{-1, -1};
    EXPECT_TRUE(utils_->GetPaletteSize(panel, size));
    EXPECT_EQ(size, (ZqPoint{200, 300}));
    EXPECT_FALSE(utils_->GetPaletteSize(nullptr, size));
}

TEST_F(PrivatePanelMgrUtilsTest, KnowsTheLibrarysWindowsFromOthers)
{
    // A window class name can be registered once per process; a second RegisterClassW would return
    // 0. The static keeps the first result when the test is repeated.
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = u"UtilsTestWindow";
        return RegisterClassW(&windowClass);
    }();
    ASSERT_NE(registered, 0);
    const auto popup = [] {
        return CreateWindowExW(0, u"UtilsTestWindow", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               nullptr);
    };
    const HWND frame = popup();
    const HWND other = popup();
    // The library started on the frame, as the application starts it.
    TarnTerminate();
    // Only frame is handed to the library. The other window has the same class and style, so the
    // differing answers must come from this start.
    const TarnInitParameters parameters{.applicationFrame = frame};
    TarnInitialize(&parameters);

    EXPECT_TRUE(utils_->IsTarnWindow(frame));
    EXPECT_FALSE(utils_->IsTarnWindow(other));
    {
        // A null window both raises an assertion and returns false. The narrow scope keeps the
        // expectation from covering later calls.
        const ExpectedAssertions expected{"IsTarnWindow called with nil"};
        EXPECT_FALSE(utils_->IsTarnWindow(nullptr));
    }
    DestroyWindow(other);
    DestroyWindow(frame);
}

TEST_F(PrivatePanelMgrUtilsTest, KeepsTheLibrarysLastTargetDisplay)
{
    utils_->UpdateLastTargetDisplay();
    float left = 0, top = 0, width = 0, height = 0;
    TarnGetLastTargetDisplay(&left, &top, &width, &height);
    // The library reports floats as position and size, while the manager keeps an integer
    // rectangle, so the values are truncated before they are compared.
    const ZqRect& kept = Manager().GetLastTargetDisplay();
    EXPECT_EQ(kept.left, static_cast<std::int32_t>(left));
    EXPECT_EQ(kept.Width(), static_cast<std::int32_t>(width));
    EXPECT_EQ(kept.Height(), static_cast<std::int32_t>(height));
}

} // namespace
