#include "libs/scripting_ui/UIImage.h"

#include "libs/scripting_ui/ResourceNameService.h"
#include "libs/scripting_ui/ValueProperties.h"

#include "DrawingFixture.h"
#include "ElementFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using fixture::DrawingWorld;
using JqCore::Array;
using JqCore::String;
using JqCore::Variant;

const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kOtherPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDX", 16);
const std::string kJpeg("\xff\xd8\xff\xe0\0\x10JFIF", 10);
const std::string kNotJpeg("\xff\xd8\xff\xdb\0\x43", 6); // a fourth byte outside 0xE0..0xEF

Variant Bytes(const std::string& bytes)
{
    return Variant(String::decode(bytes, String::Encoding::kLatin1));
}

Velt::UIImage* ImageOf(const Variant& value)
{
    return value.getLiveObject() ? static_cast<Velt::UIImage*>(value.getLiveObject()->getAs(Velt::UIImage::kTag))
                                 : nullptr;
}

class UIImageTest : public ::testing::Test {
protected:
    Variant make(const Array& args, int expected = 0)
    {
        Variant result;
        EXPECT_EQ(world.call(u"newImage", args, result), expected);
        return result;
    }
    Variant path(const char* name, const std::string& bytes) const
    {
        return Variant(String(folder.Write(name, bytes).string()));
    }

    DrawingWorld world;
    TempFolder folder;
};

TEST_F(UIImageTest, TextsAreInlinePicturesFilesOrNothing)
{
    const Variant pngValue = make(Array{Bytes(kPng), Variant(), Bytes(kJpeg)});
    Velt::UIImage* png = ImageOf(pngValue);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getKind(0), Velt::ImageKind::kInline);
    EXPECT_EQ(png->getFormatName(0), String(u"PNG"));
    EXPECT_EQ(png->getKind(1), Velt::ImageKind::kNone);
    EXPECT_EQ(png->getFormat(2), Velt::ImageFormat::kJPEG);
    std::size_t length = 0;
    const auto data = png->getData(0, length);
    ASSERT_EQ(length, kPng.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.get()), length), kPng);

    const Variant fileValue = make(Array{path("chart.png", kPng)});
    Velt::UIImage* file = ImageOf(fileValue);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getKind(0), Velt::ImageKind::kFile);
    EXPECT_FALSE(file->hasFormat(0));
    EXPECT_EQ(file->detectFormat(0), Velt::ImageFormat::kPNG);
    Variant format;
    EXPECT_EQ(file->get(String(u"format"), format), 0);
    EXPECT_EQ(format.getString(), String(u"PNG"));
    Variant size;
    ASSERT_EQ(file->get(String(u"size"), size), 0);
    EXPECT_EQ(size.getLiveObject()->toString(), String(u"16,12"));

    make(Array{Variant(String((folder / "missing.png").string()))}, 48);
    make(Array{Variant(String(folder.Path().string()))}, 48); // a folder is no file
    make(Array{Variant()}, 20);
    make(Array{Bytes(kPng), Variant(), Variant(), Variant(), Variant()}, 20);
    make(Array{Variant(3)}, 19);
}

TEST_F(UIImageTest, FilesThatAreCutShortOrCarryNoSignatureAreNoPicture)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::uint32_t format;
    };
    const Case cases[] = {
        {"jpeg.jpg", kJpeg, Velt::ImageFormat::kJPEG},
        {"db.jpg", kNotJpeg, Velt::ImageFormat::kUnknown},
        {"short.png", kPng.substr(0, 5), Velt::ImageFormat::kUnknown},
        {"empty.png", "", Velt::ImageFormat::kUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Variant value = make(Array{path(c.name, c.bytes)});
        Velt::UIImage* image = ImageOf(value);
        ASSERT_NE(image, nullptr);
        if (c.format == Velt::ImageFormat::kUnknown) {
            try {
                (void)image->detectFormat(0);
                ADD_FAILURE() << "no failure";
            } catch (const Velt::RuntimeError& e) {
                EXPECT_EQ(e.code(), Velt::ErrorCode::kInvalidImageData);
            }
        } else {
            EXPECT_EQ(image->detectFormat(0), c.format);
        }
    }
}

