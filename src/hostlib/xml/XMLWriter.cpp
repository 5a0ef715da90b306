/*
 * Builds an XML document in one string, with a stack of open elements that gives the depth for
 * indenting and the names for end tags. A start tag stays unfinished after BeginElement so that
 * attributes can follow; the first text, CDATA section or child closes it, and EndElement makes it
 * an empty element if nothing came. Doubles pass through FormatNumber and then the text overloads.
 */
#include "hostlib/xml/XMLWriter.h"

#include "hostlib/base/TyFile.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

/// XML 1.0 has no way to hold the other control characters, not even as references; they become U+FFFD so that the
/// file stays readable.
bool IsForbiddenControl(unsigned char byte)
{
    // Bytes from 0x80 up, which make up multi-byte UTF-8 characters, pass; the unsigned parameter
    // keeps them from comparing as negative.
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

void AppendEscaped(std::string& out, std::string_view text, bool inAttribute)
{
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsForbiddenControl(byte)) {
            out += "\xEF\xBF\xBD";
            continue;
        }
        switch (character) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        // Left as it is, it could complete a "]]>" in the text, which XML forbids there.
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += inAttribute ? "&quot;" : "\"";
            break;
        // A reader folds white space in attributes to spaces; references keep it.
        case '\n':
            out += inAttribute ? "&#10;" : "\n";
            break;
        case '\t':
            out += inAttribute ? "&#9;" : "\t";
            break;
        // Written as a reference in text too, since a reader turns a bare carriage return into a
        // line feed.
        case '\r':
            out += "&#13;";
            break;
        default:
            out += character;
        }
    }
}

} // namespace

std::string XMLWriter::FormatNumber(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0"; // also for -0
    // std::to_chars gives the shortest digits that read back the same, at most 24 characters for a
    // double, as in -2.2250738585072014e-308.
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} ? std::string(digits.data(), end) : std::string("0");
}

void XMLWriter::Declaration(std::string_view version, bool standalone)
{
    if (!out_.empty()) {
        ASSERT_FAIL("The XML declaration must come first");
        return;
    }
    out_ += "<?xml version=\"";
    out_ += version;
    out_ += standalone ? "\" encoding=\"UTF-8\" standalone=\"yes\"?>" : "\" encoding=\"UTF-8\"?>";
}

void XMLWriter::NewLine(std::size_t depth)
{
    if (indent_ <= 0 || out_.empty())
        return;
    out_ += '\n';
    out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

void XMLWriter::CloseStartTag()
{
    if (!startTagOpen_)
        return;
    out_ += '>';
    startTagOpen_ = false;
}

void XMLWriter::BeginElement(std::string_view name)
{
    if (name.empty()) {
        ASSERT_FAIL("An element needs a name");
        return;
    }
    CloseStartTag();
    if (!open_.empty())
        open_.back().hasChildren = true;
    // The element is not on the stack yet, so its depth is the number of its ancestors: 0 for the
    // root, and 2, thus four spaces at an indent of 2, for a grandchild.
    NewLine(open_.size());
    out_ += '<';
    out_ += name;
    open_.push_back({std::string(name)});
    startTagOpen_ = true;
}

void XMLWriter::Attribute(std::string_view name, std::string_view value)
{
    if (!startTagOpen_) {
        ASSERT_FAIL("An attribute goes before the element's content");
        return;
    }
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    AppendEscaped(out_, value, true);
    out_ += '"';
}

void XMLWriter::Attribute(std::string_view name, double value)
{
    Attribute(name, std::string_view(FormatNumber(value)));
}

void XMLWriter::Attribute(std::string_view name, std::int64_t value)
{
    Attribute(name, std::string_view(std::to_string(value)));
}

void XMLWriter::Text(std::string_view text)
{
    if (open_.empty()) {
        ASSERT_FAIL("Text goes inside an element");
        return;
    }
    // Even an empty text closes the start tag, so the element then gets a separate end tag instead
    // of "/>".
    CloseStartTag();
    open_.back().hasText = true;
    AppendEscaped(out_, text, false);
}

void XMLWriter::CData(std::string_view text)
{
    if (open_.empty()) {
        ASSERT_FAIL("Text goes inside an element");
        return;
    }
    CloseStartTag();
    open_.back().hasText = true;
    // A "]]>" inside would end the section; it is split over two sections instead.
    out_ += "<![CDATA[";
    // The cut falls after the "]]": "a]]>b" becomes one section with "a]]" and another with ">b",
    // which read back as the one text.
    for (std::size_t end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>")) {
        out_.append(text.substr(0, end + 2));
        out_ += "]]><![CDATA[";
        text.remove_prefix(end + 2);
    }
    out_.append(text);
    out_ += "]]>";
}

void XMLWriter::Text(double value)
{
    Text(std::string_view(FormatNumber(value)));
}

void XMLWriter::Text(std::int64_t value)
{
    Text(std::string_view(std::to_string(value)));
}

void XMLWriter::EndElement()
{
    if (open_.empty()) {
        ASSERT_FAIL("No element is open");
        return;
    }
    const Open element = std::move(open_.back());
    // Popped before NewLine is called, so that the end tag lines up with its start tag.
    open_.pop_back();
    // Still open here means that no content came, as a parent's tag is closed when its child
    // begins.
    if (startTagOpen_) {
        out_ += "/>";
        startTagOpen_ = false;
        return;
    }
    // Text is kept as it is: indenting around it would change it.
    if (element.hasChildren && !element.hasText)
        NewLine(open_.size());
    out_ += "</";
    out_ += element.name;
    out_ += '>';
}

void XMLWriter::TextElement(std::string_view name, std::string_view text)
{
    BeginElement(name);
    Text(text);
    EndElement();
}

void XMLWriter::TextElement(std::string_view name, double value)
{
    TextElement(name, std::string_view(FormatNumber(value)));
}

// Calling it again adds nothing, as the stack is empty and the last line break is there. The
// reference is to the writer's own string, which later writing changes.
const std::string& XMLWriter::Finish()
{
    while (!open_.empty())
        EndElement();
    if (!out_.empty() && !out_.ends_with('\n'))
        out_ += '\n';
    return out_;
}

ErrorCode XMLWriter::WriteTo(const TyFile& file)
{
    return StreamUtil::WriteFile(file, Finish());
}
