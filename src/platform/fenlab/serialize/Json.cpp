/*
 * Converts between JSON text and JsonValue trees. Decoding reads the whole stream into a string,
 * then lets nlohmann's event parser drive a Builder that writes straight into the caller's value.
 * Encoding walks a tree recursively and appends to a single string. Decoding reports failure by
 * its return value and an error text, while encoding throws std::invalid_argument for strings that
 * are not UTF-8.
 */
#include "platform/fenlab/serialize/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace fenlab::serialize {

namespace {

/// Builds a JsonValue as the parser reads, and stops it at the depth limit.
class Builder {
public:
    using Json = nlohmann::json;

    Builder(JsonValue& root, int maxDepth)
        : m_root(root)
        , m_maxDepth(maxDepth)
    {
    }

    // The parser calls these members by name, one for each event, and stops as soon as one returns
    // false. A plain value always finds a place, so these return true.
    bool null() { return place(JsonValue()) != nullptr; }
    bool boolean(bool value) { return place(JsonValue(value)) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return place(JsonValue(std::int64_t{value})) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value)
    {
        // Integers above the signed 64-bit maximum become reals and may lose digits:
        // 9223372036854775807 stays an integer, 9223372036854775808 does not.
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return place(JsonValue(static_cast<double>(value))) != nullptr;
        return place(JsonValue(static_cast<std::int64_t>(value))) != nullptr;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return place(JsonValue(value)) != nullptr; }
    bool string(Json::string_t& value) { return place(JsonValue(std::move(value))) != nullptr; }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(JsonValue(JsonValue::Map{})); }
    bool key(Json::string_t& key)
    {
        // Held until the next value event, which uses it up. A nested object may overwrite it,
        // because the outer member was already created when that object opened.
        m_key = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonValue(JsonValue::Array{})); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure)
    {
        // Not called when a handler itself stops the parser, so the message set at the depth limit
        // survives.
        m_error = failure.what();
        return false;
    }

    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    // Puts a value where the parser stands: at the root, at the end of the open array, or under
    // the last key of the open object. The pointer returned is good until that parent takes its
    // next element.
    JsonValue* place(JsonValue value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        JsonValue& parent = *m_open.back();
        if (parent.GetType() == JsonType::kArray) {
            auto& items = parent.MakeArray();
            items.push_back(std::move(value));
            return &items.back();
        }
        // A repeated key keeps its last value.
        JsonValue& member = parent.MakeMap()[m_key];
        member = std::move(value);
        return &member;
    }

    bool open(JsonValue container)
    {
        // Tested before the container is placed. With a limit of 2, "[[1]]" passes, and a third
        // "[" finds two open and fails. A limit of 0 admits only a plain value.
        if (static_cast<int>(m_open.size()) >= m_maxDepth) {
            m_error = "JSON nested deeper than " + std::to_string(m_maxDepth) + " levels";
            return false;
        }
        // The pointer stays valid while it is on the stack: its parent array can grow only when
        // the parent is on top again, after this container has closed.
        m_open.push_back(place(std::move(container)));
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    // The caller's own value, so a failed parse leaves a partial tree in it until JsonDecode
    // clears it.
    JsonValue& m_root;
    int m_maxDepth;
    // The containers still open, outermost first; empty before the root value and after it is
    // complete.
    std::vector<JsonValue*> m_open;
    std::string m_key;
    std::string m_error;
};

