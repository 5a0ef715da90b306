/*
 * Exercises the touch help as TyTouchFrontisController shows, hides and defers it. Each test
 * enters touch mode first and then drives the controller's static calls, so the tests share its
 * state with the switcher. Results are read from the help host's URL, from the noted usage events
 * and from Containers(), where a leading plus marks a view that shows.
 */
#include "plugin/touch/TY_LUMOHTMLHostWin.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class TouchHelpTest : public TouchWorkspaceTest { };

TEST_F(TouchHelpTest, TheHelpCoversTheTouchWindowInPlaceOfTheBarsAndGivesThemBackWhenItGoes)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TouchHelpHTMLHostWin* help = TyTouchFrontisController::GetHelpHost();
    ASSERT_NE(help, nullptr);
    EXPECT_THAT(help->GetURL(), testing::StartsWith("file:///"));
    EXPECT_THAT(help->GetURL(), EndsWith("TouchHelp/index.html"));
    EXPECT_EQ(help->GetHTMLHost()->GetZoom(), 100);

    // Cleared after the mode switch, so that the list compared below holds only what showing the
    // help logs.
    NotedUsage::events.clear();
    TyTouchFrontisController::ShowTouchHelp(true);
    EXPECT_TRUE(TyTouchFrontisController::IsTouchHelpShown());
    EXPECT_THAT(Containers(), ElementsAre("Touch App Bar", "Touch Tool Bar", "Touch Control Bar", "Touch Status Bar",
                                          "Touch Document Container"));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSHelpLaunched/NoDocument"));

    TyTouchFrontisController::ShowTouchHelp(false);
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown());
    // Hiding the help also takes its host off the index page, so the same host object now reports
    // the placeholder.
    EXPECT_THAT(help->GetURL(), EndsWith("TouchHelp/placeholder.html"));
    EXPECT_THAT(Containers(), ElementsAre("+Touch App Bar", "+Touch Tool Bar", "+Touch Control Bar",
                                          "+Touch Status Bar", "+Touch Document Container"));
}

TEST_F(TouchHelpTest, APendingHelpShowsOnceWhenItsPageIsReady)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchFrontisController::OnHelpPageReady();
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown()) << "nothing was pending";

    // The pending flag lets one ready page through: the first OnHelpPageReady shows the help and
    // uses the flag up, so the second, after the help was hidden, shows nothing.
    TyTouchFrontisController::SetTouchHelpPending(true);
    TyTouchFrontisController::OnHelpPageReady();
    EXPECT_TRUE(TyTouchFrontisController::IsTouchHelpShown());
    TyTouchFrontisController::ShowTouchHelp(false);
    TyTouchFrontisController::OnHelpPageReady();
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown()) << "the flag is spent";

    // Opening only sends the host to the start page; OnHelpPageLoaded is what brings the help into
    // view.
    TyTouchFrontisController::OpenTouchHelp();
    EXPECT_THAT(TyTouchFrontisController::GetHelpHost()->GetURL(), EndsWith("index.html?doclaunch=0&startpage=1"));
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown()) << "until the page has loaded";
    TyTouchFrontisController::OnHelpPageLoaded();
    EXPECT_TRUE(TyTouchFrontisController::IsTouchHelpShown());
}

TEST_F(TouchHelpTest, LeavingTouchPutsTheHelpAwayAndTheViewsStayBuilt)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchFrontisController::ShowTouchHelp(true);
    // The help is still up here, so it is the mode change alone that must put it away.
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown());
    EXPECT_TRUE(TyTouchFrontisController::IsInitialized());
    EXPECT_NE(TyTouchFrontisController::GetToolBarView(), nullptr);
}

} // namespace
