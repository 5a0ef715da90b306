/*
 * Checks how controls of the docking library are presented as typed palette references, and how
 * palettes are found, shown and hidden through them. Each test builds real controls with the
 * library's own calls, converts the raw handles to references and queries those. The fixture's
 * helper makes the whole chain from dock to palette, so that a test only picks a location. The
 * application container is kept between calls and has to be put back to empty.
 */
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "tests/platform/tarn/api/TarnFixture.h"

#include <gtest/gtest.h>

namespace {

using PaletteRefUtils::DockLocation;

class PaletteRefUtilsTest : public TarnFixture {
protected:
    /// A palette in a new tab group of a new pane in the dock at `location` (library numbering).
    static TarnLeafControlRef PaletteIn(std::int32_t location, TarnControlRef* pane = nullptr)
    {
        // Built from the outside in, because each call takes the control made before it as its
        // parent: dock, pane, tab group, palette.
        TarnControlRef dock = nullptr, ownPane = nullptr, group = nullptr;
        TarnDockCreate(location, 3, &dock);
        TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &ownPane);
        TarnTabGroupCreate(ownPane, nullptr, &group);
        const TarnSize size{200, 300};
        TarnLeafControlRef palette = nullptr;
        TarnPaletteCreate(group, 0, u"Panel", &size, &size, &size, &size, &size, nullptr, true, &palette);
        // The pane is handed out only to callers that ask; the palette is returned in any case.
        if (pane)
            *pane = ownPane;
        return palette;
    }
};

TEST_F(PaletteRefUtilsTest, TypesWidgetsAsTheHostNamesThem)
{
    TarnControlRef dockedPane = nullptr, floatingPane = nullptr;
    const TarnLeafControlRef docked = PaletteIn(TarnDockLocation_Right, &dockedPane);
    // Only the pane matters here, so the returned palette is dropped.
    PaletteIn(TarnDockLocation_Floating, &floatingPane);
    TarnControlRef group = nullptr;
    // The helper does not hand out the tab group, so it is fetched as the palette's parent.
    TarnWidgetGetParent(docked, &group);
    TarnLeafControlRef bar = nullptr;
    TarnControlBarCreate(&bar);

    EXPECT_EQ(PaletteRefUtils::GetPaletteRefFromTarnPalette(docked).type, PaletteRefType::kTabPanelContainer);
    EXPECT_EQ(PaletteRefUtils::GetPaletteRefFromTarnPalette(group).type, PaletteRefType::kTabGroup);
    // The type of a pane depends on its dock: this one, docked at the right, is a kTabPane, while
    // the floating one below is a kTabGroupCluster.
    EXPECT_EQ(PaletteRefUtils::GetPaletteRefFromTarnPalette(dockedPane).type, PaletteRefType::kTabPane);
    EXPECT_EQ(PaletteRefUtils::GetPaletteRefFromTarnPalette(floatingPane).type, PaletteRefType::kTabGroupCluster)
        << "a floating dock's pane stands for the floating palette";
    EXPECT_EQ(PaletteRefUtils::GetPaletteRefFromTarnPalette(bar).type, PaletteRefType::kControlBar);
    // The address of a plain int is no control of the library, and the conversion must answer with
    // an empty reference.
    int notAWidget = 0;
    EXPECT_TRUE(PaletteRefUtils::GetPaletteRefFromTarnPalette(&notAWidget).IsEmpty());

    const PaletteRef ref = PaletteRefUtils::GetPaletteRefFromTarnPalette(docked);
    EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(ref));
    EXPECT_EQ(PaletteRefUtils::GetParentOfPalette(ref).control, group);
    EXPECT_EQ(PaletteRefUtils::GetDockLocation(ref), DockLocation::kRight);
    EXPECT_FALSE(PaletteRefUtils::IsPaletteFloating(ref));
    EXPECT_TRUE(PaletteRefUtils::IsPaletteFloating(PaletteRefUtils::GetPaletteRefFromTarnPalette(floatingPane)));
    EXPECT_EQ(PaletteRefUtils::FindDockByLocation(DockLocation::kRight).type, PaletteRefType::kDock);
    // Asked twice on purpose: had the first search created a dock, the second would find it.
    EXPECT_TRUE(PaletteRefUtils::FindDockByLocation(DockLocation::kLeft).IsEmpty()) << "and none is made";
    EXPECT_TRUE(PaletteRefUtils::FindDockByLocation(DockLocation::kLeft).IsEmpty());
}

TEST_F(PaletteRefUtilsTest, ShowsAndHidesPalettesAndTheWholeSystem)
{
    const PaletteRef ref = PaletteRefUtils::GetPaletteRefFromTarnPalette(PaletteIn(TarnDockLocation_Left));
    ASSERT_TRUE(PaletteRefUtils::IsPaletteVisible(ref));
    PaletteRefUtils::ShowHidePalette(ref, false);
    // Hiding a single palette marks it closed as well as invisible, and showing it undoes both.
    EXPECT_TRUE(PaletteRefUtils::GetIsClosed(ref));
    EXPECT_FALSE(PaletteRefUtils::IsPaletteVisible(ref));
    PaletteRefUtils::ShowHidePalette(ref, true);
    EXPECT_TRUE(PaletteRefUtils::IsPaletteVisible(ref));

    EXPECT_FALSE(PaletteRefUtils::IsEntirePaletteSystemHidden());
    // 0 hides the whole system and 1 shows it. The palette was left open, so it vanishes with the
    // system and returns with it, without a ShowHidePalette call of its own.
    PaletteRefUtils::ShowHideEntirePaletteSystem(0);
    EXPECT_TRUE(PaletteRefUtils::IsEntirePaletteSystemHidden());
    EXPECT_FALSE(PaletteRefUtils::IsPaletteVisible(ref));
    PaletteRefUtils::ShowHideEntirePaletteSystem(1);
    EXPECT_FALSE(PaletteRefUtils::IsEntirePaletteSystemHidden());
    EXPECT_TRUE(PaletteRefUtils::IsPaletteVisible(ref));
}

TEST_F(PaletteRefUtilsTest, KeepsTheApplicationContainer)
{
    EXPECT_TRUE(PaletteRefUtils::GetApplicationContainer().IsEmpty());
    PaletteRefUtils::SetApplicationContainer({PaletteRefType::kDock, frame});
    EXPECT_EQ(PaletteRefUtils::GetApplicationContainer().control, frame);
    // The container outlasts this test, and the first check above needs it empty at the start, so
    // it is cleared again.
    PaletteRefUtils::SetApplicationContainer({});
}

} // namespace
