/*
 * Makes the shared, unchanging texts that dictionaries hand out; the empty one is built once, on
 * first use.
 */
#include "libs/localized_strings/ByteRunValue.h"

namespace hollin_private {

const SharedValue& EmptyValue()
{
    static const SharedValue empty = std::make_shared<const ByteRunValue>();
    return empty;
}

SharedValue MakeLocalizedStringValue(std::u16string_view units)
{
    return std::make_shared<const ByteRunValue>(ByteRunValue{std::u16string(units)});
}

} // namespace hollin_private
