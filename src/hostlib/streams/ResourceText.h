#pragma once

// A resource file holds the resource's stream form written out as text, one typed value a line ("int16 30103",
// "int32 -1", "id 3", "bool16 0", "real 0", "key $$$/Name"; "#" starts a comment), so that it can be read and
// reviewed.

#include <optional>
#include <string>
#include <string_view>

/// The stream form of a resource file's text; nothing, with a reason in `problem`, for a line it cannot read.
[[nodiscard]] std::optional<std::string> CompileResourceText(std::string_view text, std::string& problem);

/// The same for a file; nothing, with the reason, when it cannot be read.
[[nodiscard]] std::optional<std::string> CompileResourceFile(const std::string& path, std::string& problem);
