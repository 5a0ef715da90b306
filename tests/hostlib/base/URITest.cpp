/*
 * Checks that addresses are built from plain components and split back into them, with escaping
 * applied only in the text form. Components hold decoded UTF-16, so SetComponent takes a raw path,
 * GetURI encodes it and FromString decodes it again. A second, smaller test reads the extensions
 * listed for file types.
 */
#include "hostlib/base/URI.h"
#include "hostlib/base/FileTypeRegistry.h"

#include <gmock/gmock.h>

#include <array>

namespace {

TEST(URITest, AFileAddressKeepsItsSlashesAndEncodesTheRest)
{
    // The slash stays, a space becomes %20, and "é" becomes two escapes, one for each of its UTF-8
    // bytes. Even an empty path keeps the "//" after "file:".
    const std::pair<std::u16string, const char*> cases[] = {
        {u"/home/a/picture.png", "file:///home/a/picture.png"},
        {u"", "file://"},
        {u"/home/a b/été#1.png", "file:///home/a%20b/%C3%A9t%C3%A9%231.png"},
        {u"/tmp/100%.jpg", "file:///tmp/100%25.jpg"},
    };
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(text);
        URI uri;
        uri.SetComponent(URI::kScheme, u"file");
        uri.SetComponent(URI::kPath, path);
        EXPECT_EQ(uri.GetURI(), text);
    }
    URI web;
    web.SetComponent(URI::kScheme, u"https");
    web.SetComponent(URI::kAuthority, u"example.test");
    web.SetComponent(URI::kPath, u"/a");
    // The "=" keeps its meaning in a query and stays, while the space is encoded.
    web.SetComponent(URI::kQuery, u"q=1 2");
    EXPECT_EQ(web.GetURI(), "https://example.test/a?q=1%202");
}

TEST(URITest, TextSplitsIntoDecodedComponentsAndBackAgain)
{
    struct Case {
        const char* text;
        // In the order scheme, authority, path, query, fragment, which has to match the values of
        // URI::Component, since the loop below casts its index to that type.
        std::array<std::u16string, 5> components;
    };
    const Case cases[] = {
        {"qxms:buoy.png", {u"qxms", u"", u"buoy.png", u"", u""}},
        {"https://example.test/a%20b?q=1#top", {u"https", u"example.test", u"/a b", u"q=1", u"top"}},
        {"file:///home/a/%C3%A9t%C3%A9.png", {u"file", u"", u"/home/a/été.png", u"", u""}},
        // No scheme: a colon after a slash, or a first character that is no letter, belongs to the path.
        {"a/b:c", {u"", u"", u"a/b:c", u"", u""}},
        {"1x:y", {u"", u"", u"1x:y", u"", u""}},
        // A "%" without two hexadecimal digits, and escapes that are no UTF-8, stay as they were.
        {"qxms:100%", {u"qxms", u"", u"100%", u"", u""}},
        {"qxms:%zz%2", {u"qxms", u"", u"%zz%2", u"", u""}},
        {"qxms:%FF", {u"qxms", u"", u"%FF", u"", u""}},
        {"", {u"", u"", u"", u"", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const URI uri = URI::FromString(c.text);
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(uri.GetComponent(static_cast<URI::Component>(i)), c.components[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(URI::FromString("https://example.test/a%20b?q=1#top").GetURI(), "https://example.test/a%20b?q=1#top");
    // Comparison is made on decoded components: %6F is "o", so both name the same picture. Case
    // still counts, as the next line shows.
    EXPECT_EQ(URI::FromString("qxms:buoy.png"), URI::FromString("qxms:bu%6Fy.png"));
    EXPECT_NE(URI::FromString("qxms:buoy.png"), URI::FromString("qxms:Buoy.png"));
}

TEST(FileTypeRegistryTest, EachTypeHasItsExtensionsAndAnUnknownOneNone)
{
    using testing::ElementsAre;
    // The answer is a list of lists, one inner list for each file type, so a single type gives
    // exactly one.
    EXPECT_THAT(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kJPEGFileType, true),
                ElementsAre(ElementsAre(".jpg", ".jpeg", ".jpe")));
    EXPECT_THAT(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kPNGFileType, true),
                ElementsAre(ElementsAre(".png")));
    EXPECT_THAT(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kWebPFileType, false),
                ElementsAre(ElementsAre(".webp")));
    EXPECT_EQ(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kReadableFileType, true).size(), 1u);
    // 1 is no known file type and gives an empty outer list, not a list holding an empty one.
    EXPECT_TRUE(FileTypeRegistry::GetAllFileExtension(1, true).empty());
}

} // namespace
