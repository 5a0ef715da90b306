#pragma once

#include <string_view>

/// The script that runs before an extension's own, in its context: it makes the `tessary` object through which the
/// extension takes commands, events and its panels' control events, declares its panels' views, raises events and
/// makes requests (docs/extensions.md describes it). It talks to the host over two functions: `__frontisPost(text)`,
/// which the host provides and the prelude hides, and `__frontisDeliver(text)`, which it leaves for the host.
[[nodiscard]] std::string_view ScriptPrelude();
