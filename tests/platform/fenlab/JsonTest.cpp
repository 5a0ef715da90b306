#include "platform/fenlab/serialize/Json.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using fenlab::serialize::JsonDecode;
using fenlab::serialize::JsonEncode;
using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

namespace {

bool decode(const std::string& text, JsonValue& value, int maxDepth = 500, size_t maxBytes = 0, bool comments = false)
{
    std::istringstream stream(text);
    std::string error;
    const bool ok = JsonDecode(value, stream, error, maxDepth, maxBytes, comments);
    EXPECT_EQ(ok, error.empty()) << text;
    return ok;
}

std::string nested(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

} // namespace

TEST(JsonTest, DecodesEachTypeAndEncodesCompactWithSortedKeys)
{
    JsonValue value;
    ASSERT_TRUE(decode(R"( {"z": [1, -2, 3.5, 1e2, 18446744073709551615], "a": "\u00e9\n\"", "m": {"t": true,
                        "f": false, "n": null}, "a": "last"} )",
                       value));
    ASSERT_EQ(value.GetType(), JsonType::kMap);
    const auto& members = value.GetMap();
    EXPECT_EQ(members.at("a").GetString(), "last"); // a repeated key keeps its last value
    const auto& numbers = members.at("z").GetArray();
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_EQ(numbers[0].GetType(), JsonType::kInteger);
    EXPECT_EQ(numbers[1].GetInteger(), -2);
    EXPECT_EQ(numbers[2].GetType(), JsonType::kReal);
    EXPECT_EQ(numbers[3].GetType(), JsonType::kReal);
    EXPECT_EQ(numbers[4].GetType(), JsonType::kReal); // beyond 64-bit integers
    EXPECT_TRUE(members.at("m").GetMap().at("t").GetBool());
    EXPECT_TRUE(members.at("m").GetMap().at("n").IsNull());
    // Accessors of another type answer their defaults.
    EXPECT_EQ(members.at("z").GetString(), "");
    EXPECT_TRUE(members.at("a").GetMap().empty());

    EXPECT_EQ(JsonEncode(value),
              R"({"a":"last","m":{"f":false,"n":null,"t":true},"z":[1,-2,3.5,100.0,18446744073709551616.0]})");

    JsonValue again;
    ASSERT_TRUE(decode(JsonEncode(value), again));
    EXPECT_EQ(again, value);
    ASSERT_TRUE(decode(JsonEncode(value, true), again));
    EXPECT_EQ(again, value);
}

TEST(JsonTest, EncodesStringsAsJsonAndRefusesWhatIsNotUtf8)
{
    JsonValue::Map map;
    map["k"] = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f") + "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
    EXPECT_EQ(JsonEncode(JsonValue(map)),
              "{\"k\":\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"}");

    for (const std::string bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82"})
        EXPECT_THROW((void)JsonEncode(JsonValue(bad)), std::invalid_argument) << bad.size();
    EXPECT_EQ(JsonEncode(JsonValue(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(JsonEncode(JsonValue(JsonValue::Map{})), "{}");
}

TEST(JsonTest, RefusesBadTextDeepNestingAndLongInput)
{
    JsonValue value(true);
    for (const std::string bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "[1] [2]", "\"\\x\"", "{'a':1}", "/* c */ 1"}) {
        EXPECT_FALSE(decode(bad, value)) << bad;
        EXPECT_TRUE(value.IsNull()) << bad;
    }
    EXPECT_TRUE(decode("/* c */ [1, // d\n 2]", value, 500, 0, true));
    EXPECT_EQ(value.GetArray().size(), 2u);

    EXPECT_TRUE(decode(nested(500), value));
    EXPECT_FALSE(decode(nested(501), value));
    EXPECT_FALSE(decode(nested(100000), value)); // deep input is refused, not followed down the stack

    EXPECT_TRUE(decode("[1, 2]", value, 500, 6));
    EXPECT_FALSE(decode("[1, 2] ", value, 500, 6));
}
