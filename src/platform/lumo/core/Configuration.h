#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// What the application tells the framework about itself. Any thread may read and write it.
namespace lumocore::config {

/// Named values.
class Settings {
public:
    using Value = std::variant<bool, std::int32_t, std::u16string>;

    void SetEntry(std::string_view name, Value value);
    [[nodiscard]] std::optional<Value> FindEntry(std::string_view name) const;

    /// The fallback stands in for a missing entry and for one of another type.
    template <class T>
    [[nodiscard]] T GetEntry(std::string_view name, T fallback = {}) const
    {
        const auto value = FindEntry(name);
        return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> entries_;
};

[[nodiscard]] Settings& GetConfiguration();

void SetAppIsHeadless(bool headless);
[[nodiscard]] bool AppIsHeadless();
void SetClientVersion(std::u16string version);
[[nodiscard]] std::u16string GetClientVersion();
void SetClientBuildNumber(std::u16string buildNumber);
[[nodiscard]] std::u16string GetClientBuildNumber();
/// The product's code, with the beta mark when this is a beta.
void SetVRNCode(std::u16string code);
[[nodiscard]] std::u16string GetVRNCodeMaybeBeta();

} // namespace lumocore::config

namespace lumocore::debug {

/// Switches for developers.
class DebugDatabase : public config::Settings {
public:
    [[nodiscard]] static DebugDatabase& Get();

    /// Whether the database may write files of its own; an application that ships turns that off.
    void SetFileWritesDisabled(bool disabled) { fileWritesDisabled_ = disabled; }
    [[nodiscard]] bool AreFileWritesDisabled() const { return fileWritesDisabled_; }

private:
    std::atomic<bool> fileWritesDisabled_ = false;
};

/// Whether the framework's debugging aids (traces, dumps) may write files. The framework writes none on this
/// platform yet; whatever comes to write one asks here first.
void SetDisableFileWrites(bool disabled);
[[nodiscard]] bool AreFileWritesDisabled();

} // namespace lumocore::debug

namespace lumocore::appstatemanager {

/// In the order in which an application goes through them.
enum class State { kLaunching = 0, kRunning = 2, kWillTerminate = 4, kEventLoopFinished = 6 };

void SetState(State state);
[[nodiscard]] State GetState();
[[nodiscard]] inline bool WillTerminate()
{
    return GetState() >= State::kWillTerminate;
}
[[nodiscard]] inline bool IsEventLoopFinished()
{
    return GetState() >= State::kEventLoopFinished;
}

class ScSetStateWhenDestroyed {
public:
    explicit ScSetStateWhenDestroyed(State state)
        : state_(state)
    {
    }
    ~ScSetStateWhenDestroyed() { SetState(state_); }

    ScSetStateWhenDestroyed(const ScSetStateWhenDestroyed&) = delete;
    ScSetStateWhenDestroyed& operator=(const ScSetStateWhenDestroyed&) = delete;

private:
    State state_;
};

} // namespace lumocore::appstatemanager
