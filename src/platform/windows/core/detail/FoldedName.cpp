/*
 * Lowers ASCII letters unit by unit, with no locale, so the length stays and other letters still
 * differ by case.
 */
#include "platform/windows/core/detail/FoldedName.h"

namespace windows::detail {

std::u16string FoldedName(std::u16string_view name)
{
    std::u16string folded(name);
    for (auto& unit : folded)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    return folded;
}

} // namespace windows::detail
