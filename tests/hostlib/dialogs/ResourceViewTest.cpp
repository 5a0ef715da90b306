/*
 * Makes views from small resource files in a temporary folder and checks them through both sides
 * of a widget: the hosted interfaces, such as IControlView and IPanelControlData, and the lumoui
 * node underneath, reached by NodeOf. The fixture keeps an ObjectModel alive for each test,
 * because the controls are objects made from bosses. Theme and SVG handler are global, so the test
 * that changes them also puts them back.
 */
#include "hostlib/dialogs/ResourceView.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr auto kCaptionFieldBoss = IdFromName<ClassID>("ResourceViewCaptionFieldBoss");
// Adds no interface to the text widget boss it derives from, so the class ID is all that tells
// such a field from a plain one; the test reads it with GetClass.
const BossClass kCaptionField{kCaptionFieldBoss, kTextWidgetBoss, {}};

// The class attribute has to spell the very name that kCaptionFieldBoss is made from, as both
// sides meet only in that ID.
constexpr std::string_view kRow = R"(row spacing=4
  label text="$$$/Dialog/FileName"
  textfield id=caption class=ResourceViewCaptionFieldBoss
)";

// Null when the view does not offer IHostedWidgetNode, so tests check the result before they
// follow it.
lumoui::ui::UI_Node* NodeOf(const InterfacePtr<IControlView>& view)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    return hosted ? hosted->GetNode() : nullptr;
}

class ResourceViewTest : public testing::Test {
protected:
    ObjectModel model_;
    TempFolder folder_;
};

TEST_F(ResourceViewTest, AViewStartsAtItsContentsSizeOrTheWidthAskedAndItsControlsTakeTheBossesTheyName)
{
    const TyFile file(folder_.Write("Row.view", kRow));

    const auto natural = ResourceView::Make(file);
    ASSERT_NE(NodeOf(natural), nullptr);
    const auto wanted = lumoui::controls::PreferredSizeOf(*NodeOf(natural));
    const auto bounds = NodeOf(natural)->GetBounds();
    // Sizes of text are fractions; rounding up gives whole numbers without cutting off the
    // content.
    EXPECT_EQ(bounds.width, std::ceil(wanted.width));
    EXPECT_EQ(bounds.height, std::ceil(wanted.height));
    const InterfacePtr<IPanelControlData> children(natural.get());
    ASSERT_TRUE(children);
    const auto caption = children->FindWidget(IdFromName<WidgetID>("caption"), kSearchAllLevels);
    EXPECT_EQ(GetClass(caption.get()), kCaptionFieldBoss);

    // The half makes rounding visible: with a natural width of 200, 400.5 is asked and 401
    // expected. The height stays that of the content.
    const auto wide = ResourceView::Make(file, 2 * bounds.width + 0.5f);
    ASSERT_NE(NodeOf(wide), nullptr);
    EXPECT_EQ(NodeOf(wide)->GetBounds().width, std::ceil(2 * bounds.width + 0.5f));
    EXPECT_EQ(NodeOf(wide)->GetBounds().height, bounds.height);
}

TEST_F(ResourceViewTest, APushButtonShowsTheIconResourceThatItsLineNames)
{
    const TyFile file(folder_.Write("Buttons.view", "row\n  button id=fill text=\"Fill\" picture=7065\n"
                                                    "  button id=plain text=\"Plain\"\n"
                                                    "  button id=lost text=\"Lost\" picture=4000000\n"));
    const auto view = ResourceView::Make(file);
    const InterfacePtr<IPanelControlData> children(view.get());
    ASSERT_TRUE(children);
    const auto button = [&](const char* name) { return children->FindWidget(IdFromName<WidgetID>(name)); };
    const auto picture = [&](const char* name) {
        // The cast is unchecked and right only for ids that the file declares as `button`.
        return static_cast<lumoui::controls::Button*>(NodeOf(button(name)))->GetPicture();
    };
    EXPECT_EQ(button("fill")->GetRsrcID(), ResourceID{7065});
    EXPECT_NE(picture("fill"), nullptr);
    EXPECT_EQ(button("plain")->GetRsrcID(), kInvalidResourceID);
    EXPECT_EQ(picture("plain"), nullptr);
    // An icon that the build lost leaves the button with its title alone.
    EXPECT_EQ(button("lost")->GetRsrcID(), ResourceID{4000000});
    EXPECT_EQ(picture("lost"), nullptr);

    // Another icon later takes the place of the first; none takes it away.
    button("fill")->SetRsrcID(ResourceID{7066});
    EXPECT_EQ(button("fill")->GetRsrcID(), ResourceID{7066});
    EXPECT_NE(picture("fill"), nullptr);
    button("fill")->SetRsrcID(kInvalidResourceID);
    EXPECT_EQ(picture("fill"), nullptr);
}

TEST_F(ResourceViewTest, AButtonsIconFollowsTheThemeWhenItIsDrawn)
{
    using lumoui::theme::ThemeKind;
    using lumoui::theme::ThemeManager;
    // Pictures are drawn as the application draws them.
    lumoui::svg::SetHandler(svgterse::SVGHandler::Create());
    // A destructor does this because a failed ASSERT leaves the test early; without it the handler
    // and the last theme would carry over into later tests.
    struct Uninstall {
        ~Uninstall()
        {
            lumoui::svg::SetHandler(nullptr);
            ThemeManager::Get().SetTheme(ThemeKind::kDark);
        }
    } uninstall;
    const auto icon = LoadThemedResourceIcon(ResourceID{7065});
    ASSERT_TRUE(icon);
    // The middle of the letter's crossbar is drawn in the theme's ink: dark on a light interface, light on a dark one.
    const auto inkAt = [&](ThemeKind kind) {
        // The theme changes while the icon stays the same object, so the colour has to be settled
        // when the raster is asked for and not when the icon is loaded.
        ThemeManager::Get().SetTheme(kind);
        const auto raster = icon->GetRasterFor({44, 44});
        EXPECT_TRUE(raster);
        // The point is a share of the raster's real size, which need not be the 44 asked for. At
        // 44 by 44 it is pixel 22, 25, as 25.96 is cut to 25.
        return raster ? raster->GetPixel(int(raster->GetPixels().width * 0.5), int(raster->GetPixels().height * 0.59))
                      : 0u;
    };
    const std::uint32_t light = inkAt(ThemeKind::kLight);
    const std::uint32_t dark = inkAt(ThemeKind::kDark);
    EXPECT_NE(light, dark);
    // Going back to the first theme has to give the first colour again, not the raster drawn last.
    EXPECT_EQ(inkAt(ThemeKind::kLight), light);
    EXPECT_FALSE(LoadThemedResourceIcon(ResourceID{4000000}));
}

TEST_F(ResourceViewTest, ABrokenResourceIsReportedWithItsOwnMessageAndMakesNothing)
{
    const TyFile file(folder_.Write("Broken.view", "row\n  wobble id=what\n"));
    // Has to stand before the call, so that the assertion raised in it is expected; the text names
    // the line with the unknown control.
    const ExpectedAssertions expected{"Broken.view:2"};
    EXPECT_FALSE(ResourceView::Make(file));
}

} // namespace
