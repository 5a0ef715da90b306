#include "platform/tarn/view/PaletteView.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/tarn/tree/Tree.h"
#include "platform/tarn/view/PaletteTabArea.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using lumoui::RectF;
using lumoui::theme::ColorRole;
using lumoui::theme::Theme;
using tarn::DockLocation;
using tarn::PaletteView;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

/// A frame with one dock on the right holding a group of three palettes, Pages in front.
class PaletteViewTest : public ::testing::Test {
protected:
    PaletteViewTest()
    {
        Widget& right = *tree.CreateDock(DockLocation::kRight, 0);
        group = tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, right));
        for (const char16_t* title : {u"Pages", u"Layers", u"Geometry"}) {
            Widget& palette = *tree.Create(WidgetKind::kPalette, *group);
            palette.title = title;
            palette.limits = {{200, 100}, {200, 200}, {0, 0}};
            palettes.push_back(&palette);
        }
        tree.Select(*palettes[0]);
        tree.PerformLayout({0, 0, kWidth, kHeight});
    }

    /// The strip drawn on a surface whose top left is the frame's.
    [[nodiscard]] std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> Draw(const Theme& theme) const
    {
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), &cairo_surface_destroy);
        cairo_t* cairo = cairo_create(surface.get());
        {
            lumoui::scrivet::Scrivet target(cairo, 1);
            PaletteView(tree, theme).PaintDocked(target, {0, 0});
        }
        cairo_destroy(cairo);
        cairo_surface_flush(surface.get());
        return surface;
    }

    /// The centre of a palette's tab, found by asking the view for the tab under each point of the strip.
    [[nodiscard]] RectF TabOf(const Widget& palette) const
    {
        const PaletteView view(tree, Theme::Dark());
        float left = -1, right = -1;
        const float y = group->bounds.top + tree.TabHeight() / 2;
        for (float x = group->bounds.left; x < group->bounds.Right(); ++x)
            if (view.TabAt({x, y}) == &palette) {
                left = left < 0 ? x : left;
                right = x + 1;
            }
        return {left, group->bounds.top, right - left, tree.TabHeight()};
    }

    Tree tree;
    Widget* group = nullptr;
    std::vector<Widget*> palettes;
};

/// How many pixels of a rectangle differ clearly from a colour.
int PixelsUnlike(cairo_surface_t* surface, const RectF& area, lumoui::scrivet::ColorRGBA colour)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int unlike = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Bottom()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Right()); ++x) {
            const auto* pixel = data + y * stride + x * 4; // premultiplied BGRA, opaque here
            const int distance = std::abs(pixel[2] - static_cast<int>(colour.red * 255))
                                 + std::abs(pixel[1] - static_cast<int>(colour.green * 255))
                                 + std::abs(pixel[0] - static_cast<int>(colour.blue * 255));
            unlike += distance > 60 ? 1 : 0;
        }
    return unlike;
}

TEST_F(PaletteViewTest, TabsLieSideBySideInTheStripAndOnlyThereTakeTheMouse)
{
    const RectF pages = TabOf(*palettes[0]), layers = TabOf(*palettes[1]), geometry = TabOf(*palettes[2]);
    ASSERT_GT(pages.width, 0);
    EXPECT_FLOAT_EQ(pages.x, group->bounds.left);
    EXPECT_FLOAT_EQ(layers.x, pages.Right());
    EXPECT_FLOAT_EQ(geometry.x, layers.Right());
    EXPECT_GT(geometry.width, pages.width); // each is as wide as its title

    const PaletteView view(tree, Theme::Dark());
    const float y = group->bounds.top + tree.TabHeight() / 2;
    EXPECT_EQ(view.TabAt({geometry.Right() + 5, y}), nullptr);
    EXPECT_TRUE(view.IsOnDockChrome({geometry.Right() + 5, y}));
    // The palette's content below the strip is its host's, not the dock's.
    const lumoui::PointF content{pages.Center().x, palettes[0]->bounds.top + 20};
    EXPECT_EQ(view.TabAt(content), nullptr);
    EXPECT_FALSE(view.IsOnDockChrome(content));
    EXPECT_FALSE(view.IsOnDockChrome({10, 10}));

    // A closed palette has no tab, and the next takes its place.
    palettes[1]->closed = true;
    EXPECT_EQ(view.TabAt(layers.Center()), palettes[2]);
}

