#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What the user asked for on the command line.
struct CommandLine {
    std::optional<std::filesystem::path> profile;
    bool headless = false;
    std::optional<double> scale;
    /// The machine has a touch screen, and its keyboard is detached.
    bool touch = false;
    /// A file, or "-" for standard input.
    std::optional<std::string> drive;
    /// A script file that runs once the program has started and opened the documents.
    std::optional<std::filesystem::path> script;
    bool help = false;
    bool version = false;
    std::vector<std::string> documents; ///< Files to open and application URLs.
};

/// Throws a StartupError, with exit code 2, for an option that it does not know or a value that is missing or wrong.
[[nodiscard]] CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

/// Whether a document argument is one of the application's own URLs: it begins with the scheme "vlmid:", in any
/// letters. Such an argument is handed to the plug-in, by this launch or by a second one, and never opened as a file;
/// any other, "http://..." or a path with "://" in it, is a file to open.
[[nodiscard]] bool IsApplicationUrl(std::string_view argument);

/// What `--help` prints.
extern const char* const kUsage;
