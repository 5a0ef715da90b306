#pragma once

#include "hostlib/database/UIDRef.h"

#include <optional>
#include <string>
#include <string_view>

/// The questions that the bar asks the page-item utility about the first item it works on, in the utility's order.
/// An invalid reference (nothing selected) passes none of them.
namespace ContextBarItemTests {

/// Test 1: a frame that shows a placed picture.
[[nodiscard]] bool IsPictureFrame(const UIDRef& item);
/// Test 2: the item is itself the picture placed in a frame, a child of a picture frame, rather than the frame.
[[nodiscard]] bool IsPlacedPicture(const UIDRef& item);
/// Tests 3 and 4: the item stands apart from the page items that the user arranges, so the bar has nothing for it.
[[nodiscard]] bool IsExcluded(const UIDRef& item);
/// The frame that holds a placed picture; the item itself when it is none.
[[nodiscard]] UIDRef FrameOf(const UIDRef& item);
/// The item's generated-image record marks a stored generation prompt (its last flag): its pictures are an
/// expansion's, offered again with their prompt. A placed picture answers for its frame through the frame's own
/// record, not here.
[[nodiscard]] bool HasStoredGenerationPrompt(const UIDRef& item);
/// The prompt that the item's record keeps for the picture of `uri`, while it marks one stored; none otherwise.
[[nodiscard]] std::optional<std::string> StoredGenerationPrompt(const UIDRef& item, std::string_view uri);

} // namespace ContextBarItemTests
