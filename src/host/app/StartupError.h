#pragma once

#include <stdexcept>

/// Stops the program before it runs, with one line for the user.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const std::string& line, int exitCode = 1)
        : std::runtime_error(line)
        , exitCode_(exitCode)
    {
    }

    [[nodiscard]] int ExitCode() const { return exitCode_; }

private:
    int exitCode_;
};
