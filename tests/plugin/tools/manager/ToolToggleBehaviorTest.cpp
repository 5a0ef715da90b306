/*
 * Creates one tool class for each of two toggle behaviours, which are attached by implementation
 * number, and asks each whether it is the standard toggle.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/tools/ToolMarkers.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kStandardToggleTool = IdFromName<ClassID>("StandardToggleTestTool");
constexpr auto kNonStandardToggleTool = IdFromName<ClassID>("NonStandardToggleTestTool");
// The number alone selects the behaviour, so a renumbered implementation shows up here as a
// missing behaviour or a wrong answer.
const BossClass kStandard{kStandardToggleTool, {ImplementationOf<IToolToggleBehavior>{91267}}};
const BossClass kNonStandard{kNonStandardToggleTool, {ImplementationOf<IToolToggleBehavior>{91371}}};

TEST(ToolToggleBehaviorTest, EachBehaviourAnswersUnderItsOwnNumber)
{
    const ExecutionContext context;
    for (const auto& [tool, standard] : {std::pair{kStandardToggleTool, true}, {kNonStandardToggleTool, false}}) {
        const auto behavior = CreateObject<IToolToggleBehavior>(tool);
        ASSERT_TRUE(behavior);
        EXPECT_EQ(behavior->IsStandardToggle(), standard);
    }
}

} // namespace
