/*
 * Checks the panel tabs at two levels. The first fixture builds a tab area and its tabs by hand,
 * lays them out, draws them into an image and compares single pixels with the interface colours.
 * The second starts the palette library, installs the tab areas and makes a real tab group, to see
 * that the library's tabs take their places and widths from the same views. There TabAreaOfGroup
 * is the way in: it gives the group's one tab area, brought up to date with the palettes.
 */
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeLookup.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/tabs/PaletteTabAreas.h"
#include "plugin/panels/tabs/PanelTabIDs.h"
#include "plugin/panels/tabs/PanelTabLook.h"
#include "plugin/panels/tabs/PanelTabView.h"
#include "plugin/panels/tabs/TabAreaView.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using lumoui::scrivet::RasterImage;

class PanelTabViews : public ::testing::Test {
protected:
    /// A tab area with a tab for each title, the one at `selected` selected, laid out on a strip 400 wide.
    static InterfacePtr<IControlView> AreaOf(const std::vector<const char16_t*>& titles, int selected = 0)
    {
        auto area = TabAreaView::Make();
        const InterfacePtr<IPanelControlData> tabs(area.get());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const auto tab = PanelTabView::Make(ZqString::Literal(std::u16string_view(titles[i])));
            // An index that matches no tab, such as -1, leaves the area without a selected tab.
            if (int(i) == selected)
                InterfacePtr<IBooleanControlData>(tab.get())->Select(false, false);
            tabs->AddWidget(tab);
        }
        // A new tab starts at left 0, so it takes this call to set the tabs side by side. The
        // height of 0 does not matter, as the strip keeps its own.
        area->Resize({400, 0}, false);
        return area;
    }

    static InterfacePtr<IControlView> TabOf(const InterfacePtr<IControlView>& area, int index)
    {
        return InterfacePtr<IPanelControlData>(area.get())->GetWidget(index);
    }

    static PanelTabView& TabViewOf(const InterfacePtr<IControlView>& area, int index)
    {
        // The index must be that of a PanelTabView, since the cast is not checked. The pointer is
        // a temporary; the reference stays good because the area keeps the tab.
        return *dynamic_cast<PanelTabView*>(TabOf(area, index).get());
    }

    /// The area as the framework draws it, on pixels of its size.
    static lumoui::IntrusivePtr<RasterImage> Picture(const InterfacePtr<IControlView>& area, int height = 19)
    {
        auto image = RasterImage::Create(400, height);
        lumoui::Scrivet context(*image);
        // Goes through the node, so the tabs are drawn along with the strip. The default height of
        // 19 is that of the strip with small tabs.
        InterfacePtr<IHostedWidgetNode>(area.get())->GetNode()->UI_Draw(context);
        return image;
    }

    /// A colour's pixel, as the same drawing gives it.
    static std::uint32_t PixelOf(lumoui::ColorRGBA colour)
    {
        // Painting the colour through Scrivet gives it the same rounding and channel order as the
        // pictures, so pixels can be compared for equality.
        auto image = RasterImage::Create(1, 1);
        lumoui::Scrivet(*image).FillRect({0, 0, 1, 1}, colour);
        return image->GetPixel(0, 0);
    }

    static std::uint32_t InterfaceColour(std::int32_t number) { return PixelOf(panel_tab_look::ColorOf(number)); }

    // Members of the base fixture, so they outlive the views that a test makes in its body. In
    // PaletteTabAreasTest they outlive TarnTerminate too, as the derived destructor runs first.
    display::OffscreenDisplay display_;
    ExecutionContext context_;
};

