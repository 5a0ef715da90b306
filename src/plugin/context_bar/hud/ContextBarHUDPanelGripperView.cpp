#include "plugin/context_bar/hud/ContextBarHUDPanelGripperView.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <memory>

namespace ContextBarHUDPanelGripperView {

namespace {

using lumoui::ui::UI_Node;

/// The interface colours of the dots and of their shade.
constexpr std::int32_t kDotColor = 63;
constexpr std::int32_t kShadeColor = 57;
/// Two columns of three dots, each this wide, this far apart from centre to centre, in layout units.
constexpr float kDotSize = 2;
constexpr float kDotPitch = 4;
constexpr int kColumns = 2;
constexpr int kRows = 3;

lumoui::ColorRGBA InterfaceColor(std::int32_t number, lumoui::theme::ColorRole fallback)
{
    if (const auto colors = FromSession<IInterfaceColors>()) {
        ZqRGBColor color;
        if (colors->GetInterfaceColor(number, color))
            return {float(color.red), float(color.green), float(color.blue), 1};
    }
    return lumoui::theme::CurrentTheme().Color(fallback);
}

bool Draw(const UI_Node& node, lumoui::Scrivet& context)
{
    if (!node.IsVisibleInTree())
        return true;
    const auto saved = context.Save();
    const auto dot = InterfaceColor(kDotColor, lumoui::theme::ColorRole::kText);
    const auto shade = InterfaceColor(kShadeColor, lumoui::theme::ColorRole::kOutline);
    const auto bounds = node.GetLocalBounds();
    const float left = bounds.width / 2 - kDotPitch * (kColumns - 1) / 2 - kDotSize / 2;
    const float top = bounds.height / 2 - kDotPitch * (kRows - 1) / 2 - kDotSize / 2;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const lumoui::RectF place{left + column * kDotPitch, top + row * kDotPitch, kDotSize, kDotSize};
            // A shade half a unit below each dot lets it read on light and dark grounds alike.
            context.FillRect({place.x, place.y + 0.5f, place.width, place.height}, shade, kDotSize / 2);
            context.FillRect(place, dot, kDotSize / 2);
        }
    }
    return true;
}

constexpr char kGripperId[] = "148994";

} // namespace

void Install(UI_Node& gripper)
{
    // The resource's mark only holds the gripper's place; the dots are drawn in its stead.
    if (auto* control = dynamic_cast<lumoui::controls::Control*>(&gripper))
        control->SetFixedSize(lumoui::controls::PreferredSizeOf(gripper));
    for (const auto& child : gripper.GetChildren())
        child->SetVisible(false);
    gripper.UI_SetCustomDrawFunction(std::make_shared<UI_Node::CustomDrawFunction>(&Draw));
}

bool IsGripper(const UI_Node* node)
{
    for (; node; node = node->GetParent())
        if (node->GetNodeId() == kGripperId && node->HasCustomDrawFunction())
            return true;
    return false;
}

} // namespace ContextBarHUDPanelGripperView
