#include "plugin/utilities/panel_utilities/api/IPaletteUtils.h"

#include "hostlib/object_model/Utils.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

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

} // namespace