// A tab is as wide as its title measures with padding: a short title of wide letters shows whole, and one of as many
// narrow letters takes less.
TEST_F(PaletteViewTest, ATabIsAsWideAsItsTitleMeasures)
{
    palettes[0]->title = u"WMW";
    palettes[1]->title = u"ilj";
    const auto font = Theme::Dark().CompactFontFor(lumoui::theme::FontRole::kSmall);
    const float wide = std::ceil(lumoui::scrivet::MeasureText(u"WMW", font).width);
    EXPECT_NEAR(TabOf(*palettes[0]).width, wide + 2 * 12, 1.f);
    EXPECT_LT(TabOf(*palettes[1]).width, TabOf(*palettes[0]).width);
}

// However long its title, a tab takes no more than its capped title and padding, and the next tab still has its place.
TEST_F(PaletteViewTest, ALongTitleLeavesRoomForTheOtherTabs)
{
    palettes[0]->title = u"Pages, Spreads, Masters and Every Other Kind of Page There Is";
    const RectF pages = TabOf(*palettes[0]), layers = TabOf(*palettes[1]);
    EXPECT_FLOAT_EQ(pages.width, 126 + 2 * 12);
    EXPECT_FLOAT_EQ(layers.x, pages.Right());
    EXPECT_GT(layers.width, 0);
}

TEST_F(PaletteViewTest, StripShowsEveryTitleAndMarksTheSelectedTabInBothThemes)
{
    for (const Theme* theme : {&Theme::Dark(), &Theme::Light()}) {
        const auto surface = Draw(*theme);
        const auto ground = theme->Color(ColorRole::kBackground);
        const auto fill = theme->Color(ColorRole::kFill);
        const RectF pages = TabOf(*palettes[0]);
        // Text inside each tab, on the selected tab's fill or the strip's ground.
        EXPECT_GT(PixelsUnlike(surface.get(), {pages.x + 2, pages.y + 3, pages.width - 4, pages.height - 6}, fill), 10);
        for (const Widget* behind : {palettes[1], palettes[2]}) {
            const RectF tab = TabOf(*behind);
            EXPECT_GT(PixelsUnlike(surface.get(), {tab.x + 2, tab.y + 3, tab.width - 4, tab.height - 6}, ground), 10);
        }
        // The selected tab carries the accent along its top, between the rules at its sides; the others do not.
        const auto accent = theme->Color(ColorRole::kAccent);
        EXPECT_EQ(PixelsUnlike(surface.get(), {pages.x + 1, pages.y, pages.width - 2, 1}, accent), 0);
        const RectF layers = TabOf(*palettes[1]);
        EXPECT_EQ(PixelsUnlike(surface.get(), {layers.x, layers.y, layers.width, 1}, accent),
                  static_cast<int>(layers.width));
    }
}

TEST_F(PaletteViewTest, UntitledTabsDrawNoText)
{
    for (Widget* palette : palettes)
        palette->title.clear();
    const auto surface = Draw(Theme::Dark());
    const RectF strip{group->bounds.left + 30, group->bounds.top + 3, group->bounds.width - 30, tree.TabHeight() - 6};
    EXPECT_EQ(PixelsUnlike(surface.get(), strip, Theme::Dark().Color(ColorRole::kBackground)), 0);
}

TEST_F(PaletteViewTest, TabStripsAndTheirTabsGrowWithTheScaleWhilePalettesKeepTheirPixels)
{
    const float strip = tree.TabHeight();
    const float tab = TabOf(*palettes[0]).width;
    const float width = palettes[0]->bounds.width;
    tree.SetScale(1.5f);
    tree.PerformLayout({0, 0, kWidth, kHeight});

    EXPECT_FLOAT_EQ(tree.TabHeight(), strip * 1.5f);
    EXPECT_FLOAT_EQ(palettes[0]->bounds.top, group->bounds.top + strip * 1.5f);
    EXPECT_NEAR(TabOf(*palettes[0]).width, tab * 1.5f, 1.f) << "the title's font and padding grow too";
    EXPECT_FLOAT_EQ(palettes[0]->bounds.width, width);
}

} // namespace

/// A host's tab area that gives every tab a width by its title's length and fills its tabs in one colour.
class FixedTabArea final : public tarn::PaletteTabArea {
public:
    explicit FixedTabArea(std::vector<std::pair<const Widget*, lumoui::SizeF>>& painted)
        : painted_(painted)
    {
    }

    [[nodiscard]] std::optional<float> TabWidth(const Widget& palette) const override
    {
        if (palette.title == u"Layers")
            return std::nullopt;
        return static_cast<float>(palette.title.size()) * 10;
    }

