#pragma once

#include "platform/lumo/core/Assertions.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The state of the running program as the driver's `dump` prints it and `expect` reads it: its windows, menus,
/// panels, documents, selection, tool, workspace, usage and the assertions reported while it lives. What does not
/// exist yet is an empty list or null, never a made-up value.
class HostState {
public:
    HostState();

    /// One line of JSON.
    [[nodiscard]] std::string Dump() const;
    /// Why the state does not hold `value` (JSON) at `pointer`; none when it does. `/menus/@ACTION` in `pointer`
    /// names the menu item of that action, so that a check does not depend on how many items come before it.
    [[nodiscard]] std::optional<std::string> Check(const std::string& pointer, const std::string& value) const;

    /// The JSON value at `pointer`, as `dump` would print it; none when the state has nothing there.
    [[nodiscard]] std::optional<std::string> ValueAt(const std::string& pointer) const;
    /// The same in a state that `dump` printed.
    [[nodiscard]] static std::optional<std::string> ValueIn(const std::string& dumped, const std::string& pointer);

    [[nodiscard]] std::vector<std::string> Assertions() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> assertions_;
    lumocore::debug::AssertionListener listener_;
};
