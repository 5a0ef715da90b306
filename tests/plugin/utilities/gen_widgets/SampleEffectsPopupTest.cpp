/*
 * Drives the popup of sample effects from the outside: it places the bar, clicks the icon and
 * reads the popup's window, tiles and pixels while it runs. The popup runs inside the click, so a
 * test first registers what to do with WhilePopupRuns, then calls ClickIcon, and checks the
 * outcome once that returns. A registered callback has to end the run, by picking a tile or
 * pressing Escape. Results reach the checks through captured locals, the prompt box and the
 * recorded events in GenWidgetServices.
 */
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/window/Windows.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using lumoui::controls::CheckBox;
using lumoui::controls::UI_PopupModalDialog;
using testing::ElementsAre;
using testing::Pair;

// The popup's size in points; it equals the size in pixels at scale 1.
constexpr int kWidth = 244;
constexpr int kHeight = 255;

RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

/// The tile's centre on the screen, by its place in the grid, as the popup shows it unscrolled.
POINT TileCentre(const RECT& popup, int index, double scale = 1)
{
    // Tile 4 is in column 1 and row 1, so its centre is 10 + 77 + 34 = 121 right of and 38 + 91 +
    // 34 = 163 below the popup's corner.
    const int column = index % 3;
    const int row = index / 3;
    return {popup.left + LONG((10 + 77 * column + 34) * scale), popup.top + LONG((38 + 91 * row + 34) * scale)};
}

/// Within one step of each channel, as the drawing rounds.
bool NearlyEqual(uint32_t pixel, lumoui::ColorRGBA color)
{
    // A value of 0.5 rounds to 128, so channels from 127 to 129 pass.
    const auto near = [](uint32_t channel, float value) {
        return std::abs(int(channel) - int(std::lround(value * 255))) <= 1;
    };
    return near((pixel >> 16) & 0xFF, color.red) && near((pixel >> 8) & 0xFF, color.green)
           && near(pixel & 0xFF, color.blue);
}

CheckBox* Tile(UI_PopupModalDialog& popup, int index)
{
    // Gives null past the last tile, which is how the first test below finds the end of the grid.
    return dynamic_cast<CheckBox*>(popup.GetRootView().FindNode("SampleEffectCheckbox_" + std::to_string(index)));
}

class SampleEffectsPopupTest : public GenWidgetsTest {
protected:
    explicit SampleEffectsPopupTest(double scale = 1)
        : GenWidgetsTest(scale)
    {
    }

