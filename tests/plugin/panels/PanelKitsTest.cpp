/*
 * Tests how the panel manager uses a panel's kits, the alternative layouts that each have a frame
 * of their own. A test boss supplies the kit list and a detail level that the tests can set and
 * inspect. AdoptWithKits fills these in and hands the panel to the manager, after which the tests
 * look at the manager's entry, the Tarn control in it and the active kit written back to the
 * panel. The later tests move a panel between container types, which replaces its wrapper, and
 * follow the old container through success and failure.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/panels/api/TarnSetup.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <map>

namespace {

using Type = PaletteRefType;

constexpr auto kKitPanelBoss = IdFromName<ClassID>("TestKitPanelBoss");

/// Kits as a test sets them: each with its frame, the first resizable.
class TestKits final : public CZqUnknown<IKit> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetActiveKit() const override { return active; }
    void SetActiveKit(std::int32_t kit) override { active = kit; }
    bool HasKit(std::int32_t kit) const override { return frames.contains(kit); }
    // An unlisted kit gives an empty frame, where a plain at() would throw.
    ZqRect GetKitFrame(std::int32_t kit) const override { return frames.contains(kit) ? frames.at(kit) : ZqRect{}; }
    bool IsKitResizable(std::int32_t kit) const override { return kit == resizable; }
    std::int32_t GetKitCount() const override { return std::int32_t(frames.size()); }
    // The map is ordered by kit number, so index 0 is the lowest number whatever order a test
    // lists the kits in. The index must be below GetKitCount.
    std::int32_t GetNthKit(std::int32_t index) const override { return std::next(frames.begin(), index)->first; }

    std::map<std::int32_t, ZqRect> frames;
    std::int32_t active = 0;
    std::int32_t resizable = 0;
};

/// A panel's levels of detail; a level set again lays the panel out at that level's height.
class TestDetailLevel final : public CZqUnknown<IPanelDetailLevel> {
public:
    using CZqUnknown::CZqUnknown;

    void StepDetailLevel() override { }
    std::int32_t GetDetailLevel() const override { return level; }
    std::int32_t GetDetailLevelCount() const override { return 2; }
    void SetDetailLevel(std::int32_t to) override
    {
        // Counts each call, even one that sets the level already in force, which comparing levels
        // could not reveal. The resize keeps the width and makes the height 120, so a panel of 200
        // by 0 becomes 200 by 120.
        level = to;
        ++sets;
        const InterfacePtr<IControlView> view(this);
        view->Resize({view->GetFrame().Width(), 120});
    }

    std::int32_t level = 1;
    int sets = 0;
};

// The kits and the detail level sit on the same boss as the control view, so each can be reached
// from the panel by asking for its interface.
const BossClass kKitPanel{kKitPanelBoss,
                          {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl,
                           Implementation<TestKits>(), Implementation<TestDetailLevel>()}};

class PanelKits : public PanelMgrTest {
protected:
    InterfacePtr<IControlView> AdoptWithKits(std::uint32_t widget, Type type, std::map<std::int32_t, ZqRect> frames,
                                             std::int32_t active = 0)
    {
        const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kKitPanelBoss)).get());
        panel->SetWidgetID(WidgetID{widget});
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
        node->SetBounds({0, 0, 100, 100});
        InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
        // The kits must be filled in before AdoptPanel, which picks the container's size and the
        // active kit from them.
        auto& kits = KitsOf(panel);
        kits.frames = std::move(frames);
        kits.active = active;
        // Only the horizontal kit is resizable, which lets a test see from the entry's flag that
        // the manager took up that kit.
        kits.resizable = IKit::kHorizontalKit;
        Manager().AdoptPanel(type, panel, false, ZqString::Literal("Kits"), ActionOf(widget), {}, 0, 0, {}, {});
        return panel;
    }

    // The panel must come from kKitPanelBoss, or the cast gives null. The reference belongs to the
    // panel's boss, so the caller has to hold the panel while using it.
    static TestKits& KitsOf(IControlView* panel) { return *dynamic_cast<TestKits*>(InterfacePtr<IKit>(panel).get()); }

    static TarnSize VariantSize(const PaletteRef& toolbar, std::int32_t variant)
    {
        TarnSize size;
        TarnToolbarGetVariantSize(toolbar.control, variant, &size);
        return size;
    }
};

TEST_F(PanelKits, GivesAToolbarEachKitsFrameAsItsVariantAndShowsTheActiveOne)
{
    AdoptWithKits(10, Type::kToolbar,
                  {{IKit::kVerticalWideKit, {0, 0, 60, 300}},
                   {IKit::kHorizontalKit, {0, 0, 400, 30}},
                   {IKit::kVerticalNarrowKit, {0, 0, 30, 500}}},
                  IKit::kHorizontalKit);
    const PaletteRef toolbar = EntryOf(10)->container;
    ASSERT_TRUE(PaletteRefUtils::IsToolbar(toolbar));
    // Each check reads the side that tells its frame from the other two: heights of 300 and 500
    // for the vertical kits, a width of 400 for the horizontal one.
    EXPECT_EQ(VariantSize(toolbar, TarnToolbarSizeVariant_VerticalWide).height, 300);
    EXPECT_EQ(VariantSize(toolbar, TarnToolbarSizeVariant_Horizontal).width, 400);
    EXPECT_EQ(VariantSize(toolbar, TarnToolbarSizeVariant_VerticalNarrow).height, 500);
    std::int32_t shown = -1;
    TarnToolbarGetSizeVariant(toolbar.control, &shown);
    EXPECT_EQ(shown, TarnToolbarSizeVariant_Horizontal);
}

TEST_F(PanelKits, PlacesAnUnknownKitByItsShape)
{
    // A frame wider than it is tall counts as horizontal. Of the tall ones, a width of 30 is
    // narrow and 60 is wide.
    const struct {
        ZqRect frame;
        std::int32_t variant;
    } shapes[] = {
        {{0, 0, 300, 20}, TarnToolbarSizeVariant_Horizontal},
        {{0, 0, 30, 300}, TarnToolbarSizeVariant_VerticalNarrow},
        {{0, 0, 60, 300}, TarnToolbarSizeVariant_VerticalWide},
    };
    std::uint32_t widget = 10;
    for (const auto& [frame, variant] : shapes) {
        {
            // Kit 300 is both in the list and active, and each use raises a message of its own.
            const ExpectedAssertions expected{"Unknown kitID", "Unknown active kitID"};
            AdoptWithKits(widget, Type::kToolbar, {{300, frame}, {IKit::kVerticalWideKit, {0, 0, 1, 1}}}, 300);
        }
        std::int32_t shown = -1;
        TarnToolbarGetSizeVariant(EntryOf(widget)->container.control, &shown);
        EXPECT_EQ(shown, variant) << frame.right << " x " << frame.bottom;
        // A new widget number gives each shape a panel and an entry of its own.
        ++widget;
    }
}

TEST_F(PanelKits, SizesAControlBarByItsActiveKitAndMakesTheFirstActive)
{
    // No active kit is passed, so it starts at 0 and the manager has to choose. The horizontal kit
    // is written first here, but the tab panel kit has the lower number and so comes first in the
    // list.
    const auto panel =
        AdoptWithKits(10, Type::kControlBar, {{IKit::kHorizontalKit, {0, 0, 500, 40}}, {IKit::kTabPanelKit, {}}});
    EXPECT_EQ(KitsOf(panel).active, IKit::kTabPanelKit) << "the first kit, in the kit list's order";
    const auto bar =
        AdoptWithKits(20, Type::kControlBar, {{IKit::kHorizontalKit, {0, 0, 500, 40}}}, IKit::kHorizontalKit);
    TarnSize size;
    TarnControlBarGetSize(EntryOf(20)->container.control, &size);
    EXPECT_EQ(size.width, 500);
    EXPECT_EQ(size.height, 40);
}

TEST_F(PanelKits, LetsAPanelLiveOnlyWhereItHasAKitFor)
{
    const auto both = AdoptWithKits(10, Type::kTabPanelContainer,
                                    {{IKit::kTabPanelKit, {0, 0, 200, 300}}, {IKit::kHorizontalKit, {0, 0, 500, 40}}});
    const auto tabOnly = AdoptWithKits(20, Type::kTabPanelContainer, {{IKit::kTabPanelKit, {0, 0, 200, 300}}});
    const auto plain = Adopt(30);
    EXPECT_TRUE(Manager().CanPanelLiveInContainerType(both, Type::kControlBar));
    EXPECT_TRUE(Manager().CanPanelLiveInContainerType(both, Type::kTabPanelContainer));
    // A horizontal kit is enough for a control bar but does not qualify the panel for a toolbar,
    // although a toolbar can show such a kit as one of its variants.
    EXPECT_FALSE(Manager().CanPanelLiveInContainerType(both, Type::kToolbar));
    EXPECT_FALSE(Manager().CanPanelLiveInContainerType(tabOnly, Type::kControlBar));
    EXPECT_FALSE(Manager().CanPanelLiveInContainerType(plain, Type::kTabPanelContainer)) << "no kit list";
}

TEST_F(PanelKits, TurnsATabPanelIntoAControlBarWhenMovedIntoOne)
{
    // The locale is shared by the process, so it is saved here and put back once the move is done.
    ZqLocaleId locale = WLocaleSetting::GetLocale();
    const ZqLocaleId saved = locale;
    locale.featureSet = 0xFF00;
    WLocaleSetting::SetLocale(locale);

    const auto panel = AdoptWithKits(10, Type::kTabPanelContainer,
                                     {{IKit::kTabPanelKit, {0, 0, 200, 300}}, {IKit::kHorizontalKit, {0, 0, 500, 40}}},
                                     IKit::kTabPanelKit);
    // The container and the wrapper's UID are copied before the move, which gives the entry new
    // ones.
    const PaletteRef palette = EntryOf(10)->container;
    const UID oldWrapper = EntryOf(10)->wrapperUID;
    TarnLeafControlRef bar = nullptr;
    ASSERT_EQ(TarnControlBarCreate(&bar), kTarnNoError);
    Manager().MovePanel({Type::kControlBar, bar}, panel);
    WLocaleSetting::SetLocale(saved);

    const PanelEntry* entry = EntryOf(10);
    EXPECT_EQ(entry->paletteType, Type::kControlBar);
    EXPECT_NE(entry->wrapperUID, oldWrapper);
    EXPECT_EQ(entry->container.control, bar) << "the panel ends in the bar it was moved into";
    EXPECT_FALSE(TarnIsPalette(palette.control)) << "its old palette goes";
    EXPECT_EQ(KitsOf(panel).active, IKit::kHorizontalKit);
    // True because the panel now uses the horizontal kit, the one that the test boss calls
    // resizable.
    EXPECT_TRUE(entry->resizable);
}

TEST_F(PanelKits, ATransformedPanelLeavesItsOldPaletteRestoredAndUnheardAndFillsItsNewWrapper)
{
    const auto panel = AdoptWithKits(10, Type::kTabPanelContainer,
                                     {{IKit::kTabPanelKit, {0, 0, 200, 300}}, {IKit::kHorizontalKit, {0, 0, 500, 40}}},
                                     IKit::kTabPanelKit);
    const PaletteRef old = EntryOf(10)->container;
    ASSERT_EQ(TarnPaletteChangeIsMinimized(old.control, true), kTarnNoError);
    // The palette must have handlers to begin with, or the count of 0 after the transformation
    // would prove nothing.
    ASSERT_GT(CountTarnEventHandlers(old.control), 0u);
    // A height of 0 is what makes the transformation set the detail level again; the count of sets
    // below depends on it.
    panel->Resize({200, 0});
    auto& level = *dynamic_cast<TestDetailLevel*>(InterfacePtr<IPanelDetailLevel>(panel).get());

    PaletteRef result;
    // Called directly and not through MovePanel, so that the old palette is still there to be
    // asked about its state and handlers afterwards.
    Manager().Internal_TransformPanelIntoNewContainer(result, panel, Type::kControlBar);
    ASSERT_TRUE(PaletteRefUtils::IsControlBar(result));
    // Starts as true, so a call that writes nothing cannot pass for a restored palette.
    bool minimized = true;
    TarnPaletteGetIsMinimized(old.control, &minimized);
    EXPECT_FALSE(minimized) << "restored before the panel left it";
    EXPECT_EQ(CountTarnEventHandlers(old.control), 0u) << "whoever destroys it, it tells the panel nothing more";
    // Bound on all four sides, the panel follows its wrapper's size.
    EXPECT_EQ(panel->GetFrameBinding(),
              IControlView::kBindLeft | IControlView::kBindTop | IControlView::kBindRight | IControlView::kBindBottom);
    EXPECT_EQ(level.sets, 1) << "a panel of no height takes its level's height again";
    EXPECT_EQ(level.level, 1);

    // A plain move between tab groups changes no minimized state.
    const auto other = AdoptWithKits(20, Type::kTabPanelContainer, {{IKit::kTabPanelKit, {0, 0, 200, 300}}});
    const PaletteRef palette = EntryOf(20)->container;
    ASSERT_EQ(TarnPaletteChangeIsMinimized(palette.control, true), kTarnNoError);
    // Both ends are tab groups, so the panel needs no new wrapper, and the palette stays minimized
    // as it travels with it.
    Manager().MovePanel(MakeFloatingTabGroup(), other);
    TarnPaletteGetIsMinimized(palette.control, &minimized);
    EXPECT_TRUE(minimized);
    EXPECT_EQ(InterfacePtr<IPanelDetailLevel>(other)->GetDetailLevel(), 1);
}

TEST_F(PanelKits, KeepsTheOldBarWhenThePanelCannotBeTurnedIntoATabPanel)
{
    ZqLocaleId locale = WLocaleSetting::GetLocale();
    const ZqLocaleId saved = locale;
    locale.featureSet = 0x0200;
    WLocaleSetting::SetLocale(locale);

    const auto panel = AdoptWithKits(10, Type::kControlBar,
                                     {{IKit::kTabPanelKit, {0, 0, 200, 300}}, {IKit::kHorizontalKit, {0, 0, 500, 40}}},
                                     IKit::kHorizontalKit);
    const PaletteRef bar = EntryOf(10)->container;
    ASSERT_TRUE(PaletteRefUtils::IsControlBar(bar));
    // The destination itself is sound, so the failure has to come from making the panel's new
    // palette.
    const PaletteRef destination = MakeFloatingTabGroup();
    // The group that new tab panels go into has gone, so no palette can be made for the panel.
    const PaletteRef gone = MakeFloatingTabGroup();
    // The reference outlives its control. As the default group it sends the creation of the new
    // tab panel to a control that no longer exists.
    TarnWidgetDestroy(gone.control);
    DefaultTabGroup() = gone;
    {
        // The messages follow the failure outwards: the palette is not created, the transformation
        // has no valid result, and the move reports that the transformation failed.
        const ExpectedAssertions expected{"TarnCreatePalette failed with error code", "invalid resultingPalette value",
                                          "call to Internal_TransformPanelIntoNewContainer failed"};
        Manager().MovePanel(destination, panel);
    }
    WLocaleSetting::SetLocale(saved);

    // After the failure the move has to undo its own steps: the bar, the container and type in the
    // entry, the active kit and the event handlers must be as they were, or the panel would be
    // left without a working home.
    EXPECT_TRUE(TarnIsControlBar(bar.control)) << "the old bar stays while the panel has no other home";
    EXPECT_EQ(EntryOf(10)->container, bar) << "and the panel is back in it";
    EXPECT_EQ(EntryOf(10)->paletteType, Type::kControlBar);
    EXPECT_EQ(InterfacePtr<IKit>(panel)->GetActiveKit(), IKit::kHorizontalKit) << "in the bar's own layout";
    EXPECT_GT(CountTarnEventHandlers(bar.control), 0u) << "which hears of it again";
}

} // namespace