TEST_F(UIImageTest, ImagesEqualOnlyWithTheSameStates)
{
    const Variant first = make(Array{Bytes(kPng)});
    EXPECT_TRUE(first == make(Array{Bytes(kPng)}));
    // Different bytes behind the same signature are a different picture.
    EXPECT_FALSE(first == make(Array{Bytes(kOtherPng)}));
    // Each image holds its own file spec.
    const Variant file = path("same.png", kPng);
    EXPECT_FALSE(make(Array{file}) == make(Array{file}));

    auto copy = JqCore::RefPtr<fixture::TestImage>::make(*static_cast<fixture::TestImage*>(ImageOf(first)));
    EXPECT_TRUE(*copy == *first.getLiveObject());
}

/// A widget that keeps the images it is given.
class ImageWidget : public fixture::RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    void setImage(Velt::UIImage* image) override { images.push_back(image); }
    std::vector<Velt::UIImage*> images;
};

/// An image element with its image properties, shown by a widget that keeps what it is given.
struct ImageElement {
    ImageElement()
    {
        element->addComponent(manager.get());
        element->attachWidget(widget);
    }
    ~ImageElement() { element->deleteWidget(); }

    std::vector<std::string> log;
    JqCore::RefPtr<fixture::TestElement> element = JqCore::RefPtr<fixture::TestElement>::adopt(new fixture::TestElement(
        String(u"Image"), String(u"image"), String(), Velt::ElementKind::kImage, nullptr, &log));
    JqCore::RefPtr<Velt::ImageProperties> manager = JqCore::RefPtr<Velt::ImageProperties>::make();
    ImageWidget* widget = new ImageWidget(element.get());
};

TEST_F(UIImageTest, AnElementTakesANewInlinePictureOfTheSameSignature)
{
    ImageElement shown;
    auto& element = shown.element;
    ImageWidget* widget = shown.widget;

    ASSERT_EQ(element->put(String(u"image"), Bytes(kPng)), 0);
    ASSERT_EQ(element->put(String(u"image"), Bytes(kOtherPng)), 0);
    ASSERT_EQ(widget->images.size(), 2u);
    EXPECT_NE(widget->images[0], widget->images[1]);
}

TEST_F(UIImageTest, TheWidgetIsGivenTheImageThatTheStoredObjectStandsFor)
{
    // A live object of another class that stands for an image answers the image interface with that image.
    class Picture : public JqCore::LiveObject {
    public:
        explicit Picture(Velt::UIImage* image)
            : image_(image)
        {
        }
        void* getAs(std::uint32_t tag) override { return tag == Velt::UIImage::kTag ? image_ : nullptr; }
        using JqCore::LiveObject::getAs;

    private:
        Velt::UIImage* image_;
    };
    const Variant made = make(Array{Bytes(kPng)});
    auto picture = JqCore::RefPtr<Picture>::make(ImageOf(made));

    ImageElement shown;
    auto& element = shown.element;
    ImageWidget* widget = shown.widget;

    ASSERT_EQ(element->put(String(u"icon"), Variant(static_cast<JqCore::LiveObject*>(picture.get()))), 0);
    // The element keeps the object it was given; its widget shows the image behind it.
    Variant stored;
    ASSERT_EQ(element->get(String(u"image"), stored), 0);
    EXPECT_EQ(stored.getLiveObject(), picture.get());
    ASSERT_EQ(widget->images.size(), 1u);
    EXPECT_EQ(widget->images[0], ImageOf(made));
}

TEST(UIImageResourceTest, ResourceNamesComeBeforeFiles)
{
    class Names : public Velt::ResourceNameService {
    public:
        using ResourceNameService::ResourceNameService;
        bool loadText(const Velt::ResourceLocation&, String&) override { return false; }
    };
    static const Velt::ResourceIdEntry kPictures[] = {{"chart-icon", 7, 1}, {nullptr, 0, 0}};
    static const Velt::ResourceIdEntry kNoTexts[] = {{nullptr, 0, 0}};
    static const Velt::ResourceTable kTable{1, nullptr, kPictures, kNoTexts};
    Names names(&kTable);
    DrawingWorld world(&names);
    Variant result;
    ASSERT_EQ(world.call(u"newImage", Array{Variant(u"chart-icon")}, result), 0);
    EXPECT_EQ(ImageOf(result)->getKind(0), Velt::ImageKind::kResource);
    EXPECT_EQ(ImageOf(result)->getFormatName(0), String(u"resource"));
    EXPECT_EQ(world.call(u"newImage", Array{Variant(u"no-such-icon")}, result), 48);
}

} // namespace