    void ClickIcon()
    {
        // The bounds are read anew at each click, since tests move the bar or build it again
        // between clicks.
        const RECT icon = WidgetOnScreen();
        Click({(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
    }
};

TEST_F(SampleEffectsPopupTest, OpensWithEighteenTilesAndAPickFillsThePrompt)
{
    PlaceBar(kSampleEffectsIconView);
    ASSERT_FALSE(SubmitEnabled());
    int tiles = 0;
    RECT shown{};
    WhilePopupRuns([&](UI_PopupModalDialog& popup) {
        EXPECT_EQ(popup.GetTitle(), u"CBPopupDialog");
        shown = WindowRect(popup.GetWindow());
        // Counts by name until a number has no tile, which leaves the number of tiles in the
        // captured counter.
        while (Tile(popup, tiles))
            ++tiles;
        // The tiles lie in a grid whose content is 40 points plus 90 a row high.
        const auto* grid = Tile(popup, 0)->GetParent();
        // Eighteen tiles, three to a row, make 6 rows and so 580 points, more than the popup's own
        // 255.
        EXPECT_EQ(grid->GetBounds().height, 40 + 90 * 6);
        // Bounds are relative to the grid: 10 + 77 = 87 across and one row of 91 down. The 38 in
        // TileCentre is the grid's distance from the popup's top.
        EXPECT_EQ(Tile(popup, 4)->GetBounds(), (lumoui::RectF{87, 91, 68, 68}));
        EXPECT_EQ(Tile(popup, 4)->GetToolTip(), u"Neon");
        EXPECT_EQ(Tile(popup, 4)->GetToolTipWidth(), 400) << "its name may take a wide tip";
        // The pick itself ends the run, so no Escape follows.
        Click(TileCentre(shown, 4));
    });
    ClickIcon();

    EXPECT_EQ(popupRuns, 1);
    EXPECT_EQ(tiles, 18);
    EXPECT_EQ(shown.right - shown.left, kWidth);
    EXPECT_EQ(shown.bottom - shown.top, kHeight);
    EXPECT_EQ(PromptText(), u"Neon");
    EXPECT_TRUE(SubmitEnabled());
    // Stops the test here when nothing was recorded, as front() of an empty vector is undefined.
    ASSERT_EQ(GenWidgetServices::Get().events.size(), 1u);
    const TySDMEvent& event = GenWidgetServices::Get().events.front();
    EXPECT_EQ(event.GetCategory(), "Creation");
    EXPECT_EQ(event.GetSubcategory(), "Gen Fill");
    EXPECT_EQ(event.GetType(), "click");
    EXPECT_EQ(event.GetWorkflow(), "sample-effect");
    EXPECT_THAT(event.GetData(), ElementsAre(Pair("content.category", ""), Pair("event.value", "Neon")));
}

TEST_F(SampleEffectsPopupTest, WithTextSelectedItOffersTheTextEffects)
{
    // A graphic effect's picture fills its tile but for a narrow frame; a text effect's letters leave the tile's
    // lower right corner bare.
    const auto cornerOfTile = [this](bool text) {
        // Fresh services drop the events of the previous call, so the count of one below belongs
        // to the last popup alone.
        GenWidgetServices::Get() = {};
        GenWidgetServices::Get().textSelected = text;
        // The bar is built again after the selection flag is set, so nothing from the earlier
        // round is carried over.
        TearDownBar();
        PlaceBar(kSampleEffectsIconView);
        uint32_t corner = 0;
        WhilePopupRuns([&](UI_PopupModalDialog& popup) {
            const RECT shown = WindowRect(popup.GetWindow());
            // Tile 1 begins at 10 + 77 across and 38 down and is 68 wide, so 58 in each direction
            // is 10 points short of its lower right corner.
            corner = PixelAt({shown.left + 10 + 77 + 58, shown.top + 38 + 58});
            // The same tile is Glass in the graphic list and Bamboo in the text list, so the
            // prompt tells which list was shown.
            Click(TileCentre(shown, 1));
        });
        ClickIcon();
        return corner;
    };
    // The graphic round has to come first: the prompt and event checks below read what the text
    // round left.
    EXPECT_NE(cornerOfTile(false), TestInterfaceColor(3));
    EXPECT_EQ(cornerOfTile(true), TestInterfaceColor(3));
    EXPECT_EQ(PromptText(), u"Bamboo");
    ASSERT_EQ(GenWidgetServices::Get().events.size(), 1u);
    const TySDMEvent& event = GenWidgetServices::Get().events.front();
    EXPECT_EQ(event.GetSubcategory(), "Gen Fill");
    EXPECT_THAT(event.GetData(), ElementsAre(Pair("content.category", "TextSelection"), Pair("event.value", "Bamboo")));
}

TEST_F(SampleEffectsPopupTest, EscapeClosesItWithoutAPickAndGivesTheBarBack)
{
    PlaceBar(kSampleEffectsIconView);
    // Starts as true, so the check below also fails if the popup never ran.
    bool barTookInput = true;
    WhilePopupRuns([&](UI_PopupModalDialog&) {
        // Read during the run, because the bar's window is enabled again once the popup has
        // closed.
        barTookInput = IsWindowEnabled(window);
        Press("Escape");
    });
    ClickIcon();
    EXPECT_EQ(popupRuns, 1);
    EXPECT_FALSE(barTookInput) << "the popup is modal";
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(PromptText(), u"");
    EXPECT_FALSE(SubmitEnabled());
    EXPECT_TRUE(GenWidgetServices::Get().events.empty());
}

TEST_F(SampleEffectsPopupTest, EachClickBuildsFreshTiles)
{
    PlaceBar(kSampleEffectsIconView);
    // Kept beyond the popup's run. It is read once after the first click; from the second click on
    // it is just compared, as its tile may be gone by then.
    CheckBox* first = nullptr;
    WhilePopupRuns([&](UI_PopupModalDialog& popup) {
        first = Tile(popup, 2);
        Click(TileCentre(WindowRect(popup.GetWindow()), 2));
    });
    ClickIcon();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsChecked()) << "the picked tile stays until the next click";

    bool freshUnchecked = false;
    WhilePopupRuns([&](UI_PopupModalDialog& popup) {
        freshUnchecked = Tile(popup, 2) != first && !Tile(popup, 2)->IsChecked();
        Press("Escape");
    });
    ClickIcon();
    EXPECT_TRUE(freshUnchecked);
}

TEST_F(SampleEffectsPopupTest, WhileThePopupHoldsTheUserTheIdleTasksSeeAModalDialogUp)
{
    PlaceBar(kSampleEffectsIconView);
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    // Asks for the flags anew at each call, so the same question can be put during the run and
    // after it.
    const auto modal = [&] { return (idle->GetFlags() & IIdleTaskManager::kModalDialogUp) != 0; };
    bool modalWhileUp = false;
    WhilePopupRuns([&](UI_PopupModalDialog&) {
        modalWhileUp = modal();
        Press("Escape");
    });
    ClickIcon();
    EXPECT_TRUE(modalWhileUp);
    EXPECT_FALSE(modal());
}

TEST_F(SampleEffectsPopupTest, TilesShowTheirStateInTheInterfaceColours)
{
    PlaceBar(kSampleEffectsIconView);
    uint32_t atRest = 0;
    uint32_t hovered = 0;
    uint32_t checked = 0;
    WhilePopupRuns([&](UI_PopupModalDialog& popup) {
        const RECT shown = WindowRect(popup.GetWindow());
        // The picture leaves a frame of the tile's face around it.
        const POINT frame{shown.left + 10 + 2, shown.top + 38 + 34};
        atRest = PixelAt(frame);
        // Moves to 32 of 68 across the same tile, while the pixel that is read stays in the frame.
        hands.MoveMouse({frame.x + 30, frame.y});
        Pump();
        hovered = PixelAt(frame);
        // The state is set directly, since a click would pick the tile and close the popup before
        // the pixel could be read.
        Tile(popup, 0)->SetChecked(true);
        Tile(popup, 0)->Invalidate();
        Pump();
        checked = PixelAt(frame);
        Press("Escape");
    });
    ClickIcon();
    EXPECT_EQ(atRest, TestInterfaceColor(3));
    EXPECT_EQ(hovered, TestInterfaceColor(77));
    EXPECT_EQ(checked, TestInterfaceColor(78)) << "a checked tile keeps its colour under the mouse";
}

/// Where the popup opens against the icon: under it when the work area has room below the click, above it otherwise;
/// right-aligned with it when there is room to the left of the click, left-aligned otherwise.
TEST_F(SampleEffectsPopupTest, OpensWhereTheWorkAreaHasRoomForIt)
{
    // The bars at the bottom leave about 60 below them, too little for a height of 255; those at
    // the left edge have no 244 to the left of the icon.
    const struct {
        const char* where;
        POINT bar;
        bool below;
        bool rightAligned;
    } cases[] = {
        {"top left of the screen", {0, 100}, true, false},
        {"top right", {1000, 100}, true, true},
        {"bottom right", {1000, 960 - 60}, false, true},
        {"bottom left", {0, 960 - 60}, false, false},
    };
    for (const auto& [where, at, below, rightAligned] : cases) {
        SCOPED_TRACE(where);
        TearDownBar();
        PlaceBar(kSampleEffectsIconView, at);
        RECT shown{};
        WhilePopupRuns([&](UI_PopupModalDialog& popup) {
            shown = WindowRect(popup.GetWindow());
            Press("Escape");
        });
        ClickIcon();
        const RECT icon = WidgetOnScreen();
        // Opened above, the popup's lower edge meets the icon's upper edge, hence the height is
        // taken off.
        EXPECT_EQ(shown.top, below ? icon.bottom : icon.top - kHeight);
        EXPECT_EQ(shown.left, rightAligned ? icon.right - kWidth : icon.left);
    }
}

class SampleEffectsPopupAtDoubleScaleTest : public SampleEffectsPopupTest {
protected:
    // The scale goes through the constructors because the fixture takes it when it is built.
    SampleEffectsPopupAtDoubleScaleTest()
        : SampleEffectsPopupTest(2)
    {
    }
};

TEST_F(SampleEffectsPopupAtDoubleScaleTest, DoublesTheSizeAndTheOffsetsButNotThePoints)
{
    // Far enough from the left edge for the doubled width of 488 pixels to fit right-aligned.
    PlaceBar(kSampleEffectsIconView, {2000, 200});
    RECT shown{};
    lumoui::SizeF content;
    WhilePopupRuns([&](UI_PopupModalDialog& popup) {
        shown = WindowRect(popup.GetWindow());
        content = popup.GetRootView().GetChildren().front()->GetBounds().Size();
        // At scale 2 the centre of tile 0 is (10 + 34) * 2 = 88 across and (38 + 34) * 2 = 144
        // down.
        Click(TileCentre(shown, 0, 2));
    });
    ClickIcon();
    const RECT icon = WidgetOnScreen();
    EXPECT_EQ(shown.right - shown.left, 2 * kWidth);
    EXPECT_EQ(shown.bottom - shown.top, 2 * kHeight);
    EXPECT_EQ(shown.left, icon.right - 2 * kWidth);
    EXPECT_EQ(shown.top, icon.bottom);
    EXPECT_EQ(content, (lumoui::SizeF{kWidth, kHeight})) << "the content is laid out in points";
    EXPECT_EQ(PromptText(), u"Granite");
}

TEST_F(SampleEffectsPopupTest, BothThemesShowTheTilesOnTheThemesFace)
{
    // With the theme's own colours the pixel can be compared with colour 3 of the current theme,
    // not with the test's substitute.
    GenWidgetServices::Get().themeColors = true;
    for (const auto& [kind, name] :
         {std::pair{lumoui::theme::ThemeKind::kDark, "dark"}, std::pair{lumoui::theme::ThemeKind::kLight, "light"}}) {
        SCOPED_TRACE(name);
        lumoui::theme::ThemeManager::Get().SetTheme(kind);
        TearDownBar();
        PlaceBar(kSampleEffectsIconView);
        uint32_t face = 0;
        WhilePopupRuns([&](UI_PopupModalDialog& popup) {
            const RECT shown = WindowRect(popup.GetWindow());
            // The mouse rests on tile 4 for the picture, while the pixel is read from tile 0,
            // which stays at rest.
            const POINT hover = TileCentre(shown, 4);
            hands.MoveMouse({hover.x, hover.y});
            Pump();
            Shot(std::string("sample-effects-") + name);
            face = PixelAt({shown.left + 12, shown.top + 38 + 34});
            Press("Escape");
        });
        ClickIcon();
        const auto expected = lumoui::theme::CurrentTheme().ColorByNumber(3);
        ASSERT_TRUE(expected);
        EXPECT_TRUE(NearlyEqual(face, *expected)) << std::hex << face << ": a tile at rest has a control's face";
    }
    // The theme manager is shared by the whole process, so the dark theme is put back for the
    // tests that follow.
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
}

} // namespace
