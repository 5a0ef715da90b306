#include "plugin/utilities/panel_utilities/api/IPaletteUtils.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/plugin/utilities/panel_utilities/TestMonitorInfo.h"
#include "tests/support/ExpectedAssertions.h"

#include <set>

namespace {

// The fixture's panels take their widget id plus 1000 as their action: this one is the reference panel.
constexpr std::uint32_t kReferenceWidget = 55584;

class PaletteUtilsTest : public PanelMgrTest {
protected:
    Utils<IPaletteUtils> utils_;
};

TEST_F(PaletteUtilsTest, ShowsHidesAndTellsOfPanelsByTheirActions)
{
    ASSERT_TRUE(utils_);
    Adopt(10);
    utils_->HidePanelByAction(ActionOf(10));
    EXPECT_FALSE(utils_->IsPanelShownByAction(ActionOf(10)));
    utils_->ShowPanelByAction(ActionOf(10), false);
    EXPECT_TRUE(utils_->IsPanelShownByAction(ActionOf(10)));
}

// The reference panel and panel 10 share the first floating group; panel 20 floats in a group of its own.
TEST_F(PaletteUtilsTest, ResettingHidesOnlyThePalettesOutsideTheReferencePanelsGroup)
{
    Adopt(kReferenceWidget);
    Adopt(10);
    const auto alone = Adopt(20);
    Manager().MovePanel(MakeFloatingTabGroup(), alone);
    ASSERT_NE(PaletteRefUtils::GetParentOfPalette(EntryOf(20)->container),
              PaletteRefUtils::GetParentOfPalette(EntryOf(10)->container));
    ASSERT_FALSE(PaletteRefUtils::GetIsClosed(EntryOf(20)->container));

    utils_->ResetPalettes(IPaletteUtils::kKeepReferenceGroup);
    EXPECT_FALSE(PaletteRefUtils::GetIsClosed(EntryOf(kReferenceWidget)->container));
    EXPECT_FALSE(PaletteRefUtils::GetIsClosed(EntryOf(10)->container));
    EXPECT_TRUE(PaletteRefUtils::GetIsClosed(EntryOf(20)->container));
}

TEST_F(PaletteUtilsTest, AFailedDefaultWorkspaceIsReportedAndChangesNothing)
{
    Adopt(10);
    utils_->ShowPanelByAction(ActionOf(10), false);
    {
        // This manager carries no workspaces, so there is none to load.
        const ExpectedAssertions expected{"Error loading default workspace."};
        utils_->ResetPalettes(IPaletteUtils::kDefaultWorkspace);
    }
    EXPECT_TRUE(utils_->IsPanelShownByAction(ActionOf(10)));
}

/// The testing arrangement of panels named as their actions are.
class TestingArrangementTest : public PaletteUtilsTest {
protected:
    /// A shown panel; the manager gives its action the panel's name.
    InterfacePtr<IControlView> AdoptNamed(std::uint32_t widget, const char* name)
    {
        auto panel = Adopt(widget, PaletteRefType::kTabPanelContainer, name);
        Manager().ShowPanel(ActionOf(widget), false);
        return panel;
    }

    [[nodiscard]] PaletteRef GroupOf(std::uint32_t widget) const
    {
        return PaletteRefUtils::GetParentOfPalette(EntryOf(widget)->container);
    }
    [[nodiscard]] std::size_t PanelsBeside(std::uint32_t widget) const
    {
        return PaletteRefUtils::GetChildrenOfPalette(GroupOf(widget)).size();
    }
    [[nodiscard]] RECT BoundsOf(std::uint32_t widget) const
    {
        return PaletteRefUtils::GetOpticalPaletteBounds(EntryOf(widget)->container);
    }

    ApplicationMenus menus_;
};

TEST_F(TestingArrangementTest, EachPanelFloatsAloneInOneColumnAndTheTestingPanelsTogether)
{
    // The reference panel, 10 and the two testing panels start in one group; 50 floats alone already.
    AdoptNamed(kReferenceWidget, "Reference");
    AdoptNamed(10, "Pages");
    AdoptNamed(30, "VIVEZ Testing One");
    AdoptNamed(40, "More VIVEZ Testing");
    const auto alone = AdoptNamed(50, "Layers");
    Manager().MovePanel(MakeFloatingTabGroup(), alone);
    const PaletteRef aloneGroup = GroupOf(50);
    ASSERT_EQ(PanelsBeside(10), 4U);

    utils_->ResetPalettes(IPaletteUtils::kTestingArrangement);

    EXPECT_EQ(GroupOf(50), aloneGroup) << "a panel alone already stays where it is";
    EXPECT_EQ(GroupOf(30), GroupOf(40));
    EXPECT_EQ(PanelsBeside(30), 2U);
    for (const std::uint32_t widget : {kReferenceWidget, 10U, 50U})
        EXPECT_EQ(PanelsBeside(widget), 1U) << widget;

    // The testing palette is put apart, closed, and the others shown in a column 243 pixels left of the palette area's
    // right edge, from 35 below its top, one step apart.
    const RECT testing = BoundsOf(30);
    EXPECT_EQ(testing.left, 350);
    EXPECT_EQ(testing.top, 100);
    EXPECT_TRUE(PaletteRefUtils::GetIsClosed(
        PaletteRefUtils::GetParentOfPalette(PaletteRefUtils::GetParentOfPalette(GroupOf(30)))));
    const auto palettes = PaletteRefUtils::GetTopLevelPalettes();
    const std::int32_t step = (1000 - 70) / static_cast<std::int32_t>(palettes.size());
    std::set<std::int32_t> tops;
    for (const std::uint32_t widget : {kReferenceWidget, 10U, 50U}) {
        const RECT bounds = BoundsOf(widget);
        EXPECT_EQ(bounds.left, 1600 - 243) << widget;
        EXPECT_EQ((bounds.top - 35) % step, 0) << widget;
        EXPECT_FALSE(PaletteRefUtils::GetIsClosed(EntryOf(widget)->container)) << widget;
        tops.insert(bounds.top);
    }
    EXPECT_EQ(tops.size(), 3U) << "each takes a step of its own";
    EXPECT_TRUE(utils_->IsPanelShownByAction(ActionOf(kReferenceWidget)));
    EXPECT_FALSE(PaletteRefUtils::IsEntirePaletteSystemHidden());
}

} // namespace
