#pragma once

// Script events: an object tells the scripts that listen to it what changed, as a list of property ids that the
// sender's callback fills in before the listeners hear of it.

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/scripting/ScriptTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

/// On a script event's data object: the properties that the event says have changed.
class IScriptMutationData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{30500};

    virtual void AddChangedProperty(ScriptID property) = 0;
    [[nodiscard]] virtual const std::vector<ScriptID>& GetChangedProperties() const = 0;
};

/// On an object that scripts listen to: sends them its events.
class IScriptEventSender : public IZqUnknown {
public:
    static constexpr ZqIID kIID{30480};

    /// Fills an event's data object; `phase` 0 comes before any listener hears of the event.
    using Callback = void (*)(IZqUnknown* data, std::int32_t phase, std::uintptr_t datum);
    /// What a listener hears: the event and its data object.
    using Listener = std::function<void(ClassID event, IZqUnknown& data)>;

    /// Makes the event's data, lets `callback` fill it with `datum`, then hands it to each listener of `event`.
    virtual ErrorCode DispatchScriptEvent(ClassID event, Callback callback, std::uintptr_t datum) = 0;
    /// Answers a number that removes the listener again.
    virtual std::int32_t AddScriptEventListener(ClassID event, Listener listener) = 0;
    virtual void RemoveScriptEventListener(std::int32_t listener) = 0;
};
