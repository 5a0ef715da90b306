/*
 * Checks how a palette's icon is chosen, loaded and handed to a palette control. A provider holds
 * light and dark files, the candidate list orders them by brightness and scale, and the loader
 * takes a file from that list and gives an image at the display's scale. The fixture writes real
 * files to a temporary folder or merely names absent ones, which separates ordering from loading.
 * The last test covers icons found by resource number, which need an SVG handler installed first.
 */
#include "plugin/panels/hosting/PaletteIcons.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/hosting/PanelIconProvider.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kIconBossID = IdFromName<ClassID>("TestPaletteIconBoss");
// A class holding nothing but the icon provider, registered during static initialization so that
// the fixture can create it by ID.
const BossClass kIconBoss{kIconBossID, {kPanelIconProviderImpl}};

/// A picture of 4 x 2 pixels.
std::string PngBytes()
{
    // Encoding a real image gives bytes the loader can decode, without a picture file beside the
    // tests.
    const auto image = lumoui::scrivet::RasterImage::Create(4, 2);
    return lumoui::scrivet::EncodePNG(image->GetPixels());
}

class PaletteIconsTest : public testing::Test {
protected:
    // The default bytes are a valid PNG whatever the name says, so a test can set the file name
    // against the contents.
    TyFile Write(const char* name, std::string_view bytes = PngBytes()) const
    {
        return TyFile(folder_.Write(name, bytes));
    }
    // Names a path in the folder without creating anything there.
    TyFile Missing(const char* name) const { return TyFile(folder_ / name); }

    ExecutionContext context_;
    TempFolder folder_;
    // Declared after the context because the object is created in this initializer; it is also
    // released before the context ends.
    InterfacePtr<IPanelIconProvider> icons_ = CreateObject<IPanelIconProvider>(kIconBossID);
};

TEST_F(PaletteIconsTest, ADarkInterfaceTriesTheDarkSetFirstAndFallsBackToTheLightOne)
{
    // None of these files exists, which shows that the candidate list is built from stored names
    // without looking at the disk.
    icons_->SetIconFile(Missing("light.svg"));
    icons_->SetDarkIconFile(Missing("dark.svg"));
    icons_->SetHiResIconFile(Missing("light@2X.svg"));
    icons_->SetDarkHiResIconFile(Missing("dark@2X.svg"));

    const auto names = [](const std::vector<TyFile>& files) {
        std::vector<std::string> out;
        for (const auto& file : files)
            out.push_back(file.GetPath().filename().string());
        return out;
    };
    using V = std::vector<std::string>;
    // Each set contributes three entries: the file for the scale, the standard file and the
    // high-resolution file. At scale 2.0 the first and third are the same, so duplicates are
    // expected.
    EXPECT_EQ(names(IconFileCandidates(*icons_, true, 2.0)),
              (V{"dark@2X.svg", "dark.svg", "dark@2X.svg", "light@2X.svg", "light.svg", "light@2X.svg"}));
    // At scale 1.0 the file for the scale is the standard one, so it appears twice before the
    // high-resolution file.
    EXPECT_EQ(names(IconFileCandidates(*icons_, true, 1.0)),
              (V{"dark.svg", "dark.svg", "dark@2X.svg", "light.svg", "light.svg", "light@2X.svg"}));
    EXPECT_EQ(names(IconFileCandidates(*icons_, false, 1.0)), (V{"light.svg", "light.svg", "light@2X.svg"}));
}

TEST_F(PaletteIconsTest, TheFirstFileThatExistsGivesTheIconAtTheDisplayScale)
{
    // Of all the candidates only light.png is on disk, so a dark interface at scale 2.0 has to
    // pass over the absent ones. Its 4 by 2 pixels then measure 2 by 1 units.
    icons_->SetIconFile(Write("light.png"));
    icons_->SetDarkIconFile(Missing("dark.png"));
    const auto image = LoadPaletteIcon(*icons_, true, 2.0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetScale(), 2.F);
    EXPECT_EQ(image->GetSize().width, 2.F); // The pixels stay as they are; the picture is half as large.
    EXPECT_EQ(image->GetSize().height, 1.F);
}

