// A node's theme: set on a node, taken by what lies below it unless that sets its own, and answered by controls with
// the colours of the current look that the theme gives each role.
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <gtest/gtest.h>

namespace {

using lumoui::theme::ColorRole;

class Swatch final : public lumoui::controls::Control {
public:
    using Control::Color;
};

TEST(ThemeId, ANodeTakesTheNearestThemeAboveItAndControlsAnswerItsColours)
{
    const auto bar = lumocore::MakeRef<lumoui::ui::UI_Node>();
    const auto panel = lumocore::MakeRef<lumoui::ui::UI_Node>();
    const auto control = lumocore::MakeRef<Swatch>();
    bar->AddChild(panel);
    panel->AddChild(control);
    EXPECT_EQ(control->UI_GetThemeID(), lumoui::theme::kApplicationTheme);
    EXPECT_EQ(control->UI_GetOwnThemeID(), std::nullopt);

    bar->UI_SetThemeID(lumoui::theme::kTouchContainerTheme);
    EXPECT_EQ(control->UI_GetThemeID(), lumoui::theme::kTouchContainerTheme);
    panel->UI_SetThemeID(lumoui::theme::kTouchPanelTheme);
    EXPECT_EQ(control->UI_GetThemeID(), lumoui::theme::kTouchPanelTheme);
    EXPECT_EQ(bar->UI_GetThemeID(), lumoui::theme::kTouchContainerTheme);
    panel->UI_SetThemeID(-1);
    EXPECT_EQ(panel->UI_GetOwnThemeID(), std::nullopt) << "a negative theme is none";
    EXPECT_EQ(control->UI_GetThemeID(), lumoui::theme::kTouchContainerTheme);

    // In the touch themes a window's ground is the bar's, in the dark and in the light look; the rest is as it is.
    for (const auto kind : {lumoui::theme::ThemeKind::kDark, lumoui::theme::ThemeKind::kLight}) {
        lumoui::theme::ThemeManager::Get().SetTheme(kind);
        const auto& look = lumoui::theme::Theme::Of(kind);
        EXPECT_EQ(control->Color(ColorRole::kBackground), look.Color(ColorRole::kFill));
        EXPECT_EQ(control->Color(ColorRole::kText), look.Color(ColorRole::kText));
        bar->UI_SetThemeID(lumoui::theme::kPanelTheme);
        EXPECT_EQ(control->Color(ColorRole::kBackground), look.Color(ColorRole::kBackground));
        bar->UI_SetThemeID(lumoui::theme::kTouchContainerTheme);
    }
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
}

} // namespace
