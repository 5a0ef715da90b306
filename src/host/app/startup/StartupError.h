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

/// A line of a driver script that cannot be done, as "FILE:LINE: reason".
class ScriptError : public StartupError {
public:
    using StartupError::StartupError;
};
