#include "hostlib/base/URI.h"
#include "hostlib/base/FileTypeRegistry.h"

#include <gmock/gmock.h>

namespace {

TEST(URITest, AFileAddressKeepsItsSlashesAndEncodesTheRest)
{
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
    web.SetComponent(URI::kQuery, u"q=1 2");
    EXPECT_EQ(web.GetURI(), "https://example.test/a?q=1%202");
}

TEST(FileTypeRegistryTest, EachTypeHasItsExtensionsAndAnUnknownOneNone)
{
    using testing::ElementsAre;
    EXPECT_THAT(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kJPEGFileType, true),
                ElementsAre(ElementsAre(".jpg", ".jpeg", ".jpe")));
    EXPECT_THAT(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kPNGFileType, true),
                ElementsAre(ElementsAre(".png")));
    EXPECT_THAT(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kWebPFileType, false),
                ElementsAre(ElementsAre(".webp")));
    EXPECT_EQ(FileTypeRegistry::GetAllFileExtension(FileTypeRegistry::kReadableFileType, true).size(), 1u);
    EXPECT_TRUE(FileTypeRegistry::GetAllFileExtension(1, true).empty());
}

} // namespace
