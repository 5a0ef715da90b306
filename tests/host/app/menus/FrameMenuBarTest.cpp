#include "host/app/menus/FrameMenuBar.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/window/Windows.h"
#include "tests/platform/tarn/api/TarnFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// A frame with the palette library started on it, a dock on its left and one on its right, and the menu bar with a
/// content node below it.
class FrameMenuBarTest : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        if (HasFatalFailure())
            return;
        left = NewDock(TarnDockLocation_Left, 100, nullptr);
        right = NewDock(TarnDockLocation_Right, 240, &rightPalette);
        bar.emplace(frame, menus);
        bar->SetContent(content);
        ASSERT_EQ(TarnWorkspacePerformLayout(), kTarnNoError);
    }

    void TearDown() override
    {
        bar.reset();
        TarnFixture::TearDown();
    }

    static TarnControlRef NewDock(std::int32_t location, float width, TarnLeafControlRef* palette)
    {
        TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
        EXPECT_EQ(TarnDockCreate(location, 3, &dock), kTarnNoError);
        EXPECT_EQ(TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane), kTarnNoError);
        EXPECT_EQ(TarnTabGroupCreate(pane, nullptr, &group), kTarnNoError);
        TarnLeafControlRef made = nullptr;
        const TarnSize size{width, 300}, minimum{50, 50}, none{};
        EXPECT_EQ(TarnPaletteCreate(group, 0, u"Panel", &minimum, &size, &none, &size, &size, nullptr, true, &made),
                  kTarnNoError);
        if (palette)
            *palette = made;
        return dock;
    }

    /// A dock's left and right edges in the frame's client area.
    [[nodiscard]] std::pair<int, int> EdgesOf(TarnControlRef dock) const
    {
        TarnIntRect bounds;
        EXPECT_EQ(TarnWidgetGetGlobalBounds(dock, &bounds), kTarnNoError);
        POINT origin{bounds.x, bounds.y};
        ScreenToClient(frame, &origin);
        return {origin.x, origin.x + bounds.width};
    }

    /// The content lies between the docks, and from the bar down to the frame's bottom.
    void ExpectContentBetweenDocks() const
    {
        const auto shown = content->GetBoundsInRoot();
        EXPECT_EQ(shown.x, static_cast<float>(EdgesOf(left).second));
        EXPECT_EQ(shown.Right(), static_cast<float>(EdgesOf(right).first));
        RECT below{};
        ASSERT_EQ(TARNApplicationContainerGetContentRect(frame, &below), kTARNNoError);
        EXPECT_EQ(shown.y, static_cast<float>(below.top));
        EXPECT_EQ(shown.Bottom(), static_cast<float>(below.bottom));
    }

    TarnControlRef left = nullptr, right = nullptr;
    TarnLeafControlRef rightPalette = nullptr;
    ApplicationMenus menus;
    std::optional<FrameMenuBar> bar;
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> content = lumoui::MakeRef<lumoui::ui::UI_Node>();
};

TEST_F(FrameMenuBarTest, TheContentTakesWhatTheDocksLeaveAsTheFrameAndTheDocksChange)
{
    ASSERT_GT(EdgesOf(left).second, 0);
    ASSERT_LT(EdgesOf(right).first, 1200);
    ExpectContentBetweenDocks();

    ASSERT_EQ(TARNApplicationContainerChangePreferredBounds(frame, 0, 0, 900, 600), kTARNNoError);
    EXPECT_LT(EdgesOf(right).second, 1000);
    ExpectContentBetweenDocks();

    const TarnSize wider{360, 300};
    const int before = EdgesOf(right).first;
    ASSERT_EQ(TarnPaletteChangePreferredSizes(rightPalette, &wider), kTarnNoError);
    ASSERT_EQ(TarnWorkspacePerformLayout(), kTarnNoError);
    EXPECT_LT(EdgesOf(right).first, before);
    ExpectContentBetweenDocks();

    // A dock whose last palette closes gives its room back, though the tree laid itself out.
    ASSERT_EQ(TarnWidgetChangeIsClosed(rightPalette, true), kTarnNoError);
    EXPECT_EQ(content->GetBoundsInRoot().Right(), 900.f);
}

// Full screen puts the bar away: the docks and the content take its row, and get it back when the bar returns.
TEST_F(FrameMenuBarTest, AHiddenBarGivesItsRowToTheDocksAndTheContent)
{
    RECT below{};
    ASSERT_EQ(TARNApplicationContainerGetContentRect(frame, &below), kTARNNoError);
    const LONG barHeight = below.top;
    ASSERT_GT(barHeight, 0);

    bar->SetBarHidden(true);
    EXPECT_TRUE(bar->IsBarHidden());
    ASSERT_EQ(TARNApplicationContainerGetContentRect(frame, &below), kTARNNoError);
    EXPECT_EQ(below.top, 0);
    ExpectContentBetweenDocks();

    bar->SetBarHidden(false);
    ASSERT_EQ(TARNApplicationContainerGetContentRect(frame, &below), kTARNNoError);
    EXPECT_EQ(below.top, barHeight);
    ExpectContentBetweenDocks();
}

} // namespace
