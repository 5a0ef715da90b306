/*
 * Runs the menu's actions against the page host and checks which page opens, with which
 * parameters, and when none does. The host is a singleton that remembers its launches, so the
 * fixture resets it before and after each test.
 */
#include "plugin/shell/plugins_menu/PluginsMenu.h"

#include "platform/lumo/core/Configuration.h"
#include "platform/vrld/VrldHost.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

using vrld::pmp::PmpViewId;

// Each test runs in a process of its own, so the product code set here is the one that the parameters are built from.
class PluginsMenuTest : public testing::Test {
protected:
    PluginsMenuTest()
    {
        // The last letter lies outside ASCII, so the launch test also shows that the code reaches
        // the parameters as UTF-8.
        lumocore::config::SetVRNCode(u"IDSN\u00e9");
        host_.reset();
    }
    ~PluginsMenuTest() override { host_.reset(); }

    void Choose(ActionID action) { menu_.DoAction(nullptr, action, {}, nullptr); }

    vrld::VrldHost& host_ = vrld::VrldHost::instance();
    PluginsMenu menu_{nullptr};
};

TEST_F(PluginsMenuTest, OpensTheItemsPageSayingWhereItCameFrom)
{
    Choose(ActionID{67379});
    Choose(ActionID{67380});
    const auto launches = host_.launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].page, PmpViewId{1});
    EXPECT_EQ(launches[1].page, PmpViewId{2});
    // The second escape ends at the underscore, which is no hex digit, so the bytes are C3 A9 and
    // then the suffix.
    const vrld::VrldHost::LaunchParameters expected{{"source", "IDSN\xc3\xa9_PluginsMenu"}};
    EXPECT_EQ(launches[0].parameters, expected);
    EXPECT_EQ(launches[1].parameters, expected);
}

TEST_F(PluginsMenuTest, DoesNothingForAPageOrWorkflowsThatAreNotThere)
{
    host_.setPageAvailable(PmpViewId::kManage, false);
    Choose(PluginsMenu::kManagePluginsAction);
    EXPECT_TRUE(host_.launches().empty());

    host_.setZekWorkflowsEnabled(false);
    // The page closed above belongs to the other action, so only the disabled workflows can stop
    // this one.
    Choose(PluginsMenu::kBrowsePluginsAction);
    EXPECT_TRUE(host_.launches().empty());
}

TEST_F(PluginsMenuTest, ReportsAnActionThatIsNotItsOwn)
{
    const ExpectedAssertions expected{"Invalid ActionID in PluginsMenu!"};
    Choose(ActionID{67381});
    EXPECT_TRUE(host_.launches().empty());
}

} // namespace
