#pragma once

#include <string>

/// Running a script of the assistant's tools.
namespace ScriptTool {

/// What one run gave.
struct Run {
    /// False when the host offers no scripting; nothing ran.
    bool available = false;
    bool success = false;
    /// The engine's code: 0 on success.
    int code = 0;
    /// The script's result (on success) or the engine's error text (on failure), UTF-8.
    std::string result;
    std::string error;
};

/// Runs `script` (UTF-8) in the engine "main" with no arguments. Its changes to the documents are one abortable
/// command sequence: ended when the run succeeds, aborted otherwise, so a failed script leaves them as they were.
[[nodiscard]] Run RunScript(const std::string& script);

} // namespace ScriptTool
