// The application's script events: what its objects tell the scripts that listen to them.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/scripting/IScriptEventSender.h"
#include "hostlib/session/application/IHostApplication.h"

#include <algorithm>
#include <utility>

namespace {

// The properties that changed in one event, kept in the order in which they were first added.
class ScriptMutationData final : public CZqUnknown<IScriptMutationData> {
public:
    using CZqUnknown::CZqUnknown;

    void AddChangedProperty(ScriptID property) override
    {
        // A property added twice is listed once, in its first place: adding A, B, A leaves A, B.
        if (std::ranges::find(properties_, property) == properties_.end())
            properties_.push_back(property);
    }
    [[nodiscard]] const std::vector<ScriptID>& GetChangedProperties() const override { return properties_; }

private:
    std::vector<ScriptID> properties_;
};

constexpr auto kScriptEventDataBoss = IdFromName<ClassID>("ScriptEventDataBoss");
const BossClass kScriptEventData{kScriptEventDataBoss, {Implementation<ScriptMutationData>()}};

class ApplicationScriptEvents final : public CZqUnknown<IScriptEventSender> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode DispatchScriptEvent(ClassID event, Callback callback, std::uintptr_t datum) override
    {
        // Each dispatch makes its own data, so what one event lists does not show up in the next.
        // Without data neither the callback nor a listener runs.
        const auto data = CreateObject<IScriptMutationData>(kScriptEventDataBoss);
        if (!data)
            return kFailure;
        // The callback runs before the listeners, so they see whatever it adds to the data.
        if (callback)
            callback(data.get(), 0, datum);
        // A copy: a listener may remove itself, or add another, as it hears of the event.
        const auto listeners = listeners_;
        // Because the loop walks the copy, a listener removed during the dispatch is still called
        // this time, and one added meanwhile first hears the next event.
        for (const auto& [number, heard, listener] : listeners)
            if (heard == event && listener)
                listener(event, *data);
        return kSuccess;
    }
    std::int32_t AddScriptEventListener(ClassID event, Listener listener) override
    {
        // The count rises before it is used, so the first number is 1. Removing a listener does
        // not lower it, so its number is not given to a later one.
        listeners_.push_back({++last_, event, std::move(listener)});
        return last_;
    }
    void RemoveScriptEventListener(std::int32_t listener) override
    {
        // A number that is not in the list removes nothing.
        std::erase_if(listeners_, [listener](const Entry& entry) { return entry.number == listener; });
    }

private:
    struct Entry {
        std::int32_t number;
        ClassID event;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::int32_t last_ = 0;
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<ApplicationScriptEvents>()}};

} // namespace
