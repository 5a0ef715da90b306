/*
 * Passes events both ways between the host and its extensions. RaiseEvent calls the listeners
 * filed under the event's type, while events for extensions are turned into JSON and handed to the
 * application's IZekController, which finds the receivers. Both ways first check that the event's
 * application code names the running application, and answer kFailure when it does not. Listeners
 * are kept by exact type name, and a type loses its entry with its last listener.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/extensions/Fnv1aHash.h"
#include "plugin/extensions/ZekEventPayload.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// These are compared as whole values, not tested as bits: a feature set of 0x03 matches none of
// them.
constexpr std::uint16_t kLayoutFeatureSet = 0x01;
constexpr std::uint16_t kEditorialFeatureSet = 0x02;
constexpr std::uint16_t kAllFeatureSets = 0xFF;

std::uint16_t FeatureSetByte()
{
    // The product's set lies above the lowest eight bits: 0x0200 >> 8 gives 0x02, the editorial
    // set.
    return static_cast<std::uint16_t>(WLocaleSetting::GetLocale().featureSet >> 8);
}

/// The events that extensions raise for the host, by name, and the host's events for the extensions.
class ZekEventManager final : public CZqUnknown<IZekEventManager> {
public:
    using CZqUnknown::CZqUnknown;

    void AddEventListener(std::string_view type, Listener listener) override
    {
        // Duplicates are kept: a listener filed twice under a type is called twice, and each
        // removal takes away one of the two.
        listeners_[std::string(type)].push_back(listener);
    }

    ErrorCode RemoveEventListener(std::string_view type, Listener listener) override
    {
        const auto filed = listeners_.find(type);
        // A type without listeners counts as success, as there is nothing to remove; kFailure
        // below means that the type has listeners but not this one.
        if (filed == listeners_.end())
            return kSuccess;
        auto& list = filed->second;
        const auto found = std::ranges::find(list, listener);
        if (found == list.end())
            return kFailure;
        list.erase(found);
        if (list.empty())
            listeners_.erase(filed);
        return kSuccess;
    }

    // Works as DispatchEvent does, but refuses another application's code without an assertion.
    ErrorCode SendEventToExtension(const ZekEvent& event) override
    {
        if (!NamesRunningApplication(event.appId))
            return kFailure;
        return Deliver(event);
    }

    ErrorCode RaiseEvent(const ZekEvent& event) override
    {
        if (!NamesRunningApplication(event.appId)) {
            ASSERT_FAIL("ZekEventManager: Unknown application ID");
            return kFailure;
        }
        const auto filed = listeners_.find(event.type);
        // Failure here tells the caller that nobody listens for this type; it raises no assertion.
        if (filed == listeners_.end() || filed->second.empty())
            return kFailure;
        // A listener may file or remove listeners: the ones filed as the event came are called.
        const std::vector<Listener> called = filed->second;
        for (const Listener listener : called)
            listener(&event);
        return kSuccess;
    }

    ErrorCode DispatchEvent(const ZekEvent& event) override
    {
        if (!NamesRunningApplication(event.appId)) {
            ASSERT_FAIL("ZekEventManager: Unknown application ID");
            return kFailure;
        }
        return Deliver(event);
    }

private:
    // Success means that the controller took the event, not that an extension got it:
    // DispatchExtensionEvent returns nothing, even when the extension is unknown. An empty
    // extensionId reaches every loaded extension.
    static ErrorCode Deliver(const ZekEvent& event)
    {
        const auto controller = FromApplication<IZekController>();
        if (!controller)
            return kFailure;
        controller->DispatchExtensionEvent(event.extensionId, event.type, ZekEventPayload(event));
        return kSuccess;
    }

    std::unordered_map<std::string, std::vector<Listener>, Fnv1aHash, std::equal_to<>> listeners_;
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<ZekEventManager>()}};

} // namespace

// The match is exact and case-sensitive, so an empty or unknown code is refused under every
// feature set.
bool NamesRunningApplication(std::string_view appId)
{
    const std::uint16_t set = FeatureSetByte();
    if (appId == "TYPX")
        return set == kLayoutFeatureSet || set == kAllFeatureSets;
    if (appId == "QRLY")
        return set == kEditorialFeatureSet || set == kAllFeatureSets;
    return false;
}

std::string ZekEventPayload(const ZekEvent& event)
{
    // Parsing with exceptions off marks text that is not JSON as discarded. So {"a":1} becomes an
    // object and 12 a number, while hello and empty text go out as strings.
    nlohmann::json data = nlohmann::json::parse(event.data, nullptr, false);
    if (data.is_discarded())
        data = event.data;
    // Compact output. Invalid UTF-8 is replaced by U+FFFD; the library's default handler would
    // throw instead.
    return nlohmann::json{
        {"appId", event.appId}, {"extensionId", event.extensionId}, {"type", event.type}, {"data", data}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
