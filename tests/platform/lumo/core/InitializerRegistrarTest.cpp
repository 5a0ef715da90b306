/*
 * Registers named initializers with their dependencies, runs them through the static InitializeAll
 * and TerminateAll, and compares the order in which they noted their runs and ends. The registry
 * is shared by the whole process, so whatever one test leaves registered would be seen by the
 * next. The fixture therefore owns its entries and ends them all when it is torn down.
 */
#include "platform/lumo/core/InitializerRegistrar.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using lumocore::InitializerRegistrar;

/// Registers initializers that note, in one list, each run and each end.
class InitializerRegistrarTest : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the end callbacks can still
    // write to notes_.
    ~InitializerRegistrarTest() override { InitializerRegistrar::TerminateAll(); }

    // Both callbacks capture the fixture, so an entry must not outlive it. The returned reference
    // stays good as the vector grows, because the vector holds pointers.
    InitializerRegistrar& Register(const std::string& name, std::vector<std::string> dependencies, bool succeeds = true)
    {
        return *entries_.emplace_back(std::make_unique<InitializerRegistrar>(
            name, std::move(dependencies), 4,
            [this, name, succeeds] {
                notes_.push_back("init " + name);
                return succeeds;
            },
            [this, name] { notes_.push_back("end " + name); }));
    }

    std::vector<std::string> notes_;
    std::vector<std::unique_ptr<InitializerRegistrar>> entries_;
};

TEST_F(InitializerRegistrarTest, EachRunsAfterWhatItDependsOnAndEndsInTheReverseOrder)
{
    // "ui" is registered before the "core" it needs, and its second dependency does not exist:
    // neither may keep it from running.
    Register("ui", {"core", "not registered anywhere"});
    Register("core", {});
    Register("panels", {"ui", "core"});
    EXPECT_TRUE(InitializerRegistrar::InitializeAll());
    EXPECT_THAT(notes_, testing::ElementsAre("init core", "init ui", "init panels"));

    // One registered later runs at the next initialisation, alone.
    Register("late", {"panels"});
    notes_.clear();
    EXPECT_TRUE(InitializerRegistrar::InitializeAll());
    EXPECT_THAT(notes_, testing::ElementsAre("init late"));

    notes_.clear();
    InitializerRegistrar::TerminateAll();
    EXPECT_THAT(notes_, testing::ElementsAre("end late", "end panels", "end ui", "end core"));
}

TEST_F(InitializerRegistrarTest, AFailureIsAnsweredTheOthersStillRunAndACycleDoesNotHangThem)
{
    Register("a", {"b"});
    Register("b", {"a"});
    Register("fails", {}, false);
    Register("after", {"fails"});
    EXPECT_FALSE(InitializerRegistrar::InitializeAll());
    // Within the cycle of "a" and "b" no order is right, so only the set of runs is compared.
    EXPECT_THAT(notes_, testing::UnorderedElementsAre("init a", "init b", "init fails", "init after"));
    EXPECT_LT(std::ranges::find(notes_, "init fails"), std::ranges::find(notes_, "init after"));

    notes_.clear();
    InitializerRegistrar::TerminateAll();
    EXPECT_THAT(notes_, testing::Not(testing::Contains("end fails"))) << "what did not initialise has nothing to end";
    // Four ran and one failed, which leaves "a", "b" and "after" to end.
    EXPECT_EQ(notes_.size(), 3u);
}

TEST_F(InitializerRegistrarTest, AnEntryIsFoundByNameUntilItsModuleGoes)
{
    Register("zek", {"ui", "ui_custom"});
    const InitializerRegistrar* found = InitializerRegistrar::Find("zek");
    ASSERT_NE(found, nullptr);
    EXPECT_THAT(found->GetDependencies(), testing::ElementsAre("ui", "ui_custom"));
    EXPECT_EQ(found->GetKind(), 4);
    EXPECT_TRUE(InitializerRegistrar::InitializeAll());
    // Destroying the entries takes them out of the registry, so the lookup finds nothing and no
    // end callback is called.
    entries_.clear();
    EXPECT_EQ(InitializerRegistrar::Find("zek"), nullptr);
    notes_.clear();
    InitializerRegistrar::TerminateAll();
    EXPECT_TRUE(notes_.empty()) << "a module that has gone is not ended";
}

} // namespace
