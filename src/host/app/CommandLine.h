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
    /// A file, or "-" for standard input.
    std::optional<std::string> drive;
    bool help = false;
    bool version = false;
    std::vector<std::string> documents; ///< Files and URIs to open.
};

/// Throws a StartupError, with exit code 2, for an option that it does not know or a value that is missing or wrong.
[[nodiscard]] CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

/// Whether a document argument is a URI ("scheme://..."), which is answered as an address and never opened as a file.
[[nodiscard]] bool IsUri(std::string_view argument);

/// What `--help` prints.
extern const char* const kUsage;
