#pragma once

// The host's part of a restart that the plug-in asks for, as a new interface scale needs. On a desktop the program
// quits as the user's quit does, asking about unsaved documents first, and once it has ended it starts again with the
// arguments it had, less --scale, which would hold the old size, and less --drive, whose script has been played.
// Offscreen a second run would play its script again,
// so the restart is only counted, for the driver's state.

#include <functional>
#include <string>
#include <vector>

namespace app_restart {

/// While it lives, restarts are answered: `closeDocuments` closes every document, asking about changes, and answers
/// false when the user keeps one; `quit` ends the program as the user's quit does.
class Restarter {
public:
    Restarter(bool offscreen, std::function<bool()> closeDocuments, std::function<void()> quit);
    ~Restarter();

    Restarter(const Restarter&) = delete;
    Restarter& operator=(const Restarter&) = delete;
};

/// How many restarts were asked for offscreen.
[[nodiscard]] int NotedRestarts();
/// Whether the program ended to start again.
[[nodiscard]] bool IsRestartPending();
/// The arguments of the next start: these, less every --scale and --drive with its value.
[[nodiscard]] std::vector<std::string> RestartArguments(const std::vector<std::string>& arguments);
/// Replaces the program with a new run of itself, named `name`; answers only when that failed, with the exit code to
/// end with.
int ExecAgain(std::string name, const std::vector<std::string>& arguments);

} // namespace app_restart