// Appends a quoted string, escaping what JSON requires and checking the rest as UTF-8. It throws
// with `out` already partly written.
void appendString(std::string& out, const std::string& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        // A multi-byte sequence: its length by the lead byte, then continuation bytes, no overlong or surrogate form.
        size_t length = 0;
        std::uint32_t code = 0;
        // Leads 0xC0 and 0xC1 could only encode ASCII the long way round, so leaving them out here
        // spares the two-byte form a range check later.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            throw std::invalid_argument("JSON text is not UTF-8");
        }
        // This must precede the loop, which reads `length` bytes without looking at the end of the
        // text.
        if (i + length > text.size())
            throw std::invalid_argument("JSON text is not UTF-8");
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                throw std::invalid_argument("JSON text is not UTF-8");
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 << 6 |
            // 0x29 = 0xE9.
            code = code << 6 | (next & 0x3F);
        }
        // E0 80 80 comes to 0 and is overlong, ED A0 80 comes to the surrogate 0xD800, and F4 90
        // 80 80 comes to 0x110000, past the last code point.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            throw std::invalid_argument("JSON text is not UTF-8");
        // The code point served only for the checks; the original bytes are copied unescaped.
        out.append(text, i, length);
        i += length;
    }
    out += '"';
}

void appendReal(std::string& out, double value)
{
    // JSON has no notation for infinities or NaN, so they are written as null and read back as
    // null, not as a real.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    // Gives the shortest digits that read back as the same double, whatever the locale.
    const auto [end, failure] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, failure == std::errc() ? end - buffer : 0);
    out += text;
    // Keeps a real a real when it is read again.
    if (text.find_first_of(".eE") == std::string_view::npos)
        out += ".0";
}

void appendNewline(std::string& out, bool pretty, int depth)
{
    if (!pretty)
        return;
    out += '\n';
    out.append(static_cast<size_t>(depth) * 4, ' ');
}

// Recurses once for each level of nesting, so a very deep tree costs as much stack.
void appendValue(std::string& out, const JsonValue& value, bool pretty, int depth)
{
    switch (value.GetType()) {
    case JsonType::kNull:
        out += "null";
        return;
    case JsonType::kBool:
        out += value.GetBool() ? "true" : "false";
        return;
    case JsonType::kInteger:
        out += std::to_string(value.GetInteger());
        return;
    case JsonType::kReal:
        appendReal(out, value.GetReal());
        return;
    case JsonType::kString:
        appendString(out, value.GetString());
        return;
    case JsonType::kArray: {
        const auto& items = value.GetArray();
        out += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ',';
            appendNewline(out, pretty, depth + 1);
            appendValue(out, items[i], pretty, depth + 1);
        }
        // The closing bracket gets its own line only after elements, so an empty array stays "[]"
        // even when pretty.
        if (!items.empty())
            appendNewline(out, pretty, depth);
        out += ']';
        return;
    }
    case JsonType::kMap: {
        const auto& members = value.GetMap();
        out += '{';
        bool first = true;
        for (const auto& [key, member] : members) {
            if (!first)
                out += ',';
            first = false;
            appendNewline(out, pretty, depth + 1);
            appendString(out, key);
            out += pretty ? ": " : ":";
            appendValue(out, member, pretty, depth + 1);
        }
        if (!members.empty())
            appendNewline(out, pretty, depth);
        out += '}';
        return;
    }
    }
}

} // namespace

bool JsonDecode(JsonValue& value, std::istream& stream, std::string& error, int maxDepth, std::size_t maxBytes,
                bool allowComments)
{
    value = JsonValue();
    error.clear();
    std::string text;
    // A limit of 0 means none.
    if (maxBytes == 0) {
        text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    } else {
        char buffer[65536];
        // Reading stops once the limit is passed, so at most one buffer more than allowed is held.
        // The last, short read fails the stream, but its bytes still count through gcount.
        while (stream && text.size() <= maxBytes) {
            stream.read(buffer, sizeof buffer);
            text.append(buffer, static_cast<size_t>(stream.gcount()));
        }
        if (text.size() > maxBytes) {
            error = "JSON text longer than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
    }

    Builder builder(value, maxDepth);
    const bool parsed =
        nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments);
    if (!parsed) {
        error = builder.error().empty() ? "not a JSON text" : builder.error();
        // Drops whatever the Builder had placed before the failure, so the caller never sees half
        // a tree.
        value = JsonValue();
        return false;
    }
    return true;
}

std::string JsonEncode(const JsonValue& value, bool pretty)
{
    std::string out;
    appendValue(out, value, pretty, 0);
    return out;
}

} // namespace fenlab::serialize
