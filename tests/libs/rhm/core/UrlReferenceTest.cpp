/*
 * Checks that URL text is split into components and that a relative reference is resolved against
 * a base. Most of the weight lies on a table of references which share one base. The other tests
 * cover what the table leaves out: schemes the parser does not accept, bases without a path, and
 * the test for https.
 */
#include "libs/rhm/core/UrlReference.h"

#include <gtest/gtest.h>

using namespace CorvaneRHM;

namespace {

struct Resolution {
    const char* reference;
    const char* expected;
};

// RFC 3986 section 5.4, normal and abnormal examples, in the strict form.
const Resolution kRfcExamples[] = {
    {"g:h", "g:h"},
    {"g", "http://a/b/c/g"},
    {"./g", "http://a/b/c/g"},
    {"g/", "http://a/b/c/g/"},
    {"/g", "http://a/g"},
    {"//g", "http://g"},
    {"?y", "http://a/b/c/d;p?y"},
    {"g?y", "http://a/b/c/g?y"},
    {"#s", "http://a/b/c/d;p?q#s"},
    {"g#s", "http://a/b/c/g#s"},
    {"g?y#s", "http://a/b/c/g?y#s"},
    {";x", "http://a/b/c/;x"},
    {"g;x", "http://a/b/c/g;x"},
    {"g;x?y#s", "http://a/b/c/g;x?y#s"},
    {"", "http://a/b/c/d;p?q"},
    {".", "http://a/b/c/"},
    {"./", "http://a/b/c/"},
    {"..", "http://a/b/"},
    {"../", "http://a/b/"},
    {"../g", "http://a/b/g"},
    {"../..", "http://a/"},
    {"../../", "http://a/"},
    {"../../g", "http://a/g"},
    {"../../../g", "http://a/g"},
    {"../../../../g", "http://a/g"},
    {"/./g", "http://a/g"},
    {"/../g", "http://a/g"},
    {"g.", "http://a/b/c/g."},
    {".g", "http://a/b/c/.g"},
    {"g..", "http://a/b/c/g.."},
    {"..g", "http://a/b/c/..g"},
    {"./../g", "http://a/b/g"},
    {"./g/.", "http://a/b/c/g/"},
    {"g/./h", "http://a/b/c/g/h"},
    {"g/../h", "http://a/b/c/h"},
    {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
    {"g;x=1/../y", "http://a/b/c/y"},
    {"g?y/./x", "http://a/b/c/g?y/./x"},
    {"g?y/../x", "http://a/b/c/g?y/../x"},
    {"g#s/./x", "http://a/b/c/g#s/./x"},
    {"g#s/../x", "http://a/b/c/g#s/../x"},
    {"http:g", "http:g"},
};

std::string resolve(const std::string& base, const std::string& reference)
{
    return resolveUrl(parseUrl(base), parseUrl(reference)).text();
}

} // namespace

TEST(UrlReference, ResolvesTheReferenceExamplesOfRfc3986)
{
    for (const auto& example : kRfcExamples)
        EXPECT_EQ(resolve("http://a/b/c/d;p?q", example.reference), example.expected) << example.reference;
}

TEST(UrlReference, SplitsIntoComponentsThatKeepTheirDelimiters)
{
    const UrlReference url = parseUrl("https://host:8080/a/b?x=1#top");
    // Because each delimiter stays with its component, joining the five parts in order gives the
    // text back, and an absent part is simply empty.
    EXPECT_EQ(url.scheme(), "https:");
    EXPECT_EQ(url.authority(), "//host:8080");
    EXPECT_EQ(url.path(), "/a/b");
    EXPECT_EQ(url.query(), "?x=1");
    EXPECT_EQ(url.fragment(), "#top");
}

TEST(UrlReference, TextWithoutASchemeIsScannedFromItsStart)
{
    // Letters and digits before a slash are a relative path, never the start of an authority.
    const UrlReference url = parseUrl("g//x");
    EXPECT_EQ(url.scheme(), "");
    EXPECT_EQ(url.authority(), "");
    EXPECT_EQ(url.path(), "g//x");
    EXPECT_EQ(resolve("http://a/b/c/d;p?q", "g//x"), "http://a/b/c/g//x");
    EXPECT_EQ(resolve("http://a/b/c/d;p?q", "g2//x?q"), "http://a/b/c/g2//x?q");
}

TEST(UrlReference, ASchemeWithAPlusSignIsARelativePath)
{
    // A plus sign ends the scan for a scheme, so the colon after it is ordinary path text and the
    // whole reference is merged with the base's directory.
    EXPECT_EQ(parseUrl("a+b:c").scheme(), "");
    EXPECT_EQ(resolve("http://a/b/c/d;p?q", "a+b:c"), "http://a/b/c/a+b:c");
}

TEST(UrlReference, MergesOntoAnAuthorityWithoutAPath)
{
    EXPECT_EQ(resolve("http://a", "g"), "http://a/g");
    // An empty reference keeps the base's query but never its fragment.
    EXPECT_EQ(resolve("http://a?q#f", ""), "http://a?q");
}

TEST(UrlReference, RecognisesHttpsInAnyCaseAndNothingLonger)
{
    EXPECT_TRUE(isHttpsUrl(parseUrl("HTTPS://example.test/")));
    EXPECT_TRUE(isHttpsUrl(parseUrl("https://example.test/")));
    // The whole scheme must match, not just its first letters. A reference without a scheme does
    // not count as https either.
    EXPECT_FALSE(isHttpsUrl(parseUrl("httpsx://example.test/")));
    EXPECT_FALSE(isHttpsUrl(parseUrl("http://example.test/")));
    EXPECT_FALSE(isHttpsUrl(parseUrl("//example.test/")));
}
