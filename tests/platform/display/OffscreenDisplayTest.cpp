/*
 * Checks the offscreen display by painting surfaces in plain colours and reading back pixels,
 * events and state. Painting alone changes nothing on screen: damage must be added and Present()
 * called before a screenshot shows new pixels. Properties and stacking order work differently, as
 * the next screenshot follows them without another Present(). Surface drawing and damage use
 * coordinates from the surface's own corner, while screenshots, hit tests and the presented region
 * use screen coordinates.
 */
#include "platform/display/OffscreenDisplay.h"

#include <cairo.h>
#include <gtest/gtest.h>

using namespace display;

namespace {

constexpr SurfaceId kBack{1};
constexpr SurfaceId kFront{2};

// Paints the whole surface in one opaque colour. The top byte of argb is ignored and alpha is set
// to 1, so 0xFF0000 reads back as 0xFFFF0000. Pass false for damage to change the pixels without
// marking them for Present().
void Fill(Surface& surface, std::uint32_t argb, bool damage = true)
{
    const auto& bounds = surface.Properties().bounds;
    const Region all(bounds.MovedTo({}));
    const auto context = surface.Pixels().Draw(all);
    cairo_set_source_rgba(context.get(), ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, 1);
    cairo_paint(context.get());
    if (damage)
        surface.AddDamage(all);
}

Surface& Show(Display& display, SurfaceId id, Rect bounds, std::uint32_t colour, bool captioned = false)
{
    auto& surface = display.AddSurface(id, {});
    SurfaceProperties properties;
    properties.bounds = bounds;
    properties.visible = true;
    properties.captioned = captioned;
    // Must come before Fill(), which takes the size to paint from the bounds set here.
    surface.SetProperties(properties);
    Fill(surface, colour);
    return surface;
}

} // namespace

TEST(OffscreenDisplay, IsCurrentWithVirtualTimeWhileItLives)
{
    {
        OffscreenDisplay display;
        EXPECT_EQ(Display::Current(), &display);
        EXPECT_TRUE(Clock::IsVirtual());
        // Two readings are equal because virtual time stands still until it is advanced.
        const auto start = Clock::now();
        EXPECT_EQ(Clock::now(), start);
        Clock::Advance(std::chrono::milliseconds(250));
        EXPECT_EQ(Clock::now() - start, std::chrono::milliseconds(250));
    }
    EXPECT_EQ(Display::Current(), nullptr);
    EXPECT_FALSE(Clock::IsVirtual());
}

TEST(OffscreenDisplay, HasOneScreenWithATaskBarAndScales)
{
    OffscreenDisplay display;
    ASSERT_EQ(display.Monitors().size(), 1u);
    const auto monitor = display.Monitors()[0];
    EXPECT_EQ(monitor.bounds, (Rect{0, 0, 1600, 1000}));
    EXPECT_EQ(monitor.workArea.width, 1600);
    EXPECT_LT(monitor.workArea.height, 1000);
    EXPECT_EQ(display.Screenshot().Width(), 1600);

    OffscreenDisplay doubled(2);
    EXPECT_EQ(doubled.Monitors()[0].bounds, (Rect{0, 0, 3200, 2000}));
    EXPECT_EQ(doubled.CaptionHeight(), 2 * display.CaptionHeight());
}

TEST(OffscreenDisplay, ReportsNewMonitorsAndClipboardText)
{
    OffscreenDisplay display;
    const std::vector<Monitor> two{{{0, 0, 800, 600}, {0, 0, 800, 560}}, {{800, 0, 1024, 768}, {800, 0, 1024, 768}}};
    display.SetMonitors(two);
    ASSERT_EQ(display.Monitors().size(), 2u);
    EXPECT_EQ(display.Monitors()[1].bounds, two[1].bounds);
    // The monitors lie side by side, and the screenshot spans both: 800 + 1024 = 1824.
    EXPECT_EQ(display.Screenshot().Width(), 1824);

    display.SetClipboardText(u"snow");
    EXPECT_EQ(display.ClipboardText(), u"snow");

    auto first = display.TakeEvent();
    auto second = display.TakeEvent();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(std::holds_alternative<MonitorsChanged>(*first));
    EXPECT_TRUE(std::holds_alternative<ClipboardChanged>(*second));
    EXPECT_FALSE(display.HasEvents());
}

