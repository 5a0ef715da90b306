/*
 * Holds process-wide state: named settings behind a mutex, and two atomics for the file-write
 * switch and the application's state. Each named setter and its getter share one key constant and
 * one value type, since GetEntry answers its fallback when the stored type differs.
 */
#include "platform/lumo/core/Configuration.h"

#include <atomic>

namespace lumocore::config {
namespace {

constexpr std::string_view kHeadless = "AppIsHeadless";
constexpr std::string_view kClientVersion = "ClientVersion";
constexpr std::string_view kClientBuildNumber = "ClientBuildNumber";
constexpr std::string_view kVRNCode = "VRNCode";
constexpr std::u16string_view kDefaultVRNCode = u"TSRY";

} // namespace

void Settings::SetEntry(std::string_view name, Value value)
{
    const std::lock_guard lock(mutex_);
    // Replaces an existing value together with its type.
    entries_.insert_or_assign(std::string(name), std::move(value));
}

std::optional<Settings::Value> Settings::FindEntry(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    // The value is copied while the lock is held, so the caller keeps no reference into a map that
    // another thread may change.
    return found == entries_.end() ? std::nullopt : std::optional(found->second);
}

Settings& GetConfiguration()
{
    static Settings configuration;
    return configuration;
}

void SetAppIsHeadless(bool headless)
{
    GetConfiguration().SetEntry(kHeadless, headless);
}

bool AppIsHeadless()
{
    // False until something is set, from GetEntry's value-initialised fallback.
    return GetConfiguration().GetEntry<bool>(kHeadless);
}

void SetClientVersion(std::u16string version)
{
    GetConfiguration().SetEntry(kClientVersion, std::move(version));
}

std::u16string GetClientVersion()
{
    return GetConfiguration().GetEntry<std::u16string>(kClientVersion);
}

void SetClientBuildNumber(std::u16string buildNumber)
{
    GetConfiguration().SetEntry(kClientBuildNumber, std::move(buildNumber));
}

void SetVRNCode(std::u16string code)
{
    GetConfiguration().SetEntry(kVRNCode, std::move(code));
}

std::u16string GetVRNCodeMaybeBeta()
{
    // The constant is a view, which Value cannot hold, so it is turned into the string type that
    // SetVRNCode stores.
    return GetConfiguration().GetEntry<std::u16string>(kVRNCode, std::u16string(kDefaultVRNCode));
}

std::u16string GetClientBuildNumber()
{
    return GetConfiguration().GetEntry<std::u16string>(kClientBuildNumber);
}

} // namespace lumocore::config

namespace lumocore::debug {

DebugDatabase& DebugDatabase::Get()
{
    static DebugDatabase database;
    return database;
}

namespace {
std::atomic<bool> fileWritesDisabled = false;
} // namespace

void SetDisableFileWrites(bool disabled)
{
    // Separate from the flag inside DebugDatabase: setting either leaves the other as it was.
    fileWritesDisabled = disabled;
}

bool AreFileWritesDisabled()
{
    return fileWritesDisabled;
}

} // namespace lumocore::debug

namespace lumocore::appstatemanager {
namespace {

// The numeric order matters: WillTerminate() compares with >=, so kEventLoopFinished (6) also
// counts as past kWillTerminate (4).
std::atomic<State> currentState = State::kLaunching;

} // namespace

void SetState(State state)
{
    currentState = state;
}

State GetState()
{
    return currentState;
}

} // namespace lumocore::appstatemanager
