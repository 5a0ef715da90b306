#include "platform/lumo/ui/UI_NodeManager.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

TEST(Modules, EachComesUpOnceInTheOrderAsked)
{
    UI_NodeManager& manager = *UI_NodeManager::Get(true);
    EXPECT_FALSE(manager.IsModuleInitialized("layout"));
    EXPECT_TRUE(manager.InitializeModule({"layout"}));
    EXPECT_TRUE(manager.InitializeModule({"workspace"}));
    EXPECT_FALSE(manager.InitializeModule({"layout"})) << "already up";
    EXPECT_TRUE(manager.IsModuleInitialized("layout"));
    EXPECT_THAT(manager.GetInitializedModules(), testing::ElementsAre("layout", "workspace"));

    const ExpectedAssertions expected{"A module without a name"};
    EXPECT_FALSE(manager.InitializeModule({""}));
    EXPECT_EQ(manager.GetInitializedModules().size(), 2u);
}

} // namespace
} // namespace lumoui::ui
