#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A localized text: UTF-16 code units in the machine's byte order, without a terminator. Values never change once
/// made, so that a lookup can hand out the dictionary's own value and others may keep it after the dictionary is gone.
namespace hollin_private {

struct ByteRunValue {
    std::u16string units;

    [[nodiscard]] uint32_t ByteLength() const { return static_cast<uint32_t>(units.size() * sizeof(char16_t)); }
};

using SharedValue = std::shared_ptr<const ByteRunValue>;

/// The one value that stands for the absence of a text.
[[nodiscard]] const SharedValue& EmptyValue();

[[nodiscard]] SharedValue MakeLocalizedStringValue(std::u16string_view units);

} // namespace hollin_private
