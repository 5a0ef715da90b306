#pragma once

#include "hostlib/database/SessionDataBase.h"
#include "hostlib/events/IEvent.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/tools/IToolManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tool_tests {

inline constexpr ClassID kLayoutType{118800};
inline constexpr ClassID kOtherType{7001};
/// The layout type's default tool, and two more of that type; one tool of the other type is its default.
inline constexpr ClassID kSelect{118800};
inline constexpr ClassID kFrame{7100};
inline constexpr ClassID kHand{7101};
inline constexpr ClassID kOther{7001};

/// What the tools were told, in order: "+7100" activated, "-7100" deactivated.
std::vector<std::string>& Calls();

/// A key or mouse event.
class TestEvent final : public IEvent {
public:
    TestEvent(EventType type, std::int32_t key = 0)
        : type_(type)
        , key_(key)
    {
    }
    [[nodiscard]] EventType GetType() const override { return type_; }
    [[nodiscard]] ZqPoint GlobalWhere() const override { return {}; }
    [[nodiscard]] std::int32_t GetVirtualKey() const override { return key_; }
    [[nodiscard]] bool ShiftKeyDown() const override { return false; }
    [[nodiscard]] bool CmdKeyDown() const override { return false; }
    [[nodiscard]] bool OptionKeyDown() const override { return false; }
    [[nodiscard]] std::u16string GetChars() const override { return {}; }

private:
    EventType type_;
    std::int32_t key_;
};

/// A session whose application, with its tool manager, lives in a database that can be saved and opened again.
class ToolManagerTest : public testing::Test {
protected:
    ToolManagerTest();
    ~ToolManagerTest() override;

    /// Ends this run, saving the session, and starts the next on the same file.
    void Restart();

    /// A new tool of a class, in the session's database.
    [[nodiscard]] InterfacePtr<ITool> NewTool(ClassID toolClass);
    /// Registers a top-level tool in group 1 under that number.
    InterfacePtr<ITool> Add(ClassID toolClass, std::int32_t number, ClassID parent = {}, std::int32_t group = 1);
    [[nodiscard]] ClassID Active(ClassID type = kLayoutType);
    [[nodiscard]] std::vector<ClassID> TopLevel();
    [[nodiscard]] std::vector<ClassID> SubTools();

    TempFolder folder_;
    ExecutionContext context_;
    std::unique_ptr<SessionDataBase> session_;
    InterfacePtr<IToolManager> tools_;
};

} // namespace tool_tests
