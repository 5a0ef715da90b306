/*
 * Checks byte-wise encoding for queries: the unreserved characters pass, while the other bytes
 * tried become "%" and two upper-case digits, even a lone 0xFF.
 */
#include "hostlib/base/StringUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncodeQuery, OnlyTheUnreservedCharactersPassUnchanged)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    for (const Case& c : {Case{"", ""}, Case{"Az09-_.~", "Az09-_.~"}, Case{"\xC3\xA9 x", "%C3%A9%20x"},
                          Case{"a\nb", "a%0Ab"}, Case{"x&q=1#y", "x%26q%3D1%23y"}, Case{"\xFF", "%FF"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::PercentEncodeQuery(c.text), c.encoded);
    }
}

} // namespace