TEST(OffscreenDisplay, ScreenshotComposesSurfacesBackToFront)
{
    OffscreenDisplay display;
    Show(display, kBack, {100, 100, 200, 200}, 0xFF0000);
    Show(display, kFront, {200, 200, 200, 200}, 0x0000FF);
    display.Present();

    auto shot = display.Screenshot();
    EXPECT_EQ(shot.PixelAt({150, 150}), 0xFFFF0000u);
    EXPECT_EQ(shot.PixelAt({250, 250}), 0xFF0000FFu);
    EXPECT_EQ(shot.PixelAt({50, 50}), shot.PixelAt({1500, 900})); // The desktop.
    EXPECT_NE(shot.PixelAt({50, 50}), 0xFFFF0000u);

    // The order runs from back to front, so kBack is now on top. {250, 250} lies in the overlap of
    // both surfaces and shows which one wins, for drawing and for the mouse.
    const std::vector order{kFront, kBack};
    display.Restack(order);
    EXPECT_EQ(display.Stacking(), order);
    EXPECT_EQ(display.Screenshot().PixelAt({250, 250}), 0xFFFF0000u);
    EXPECT_EQ(display.SurfaceAt({250, 250})->Id(), kBack);
}

TEST(OffscreenDisplay, ScreenshotHonoursShapeOpacityAndVisibility)
{
    OffscreenDisplay display;
    auto& back = Show(display, kBack, {0, 0, 400, 400}, 0xFFFFFF);
    auto& front = Show(display, kFront, {100, 100, 100, 100}, 0x000000);
    display.Present();

    auto properties = front.Properties();
    // The shape is in surface coordinates: its x 0 to 49 is 100 to 149 on screen. So {120, 150} is
    // inside it and {180, 150} falls through to the back surface.
    properties.shape = Region(Rect{0, 0, 50, 100});
    front.SetProperties(properties);
    auto shot = display.Screenshot();
    EXPECT_EQ(shot.PixelAt({120, 150}), 0xFF000000u);
    EXPECT_EQ(shot.PixelAt({180, 150}), 0xFFFFFFFFu); // Outside the shape, the back one shows.
    EXPECT_EQ(display.SurfaceAt({180, 150})->Id(), kBack);

    // {150, 150} is surface column 50, just outside the old shape, so the shape has to go before
    // the blend can be read there.
    properties.shape.reset();
    properties.opacity = 0.5;
    front.SetProperties(properties);
    const auto blended = display.Screenshot().PixelAt({150, 150}) & 0xFF;
    // Black at half opacity over white gives 255 * 0.5 = 127.5; the tolerance allows for rounding.
    EXPECT_NEAR(blended, 0x80, 2);

    properties.visible = false;
    front.SetProperties(properties);
    EXPECT_EQ(display.Screenshot().PixelAt({150, 150}), 0xFFFFFFFFu);
    EXPECT_EQ(display.SurfaceAt({150, 150}), &back);

    auto backProperties = back.Properties();
    backProperties.takesMouse = false;
    back.SetProperties(backProperties);
    EXPECT_EQ(display.SurfaceAt({150, 150}), nullptr);
}

TEST(OffscreenDisplay, DrawsATitleBarThatCountsAsTheSurface)
{
    OffscreenDisplay display;
    auto& surface = Show(display, kFront, {100, 100, 300, 200}, 0x00FF00, true);
    display.Present();
    const auto bar = display.TitleBarOf(surface);
    EXPECT_EQ(bar, (Rect{100, 100 - display.CaptionHeight(), 300, display.CaptionHeight()}));
    EXPECT_TRUE(display.CloseButtonOf(surface).IsEmpty() == false);
    EXPECT_EQ(display.CloseButtonOf(surface).Right(), bar.Right());

    const auto shot = display.Screenshot();
    const auto desktop = shot.PixelAt({50, 50});
    EXPECT_NE(shot.PixelAt({bar.x + 2, bar.y + 2}), desktop);
    EXPECT_NE(shot.PixelAt({bar.x + 2, bar.y + 2}), 0xFF00FF00u);
    EXPECT_EQ(display.SurfaceAt({bar.x + 2, bar.y + 2}), &surface);
    // Two pixels above the bar is also past the one-pixel frame drawn around a captioned surface.
    EXPECT_EQ(display.SurfaceAt({bar.x + 2, bar.y - 2}), nullptr);
}

