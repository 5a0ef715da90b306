#pragma once

#include <cstdint>

/// Whether a paste keeps the formatting of text from another program: never for a paste without formatting, and
/// otherwise as the session's paste mode says, which by default follows the clipboard preferences.
[[nodiscard]] bool PasteKeepsFormatting(bool withoutFormatting);
