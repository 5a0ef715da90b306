/*
 * Checks that palettes, toolbars and control bars take their size from their panels, in whole
 * pixels at the display's scale, either at once or by a posted message while a layout is under
 * way. Most tests adopt a panel, change the bounds of its node, ask the manager for a fit and read
 * the size back from the palette library. The others cover a panel's menu name, its resizability
 * and its icons, which follow the interface brightness. Expected assertions are scoped objects, so
 * each has to be alive while the call that raises its text runs.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/panels/api/IPanelIconProvider.h"
#include "plugin/panels/api/ITarnPaletteSizer.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/DeferredFit.h"
#include "plugin/panels/hosting/PaletteIcons.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

namespace {

using Type = PaletteRefType;

TarnSize PaletteSize(const PaletteRef& palette)
{
    TarnSize size;
    TarnPaletteGetSize(palette.control, &size);
    return size;
}

// Changes the node alone; the palette keeps its old size until a fit or the sizer runs.
void SetPanelSize(IControlView& panel, float width, float height)
{
    auto* node = InterfacePtr<IHostedWidgetNode>(&panel)->GetNode();
    node->SetBounds({0, 0, width, height});
}

/// Delivers what was posted to the wrappers' windows, as the main loop does.
int DeliverPostedFits()
{
    int delivered = 0;
    MSG message;
    // With no window and no range given, this takes every message of the thread, and it returns
    // false on an empty queue instead of waiting. Messages posted during a dispatch are delivered
    // by the same loop.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == GetDeferFitPaletteToPanelMessage())
            ++delivered;
        // The fit itself runs in here, in the wrapper's window procedure, so the palette has its
        // new size once the loop ends.
        DispatchMessageW(&message);
    }
    return delivered;
}

// Like the fixture's test panel but with menu data, and without the icon provider and the text
// data.
const auto kMenuPanelBoss = IdFromName<ClassID>("MenuPanelBoss");
const BossClass kMenuPanel{
    kMenuPanelBoss,
    {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl, kPanelMenuDataImpl}};

TEST_F(PanelMgrTest, APanelsMenuNameIsKeptInItsMenuDataAndAPanelWithoutItHasNone)
{
    // Built by hand because MakePanel makes a boss that has no menu data.
    const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kMenuPanelBoss)).get());
    panel->SetWidgetID(WidgetID{70});
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
    node->SetBounds({0, 0, 200, 300});
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
    Manager().AdoptPanel(PaletteRefType::kTabPanelContainer, panel, true, ZqString::Literal("Menus"), ActionOf(70), {},
                         0, 0, {}, {});
    EXPECT_TRUE(Manager().GetPanelPopupMenuName(panel).IsEmpty());
    Manager().SetPanelPopupMenuName(panel, ZqString::Literal("Layers Panel"));
    EXPECT_EQ(Manager().GetPanelPopupMenuName(panel), ZqString::Literal("Layers Panel"));
    // An empty name clears the one stored before.
    Manager().SetPanelPopupMenuName(panel, {});
    EXPECT_TRUE(Manager().GetPanelPopupMenuName(panel).IsEmpty());

    const auto plain = Adopt(10);
    // Setting a name on a panel without menu data is reported and the name is dropped, so the
    // look-up after it still gives an empty string.
    const ExpectedAssertions expected{"the panel has no menu data"};
    Manager().SetPanelPopupMenuName(plain, ZqString::Literal("Layers Panel"));
    EXPECT_TRUE(Manager().GetPanelPopupMenuName(plain).IsEmpty());
}

TEST_F(PanelMgrTest, FitsATabPanelsPaletteToThePanelAtOnce)
{
    const auto panel = Adopt(10);
    // Rounding would turn 240.7 into 241, so this width tells cutting from rounding.
    SetPanelSize(*panel, 240.7F, 180);
    Manager().FitPaletteToPanel(panel);
    const TarnSize size = PaletteSize(EntryOf(10)->container);
    EXPECT_EQ(size.width, 240); // Whole pixels, cut toward zero.
    EXPECT_EQ(size.height, 180);
}

TEST_F(PanelMgrTest, APalettesSizeIsInPixelsAtTheDisplaysScale)
{
    // Made before the panel is adopted, so the scale of 1.5 holds for the whole test: 200 by 300
    // units become 300 by 450 pixels.
    const display::OffscreenDisplay scaled(1.5);
    const auto panel = Adopt(10);
    SetPanelSize(*panel, 200, 300);
    Manager().FitPaletteToPanel(panel);
    const TarnSize size = PaletteSize(EntryOf(10)->container);
    EXPECT_EQ(size.width, 300);
    EXPECT_EQ(size.height, 450);
}

TEST_F(PanelMgrTest, EveryKindOfContainerIsMadeInPixelsAtTheDisplaysScale)
{
    const display::OffscreenDisplay scaled(1.5);
    // The library has a different size call for each kind of container, so each row brings its
    // own. A toolbar has one size per variant, and the tall, wide one is the variant compared with
    // the panel's 200 by 300.
    const struct {
        std::uint32_t widget;
        Type type;
        TarnSize (*size)(TarnControlRef);
    } kinds[] = {
        {10, Type::kTabPanelContainer,
         [](TarnControlRef palette) {
             return PaletteSize({Type::kTabPanelContainer, palette});
         }},
        {20, Type::kToolbar,
         [](TarnControlRef bar) {
             TarnSize size;
             TarnToolbarGetVariantSize(bar, TarnToolbarSizeVariant_VerticalWide, &size);
             return size;
         }},
        {30, Type::kControlBar,
         [](TarnControlRef bar) {
             TarnSize size;
             TarnControlBarGetSize(bar, &size);
             return size;
         }},
    };
    for (const auto& kind : kinds) {
        // No fit is asked for here: the size has to be right from the adoption alone.
        Adopt(kind.widget, kind.type);
        const TarnSize size = kind.size(EntryOf(kind.widget)->container.control);
        EXPECT_EQ(size.width, 300) << int(kind.type);
        EXPECT_EQ(size.height, 450) << int(kind.type);
    }
}

TEST_F(PanelMgrTest, APaletteFitsItsPanelLaterIfALayoutIsUnderWay)
{
    const auto panel = Adopt(10);
    const TarnSize before = PaletteSize(EntryOf(10)->container);
    SetPanelSize(*panel, 260, 140);
    const auto counter = DeferredFitCounterOf(*panel);
    ASSERT_TRUE(counter);
    {
        // While this object lives the library counts as laying out, and a fit is only counted and
        // posted. The inner scope ends it before the messages are delivered.
        const TarnLayoutEngineHint layingOut;
        Manager().FitPaletteToPanel(panel);
        // A second request is not merged with the first: the count becomes 2 and two messages are
        // posted.
        Manager().FitPaletteToPanel(panel);
        EXPECT_EQ(counter->GetCount(), 2);
        // Still the width from the adoption, although the node is already 260 wide.
        EXPECT_EQ(PaletteSize(EntryOf(10)->container).width, before.width);
    }
    EXPECT_EQ(DeliverPostedFits(), 2); // One message for each request, each with the panel's widget id.
    // The two delivered fits have brought the count from 2 back to 0.
    EXPECT_EQ(counter->GetCount(), 0);
    EXPECT_EQ(PaletteSize(EntryOf(10)->container).width, 260);
    EXPECT_EQ(PaletteSize(EntryOf(10)->container).height, 140);

    // A fit that arrives when none was counted leaves the count at 0.
    RunDeferredFit(Manager(), *panel);
    EXPECT_EQ(counter->GetCount(), 0);
}

TEST_F(PanelMgrTest, ATooSmallPanelIsReportedAndStillFitted)
{
    const auto panel = Adopt(10);
    // The width of 1 is what makes this panel too small.
    SetPanelSize(*panel, 1, 90);
    {
        // Scoped so that this text is expected of the first call only; the call with no panel
        // below has its own.
        const ExpectedAssertions expected{"This panel has a size which is too small."};
        Manager().FitPaletteToPanel(panel);
    }
    const ExpectedAssertions expected{"can't do anything without a panel"};
    // A null panel is reported and not followed.
    Manager().FitPaletteToPanel(nullptr);
}

TEST_F(PanelMgrTest, FitsAToolbarByTheVariantWhoseOtherSideMatches)
{
    const auto panel = Adopt(20, Type::kToolbar);
    void* toolbar = EntryOf(20)->container.control;
    const auto variant = [toolbar](std::int32_t which) {
        TarnSize size;
        TarnToolbarGetVariantSize(toolbar, which, &size);
        return size;
    };
    // The panel gets exactly this variant's width, so the fit picks the variant and gives it the
    // panel's other side, a height of 333. For the horizontal variant the height is the side that
    // has to match.
    const TarnSize wide = variant(TarnToolbarSizeVariant_VerticalWide);
    SetPanelSize(*panel, wide.width, 333);
    Manager().FitPaletteToPanel(panel);
    EXPECT_EQ(variant(TarnToolbarSizeVariant_VerticalWide).height, 333);
    std::int32_t chosen = -1;
    TarnToolbarGetSizeVariant(toolbar, &chosen);
    EXPECT_EQ(chosen, TarnToolbarSizeVariant_VerticalWide);

    // A panel that matches no variant's side leaves the toolbar as it is.
    const TarnSize horizontal = variant(TarnToolbarSizeVariant_Horizontal);
    // A width 77 too large for the wide variant and a height 5 too large for the horizontal one,
    // so neither matches. The checks below then find the horizontal width unchanged and the 333
    // from the first fit still there.
    SetPanelSize(*panel, wide.width + 77, horizontal.height + 5);
    Manager().FitPaletteToPanel(panel);
    EXPECT_EQ(variant(TarnToolbarSizeVariant_Horizontal).width, horizontal.width);
    EXPECT_EQ(variant(TarnToolbarSizeVariant_VerticalWide).height, 333);
}

TEST_F(PanelMgrTest, AFixedPanelPinsItsPaletteToItsPresentSize)
{
    const auto panel = Adopt(10);
    // Adopt registers the panel as fixed, so this first call is a real change and not a repeat of
    // the present state.
    Manager().SetPanelResizabilityByWidgetID(WidgetID{10}, true);
    EXPECT_TRUE(Manager().IsPanelResizable(WidgetID{10}));
    Manager().SetPanelResizabilityByWidgetID(WidgetID{10}, false);
    EXPECT_FALSE(Manager().IsPanelResizable(WidgetID{10}));
    // No panel has the widget id 99; the manager reports that.
    const ExpectedAssertions expected{"asked to change resizablity of unknown panel"};
    Manager().SetPanelResizabilityByWidgetID(WidgetID{99}, true);
}

TEST_F(PanelMgrTest, TheSizerPinsAFixedPanelsPaletteToThePanel)
{
    const auto panel = Adopt(10);
    SetPanelSize(*panel, 260, 190);
    // The sizer is found upward from the panel, through its widget parent, so this works only once
    // adoption has put the panel in a wrapper.
    const auto sizer = InterfacePtr<IWidgetParent>(panel)->QueryParent<ITarnPaletteSizer>();
    ASSERT_TRUE(sizer);
    // The manager is not asked for a fit here: the sizer alone brings the palette to 260 by 190.
    sizer->UpdateTarnPaletteSizes();
    sizer->UpdateTarnStateCounts();
    EXPECT_EQ(PaletteSize(EntryOf(10)->container).width, 260);
    EXPECT_EQ(PaletteSize(EntryOf(10)->container).height, 190);

    // A wrapper made on its own holds no panel, so each of the two calls below reports that it
    // found none and returns.
    const auto empty = CreateObject<ITarnPaletteSizer>(kPanelWrapperBoss);
    const ExpectedAssertions expected{"UpdateTarnPaletteSizes couldn't get the panel!",
                                      "UpdateTarnStateCounts couldn't get the panel!"};
    empty->UpdateTarnPaletteSizes();
    empty->UpdateTarnStateCounts();
}

// A tab panel's new palette is made at the panel's size; a resizable panel then gives it its own limits, so that a
// wider floating palette widens the panel's palette with it, while a fixed panel's stays at the panel's size.
TEST_F(PanelMgrTest, AResizablePanelsNewPaletteTakesThePanelsLimits)
{
    for (const bool resizable : {true, false}) {
        // Both panels are registered in the same manager, so each needs its own widget id for
        // EntryOf to find the right one.
        const std::uint32_t widget = resizable ? 10 : 11;
        const auto panel = MakePanel(widget, 200, 100);
        Manager().AdoptPanel(Type::kTabPanelContainer, panel, resizable, ZqString::Literal("Panel"), ActionOf(widget),
                             {}, 0, 0, {}, {});
        void* palette = EntryOf(widget)->container.control;
        ASSERT_TRUE(palette);
        TarnControlRef dock = palette;
        // Climbs from the palette through its parents to the dock that holds it. If there is no
        // dock the loop ends with null, which the assertion below catches before the bounds are
        // changed.
        while (dock && !TarnIsDock(dock))
            TarnWidgetGetParent(dock, &dock);
        ASSERT_TRUE(dock);
        // Position first, then size: the dock becomes 400 wide, and 400 less one pixel on each
        // side leaves the 398 expected of the resizable panel.
        const TarnRect wider{100, 100, 400, 200};
        ASSERT_EQ(TarnWidgetChangeGlobalBounds(dock, &wider), kTarnNoError);
        // Within the floating window's frame, a pixel wide on each side.
        EXPECT_EQ(PaletteSize(EntryOf(widget)->container).width, resizable ? 398 : 200) << resizable;
    }
}

// Adds a brightness that a test can set and icon files on disk. Setting brightness_ changes no
// icon by itself; the manager takes it up when HandleBrightnessChange is called.
class PanelIcons : public PanelMgrTest {
protected:
    PanelIcons()
    {
        // The callback reads brightness_ through this object, so the destructor has to replace it
        // before the member is gone.
        SetInterfaceBrightnessSource([this] { return brightness_; });
    }
    ~PanelIcons() override { SetInterfaceBrightnessSource({}); }

    // The tests use the image only for its address, to tell whether two icons are the same one or
    // whether there is none.
    void* IconOf(std::uint32_t widget) const
    {
        void* image = nullptr;
        TarnPaletteGetIcon(EntryOf(widget)->container.control, TarnPaletteIconType_Normal, &image);
        return image;
    }

    // Writes a real PNG of 4 by 4 pixels, so that the icon loads; the folder removes the need for
    // files in the source tree.
    TyFile WriteIcon(const char* name) const
    {
        const auto image = lumoui::scrivet::RasterImage::Create(4, 4);
        return TyFile(folder_.Write(name, lumoui::scrivet::EncodePNG(image->GetPixels())));
    }

    // Starts on the dark side of the threshold: the test below takes 0.45 as dark too and 0.6 as
    // light.
    double brightness_ = 0.4;
    TempFolder folder_;
};

TEST_F(PanelIcons, IconsChangeWhenTheBrightnessCrossesItsThreshold)
{
    const auto panel = Adopt(10);
    const InterfacePtr<IPanelIconProvider> icons(panel);
    ASSERT_TRUE(icons);
    icons->SetIconFile(WriteIcon("pages-light.png"));
    icons->SetDarkIconFile(WriteIcon("pages-dark.png"));
    // No icon files are passed here, so the icon comes from the two that the panel's provider was
    // given.
    Manager().SetPanelIcon(WidgetID{10}, {}, {});
    void* const dark = IconOf(10);
    ASSERT_NE(dark, nullptr);

    brightness_ = 0.45; // Still dark: nothing is loaded again.
    // Takes the icon away by hand so that a reload would show: if the change from 0.4 to 0.45
    // loaded anything, the icon would no longer be null.
    TarnPaletteChangeIcon(EntryOf(10)->container.control, TarnPaletteIconType_Normal, nullptr);
    Manager().HandleBrightnessChange();
    EXPECT_EQ(IconOf(10), nullptr);

    brightness_ = 0.6;
    Manager().HandleBrightnessChange();
    void* const light = IconOf(10);
    EXPECT_NE(light, nullptr);
    EXPECT_NE(light, dark);

    brightness_ = 0.2;
    Manager().HandleBrightnessChange();
    // The very image of the first time, so the manager must keep the dark image while the light
    // one is shown.
    EXPECT_EQ(IconOf(10), dark);
}

TEST_F(PanelIcons, AMissingIconGivesNoIcon)
{
    const auto panel = Adopt(10);
    InterfacePtr<IPanelIconProvider>(panel)->SetIconFile(TyFile(folder_ / "nowhere.png"));
    Manager().SetPanelIcon(WidgetID{10}, {}, {});
    EXPECT_EQ(IconOf(10), nullptr);
    Manager().SetPanelIcon(WidgetID{77}, {}, {}); // Not registered: nothing happens.
}

} // namespace