    void PaintTabs(lumoui::scrivet::Scrivet& target, const Widget& group, lumoui::SizeF strip,
                   const Widget*) const override
    {
        painted_.emplace_back(&group, strip);
        // Past the strip's bottom, which the library keeps to the strip.
        target.FillRect({0, 0, strip.width, strip.height + 40}, {1, 0, 0, 1});
    }

    [[nodiscard]] std::u16string TipText(const Widget&, lumoui::PointF inStrip) const override
    {
        return u"at " + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(inStrip.x) / 10));
    }

private:
    std::vector<std::pair<const Widget*, lumoui::SizeF>>& painted_;
};

// A host's tab area sizes the tabs it answers for and draws the strip's tabs, within the strip; the tips are its
// own. Taken away, the library draws its tabs itself again.
TEST_F(PaletteViewTest, AHostsTabAreaSizesAndDrawsTheTabsAndGivesTheirTips)
{
    const float librarys = TabOf(*palettes[1]).width;
    std::vector<std::pair<const Widget*, lumoui::SizeF>> painted;
    tarn::PaletteTabArea::Install(std::make_unique<FixedTabArea>(painted));
    const RectF pages = TabOf(*palettes[0]), layers = TabOf(*palettes[1]), geometry = TabOf(*palettes[2]);
    EXPECT_FLOAT_EQ(pages.width, 50);
    EXPECT_FLOAT_EQ(layers.width, librarys) << "a tab the host does not size is the library's";
    EXPECT_FLOAT_EQ(geometry.x, layers.Right());
    // Geometry's 80 would reach under the pane's collapse button at the strip's end: it stops there.
    const RectF collapse = PaletteView(tree, Theme::Dark()).CollapseButton(*group->parent);
    ASSERT_GT(collapse.width, 0);
    ASSERT_GT(geometry.x + 80, collapse.x);
    EXPECT_FLOAT_EQ(geometry.Right(), collapse.x);

    const auto surface = Draw(Theme::Dark());
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].first, group);
    EXPECT_FLOAT_EQ(painted[0].second.width, collapse.x - group->bounds.left);
    EXPECT_FLOAT_EQ(painted[0].second.height, tree.TabHeight());
    // Beside the dock's edge, which is drawn over the strip.
    EXPECT_EQ(PixelsUnlike(surface.get(), {pages.x + 1, pages.y, 40, pages.height}, {1, 0, 0, 1}), 0);
    EXPECT_GT(PixelsUnlike(surface.get(), {pages.x, palettes[0]->bounds.top + 2, 40, 20}, {1, 0, 0, 1}), 0)
        << "nothing is drawn below the strip";

    const PaletteView view(tree, Theme::Dark());
    const float x = geometry.x + 1;
    const auto tenth = static_cast<char16_t>(u'0' + static_cast<int>(x - group->bounds.left) / 10);
    EXPECT_EQ(view.TipAt({x, geometry.Center().y}), u"at " + std::u16string(1, tenth)) << "from the strip's left";
    EXPECT_EQ(view.TipAt({geometry.Right() + 5, geometry.Center().y}), u"") << "no tab, no tip";

    tarn::PaletteTabArea::Install(nullptr);
    EXPECT_NE(TabOf(*palettes[0]).width, 50);
    EXPECT_EQ(view.TipAt(geometry.Center()), u"Geometry") << "without a host, a tab's tip is its title";
}

