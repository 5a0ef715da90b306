#pragma once

#include "platform/js/Value.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace selk::seal_napi {
class Context;
}

namespace lumozekhost {

/// Where the share sheet's scripts listen for what the host tells them: callback names, each with the listeners that
/// scripts registered under it. One for the process.
///
/// Lock order: whoever emits takes `dispatchMutex` around the emit, and the emit takes `registryMutex` inside it;
/// nothing takes them the other way round.
class ShareSheetHostAPIProvider : public std::enable_shared_from_this<ShareSheetHostAPIProvider> {
public:
    /// One script function registered under a callback name. Its values belong to the context's script thread; the
    /// record is read there, and the values only let go elsewhere.
    struct Listener {
        std::weak_ptr<selk::seal_napi::Context> context;
        js::Value receiver;
        js::Value function;
    };
    using Registry = std::unordered_multimap<std::string, std::shared_ptr<Listener>>;

    [[nodiscard]] static std::shared_ptr<ShareSheetHostAPIProvider> Instance();

    ShareSheetHostAPIProvider(const ShareSheetHostAPIProvider&) = delete;
    ShareSheetHostAPIProvider& operator=(const ShareSheetHostAPIProvider&) = delete;

    /// Files a listener under the name; from the listener's script thread.
    void AddListener(const std::string& name, std::shared_ptr<Listener> listener);
    /// How many listeners are filed under the name.
    [[nodiscard]] std::size_t CountListeners(const std::string& name);

    std::mutex dispatchMutex;
    std::mutex registryMutex;
    /// Guarded by `registryMutex`.
    Registry registry;

private:
    ShareSheetHostAPIProvider() = default;
};

} // namespace lumozekhost
