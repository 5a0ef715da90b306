/*
 * Opens the bar's real window on an offscreen display and checks its shape, its widget cache and
 * the pixels it paints. The fixture opens the window before each test and closes it afterwards,
 * while the display still exists. Known colours are added to the session, so a painted pixel can
 * be traced to the fill, the outline or a colour that does not belong.
 */
#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Region.h"
#include "platform/windows/window/Regions.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelWindow.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarCache.h"
#include "plugin/context_bar/hud/api/IContextBarWindowOpener.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/PumpMessages.h"

#include <gtest/gtest.h>

namespace {

// Written as 0xRRGGBB, the same layout that the screenshot's pixels have once their top byte is
// masked off.
constexpr std::uint32_t kFill = 0x303440;
constexpr std::uint32_t kOutline = 0x9098a8;

/// The interface colours of the bar's ground: a control's fill and its outline, and red for anything else.
class TestColors final : public CZqUnknown<IInterfaceColors> {
public:
    using CZqUnknown::CZqUnknown;

    bool ThemeIsSetUp() override { return true; }
    bool GetInterfaceColor(std::int32_t number, ZqRGBColor& color) override
    {
        // Any number but these two gives red, so a ground painted with another interface colour
        // fails the pixel checks.
        const std::uint32_t rgb = number == 3 ? kFill : number == 57 ? kOutline : 0xff0000;
        // Splits the number into channels from 0 to 1. For the fill 0x303440, red is 0x30, which
        // is 48 / 255 or about 0.188.
        color = {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
        return true;
    }
    bool GetInterfaceColor16(std::int32_t, ZqRGBColor16&) override { return false; }
    bool SetInterfaceColor(std::int32_t, const ZqRGBColor&) override { return false; }
    bool SetInterfaceColor16(std::int32_t, const ZqRGBColor16&) override { return false; }
};

const AddIn kColorsOnSession{kSessionBoss, {Implementation<TestColors>()}};

TEST(ContextBarRegionTest, RoundsTheLeftCornersAndSquaresTheRightEdge)
{
    const HRGN shape = ContextBarHUDPanelWindow::CreateBarRegion(200, 36, 1);
    EXPECT_FALSE(PtInRegion(shape, 0, 0));
    // The shape reaches one row below the height, as the window's frame does.
    EXPECT_FALSE(PtInRegion(shape, 0, 36));
    EXPECT_TRUE(PtInRegion(shape, 199, 0));
    // Rows 0 to 36 belong to the shape, while columns end at 199: the extra row is at the bottom
    // and there is no extra column.
    EXPECT_TRUE(PtInRegion(shape, 199, 36));
    EXPECT_TRUE(PtInRegion(shape, 100, 18));
    EXPECT_FALSE(PtInRegion(shape, 200, 18));
    // The caller owns the region it gets and has to delete it.
    DeleteObject(shape);
}

// The display is declared first, so it exists before the window is created and outlives it.
// Opening and closing happen in the bodies of the constructor and destructor, when the other
// members are in place.
class ContextBarWindowTest : public testing::Test {
protected:
    ContextBarWindowTest() { window_->Open(nullptr, false); }
    ~ContextBarWindowTest() override { window_->CloseWindow(); }

    /// The window's shape, wide and high.
    [[nodiscard]] display::Rect ShapeBounds() const
    {
        // A window without a shape gives an empty rectangle, so a width check fails instead of
        // reading through null.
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
    // Set to the opposite of what each call should report, which proves that the call writes it.
    // The calls below leave it ready for the next in the same way.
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
    // The first view is still held here, so its address cannot have been reused and a different
    // pointer means a new view.
    EXPECT_NE(third.get(), first.get());
}

TEST_F(ContextBarWindowTest, AWidgetWithoutAViewResourceIsNotMade)
{
    const InterfacePtr<IContextBarCache> cache(window_);
    // Stands before the query, because the assertion it names is raised during that call.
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

TEST_F(ContextBarWindowTest, PaintsOneGroundWithAHairlineEdgeSquareOnTheRight)
{
    window_->SetVisible(true);
    window_->Resize(200, 36);
    const auto main = window_->GetPanel()->FindWidget(ContextBarWidgets::kMainPanel, 9999);
    ASSERT_TRUE(main);
    // The panel gets the size of the whole window, so its ground reaches the edges sampled below.
    main->SetFrame({0, 0, 200, 36});
    // Painting waits for messages, so they are handled before the screenshot is taken.
    PumpMessages(display_);

    const ZqRect frame = window_->GetFrameBBox();
    const display::Bitmap screen = display_.Screenshot();
    // Takes coordinates within the window and adds its position, since the screenshot covers the
    // screen. The mask drops the byte above the colour.
    const auto at = [&](int x, int y) { return screen.PixelAt({int(frame.left) + x, int(frame.top) + y}) & 0xFFFFFF; };
    // One hairline at the window's edge, in the outline colour, and the fill inside it: a ground drawn under the
    // panel's own would show as a second edge.
    EXPECT_EQ(at(0, 18), kOutline);
    EXPECT_EQ(at(100, 0), kOutline);
    EXPECT_EQ(at(1, 18), kFill);
    EXPECT_EQ(at(100, 18), kFill);
    EXPECT_EQ(at(2, 2), kFill) << "inside the rounded corner";
    // The window is square on the right, and so is its ground: nothing of the window's own shows in the corners.
    for (const int y : {0, 35})
        EXPECT_EQ(at(199, y), kOutline) << "the right corner at " << y;
    // One pixel in from the right edge and from the top is already fill, so the outline is one
    // pixel thick at this corner.
    EXPECT_EQ(at(198, 1), kFill);
    EXPECT_EQ(at(198, 34), kFill);
}

} // namespace
