/*
 * Checks that a list of control set states keeps a repeated id as two separate entries, while a
 * lookup by id stops at the first of them.
 */
#include "plugin/menus/control_sets/ControlSetStatesData.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

namespace {

const BossClass kStatesBoss{IdFromName<ClassID>("ControlSetStatesTestBoss"), {kControlSetStatesDataImpl}};

TEST(ControlSetStatesDataTest, AnIdListedTwiceIsSetAndReadAtItsFirstEntry)
{
    ExecutionContext context;
    const auto states = CreateObject<IControlSetStatesData>(kStatesBoss.bossClass);
    ASSERT_TRUE(states);
    states->AddControlSet(0, true);
    states->AddControlSet(2, false);
    states->AddControlSet(2, false);
    // The list holds ids 0, 2 and 2, so this changes entry 1 and entry 2 keeps the false it was
    // added with.
    states->SetIsVisible(2, true);
    EXPECT_TRUE(states->GetIsVisible(2));
    EXPECT_TRUE(states->GetNthIsVisible(1));
    EXPECT_FALSE(states->GetNthIsVisible(2));
    // Setting an unlisted id adds no entry: position 3 is still past the end below and reads as
    // -1.
    states->SetIsVisible(5, true);
    EXPECT_FALSE(states->GetIsVisible(5)) << "an id that is not listed";
    EXPECT_EQ(states->GetNthControlSetID(3), -1);
    states->ClearControlSets();
    EXPECT_EQ(states->GetControlSetCount(), 0);
}

} // namespace
