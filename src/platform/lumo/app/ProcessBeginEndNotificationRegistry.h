#pragma once

#include "platform/lumo/core/Configuration.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace nalu::app {

/// Tells the framework's parts that the process begins or ends, with what the application says about itself. The
/// entries of the beginning stay readable in the framework configuration.
class ProcessBeginEndNotificationRegistry {
public:
    using Entry = std::pair<std::string, lumocore::config::Settings::Value>;
    using Entries = std::vector<Entry>;
    using Listener = std::function<void(const Entries&)>;

    [[nodiscard]] static ProcessBeginEndNotificationRegistry& Instance();

    void AddBeginListener(Listener listener) { beginListeners_.push_back(std::move(listener)); }
    void AddEndListener(Listener listener) { endListeners_.push_back(std::move(listener)); }

    void NotifyProcessBegin(const Entries& entries);
    void NotifyProcessEnd(const Entries& entries);

private:
    std::vector<Listener> beginListeners_;
    std::vector<Listener> endListeners_;
};

// The keys that an application gives at the beginning and at the end.
inline constexpr char kAppShortName[] = "kAppShortName";
inline constexpr char kAppMajorVersion[] = "kAppMajorVersion";
inline constexpr char kAppMinorVersion[] = "kAppMinorVersion";
inline constexpr char kAppPatchVersion[] = "kAppPatchVersion";
inline constexpr char kSuiteVersion[] = "kSuiteVersion";
inline constexpr char kSuiteBrandingVersion[] = "kSuiteBrandingVersion";
inline constexpr char kSuiteBrandingMinorVersion[] = "kSuiteBrandingMinorVersion";
inline constexpr char kAppBuildNumber[] = "kAppBuildNumber";
inline constexpr char kAppIsHeadless[] = "kAppIsHeadless";
inline constexpr char kProcessExitStatus[] = "kProcessExitStatus";

} // namespace nalu::app
