#include "hostlib/base/StringUtils.h"

#include <unicode/uchar.h>

namespace {

char16_t PlainForm(char16_t unit)
{
    if (u_isdigit(unit))
        return static_cast<char16_t>(u'0' + u_charDigitValue(unit));

    constexpr std::u16string_view kWideSigns = u"＋－．，％";
    constexpr std::u16string_view kPlainSigns = u"+-.,%";
    const size_t sign = kWideSigns.find(unit);
    return sign != std::u16string_view::npos ? kPlainSigns[sign] : unit;
}

} // namespace

ZqString StringUtils::WithParameters(const ZqString& pattern, std::initializer_list<ZqString> parameters)
{
    const ZqString source = pattern.Translated();
    WideString result;
    for (int32_t i = 0; i < source.WCharLength(); ++i) {
        const char16_t next = source.GetWChar(i + 1);
        if (source.GetWChar(i) != u'^' || next < u'1' || next > u'9') {
            result += source.GetWChar(i);
            continue;
        }
        if (const auto index = static_cast<size_t>(next - u'1'); index < parameters.size())
            result += std::data(parameters)[index].Translated().GetWideString();
        ++i;
    }
    return ZqString::Literal(result);
}

void StringUtils::NormalizeDigits(ZqString& text)
{
    WideString plain = text.GetWideString();
    std::ranges::transform(plain, plain.begin(), PlainForm);
    text = ZqString::Literal(plain);
}

std::string StringUtils::PercentEncodeQuery(std::string_view utf8)
{
    static constexpr std::string_view kUnreserved =
        "-_.~0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(utf8.size());
    for (const char c : utf8) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}
