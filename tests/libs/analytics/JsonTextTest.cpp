// Escaping attribute values for JSON, and cutting long escaped values without breaking them.

#include "libs/analytics/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace analytics;

namespace {

/// The text as a JSON string would read it back, or nothing when it is not valid there.
std::optional<std::string> readBack(const std::string& escaped)
{
    try {
        // The quotes make the text a complete JSON document. A bare quote inside would end the
        // string early, and raw control bytes, broken escapes or cut UTF-8 make the parser throw
        // as well.
        return nlohmann::json::parse("\"" + escaped + "\"").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

TEST(JsonText, EscapesWhatJsonCannotHoldAndLeavesTheRest)
{
    const struct {
        // A std::string rather than a pointer, so the case with a zero byte, built with its length
        // of 7, is not shortened to "nul".
        std::string text;
        // A slash needs no escaping by itself, but is written as \/ once another character in the
        // text does, as "a/b" and "a/b\t" show.
        bool needs;
        std::string escaped;
    } cases[] = {
        {"plain text", false, "plain text"},
        {"a/b", false, "a/b"}, // a slash alone does not trigger escaping
        {"a/b\t", true, "a\\/b\\t"},
        {"say \"hi\"", true, "say \\\"hi\\\""},
        {"C:\\dir", true, "C:\\\\dir"},
        {"\b\f\n\r\t", true, "\\b\\f\\n\\r\\t"},
        {std::string("nul\0end", 7), true, "nul\\u0000end"},
        {"\x01\x1b\x1f", true, "\\u0001\\u001b\\u001f"},
        {"\x7f caf\xc3\xa9", false, "\x7f caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(needsJsonEscape(c.text), c.needs);
        EXPECT_EQ(jsonEscapedIfNeeded(c.text), c.escaped);
        EXPECT_EQ(readBack(jsonEscapedIfNeeded(c.text)), c.text);
    }
}

TEST(JsonText, EveryControlByteIsEscapedIntoValidJson)
{
    for (int byte = 0; byte < 0x20; ++byte) {
        const std::string text = "x" + std::string(1, static_cast<char>(byte)) + "y";
        SCOPED_TRACE(byte);
        ASSERT_TRUE(needsJsonEscape(text));
        const std::string escaped = escapeJsonString(text);
        // The length of 2 keeps the zero byte in the search set. This looks for the two ends of
        // the range; other raw control bytes would make readBack fail.
        EXPECT_EQ(escaped.find_first_of(std::string("\0\x1f", 2)), std::string::npos);
        EXPECT_EQ(readBack(escaped), text);
    }
}

TEST(JsonText, ShortTextIsNotCut)
{
    std::string text(1024, 'a');
    text.back() = '\\'; // within the limit nothing is touched, trailing backslash or not
    cutEscapedText(text, 1024);
    EXPECT_EQ(text.size(), 1024U);
}

TEST(JsonText, CutKeepsWholeCharactersAndWholeEscapes)
{
    const std::string euro = "\xe2\x82\xac"; // three bytes
    const struct {
        const char* what;
        std::string escaped;
        std::string expected;
    } cases[] = {
        {"plain", std::string(1030, 'a'), std::string(1024, 'a')},
        {"in a character", std::string(1022, 'a') + euro + "b", std::string(1022, 'a')},
        {"after a character", std::string(1021, 'a') + euro + "b", std::string(1021, 'a') + euro},
        {"in a short escape", std::string(1023, 'a') + "\\tb", std::string(1023, 'a')},
        {"in a long escape", std::string(1020, 'a') + "\\u001fb", std::string(1020, 'a')},
        {"after a long escape", std::string(1018, 'a') + "\\u001fb", std::string(1018, 'a') + "\\u001f"},
        {"after an escaped backslash", std::string(1022, 'a') + "\\\\b", std::string(1022, 'a')},
        {"in an escaped backslash", std::string(1023, 'a') + "\\\\b", std::string(1023, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.escaped;
        cutEscapedText(text, 1024);
        EXPECT_EQ(text, c.expected);
        EXPECT_TRUE(readBack(text).has_value());
    }
}

TEST(JsonText, CutOfAnyEscapedTextStaysValid)
{
    // Every mix of one-byte, multi-byte and escaped units, cut at every offset near the limit.
    const std::string units[] = {"a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\"", "\\", "\x01", "\n", "/"};
    // The leading letters move the units along, so the limit falls at different places within
    // them.
    for (std::size_t shift = 0; shift < 8; ++shift) {
        std::string raw(shift, 'a');
        // Steps of 7 through nine units reach all of them before repeating: 0, 7, 5, 3, 1, 8, 6,
        // 4, 2 for shift 0. Escaping never shortens the text, so at 1100 bytes or more it is cut
        // every time.
        for (std::size_t i = 0; raw.size() < 1100; ++i)
            raw += units[(i * 7 + shift) % std::size(units)];
        std::string text = escapeJsonString(raw);
        cutEscapedText(text, 1024);
        SCOPED_TRACE(shift);
        EXPECT_LE(text.size(), 1024U);
        // The longest unit is a six-byte escape, so stepping back over one whole unit leaves at
        // least 1024 - 6 = 1018 bytes.
        EXPECT_GE(text.size(), 1018U);
        const auto back = readBack(text);
        ASSERT_TRUE(back.has_value());
        // Compared after decoding, so a cut that left a valid but different character at the end
        // would still fail.
        EXPECT_TRUE(raw.starts_with(*back));
    }
}
