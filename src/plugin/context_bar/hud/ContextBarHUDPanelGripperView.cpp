#include "plugin/context_bar/hud/ContextBarHUDPanelGripperView.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/Box.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/Input.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"

#include <memory>
#include <optional>
#include <string>

namespace ContextBarHUDPanelGripperView {

namespace {

using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;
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

void RunPinCommand()
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    if (!prefs || prefs->GetIsPinned())
        return;
    if (const auto command = CmdUtils::CreateCommand(ContextBarCommands::kSetIsPinned)) {
        SetData<IBooleanValue>(command.get(), true);
        CmdUtils::ProcessCommand(command.get());
    }
}

/// One drag of the bar: where the mouse and the bar's top left were at the press, on the screen.
struct Drag {
    POINT pressedAt{};
    POINT barAt{};
    bool moved = false;
};

class GripperMouse {
public:
    bool operator()(UI_Node&, const MouseEvent& event)
    {
        switch (event.type) {
        case MouseEvent::Type::kPress:
            return event.button == MouseButton::kLeft ? Begin() : false;
        case MouseEvent::Type::kMove:
            if (!drag_)
                return false;
            // The button came up where the gripper did not see it, as when another window took the mouse.
            if (!(event.buttons & unsigned(MouseButton::kLeft))) {
                drag_.reset();
                return false;
            }
            Follow();
            return true;
        case MouseEvent::Type::kRelease:
            if (!drag_ || event.button != MouseButton::kLeft)
                return false;
            Follow();
            drag_.reset();
            return true;
        default:
            return false;
        }
    }

private:
    bool Begin()
    {
        const Utils<IContextBarHUDPanelMgr> manager;
        const auto frame = manager ? manager->GetBarFrame() : std::nullopt;
        if (!frame)
            return false;
        Drag drag;
        GetCursorPos(&drag.pressedAt);
        drag.barAt = {LONG(frame->left), LONG(frame->top)};
        drag_ = drag;
        return true;
    }

    void Follow()
    {
        POINT now{};
        GetCursorPos(&now);
        const LONG dx = now.x - drag_->pressedAt.x;
        const LONG dy = now.y - drag_->pressedAt.y;
        if (dx == 0 && dy == 0 && !drag_->moved)
            return;
        const Utils<IContextBarHUDPanelMgr> manager;
        if (!manager)
            return;
        // Pinned at the first move, so that the next change of selection leaves the bar where the user takes it.
        if (!drag_->moved) {
            drag_->moved = true;
            RunPinCommand();
        }
        manager->MoveContextBar(drag_->barAt.x + dx, drag_->barAt.y + dy);
    }

    /// The drag under way. The node offers each event to a copy of its handler: every copy shares this one.
    std::shared_ptr<std::optional<Drag>> state_ = std::make_shared<std::optional<Drag>>();
    std::optional<Drag>& drag_ = *state_;
};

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
    gripper.UI_SetMouseHandler(GripperMouse{});
}

bool IsGripper(const UI_Node* node)
{
    for (; node; node = node->GetParent())
        if (node->GetNodeId() == kGripperId && node->HasCustomDrawFunction())
            return true;
    return false;
}

} // namespace ContextBarHUDPanelGripperView