TEST_F(PaletteIconsTest, AMissingOrUnreadableIconGivesNoIcon)
{
    EXPECT_FALSE(LoadPaletteIcon(*icons_, false, 1.0)); // Nothing stored.
    icons_->SetIconFile(Missing("gone.png"));
    EXPECT_FALSE(LoadPaletteIcon(*icons_, false, 1.0));
    // The bytes are a valid PNG, so it is the .bmp name that gets the file refused.
    icons_->SetIconFile(Write("icon.bmp"));
    EXPECT_FALSE(LoadPaletteIcon(*icons_, false, 1.0));
    // Here the name is accepted and the contents fail to decode; that must give no image rather
    // than a broken one.
    icons_->SetIconFile(Write("damaged.png", "\x89PNG not really"));
    EXPECT_FALSE(LoadPaletteIcon(*icons_, false, 1.0));
    // ".png" anywhere in the name makes it a PNG file, before ".svg".
    icons_->SetIconFile(Write("icon.png.svg"));
    EXPECT_TRUE(LoadPaletteIcon(*icons_, false, 1.0));
}

TEST_F(PaletteIconsTest, OnlyAPaletteTakesAnIcon)
{
    const TarnInitParameters parameters;
    ASSERT_EQ(TarnInitialize(&parameters), kTARNNoError);
    TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
    // Tarn controls nest as dock, tab pane, tab group and palette, so each parent has to be
    // created before its child.
    TarnDockCreate(TarnDockLocation_Right, 3, &dock);
    TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    const TarnSize size{100, 100};
    TarnLeafControlRef palette = nullptr;
    ASSERT_EQ(TarnPaletteCreate(group, 0, u"Pages", &size, &size, &size, &size, &size, nullptr, true, &palette),
              kTARNNoError);

    icons_->SetIconFile(Write("pages.png"));
    const auto image = LoadPaletteIcon(*icons_, false, 1.0);
    ASSERT_TRUE(image);
    SetTarnPaletteIconFromImage(image.get(), palette);
    {
        // The group is a valid control of the wrong kind, which must raise an assertion. The
        // braces limit the expectation to this one call.
        const ExpectedAssertions expected{"not a palette"};
        SetTarnPaletteIconFromImage(image.get(), group);
    }
    TarnTerminate();
}

} // namespace

namespace {

// An icon named by its number is found among the resources' icons as a view is, its dark variant for a dark interface,
// at the display's scale; a number that names none gives no icon.
TEST(ResourceIconTest, AnIconByNumberComesFromTheResourcesInTheInterfacesBrightness)
{
    const display::OffscreenDisplay display;
    lumoui::svg::SetHandler(svgterse::SVGHandler::Create());
    // The handler is global, so it has to be removed even when an ASSERT leaves the test early.
    // Declared before the images, this guard runs after they are released.
    struct Unset {
        ~Unset() { lumoui::svg::SetHandler(nullptr); }
    } unset;
    const auto light = LoadResourceIcon(30100, false, 2);
    const auto dark = LoadResourceIcon(30100, true, 2);
    ASSERT_TRUE(light && dark);
    EXPECT_EQ(light->GetPixels().width, 36) << "18 points at twice the pixels";
    EXPECT_NE(light.get(), dark.get());
    // Gives the highest low byte among fully opaque pixels, or 0 if there are none. A pixel
    // 0xFF3C3C3C counts as 60, while 0x80FFFFFF is skipped, so half-transparent edges do not
    // distort the comparison of strokes.
    const auto darkest = [](lumoui::scrivet::RasterImage& image) {
        int lightest = 0;
        const auto pixels = image.GetPixels();
        for (int i = 0; i < pixels.height * pixels.pixelsPerRow; ++i)
            if ((pixels.pixels[i] >> 24) == 0xFF)
                lightest = std::max<int>(lightest, pixels.pixels[i] & 0xFF);
        return lightest;
    };
    EXPECT_GT(darkest(*dark), darkest(*light)) << "a dark interface gets the lighter strokes";
    // Pointer equality shows that a second request with the same number, brightness and scale
    // returns the same image object.
    EXPECT_EQ(LoadResourceIcon(30100, false, 2).get(), light.get()) << "kept";
    EXPECT_FALSE(LoadResourceIcon(987654, false, 1));
}

} // namespace
