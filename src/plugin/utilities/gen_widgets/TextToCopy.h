#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the text-to-copy control's two parts share: the host's text-to-copy state, decided anew at every use, and the
// limit on the text that a request may carry.

namespace TextToCopy {

/// The host's state; 0 without its generative service.
[[nodiscard]] uint32_t ReadState();
/// States 0 and 1 leave the control inert.
[[nodiscard]] constexpr bool IsActive(uint32_t state)
{
    return state > 1;
}
/// In state 4 the default action refines; otherwise it fits.
[[nodiscard]] constexpr bool RefinesByDefault(uint32_t state)
{
    return state == 4;
}

inline constexpr int32_t kMostWords = 1500;
/// Whether the text has more than `kMostWords` words: runs of bytes that are not white space. Counting stops there.
[[nodiscard]] bool ExceedsWordLimit(std::string_view text);

/// The text that the requests work on, from the host; empty when it has none.
[[nodiscard]] std::string ReadSourceText();

inline constexpr uint32_t kFitIcon = 3524;
inline constexpr uint32_t kRefineIcon = 3525;
inline constexpr uint32_t kLengthenIcon = 3526;
inline constexpr uint32_t kShortenIcon = 3527;
inline constexpr uint32_t kGenerateTextIcon = 3523;
inline constexpr uint32_t kChevronIcon = 260;

inline constexpr char kFitKey[] = "kText2CopyFitStr";
inline constexpr char kRefineKey[] = "kText2CopyRefineStr";
inline constexpr char kShortenKey[] = "kText2CopyShortenStr";
inline constexpr char kLengthenKey[] = "kText2CopyLengthenStr";
inline constexpr char kGenerateTextKey[] = "KGenerateText";

} // namespace TextToCopy
