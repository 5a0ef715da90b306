#include "platform/fenlab/Url.h"

#include <gtest/gtest.h>

using fenlab::DecodeURI;
using fenlab::DecomposeUrl;

TEST(UrlTest, DecomposesUrls)
{
    struct Case {
        std::string url;
        bool ok;
        std::string scheme, host, path, query, fragment;
    };
    const Case cases[] = {
        {"vlmid://app?action=openCloudDoc&cloudURL=x%2Fy", true, "vlmid", "app", "",
         "action=openCloudDoc&cloudURL=x%2Fy", ""},
        {"https://user@h.test:8443/a/b.json?q=1#top", true, "https", "h.test:8443", "/a/b.json", "q=1", "top"},
        {"https://h.test", true, "https", "h.test", "", "", ""},
        {"urn:a:b", true, "urn", "", "a:b", "", ""},
        {"no scheme here", false, "", "", "", "", ""},
        {"1x://h/", false, "", "", "", "", ""},
        {"", false, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string scheme = "old", host = "old", path = "old", query = "old", fragment = "old";
        EXPECT_EQ(DecomposeUrl(c.url, scheme, host, path, query, fragment, false), c.ok) << c.url;
        EXPECT_EQ(scheme, c.scheme) << c.url;
        EXPECT_EQ(host, c.host) << c.url;
        EXPECT_EQ(path, c.path) << c.url;
        EXPECT_EQ(query, c.query) << c.url;
        EXPECT_EQ(fragment, c.fragment) << c.url;
    }

    std::string scheme, host, path, query, fragment;
    ASSERT_TRUE(DecomposeUrl("https://h/a%20b?x=%2F", scheme, host, path, query, fragment, true));
    EXPECT_EQ(path, "/a b");
    EXPECT_EQ(query, "x=/");
}

TEST(UrlTest, DecodesPercentEscapes)
{
    EXPECT_EQ(DecodeURI("a%20b%2Fc%3f%C3%A9+", 1), "a b/c?\xc3\xa9+");
    EXPECT_EQ(DecodeURI("a%20b%2Fc%3f%23", 0), "a b%2Fc%3f%23");
    // Broken escapes stay as they are.
    EXPECT_EQ(DecodeURI("100%", 1), "100%");
    EXPECT_EQ(DecodeURI("%4", 1), "%4");
    EXPECT_EQ(DecodeURI("%zz%41", 1), "%zzA");
    EXPECT_EQ(DecodeURI("%00", 1), std::string(1, '\0'));
}
