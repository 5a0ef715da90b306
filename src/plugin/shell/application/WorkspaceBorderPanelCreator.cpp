#include "plugin/shell/application/WorkspaceBorderPanelCreator.h"

#include "platform/lumo/core/Errors.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <cmath>

namespace Ty::workspace {
namespace {

constexpr std::string_view kDocumentContainerName = "Touch Document Container";

lumoui::RectF RoundedOutward(const lumoui::RectF& rect)
{
    const float left = std::floor(rect.x);
    const float top = std::floor(rect.y);
    return {left, top, std::ceil(rect.x + rect.width) - left, std::ceil(rect.y + rect.height) - top};
}

} // namespace

Ty_TWS_BorderPanel::Ty_TWS_BorderPanel(std::string first, std::string second)
    : WorkspaceBorderPanel(std::move(first), std::move(second), kWindowBorderTabType, std::u16string())
{
}

bool Ty_TWS_BorderPanel::ShowsNoDocument() const
{
    if (GetChildren().empty())
        return false;
    const auto* container =
        dynamic_cast<const lumoworkspace::sharedui::UI_TouchContainer*>(GetChildren().front().get());
    if (!container || container->GetName() != kDocumentContainerName)
        return false;
    return lumocore::config::Require(container->GetSubView()).GetChildren().empty();
}

void Ty_TWS_BorderPanel::UI_Draw(lumoui::scrivet::Scrivet& context)
{
    if (ShowsNoDocument())
        context.FillRect(RoundedOutward(GetLocalBounds()),
                         lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kBackground));
    UI_Node::UI_Draw(context);
}

void WorkspaceBorderPanelCreator::CreateTab(lumocore::IntrusivePtr<lumoui::ui::UI_Node>& panel, std::string_view first,
                                            std::string_view second)
{
    panel = lumocore::MakeRef<Ty_TWS_BorderPanel>(std::string(first), std::string(second));
}

} // namespace Ty::workspace
