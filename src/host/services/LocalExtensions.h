#pragma once

#include <optional>
#include <string>
#include <vector>

/// A command handed to an extension: which one, its name and its JSON payload, if any.
struct ExtensionCommand {
    std::string extension;
    std::string command;
    std::optional<std::string> payload;

    friend bool operator==(const ExtensionCommand&, const ExtensionCommand&) = default;
};

/// The extensions that run in panels, as this machine knows them: none is installed, so the commands that native code
/// sends them are only recorded, in order, and nothing of a payload is ever run.
class LocalExtensions {
public:
    [[nodiscard]] static LocalExtensions& Instance();

    std::vector<ExtensionCommand> commands;

    void Reset() { *this = LocalExtensions(); }
};
