#pragma once

#include "platform/windows/input/Ole.h"

#include <cstdint>

/// A kind of data that can be exchanged: the application's own name for it, and the clipboard format that carries it
/// between windows and programs.
enum class PMFlavor : std::uint16_t {};

inline constexpr PMFlavor kNoFlavor{0};
/// Files of the desktop, as paths.
inline constexpr PMFlavor kZqSysFileFlavor{1};
/// Text, as UTF-16.
inline constexpr PMFlavor kTextFlavor{2};
/// Page items of a document, in the application's own scrap format.
inline constexpr PMFlavor kPageItemFlavor{3};
/// A web address.
inline constexpr PMFlavor kURLExternalFlavor{4};
/// What the palette library drags between its own windows; a drag of it is not ours to handle.
inline constexpr PMFlavor kTARNExternalFlavor{5};

/// The clipboard format of a flavour; 0 for none.
[[nodiscard]] CLIPFORMAT ClipboardFormatOf(PMFlavor flavor);