namespace {

/// A host's tab area with the widths that the application's tabs have for the titles of the fixture.
class MeasuredTabArea final : public tarn::PaletteTabArea {
public:
    [[nodiscard]] std::optional<float> TabWidth(const Widget& palette) const override
    {
        return palette.title == u"Pages" ? 69.f : palette.title == u"Layers" ? 72.f : 89.f;
    }
    void PaintTabs(lumoui::scrivet::Scrivet&, const Widget&, lumoui::SizeF, const Widget*) const override { }
    [[nodiscard]] std::u16string TipText(const Widget&, lumoui::PointF) const override { return {}; }
};

// A docked group as wide as the application's docks keeps its three tabs whole beside the menu and collapse buttons,
// which lie side by side, within the strip, short of the edge that resizes a floating palette.
TEST_F(PaletteViewTest, ThreeTabsStayWholeBesideTheStripsButtonsInADockOfTheUsualWidth)
{
    for (Widget* palette : palettes)
        palette->limits = {{280, 100}, {280, 200}, {0, 0}};
    palettes[0]->hasFlyoutMenu = true;
    tree.PerformLayout({0, 0, kWidth, kHeight});
    ASSERT_FLOAT_EQ(group->bounds.width, 280);
    tarn::PaletteTabArea::Install(std::make_unique<MeasuredTabArea>());
    const PaletteView view(tree, Theme::Dark());
    const RectF geometry = TabOf(*palettes[2]);
    const RectF menu = view.FlyoutButton(*group), collapse = view.CollapseButton(*group->parent);
    tarn::PaletteTabArea::Install(nullptr);

    EXPECT_FLOAT_EQ(geometry.width, 89) << "Geometry is not cut";
    EXPECT_GE(menu.x, geometry.Right());
    EXPECT_FLOAT_EQ(collapse.x, menu.Right());
    EXPECT_LE(collapse.Right(), group->bounds.Right() - 5);
}

/// How many separate runs of pixels unlike `ground` a column crosses within `area`.
int RunsAcross(cairo_surface_t* surface, const RectF& area, lumoui::scrivet::ColorRGBA ground)
{
    int runs = 0;
    bool inside = false;
    const float x = std::floor(area.Center().x);
    for (float y = area.y; y < area.Bottom(); ++y) {
        const bool unlike = PixelsUnlike(surface, {x, y, 1, 1}, ground) > 0;
        runs += unlike && !inside ? 1 : 0;
        inside = unlike;
    }
    return runs;
}

// The menu button shows three distinct bars, at any scale, in both themes: never two that read as an equals sign.
TEST_F(PaletteViewTest, TheMenuButtonShowsThreeBars)
{
    palettes[0]->hasFlyoutMenu = true;
    for (const float scale : {1.f, 2.f}) {
        tree.SetScale(scale);
        tree.PerformLayout({0, 0, kWidth, kHeight});
        for (const Theme* theme : {&Theme::Dark(), &Theme::Light()}) {
            const RectF menu = PaletteView(tree, *theme).FlyoutButton(*group);
            ASSERT_GT(menu.width, 0);
            const auto surface = Draw(*theme);
            // Short of the rule along the strip's bottom.
            const RectF inside{menu.x, menu.y, menu.width, menu.height - 2 * scale};
            EXPECT_EQ(RunsAcross(surface.get(), inside, theme->Color(ColorRole::kBackground)), 3) << scale;
        }
    }
}

// Collapsed to icons, a pane shows each palette's own icon in its cell, centred, and only a palette without one shows
// its initial.
TEST_F(PaletteViewTest, ACollapsedPaneShowsThePalettesOwnIconsAndInitialsOnlyForThoseWithout)
{
    Widget& pane = *group->parent;
    pane.mode = tarn::TabPaneMode::kIconic;
    tree.PerformLayout({0, 0, kWidth, kHeight});
    // A 16-unit square of pure red, the icon of Pages.
    const auto icon = lumoui::scrivet::RasterImage::Create(16, 16);
    ASSERT_TRUE(icon);
    const auto pixels = icon->GetPixels();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.pixels[y * pixels.pixelsPerRow + x] = 0xFFFF0000u;
    palettes[0]->icons[0] = icon.get();

    // Laid out collapsed, each palette is its icon's cell.
    const auto cell = [](const Widget& palette) {
        return RectF{palette.bounds.left, palette.bounds.top, palette.bounds.width, palette.bounds.height};
    };
    const auto surface = Draw(Theme::Dark());
    const lumoui::scrivet::ColorRGBA red{1, 0, 0, 1};
    const auto redIn = [&](const RectF& area) {
        return static_cast<int>(area.width * area.height) - PixelsUnlike(surface.get(), area, red);
    };
    const RectF pages = cell(*palettes[0]);
    const RectF middle{pages.x + pages.width / 2 - 8, pages.y + pages.height / 2 - 8, 16, 16};
    EXPECT_EQ(redIn(middle), 256) << "the icon fills the middle of its cell";
    EXPECT_EQ(redIn(pages), 256) << "and nothing else there";
    // The others keep their initials: text in the cell, and no red.
    const RectF layers = cell(*palettes[1]);
    EXPECT_EQ(redIn(layers), 0);
    const RectF inside{layers.x + 8, layers.y + 8, layers.width - 16, layers.height - 16};
    EXPECT_GT(PixelsUnlike(surface.get(), inside, Theme::Dark().Color(ColorRole::kHoverFill)), 0);
}

} // namespace
