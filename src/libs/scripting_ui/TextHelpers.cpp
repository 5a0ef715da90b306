#include "libs/scripting_ui/TextHelpers.h"

#include "libs/scripting_ui/PropertyIds.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Variant.h"

#include <algorithm>

namespace Velt {

using JqCore::String;

namespace {

constexpr char16_t kEllipsis = 0x2026;
constexpr double kDefaultWrapWidth = 200;

/// The width and height of a Dimension answered by measureString: its elements 0 and 1.
bool ReadDimension(const JqCore::Variant& value, double& width, double& height)
{
    JqCore::Array elements;
    if (!value.getElements(elements) || elements.getLength() < 2)
        return false;
    width = elements[0].getNumber();
    height = elements[1].getNumber();
    return true;
}

bool Measure(JqCore::LiveObject& graphics, const String& text, const JqCore::Variant* wrapWidth, double& width,
             double& height)
{
    JqCore::Array args{JqCore::Variant(text)};
    if (wrapWidth) {
        args.add(JqCore::Variant());
        args.add(*wrapWidth);
    }
    JqCore::Variant result;
    if (graphics.call(String(u"measureString"), args, result) != 0)
        return false;
    return ReadDimension(result, width, height);
}

String NormalisedLineEnds(const String& text)
{
    std::u16string out;
    const auto& in = text.text();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == u'\r') {
            out += u'\n';
            if (i + 1 < in.size() && in[i + 1] == u'\n')
                ++i;
        } else {
            out += in[i];
        }
    }
    return String(std::move(out));
}

String FirstLine(const String& text)
{
    String line = text;
    if (const auto cr = line.find(u'\r'); cr != String::npos)
        line = line.substr(0, cr);
    if (const auto lf = line.find(u'\n'); lf != String::npos)
        line = line.substr(0, lf);
    return line;
}

} // namespace

String splitAtAny(String& text, const String& delimiters)
{
    const std::size_t at = text.findAny(delimiters);
    if (at == String::npos)
        return text;
    String before = text.substr(0, at);
    text = text.substr(at);
    return before;
}

bool splitTypeAndBody(const String& text, String& head, String& body)
{
    // The first character always belongs to the head, separator or not.
    const std::size_t at = text.findAny(String(u" \t\n\r\f{"), 1);
    if (at == String::npos) {
        head = text;
        body = String();
        return false;
    }
    head = text.substr(0, at);
    body = text.substr(at).strip();
    return true;
}

bool listContains(const String& list, const String& item)
{
    const auto entries = list.split(u",");
    return std::find(entries.begin(), entries.end(), item) != entries.end();
}

int findMnemonicIndex(const String& text)
{
    for (std::size_t i = 0; i + 1 < text.length(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return int(i + 1);
    }
    return -1;
}

String getMnemonicChar(const String& text)
{
    const int index = findMnemonicIndex(text);
    return index < 0 ? String() : text.substr(std::size_t(index), 1);
}

String stripMnemonic(const String& text)
{
    // "(&F)" first becomes "(F)".
    std::u16string bracketed;
    const auto& in = text.text();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == u'(' && i + 3 < in.size() && in[i + 1] == u'&' && in[i + 3] == u')') {
            bracketed += u'(';
            bracketed += in[i + 2];
            bracketed += u')';
            i += 3;
        } else {
            bracketed += in[i];
        }
    }
    std::u16string out;
    for (std::size_t i = 0; i < bracketed.size(); ++i) {
        if (bracketed[i] != u'&') {
            out += bracketed[i];
        } else if (i + 1 < bracketed.size() && bracketed[i + 1] == u'&') {
            out += u'&';
            ++i;
        }
    }
    return String(std::move(out));
}

String formatHex4(std::uint32_t value)
{
    return String::print("%04X", value);
}

String ellipsisText(const TextMeasurer& measurer)
{
    const String ellipsis(std::u16string(1, kEllipsis));
    const TextExtent one = measurer.measure(ellipsis);
    if (one.width < 1 || one.height < 1 || measurer.measure(String(u"..")).width >= one.width)
        return String(u"...");
    return ellipsis;
}

int fitTextWithEllipsis(const String& text, double maxWidth, const TextMeasurer& measurer, int mode, String& result)
{
    if (maxWidth == 0 || mode == kFitNone || text.isEmpty()) {
        result = text;
        return 0;
    }
    const String ellipsis = mode == kFitTruncateEnd ? String() : ellipsisText(measurer);
    const std::size_t ellipsisLength = ellipsis.length();
    String copy = text;
    std::size_t length = text.length();
    while (measurer.measure(copy).width > maxWidth && length > ellipsisLength) {
        if (mode == kFitTruncateEnd) {
            copy = copy.substr(0, copy.length() - 1);
        } else if (mode == kFitEllipsisEnd) {
            copy = text.substr(0, length - 1) + ellipsis;
        } else {
            // Each side keeps half the length less the ellipsis, and never less than nothing.
            const std::size_t half = length / 2;
            const std::size_t keep = half > ellipsisLength ? half - ellipsisLength : 0;
            copy = text.substr(0, keep) + ellipsis + text.substr(text.length() - keep);
        }
        --length;
    }
    result = copy;
    return 1;
}

void measureTextSize(JqCore::LiveObject& element, int characters, const String& text, bool wrap, double& width,
                     double& height)
{
    width = 0;
    height = 0;
    JqCore::Variant graphicsValue;
    element.get(kVeProperty_Graphics, graphicsValue);
    JqCore::LiveObject* graphics = graphicsValue.getLiveObject();
    if (!graphics)
        return;
    double charactersWidth = 0;
    bool measuredCharacters = false;
    if (characters != 0) {
        double xWidth = 0;
        double xHeight = 0;
        if (Measure(*graphics, String(u"X"), nullptr, xWidth, xHeight)) {
            measuredCharacters = true;
            charactersWidth = characters * xWidth;
            width = charactersWidth;
            height = xHeight;
            if (!wrap)
                return;
        }
    }
    const String measured = NormalisedLineEnds(wrap ? text : FirstLine(text));
    double textWidth = 0;
    double textHeight = 0;
    bool ok = false;
    if (wrap) {
        const JqCore::Variant wrapWidth(measuredCharacters ? charactersWidth : kDefaultWrapWidth);
        ok = Measure(*graphics, measured, &wrapWidth, textWidth, textHeight);
    } else {
        ok = Measure(*graphics, measured, nullptr, textWidth, textHeight);
    }
    if (!ok)
        return;
    width = measuredCharacters ? charactersWidth : textWidth;
    height = textHeight;
}

String toScriptLineEnds(const String& text)
{
    return NormalisedLineEnds(text);
}

} // namespace Velt
