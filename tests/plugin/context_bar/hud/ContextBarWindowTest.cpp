#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Region.h"
#include "platform/windows/Regions.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelWindow.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarCache.h"
#include "plugin/context_bar/hud/api/IContextBarWindowOpener.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

TEST(ContextBarRegionTest, RoundsTheLeftCornersAndSquaresTheRightEdge)
{
    const HRGN shape = ContextBarHUDPanelWindow::CreateBarRegion(200, 36, 1);
    EXPECT_FALSE(PtInRegion(shape, 0, 0));
    // The shape reaches one row below the height, as the window's frame does.
    EXPECT_FALSE(PtInRegion(shape, 0, 36));
    EXPECT_TRUE(PtInRegion(shape, 199, 0));
    EXPECT_TRUE(PtInRegion(shape, 199, 36));
    EXPECT_TRUE(PtInRegion(shape, 100, 18));
    EXPECT_FALSE(PtInRegion(shape, 200, 18));
    DeleteObject(shape);
}

class ContextBarWindowTest : public testing::Test {
protected:
    ContextBarWindowTest() { window_->Open(nullptr, false); }
    ~ContextBarWindowTest() override { window_->CloseWindow(); }

    /// The window's shape, wide and high.
    [[nodiscard]] display::Rect ShapeBounds() const
    {
        const auto* shape = windows::WindowShapeOf(window_->GetSysWindow());
        return shape ? shape->Bounds() : display::Rect{};
    }

    display::OffscreenDisplay display_;
    ExecutionContext context_;
    InterfacePtr<IContextBarWindowOpener> window_ = CreateObject<IContextBarWindowOpener>(kContextBarWindowBoss);
};

TEST_F(ContextBarWindowTest, ShapesItselfAfreshAtEverySize)
{
    ASSERT_TRUE(window_->GetSysWindow());
    window_->Resize(200, 36);
    EXPECT_EQ(ShapeBounds().width, 200);
    // Rebuilt wider for another kind, it must not stay clipped to the first width.
    window_->Resize(320, 36);
    EXPECT_EQ(ShapeBounds().width, 320);
    EXPECT_EQ(window_->GetFrameBBox().Width(), 320);
}

TEST_F(ContextBarWindowTest, MakesEachWidgetOnceAndTellsWhenItCameFromTheCache)
{
    const InterfacePtr<IContextBarCache> cache(window_);
    ASSERT_TRUE(cache);
    bool fromCache = true;
    const auto first = cache->QueryWidgetView(ContextBarWidgets::kNoSelectionGroup, &fromCache);
    ASSERT_TRUE(first);
    EXPECT_FALSE(fromCache);
    const auto second = cache->QueryWidgetView(ContextBarWidgets::kNoSelectionGroup, &fromCache);
    EXPECT_TRUE(fromCache);
    EXPECT_EQ(first.get(), second.get());

    cache->ClearCache();
    const auto third = cache->QueryWidgetView(ContextBarWidgets::kNoSelectionGroup, &fromCache);
    EXPECT_FALSE(fromCache);
    EXPECT_NE(third.get(), first.get());
}

TEST_F(ContextBarWindowTest, AWidgetWithoutAViewResourceIsNotMade)
{
    const InterfacePtr<IContextBarCache> cache(window_);
    const ExpectedAssertions expected{"Widget ID not found in the map kContextBarHUDWidgetIDToRsrcSpecMap"};
    EXPECT_FALSE(cache->QueryWidgetView(WidgetID{149063}));
}

TEST_F(ContextBarWindowTest, HasTheBarsMainPanelAndRibbon)
{
    const auto panel = window_->GetPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->FindWidget(ContextBarWidgets::kMainPanel, 9999));
    EXPECT_TRUE(panel->FindWidget(ContextBarWidgets::kRibbon, 9999));
}

} // namespace
