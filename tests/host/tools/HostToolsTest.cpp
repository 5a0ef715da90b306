#include "host/tools/HostTools.h"
#include "host/documents/HostModule.h"
#include "host/tools/ToolClassIds.h"
#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

namespace {

// Each host tool is a boss of its class whose cursor is the one the toolbox promises for it.
TEST(HostTools, EachToolShowsItsOwnCursorAndOnlyTheSelectionToolSelects)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    constexpr std::uint32_t kAlt = 0x20;
    struct Expected {
        ClassID toolClass;
        std::int32_t cursor;
        std::int32_t withAlt;
        bool selects;
    };
    const Expected expected[] = {
        {host_tools::kSelectionTool, 0, 0, true}, {host_tools::kFrameTool, 287, 287, false},
        {host_tools::kTypeTool, 288, 288, false}, {host_tools::kHandTool, 293, 293, false},
        {host_tools::kZoomTool, 291, 292, false},
    };
    ASSERT_EQ(host_tools::All().size(), std::size(expected));
    for (const Expected& tool : expected) {
        const auto made = CreateObject<ITool>(tool.toolClass);
        ASSERT_TRUE(made) << ToNumber(tool.toolClass);
        ICursorProvider* cursor = made->GetCursorProvider();
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->GetCursor(nullptr, {}, 0).cursorID, tool.cursor);
        EXPECT_EQ(cursor->GetCursor(nullptr, {}, kAlt).cursorID, tool.withAlt);
        EXPECT_EQ(cursor->ModifiersAffectCursor(nullptr), tool.cursor != tool.withAlt);
        EXPECT_EQ(made->HasFlag(ITool::kPointerFlag), tool.selects);
        EXPECT_EQ(made->GetToolType(), ClassID{118800}) << "every host tool works on the layout";
        EXPECT_EQ(host_tools::Find(tool.toolClass)->toolClass, tool.toolClass);
    }
    EXPECT_EQ(host_tools::Find(ClassID{1}), nullptr);
}

} // namespace
