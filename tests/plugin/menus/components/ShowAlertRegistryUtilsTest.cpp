/*
 * Checks that turning one alert off leaves another one on and that showing all alerts brings it
 * back, using a session opened on a file in a temporary folder.
 */
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/menus/components/api/IShowAlertRegistryUtils.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

/// A session whose workspace carries the alert registry, as in the host.
class ShowAlertRegistryUtilsTest : public testing::Test {
protected:
    ShowAlertRegistryUtilsTest() { session_.Open(folder_ / "Session.tydb"); }
    // Closes the session while folder_ still exists: members are destroyed after this body,
    // session_ before folder_, so their order of declaration matters.
    ~ShowAlertRegistryUtilsTest() override { session_.Close(); }

    TempFolder folder_;
    SessionOnFile session_;
};

TEST_F(ShowAlertRegistryUtilsTest, AnAlertTheUserTurnedOffStaysOffUntilAllAreShownAgain)
{
    const Utils<IShowAlertRegistryUtils> utils;
    ASSERT_TRUE(utils);
    EXPECT_TRUE(utils->ShouldShowAlert(12));
    EXPECT_EQ(utils->SetShowAlert(12, 0), kSuccess);
    EXPECT_FALSE(utils->ShouldShowAlert(12));
    EXPECT_TRUE(utils->ShouldShowAlert(13)) << "only that alert";

    EXPECT_EQ(utils->ShowAllAlerts(), kSuccess);
    EXPECT_TRUE(utils->ShouldShowAlert(12));
}

} // namespace