TEST(OffscreenDisplay, AWindowThatCannotBeClosedHasNoCloseBoxInItsTitleBar)
{
    for (const bool closable : {true, false}) {
        SCOPED_TRACE(closable ? "closable" : "not closable");
        OffscreenDisplay display;
        auto& surface = Show(display, kFront, {100, 100, 300, 200}, 0x00FF00, true);
        auto properties = surface.Properties();
        properties.closable = closable;
        surface.SetProperties(properties);
        display.Present();
        const auto bar = display.TitleBarOf(surface);
        EXPECT_EQ(display.CloseButtonOf(surface).IsEmpty(), !closable);
        // The box's cross meets in the middle of the square at the bar's right end.
        const auto shot = display.Screenshot();
        // The multiplication has to come first, since 3 / 4 on its own is zero in integers. The
        // pixel differs from the plain bar colour just when a cross is drawn.
        const Point crossing{bar.Right() - bar.height * 3 / 4, bar.y + bar.height / 2};
        EXPECT_EQ(shot.PixelAt(crossing) != shot.PixelAt({bar.x + 2, bar.y + 2}), closable);
    }
}

TEST(OffscreenDisplay, ATitleBarIsLightAboveALightWindowAndDarkAboveADarkOne)
{
    // Weighs the channels by how bright they look; the weights add up to 1, so the result runs
    // from 0 to 255. The light content comes to about 244 and the dark to about 31, which leaves
    // the bars room to differ from them.
    const auto luminance = [](std::uint32_t argb) {
        return 0.2126 * ((argb >> 16) & 0xFF) + 0.7152 * ((argb >> 8) & 0xFF) + 0.0722 * (argb & 0xFF);
    };
    OffscreenDisplay display;
    auto& light = Show(display, kBack, {0, 100, 300, 200}, 0xF3F4F6, true);
    auto& dark = Show(display, kFront, {400, 100, 300, 200}, 0x1E1F22, true);
    display.Present();
    const auto shot = display.Screenshot();
    const auto lightBar = display.TitleBarOf(light);
    const auto darkBar = display.TitleBarOf(dark);
    EXPECT_GT(luminance(shot.PixelAt({lightBar.x + 2, lightBar.y + 2})), 200);
    EXPECT_LT(luminance(shot.PixelAt({darkBar.x + 2, darkBar.y + 2})), 80);
}

TEST(OffscreenDisplay, FramesACaptionedSurfaceOnlyInTheComposition)
{
    OffscreenDisplay display;
    Show(display, kBack, {0, 0, 800, 800}, 0xF0F0F0);
    auto& dialog = Show(display, kFront, {200, 200, 300, 200}, 0xF0F0F0, true);
    display.Present();
    const auto bar = display.TitleBarOf(dialog);
    // Both surfaces have this colour, so a pixel that differs can't be content showing through.
    const auto ground = 0xFFF0F0F0u;

    auto shot = display.Screenshot();
    const auto frame = shot.PixelAt({199, 300});
    EXPECT_NE(frame, ground);
    // The content ends at x 499 and y 399, so the frame lies at 500 and 400, one pixel outside. At
    // the top it goes around the title bar, hence bar.y - 1 and not 199.
    for (const Point edge :
         {Point{500, 300}, Point{350, 400}, Point{350, bar.y - 1}, Point{199, bar.y - 1}, Point{500, 400}})
        EXPECT_EQ(shot.PixelAt(edge), frame) << edge.x << "," << edge.y;
    EXPECT_EQ(shot.PixelAt({198, 300}), ground); // Only one pixel wide.
    EXPECT_EQ(shot.PixelAt({200, 300}), ground); // The pixels are left as they are,
    EXPECT_EQ(shot.PixelAt({499, 399}), ground);
    EXPECT_EQ(dialog.ShownPixels().PixelAt({0, 0}), ground); // and so is the surface's own copy.

    auto properties = dialog.Properties();
    properties.captioned = false;
    dialog.SetProperties(properties);
    shot = display.Screenshot();
    for (const Point edge : {Point{199, 300}, Point{500, 300}, Point{350, 400}, Point{350, 199}})
        EXPECT_EQ(shot.PixelAt(edge), ground) << edge.x << "," << edge.y;

    properties.captioned = true;
    // Still captioned, but a maximized surface gets no frame at its sides.
    properties.state = SurfaceState::Maximized;
    dialog.SetProperties(properties);
    shot = display.Screenshot();
    EXPECT_EQ(shot.PixelAt({199, 300}), ground);
    EXPECT_EQ(shot.PixelAt({500, 300}), ground);
}

