/*
 * Checks the text effect button by its pixels: the face under the mouse, the icon that follows a
 * flag on the session, and the icon loader's choice of a variant by theme. The helpers pump
 * pending work before they read the screen, so a test can change something and compare at once.
 * The loader's test needs no bar and compares rasters of the images directly.
 */
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/utilities/gen_widgets/EffectIcons.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"

#include <gmock/gmock.h>

namespace {

using lumoui::IntrusivePtr;
using lumoui::scrivet::ImageInterface;

/// The icon's pixels at 22 by 22.
std::vector<uint32_t> Pixels(ImageInterface& image)
{
    const auto raster = image.GetRasterFor({22, 22});
    std::vector<uint32_t> pixels;
    // Row by row, so two icons compare pixel for pixel as plain vectors.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            pixels.push_back(raster->GetPixel(x, y));
    return pixels;
}

class TextGenEffectButtonTest : public GenWidgetsTest {
protected:
    /// The screen's pixels over the button's icon.
    std::vector<uint32_t> IconOnScreen()
    {
        Pump();
        const RECT button = WidgetOnScreen();
        const auto screen = display.Screenshot();
        std::vector<uint32_t> pixels;
        // The icon's 22 by 22 pixels begin 6 right of and 3 below the button's corner.
        for (int y = 3; y < 25; ++y)
            for (int x = 6; x < 28; ++x)
                pixels.push_back(screen.PixelAt({button.left + x, button.top + y}));
        return pixels;
    }
    /// A pixel of the face between the icon and the outline.
    uint32_t Face()
    {
        Pump();
        const RECT button = WidgetOnScreen();
        // Left of the icon's first column at 6 and below its last row at 24.
        return PixelAt({button.left + 3, button.top + 26});
    }
    void Redraw()
    {
        // Setting the flag is followed by this call in the test, because the icon is looked up
        // when the button is drawn.
        InterfacePtr<IHostedWidgetNode>(widget.get())->GetNode()->Invalidate();
        Pump();
    }
};

TEST_F(TextGenEffectButtonTest, TheFaceLightsUnderTheMouse)
{
    PlaceBar(kTextGenEffectButtonView);
    EXPECT_EQ(Face(), TestInterfaceColor(3));
    const RECT button = WidgetOnScreen();
    hands.MoveMouse({button.left + 17, button.top + 14});
    EXPECT_EQ(Face(), TestInterfaceColor(77));
    // 200 pixels beyond the right edge, so the mouse has surely left the button.
    hands.MoveMouse({button.right + 200, button.top + 14});
    EXPECT_EQ(Face(), TestInterfaceColor(3));
}

TEST_F(TextGenEffectButtonTest, TheIconFollowsTheSessionsTextEffectFlagAtEachRedraw)
{
    PlaceBar(kTextGenEffectButtonView);
    const auto plain = IconOnScreen();
    const InterfacePtr<IGenFillFlag> flag{GetExecutionContextSession()};
    ASSERT_TRUE(flag);
    flag->Set(true);
    Redraw();
    const auto asked = IconOnScreen();
    EXPECT_NE(asked, plain);
    flag->Set(false);
    Redraw();
    EXPECT_EQ(IconOnScreen(), plain);
}

TEST_F(TextGenEffectButtonTest, IconsTakeTheDarkThemesVariantUnlessItIsForbidden)
{
    auto& themes = lumoui::theme::ThemeManager::Get();
    IntrusivePtr<ImageInterface> themed;
    IntrusivePtr<ImageInterface> plain;

    themes.SetTheme(lumoui::theme::ThemeKind::kDark);
    EXPECT_EQ(GetIconType(), 2);
    LoadEffectIconImage(themed, 7065);
    // The third argument forbids the variant, so in the dark theme the same number gives two
    // different pictures.
    LoadEffectIconImage(plain, 7065, true);
    ASSERT_TRUE(themed && plain);
    EXPECT_NE(Pixels(*themed), Pixels(*plain));

    themes.SetTheme(lumoui::theme::ThemeKind::kLight);
    EXPECT_NE(GetIconType(), 2);
    LoadEffectIconImage(themed, 7065);
    // The plain image was loaded under the dark theme and still matches what the light theme loads
    // by default.
    EXPECT_EQ(Pixels(*themed), Pixels(*plain));
    themes.SetTheme(lumoui::theme::ThemeKind::kDark);

    // A tile's picture has no variant; an icon that does not exist leaves nothing.
    LoadEffectIconImage(plain, 7057, false);
    EXPECT_TRUE(plain);
    // The pointer still holds the picture of 7057, so null afterwards shows that a failed load
    // clears it.
    LoadEffectIconImage(plain, 9999, false);
    EXPECT_FALSE(plain);
}

} // namespace
