/*
 * Checks that a dispatched script event reaches the listeners added for its class, with the data
 * that the sender's callback filled in, and no longer reaches a listener once it is removed.
 */
#include "host/documents/HostModule.h"
#include "hostlib/scripting/IScriptEventSender.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr ClassID kChanged{30555};
constexpr ClassID kOther{30556};
constexpr ScriptID kName{0x746C4E6D};

// Adds one changed property in phase 0 and ignores other phases. The property's ScriptID travels
// as the integer datum, so the dispatching calls cast it and this casts it back.
void AddName(IZqUnknown* data, std::int32_t phase, std::uintptr_t datum)
{
    if (const InterfacePtr<IScriptMutationData> mutation{data}; mutation && phase == 0)
        mutation->AddChangedProperty(static_cast<ScriptID>(datum));
}

TEST(ScriptEventsTest, ListenersOfAnEventHearItWithTheDataItsSenderFilledUntilTheyAreRemoved)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    const auto events = FromApplication<IScriptEventSender>();
    ASSERT_TRUE(events);
    std::vector<std::vector<ScriptID>> heard;
    int others = 0;
    // Both listeners capture locals of this test by reference, so each is removed before those
    // locals go out of scope.
    const auto listener = events->AddScriptEventListener(kChanged, [&](ClassID, IZqUnknown& data) {
        heard.push_back(InterfacePtr<IScriptMutationData>(&data)->GetChangedProperties());
    });
    const auto other = events->AddScriptEventListener(kOther, [&](ClassID, IZqUnknown&) { ++others; });

    EXPECT_EQ(events->DispatchScriptEvent(kChanged, AddName, static_cast<std::uintptr_t>(kName)), kSuccess);
    EXPECT_EQ(heard, (std::vector<std::vector<ScriptID>>{{kName}}));
    EXPECT_EQ(others, 0) << "only the listeners of that event";

    events->RemoveScriptEventListener(listener);
    EXPECT_EQ(events->DispatchScriptEvent(kChanged, AddName, static_cast<std::uintptr_t>(kName)), kSuccess);
    EXPECT_EQ(heard.size(), 1u) << "a removed listener hears no more";
    events->RemoveScriptEventListener(other);
}

} // namespace