TEST(OffscreenDisplay, PresentShowsOnlyWhatWasDamaged)
{
    OffscreenDisplay display;
    auto& surface = Show(display, kFront, {100, 50, 200, 100}, 0x000000);
    display.Present();
    EXPECT_EQ(display.LastPresented(), Region(Rect{100, 50, 200, 100}));

    // The first call used up the damage, so there is nothing left to show.
    display.Present();
    EXPECT_TRUE(display.LastPresented().IsEmpty());

    surface.AddDamage(Rect{10, 10, 5, 5});
    surface.AddDamage(Rect{190, 90, 50, 50}); // Partly outside: only the inside is shown.
    display.Present();
    // Damage moves by the surface's corner {100, 50}: {10, 10} becomes {110, 60}. The second piece
    // is first cut to the 200 by 100 surface, which leaves 10 by 10 at {190, 90}, or {290, 140} on
    // screen.
    Region expected(Rect{110, 60, 5, 5});
    expected |= Rect{290, 140, 10, 10};
    EXPECT_EQ(display.LastPresented(), expected);

    // Drawing without damage does not show.
    Fill(surface, 0xFF0000, false);
    display.Present();
    EXPECT_EQ(display.Screenshot().PixelAt({150, 100}), 0xFF000000u);
    // On screen this covers x 140 to 159 and y 90 to 109. The red painted earlier now appears at
    // {150, 100}, while {100, 50} lies outside and stays black.
    surface.AddDamage(Rect{40, 40, 20, 20});
    display.Present();
    const auto shot = display.Screenshot();
    EXPECT_EQ(shot.PixelAt({150, 100}), 0xFFFF0000u);
    EXPECT_EQ(shot.PixelAt({100, 50}), 0xFF000000u);

    auto properties = surface.Properties();
    properties.state = SurfaceState::Minimized;
    surface.SetProperties(properties);
    surface.AddDamage(Rect{0, 0, 10, 10});
    display.Present();
    EXPECT_TRUE(display.LastPresented().IsEmpty());
}

TEST(OffscreenDisplay, RemovingTheFocusedSurfaceLeavesNoFocus)
{
    OffscreenDisplay display;
    Show(display, kBack, {0, 0, 10, 10}, 0);
    display.Focus(kBack);
    EXPECT_EQ(display.FocusedSurface(), kBack);
    // Focusing an unknown id clears the focus instead of leaving it on kBack. That is why kBack is
    // focused again below, before its removal is tested.
    display.Focus(kFront); // Not there.
    EXPECT_EQ(display.FocusedSurface(), kNoSurface);
    display.Focus(kBack);
    display.RemoveSurface(kBack);
    EXPECT_EQ(display.FocusedSurface(), kNoSurface);
    EXPECT_EQ(display.FindSurface(kBack), nullptr);
}

TEST(OffscreenDisplay, CountsBeepsAndKeepsTheCursor)
{
    OffscreenDisplay display;
    ASSERT_NE(display.CurrentCursor(), nullptr);
    EXPECT_EQ(display.CurrentCursor()->shape, CursorShape::Arrow);
    display.SetCursor(std::make_shared<Cursor>(Cursor{CursorShape::IBeam}));
    EXPECT_EQ(display.CurrentCursor()->shape, CursorShape::IBeam);
    // Null is kept as a value of its own and does not bring back the arrow.
    display.SetCursor(nullptr);
    EXPECT_EQ(display.CurrentCursor(), nullptr);
    display.Beep();
    display.Beep();
    EXPECT_EQ(display.BeepCount(), 2);
}
