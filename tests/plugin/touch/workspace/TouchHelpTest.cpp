#include "plugin/touch/TouchHelpHost.h"
#include "plugin/touch/api/TouchViewHook.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(TouchHelpPageText, IsWhatThePageShowsWithoutItsMarkUp)
{
    const struct {
        const char* html;
        const char16_t* text;
    } cases[] = {
        {"<p>Tap a tile.</p>", u"Tap a tile."},
        {"<head><title>Help</title><style>p{}</style></head><body><h1>Touch</h1><p>Tap</p></body>", u"Touch Tap"},
        {"<p>A &amp; B &lt;C&gt; &quot;D&quot; &#39;E&#39;&nbsp;F &unknown;</p>", u"A & B <C> \"D\" 'E' F &unknown;"},
        {"<script>if (a < b) run();</script><p>  many \n\t spaces </p>", u"many spaces"},
        {"<p>cut off <b", u"cut off"},
        {"<SCRIPT>never closed", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchHelpHost::TextOfPage(c.html), c.text) << c.html;
}

class TouchHelpTest : public TouchWorkspaceTest { };

TEST_F(TouchHelpTest, TheHelpCoversTheTouchWindowInPlaceOfTheBarsAndGivesThemBackWhenItGoes)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TouchHelpHost* help = TyTouchFrontisController::GetHelpHost();
    ASSERT_NE(help, nullptr);
    EXPECT_THAT(help->GetURL(), EndsWith("TouchHelp/index.html"));
    EXPECT_NE(help->GetText().find(u"The touch workspace"), std::u16string::npos);
    EXPECT_EQ(help->GetZoom(), 100);

    NotedUsage::events.clear();
    TyTouchFrontisController::ShowTouchHelp(true);
    EXPECT_TRUE(TyTouchFrontisController::IsTouchHelpShown());
    EXPECT_THAT(Containers(), ElementsAre("Touch App Bar", "Touch Tool Bar", "Touch Control Bar", "Touch Status Bar",
                                          "Touch Document Container"));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSHelpLaunched/NoDocument"));

    TyTouchFrontisController::ShowTouchHelp(false);
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown());
    EXPECT_THAT(help->GetURL(), EndsWith("TouchHelp/placeholder.html"));
    EXPECT_THAT(Containers(), ElementsAre("+Touch App Bar", "+Touch Tool Bar", "+Touch Control Bar",
                                          "+Touch Status Bar", "+Touch Document Container"));
}

TEST_F(TouchHelpTest, APendingHelpShowsOnceWhenItsPageIsReady)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchFrontisController::OnHelpPageReady();
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown()) << "nothing was pending";

    TyTouchFrontisController::SetTouchHelpPending(true);
    TyTouchFrontisController::OnHelpPageReady();
    EXPECT_TRUE(TyTouchFrontisController::IsTouchHelpShown());
    TyTouchFrontisController::ShowTouchHelp(false);
    TyTouchFrontisController::OnHelpPageReady();
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown()) << "the flag is spent";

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
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown());
    EXPECT_TRUE(TyTouchFrontisController::IsInitialized());
    EXPECT_NE(TyTouchFrontisController::GetToolBarView(), nullptr);
}

} // namespace