TEST_F(PanelTabViews, ATabIsAsWideAsItsTitleUpToTheCapAndAsHighAsSmallTabs)
{
    const auto pages = PanelTabView::Make(ZqString::Literal("Pages"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->GetWidgetID(), kOldPanelTabWidgetID);
    EXPECT_TRUE(pages->IsVisible());
    EXPECT_TRUE(pages->IsEnabled());
    const float measured =
        lumoui::scrivet::MeasureText(u"Pages", panel_tab_look::FontOf(panel_tab::Font::kNormal)).width;
    // The measured width loses its fraction before 34 is added: a title measuring 31.6 would give
    // 31 + 34 = 65.
    EXPECT_EQ(pages->GetFrame().Width(), std::trunc(measured) + 34);
    EXPECT_EQ(pages->GetFrame().Height(), 19) << "large tabs are a preference that no session here has";
    EXPECT_EQ(pages->GetFrame().left, 0);

    const auto long_ = PanelTabView::Make(ZqString::Literal("Paragraph Styles, Character Styles and Object Styles"));
    // The cap holds for the whole tab, with the 34 included. The title itself is not cut, as the
    // tip shows.
    EXPECT_EQ(long_->GetFrame().Width(), 160);
    EXPECT_EQ(InterfacePtr<ITip>(long_.get())->GetTipText({}).GetWideString(),
              u"Paragraph Styles, Character Styles and Object Styles")
        << "a tab's tip is its title, whole";
}

TEST_F(PanelTabViews, TabsSitSideBySideInTheStripWhateverHeightItIsGiven)
{
    const auto area = AreaOf({u"Pages", u"Layers", u"Geometry"});
    const std::array widths{40.0, 60.0, 50.0};
    for (int i = 0; i < 3; ++i)
        TabOf(area, i)->SetFrame({300, 0, 300 + widths[i], 19}, false);
    area->Resize({400, 100}, false);
    EXPECT_EQ(area->GetFrame().Height(), 19);
    EXPECT_EQ(area->GetFrame().Width(), 400);
    EXPECT_EQ(TabOf(area, 0)->GetFrame().left, 0);
    EXPECT_EQ(TabOf(area, 1)->GetFrame().left, 40);
    EXPECT_EQ(TabOf(area, 2)->GetFrame().left, 100);
    EXPECT_EQ(TabOf(area, 2)->GetFrame().Width(), 50);
    EXPECT_EQ(dynamic_cast<TabAreaView*>(area.get())->TabCount(), 3);

    // One tab alone stays where it is, and the count is the last layout's.
    const auto single = AreaOf({u"Pages"});
    TabOf(single, 0)->SetFrame({30, 0, 90, 19}, false);
    single->Resize({400, 100}, false);
    EXPECT_EQ(TabOf(single, 0)->GetFrame().left, 30);
    // Neither the Resize in AreaOf nor this one counts a single tab, so -1 remains and not 1.
    // TabCount is therefore no substitute for the number of children.
    EXPECT_EQ(dynamic_cast<TabAreaView*>(single.get())->TabCount(), -1);
}

// The selected tab is filled as a control at rest, the others in the tab colour, the one under the mouse as a control
// under it; each is outlined, and the last tab stops a unit short of its frame.
TEST_F(PanelTabViews, EachTabIsFilledForItsStateAndTheLastIsAUnitNarrower)
{
    const auto area = AreaOf({u"Pages", u"Layers", u"Geometry"}, 1);
    // Three tabs for three states: the first unselected, the second selected, the third under the
    // mouse.
    TabViewOf(area, 2).SetHilited(true);
    const auto picture = Picture(area);
    const auto inside = [&](int tab) {
        const ZqRect frame = TabOf(area, tab)->GetFrame();
        // Four units in and two down, within the outline, at a place where nothing but the fill is
        // expected.
        return picture->GetPixel(int(frame.left) + 4, 2);
    };
    EXPECT_EQ(inside(0), InterfaceColour(63));
    EXPECT_EQ(inside(1), InterfaceColour(3));
    EXPECT_EQ(inside(2), InterfaceColour(16));
    // Were these two the same, the checks above could not tell a selected tab from an unselected
    // one.
    EXPECT_NE(InterfaceColour(63), InterfaceColour(3));

    // The right edge of a frame is exclusive: a tab from 0 to 65 covers pixels 0 to 64, so its
    // outline is expected at right - 1. For the last tab it is at right - 2, and the strip's
    // ground shows beside it.
    const ZqRect first = TabOf(area, 0)->GetFrame(), last = TabOf(area, 2)->GetFrame();
    EXPECT_EQ(picture->GetPixel(int(first.left), 8), InterfaceColour(12)) << "outlined";
    EXPECT_EQ(picture->GetPixel(int(first.right) - 1, 8), InterfaceColour(12));
    EXPECT_EQ(picture->GetPixel(int(last.right) - 2, 8), InterfaceColour(12));
    EXPECT_EQ(picture->GetPixel(int(last.right) - 1, 8), InterfaceColour(2)) << "the last tab is a unit narrower";
    // Row 18 is the last of the 19, and it shows the ground: a tab's own drawing ends at row 17.
    EXPECT_EQ(picture->GetPixel(int(first.left) + 4, 18), InterfaceColour(2)) << "every tab is a unit short";

    // Hilited, a tab is titled in the bold panel font whether it is selected or not.
    EXPECT_NE(panel_tab_look::FontOf(panel_tab::Font::kHilited), panel_tab_look::FontOf(panel_tab::Font::kNormal));
}

TEST_F(PanelTabViews, TheStateVariantsDrawAsTheyAreNamedAndNoTabIsDrawnDisabled)
{
    const auto area = AreaOf({u"Pages", u"Layers"}, 1);
    // Neither selected nor hilited, so a variant that looked at the tab's state, and not at its
    // own name, would give the wrong colour.
    PanelTabView& pages = TabViewOf(area, 0);
    const auto drawn = [&](void (PanelTabView::*variant)(lumoui::scrivet::Scrivet&)) {
        auto image = RasterImage::Create(80, 19);
        lumoui::Scrivet context(*image);
        (pages.*variant)(context);
        return image->GetPixel(4, 2);
    };
    EXPECT_EQ(drawn(&PanelTabView::DrawSelected), InterfaceColour(3));
    EXPECT_EQ(drawn(&PanelTabView::DrawHilited), InterfaceColour(16));
    EXPECT_EQ(drawn(&PanelTabView::DrawUnselected), InterfaceColour(63));
    // Declared after the three variants that should draw without a report, so that it covers the
    // disabled one alone.
    const ExpectedAssertions expected{"PanelTabView::DrawDisabled - tabs not drawn disabled"};
    // 0 is the pixel of a new image on which nothing has been drawn.
    EXPECT_EQ(drawn(&PanelTabView::DrawDisabled), 0u) << "nothing at all";
}

// The strip's ground is 24 high whatever the tabs' height; the base line runs along it on either side of the
// selected tab, joining it to the panel below.
TEST_F(PanelTabViews, TheBaseLineRunsBesideTheSelectedTabOnly)
{
    const auto baseLine = [](const InterfacePtr<IControlView>& area) {
        // Five rows higher than the tabs, because the base line is in row 23, the last of the
        // ground.
        auto image = RasterImage::Create(400, 24);
        lumoui::Scrivet context(*image);
        dynamic_cast<TabAreaView*>(area.get())->Draw(context);
        // The index is an optional and is taken without a check, so this helper is for areas with
        // a selected tab.
        const ZqRect selected = TabOf(area, *dynamic_cast<TabAreaView*>(area.get())->SelectedTabIndex())->GetFrame();
        const std::uint32_t black = PixelOf({0, 0, 0, 1});
        // The test for left > 0 comes first: a selected first tab starts at 0, and the pixel
        // before it would lie outside the image.
        return std::pair{selected.left > 0 && image->GetPixel(int(selected.left) - 1, 23) == black,
                         image->GetPixel(int(selected.right) + 1, 23) == black};
    };
    EXPECT_EQ(baseLine(AreaOf({u"Pages", u"Layers"}, 0)), std::pair(false, true)) << "first selected: right only";
    EXPECT_EQ(baseLine(AreaOf({u"Pages", u"Layers"}, 1)), std::pair(true, true));

    // A strip without a selected tab is drawn without base lines, and reported.
    const auto none = AreaOf({u"Pages", u"Layers"}, -1);
    const ExpectedAssertions expected{"selectedTabIndex >= 0"};
    auto image = RasterImage::Create(400, 24);
    lumoui::Scrivet context(*image);
    dynamic_cast<TabAreaView*>(none.get())->Draw(context);
    // Looks in the base line's own row, 23, and finds the ground's colour there.
    EXPECT_EQ(image->GetPixel(300, 23), InterfaceColour(2));
}

TEST_F(PanelTabViews, TheStripsTipIsThatOfTheTabUnderThePoint)
{
    const auto area = AreaOf({u"Pages", u"Layers", u"Geometry"}, 1);
    const InterfacePtr<ITip> tip(area.get());
    // A height of 8 is well inside the strip's 19, so x alone decides which tab is meant.
    const auto tipAt = [&](ZqReal x) { return tip->GetTipText({x, 8}).GetWideString(); };
    const ZqRect layers = TabOf(area, 1)->GetFrame(), geometry = TabOf(area, 2)->GetFrame();
    EXPECT_EQ(tipAt(layers.left + 2), u"Layers");
    EXPECT_EQ(tipAt(geometry.left + 2), u"Geometry");
    EXPECT_EQ(tipAt(TabOf(area, 0)->GetFrame().left + 2), u"Pages") << "before the selected tab too";
    EXPECT_EQ(tipAt(geometry.right + 10), u"") << "beside the last tab";
    EXPECT_EQ(tip->GetTipText({layers.left + 2, 30}).GetWideString(), u"") << "below the strip";

    // Where two tabs overlap, the selected one's tip wins over the one before it.
    TabOf(area, 0)->SetFrame({0, 0, layers.left + 20, 19}, false);
    EXPECT_EQ(tipAt(layers.left + 5), u"Layers");
}

TEST_F(PanelTabViews, AChildThatIsNoTabIsReportedAndLaidOutAllTheSame)
{
    const auto area = AreaOf({u"Pages", u"Layers"});
    TabOf(area, 1)->SetWidgetID(WidgetID{999});
    // One Resize reports the same child twice, and each report has to be listed.
    const ExpectedAssertions expected{"tab->GetWidgetID() == kOldPanelTabWidgetID",
                                      "tab->GetWidgetID() == kOldPanelTabWidgetID"};
    area->Resize({400, 19}, false);
    // The child with the wrong id still takes its place straight after the first tab.
    EXPECT_EQ(TabOf(area, 1)->GetFrame().left, TabOf(area, 0)->GetFrame().right);
}

/// The palette library on the offscreen display, with the tab areas in its strips.
class PaletteTabAreasTest : public PanelTabViews {
protected:
    // The library and its theme come first, then the tab areas, so that these are installed before
    // there is a group. Dock, pane, group and palettes follow in that order, each made inside the
    // one before.
    PaletteTabAreasTest()
    {
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
        TarnThemeInstallVorelleTheme();
        InstallPaletteTabAreas();
        TarnDockCreate(TarnDockLocation_Floating, 0, &dock_);
        const TarnRect bounds{100, 100, 400, 300};
        TarnWidgetChangeGlobalBounds(dock_, &bounds);
        TarnControlRef pane = nullptr;
        TarnTabPaneCreate(dock_, nullptr, TarnTabPaneMode_Expanded, &pane);
        TarnTabGroupCreate(pane, nullptr, &group_);
        const TarnSize size{400, 250};
        for (const char16_t* title : {u"Pages", u"Layers", u"Geometry"}) {
            TarnLeafControlRef palette = nullptr;
            // One size serves all five size arguments, as the tests look at the tabs and not at
            // the palettes' contents.
            TarnPaletteCreate(group_, 0, title, &size, &size, &size, &size, &size, nullptr, true, &palette);
            // Kept in the order of the tabs, so an index here is also the tab's index until a
            // palette closes.
            palettes_.push_back(palette);
        }
        // Selects the first palette outright, so the tests need not rely on which one the library
        // leaves selected after creation.
        TarnTabGroupChangeSelectedTabItem(group_, palettes_[0]);
    }
    ~PaletteTabAreasTest() override
    {
        // The tab areas are removed while the library is still running, in reverse of the order
        // they were set up.
        RemovePaletteTabAreas();
        TarnTerminate();
    }

    [[nodiscard]] TarnIntRect TabBounds(TarnLeafControlRef palette) const
    {
        TarnIntRect bounds{};
        // EXPECT, because a function that returns a value cannot use ASSERT. If the call fails,
        // the failure is noted and the bounds come back as they stand.
        EXPECT_EQ(TarnTabGroupGetGlobalPartBounds(group_, palette, 1, &bounds), kTarnNoError);
        return bounds;
    }

    TarnControlRef dock_ = nullptr;
    TarnControlRef group_ = nullptr;
    std::vector<TarnLeafControlRef> palettes_;
};

// The strip's tabs are the tab area's: as wide as its tabs, side by side, selected as the group's palettes are, and
// gone with a palette that closes.
TEST_F(PaletteTabAreasTest, TheLibrarysTabsAreTheTabAreasTabs)
{
    const auto area = TabAreaOfGroup(group_, 400);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetWidgetID(), kTabAreaWidgetID);
    const InterfacePtr<IPanelControlData> tabs(area.get());
    ASSERT_EQ(tabs->Length(), 3);
    // The library gives global coordinates and the tab frames are relative to the strip. Starting
    // from the first tab's own x, the loop compares steps and widths without having to know where
    // the strip is on the screen.
    int left = TabBounds(palettes_[0]).x;
    for (int i = 0; i < 3; ++i) {
        const TarnIntRect bounds = TabBounds(palettes_[std::size_t(i)]);
        EXPECT_EQ(bounds.x, left);
        EXPECT_EQ(bounds.width, int(tabs->GetWidget(i)->GetFrame().Width()));
        left += bounds.width;
    }
    EXPECT_EQ(InterfacePtr<ITextControlData>(tabs->GetWidget(2).get())->GetString().GetWideString(), u"Geometry");
    EXPECT_EQ(*dynamic_cast<TabAreaView*>(area.get())->SelectedTabIndex(), 0);

    TarnTabGroupChangeSelectedTabItem(group_, palettes_[2]);
    // The area is asked for again after the change, which brings its selection in line with the
    // group's.
    EXPECT_EQ(*dynamic_cast<TabAreaView*>(TabAreaOfGroup(group_, 400).get())->SelectedTabIndex(), 2);

    TarnPaletteChangeTitle(palettes_[0], u"Pages and Spreads");
    TarnWidgetChangeIsClosed(palettes_[1], true);
    // `area` and `tabs` were fetched before the title changed and a palette closed. They may still
    // be used below because the group gives back the same object.
    EXPECT_EQ(TabAreaOfGroup(group_, 400).get(), area.get()) << "one tab area for the group while it lives";
    ASSERT_EQ(tabs->Length(), 2);
    // With Layers gone, Geometry moves up to where Pages ends. palettes_ still has the closed
    // palette at index 1, so its bounds are not asked for.
    EXPECT_EQ(TabBounds(palettes_[2]).x, TabBounds(palettes_[0]).x + TabBounds(palettes_[0]).width);
    const float measured =
        lumoui::scrivet::MeasureText(u"Pages and Spreads", panel_tab_look::FontOf(panel_tab::Font::kNormal)).width;
    // The sum is the whole width only as long as the title stays under the cap of 160.
    EXPECT_EQ(TabBounds(palettes_[0]).width, int(std::trunc(measured)) + 34) << "a new title sizes the tab again";

    EXPECT_FALSE(TabAreaOfGroup(palettes_[0], 400)) << "only a group has a tab area";
}

// Tabs made while large panel tabs were on take the small tabs' height once they are turned off, and keep their width.
TEST_F(PaletteTabAreasTest, TabsTakeTheTabHeightAgainWhenItChanges)
{
    const auto area = TabAreaOfGroup(group_, 400);
    const InterfacePtr<IPanelControlData> tabs(area.get());
    ASSERT_EQ(tabs->Length(), 3);
    const ZqRect made = tabs->GetWidget(1)->GetFrame();
    // A height of 24 plays a tab made while large tabs were on; left and right stay as they were,
    // so the width can be compared afterwards.
    tabs->GetWidget(1)->SetFrame({made.left, 0, made.right, 24}, false);

    // This call alone puts the height right: the test does no Resize of its own.
    EXPECT_EQ(TabAreaOfGroup(group_, 400).get(), area.get());
    EXPECT_EQ(tabs->GetWidget(1)->GetFrame().Height(), 19);
    EXPECT_EQ(tabs->GetWidget(1)->GetFrame().Width(), made.Width());
}

} // namespace
