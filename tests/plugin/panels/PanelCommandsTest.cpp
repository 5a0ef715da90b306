/*
 * Runs the hide and destroy commands on panels named by UID and checks the effect through the
 * panel manager. A bad item list raises an assertion and leaves the panels as they were.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "plugin/panels/api/PanelCommandIDs.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

ErrorCode RunCommand(ClassID command, UIDList items)
{
    // A command that cannot be made counts as a failure, so a missing command boss shows up as a
    // failed check and not as a null access.
    const auto made = CmdUtils::CreateCommand(command);
    if (!made)
        return kFailure;
    made->SetItemList(std::move(items));
    return CmdUtils::ProcessCommand(made.get());
}

TEST_F(PanelMgrTest, TheHideCommandHidesThePanelItNames)
{
    const auto panel = Adopt(10);
    Manager().ShowPanel(ActionOf(10), false);
    ASSERT_TRUE(Manager().IsPanelShown(ActionOf(10)));

    EXPECT_EQ(RunCommand(kHidePanelCmdBoss, UIDList(GetUIDRef(panel.get()))), kSuccess);
    EXPECT_FALSE(Manager().IsPanelShown(ActionOf(10)));
}

TEST_F(PanelMgrTest, TheDestroyCommandTakesThePanelOutOfTheRegistry)
{
    const auto panel = Adopt(10);
    EXPECT_EQ(RunCommand(kDestroyPanelCmdBoss, UIDList(GetUIDRef(panel.get()))), kSuccess);
    EXPECT_FALSE(Manager().HasPanelWithActionID(ActionOf(10)));
}

TEST_F(PanelMgrTest, APanelCommandWithoutAPanelDoesNothing)
{
    Adopt(10);
    Manager().ShowPanel(ActionOf(10), false);
    {
        // Two kinds of bad list are tried: here one that holds an invalid UID, and below one that
        // holds nothing.
        const ExpectedAssertions expected{"HidePanelCmd - Invalid panel UID"};
        RunCommand(kHidePanelCmdBoss, UIDList(dataBase_.get(), {kInvalidUID}));
    }
    {
        const ExpectedAssertions expected{"DestroyPanelCmd - Invalid panel UID"};
        RunCommand(kDestroyPanelCmdBoss, UIDList(dataBase_.get()));
    }
    // Panel 10 was shown before both commands, so this shows that neither fell back on some other
    // panel.
    EXPECT_TRUE(Manager().IsPanelShown(ActionOf(10)));
}

} // namespace
