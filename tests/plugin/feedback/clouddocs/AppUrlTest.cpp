/*
 * Checks query parsing, escape decoding and URL splitting against tables of exact results. Parsed
 * gives each query a map of its own, so no pair carries over between rows. Parsing is expected to
 * leave escapes as they are ("%41" stays "%41"), which is why decoding has a test to itself.
 */
#include "plugin/feedback/clouddocs/AppUrl.h"

#include <gtest/gtest.h>

namespace {

using app_url::ParameterMap;

ParameterMap Parsed(std::string_view query)
{
    ParameterMap map;
    app_url::ParseUrlQuery(query, map);
    return map;
}

TEST(ParseUrlQueryTest, ReadsPairsAsTheirPatternDoes)
{
    struct Case {
        std::string_view query;
        ParameterMap expected;
    };
    // A key needs at least one character and runs to the next '=', so "=1&b=2" skips its first '='
    // and yields the key "1&b". An empty value makes no pair, so "a=&b=2" yields just b.
    const Case cases[] = {
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"?a=1", {{"a", "1"}}},
        {"a=1&a=2", {{"a", "2"}}},
        {"a=&b=2", {{"b", "2"}}},
        {"a&b=2", {{"a&b", "2"}}},
        {"a=1&&b=2", {{"a", "1"}, {"&b", "2"}}},
        {"=1&b=2", {{"1&b", "2"}}},
        {"a=b=c", {{"a", "b=c"}}},
        {"a", {}},
        {"", {}},
        {"a=%41&", {{"a", "%41"}}},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(Parsed(query), expected) << query;
}

TEST(ParseUrlQueryTest, LongRunsWithoutPairsEndQuickly)
{
    // Searching again from every position would take many seconds here.
    EXPECT_TRUE(Parsed(std::string(1 << 20, 'a') + "=").empty());
    EXPECT_EQ(Parsed(std::string(1 << 20, '=') + "a").size(), 0u);
    // The whole run of ampersands is the key of the one pair.
    EXPECT_EQ(Parsed(std::string(1 << 20, '&') + "=1").size(), 1u);
}

TEST(DecodeURITest, DecodesOnlyWholeEscapes)
{
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Decoding is a single pass: "%2541" becomes "%41" and is not decoded again to "A".
    const Case cases[] = {
        {"A%20B", "A B"}, {"%2Fdocs%2fa", "/docs/a"}, {"a+b", "a+b"}, {"100%", "100%"}, {"%4", "%4"}, {"%G1", "%G1"},
        {"%%41", "%A"},   {"%2541", "%41"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(app_url::DecodeURI(text), expected) << text;
}

TEST(DecomposeUrlTest, SplitsIntoParts)
{
    const auto parts = app_url::DecomposeUrl("vlmid://user@app:80/some/path?a=1&b=2#top");
    EXPECT_EQ(parts.scheme, "vlmid");
    EXPECT_EQ(parts.host, "app");
    EXPECT_EQ(parts.path, "/some/path");
    EXPECT_EQ(parts.query, "a=1&b=2");
    EXPECT_EQ(parts.fragment, "top");

    const auto bare = app_url::DecomposeUrl("/id/urn-42?path=x");
    EXPECT_EQ(bare.scheme, "");
    EXPECT_EQ(bare.host, "");
    EXPECT_EQ(bare.path, "/id/urn-42");
    EXPECT_EQ(bare.query, "path=x");

    // A colon after something that cannot be a scheme is part of the path.
    EXPECT_EQ(app_url::DecomposeUrl("1a:b").scheme, "");
    EXPECT_EQ(app_url::DecomposeUrl("vlmid:app").path, "app");
}

} // namespace
