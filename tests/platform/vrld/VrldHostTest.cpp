/*
 * Drives the shared host through one scenario: a launch, a page switched off, then the workflows
 * switched off, checking that refused launches leave no record.
 */
#include "platform/vrld/VrldHost.h"

#include <gtest/gtest.h>

namespace {

using vrld::pmp::PmpViewId;

TEST(VrldHostTest, LaunchesOnlyAvailablePagesWhileWorkflowsRun)
{
    auto& host = vrld::VrldHost::instance();
    // The instance is shared, so it is reset before its defaults are checked.
    host.reset();
    EXPECT_TRUE(host.zekWorkflowsEnabled());
    EXPECT_TRUE(host.launchPmpWithParams(PmpViewId::kBrowse, {{"source", "x"}}));

    host.setPageAvailable(PmpViewId::kBrowse, false);
    EXPECT_FALSE(host.pageAvailable(PmpViewId::kBrowse));
    EXPECT_FALSE(host.launchPmpWithParams(PmpViewId::kBrowse, {}));
    // kManage was not switched off above, so its refusal tests this switch.
    host.setZekWorkflowsEnabled(false);
    EXPECT_FALSE(host.launchPmpWithParams(PmpViewId::kManage, {}));

    ASSERT_EQ(host.launches().size(), 1u);
    EXPECT_EQ(host.launches()[0].parameters.at("source"), "x");
    host.reset();
    EXPECT_TRUE(host.launches().empty());
    EXPECT_TRUE(host.pageAvailable(PmpViewId::kBrowse));
}

} // namespace
