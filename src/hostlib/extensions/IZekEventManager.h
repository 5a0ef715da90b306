#pragma once

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <string_view>

/// An event between an extension and the host: the application's four-letter code ("TYPX" for the layout product,
/// "QRLY" for the editorial one), the extension's id, the event's name and its payload, normally JSON.
struct ZekEvent {
    std::string appId;
    std::string extensionId;
    std::string type;
    std::string data;
};

/// On the application: the events that extensions raise for the host, and those the host sends them.
class IZekEventManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91311};

    using Listener = void (*)(const ZekEvent* event);

    /// Files the listener under the event name, after those filed before it.
    virtual void AddEventListener(std::string_view type, Listener listener) = 0;
    /// Removes the first entry of that listener; 1 when the name is filed but the listener is not among its entries.
    virtual ErrorCode RemoveEventListener(std::string_view type, Listener listener) = 0;
    /// Hands the event to the extension's listeners; 1 (refused) unless its application code names this application.
    virtual ErrorCode SendEventToExtension(const ZekEvent& event) = 0;
    /// Calls the host's listeners of the event's name in filing order; 0 when some were called.
    virtual ErrorCode RaiseEvent(const ZekEvent& event) = 0;
    /// As `SendEventToExtension`, for a record whose application code may be either product's.
    virtual ErrorCode DispatchEvent(const ZekEvent& event) = 0;
};
