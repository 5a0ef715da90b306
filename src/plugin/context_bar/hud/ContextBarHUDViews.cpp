#include "plugin/context_bar/hud/ContextBarHUDViews.h"

#include "hostlib/base/Resources.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/controls/Box.h"
#include "platform/lumo/core/Assertions.h"

#include <cmath>
#include <string>

namespace ContextBarHUDViews {

InterfacePtr<IControlView> Load(ResourceID resource)
{
    const auto file = Resources::Find("context_bar", std::to_string(ToNumber(resource)) + ".view");
    if (!file)
        return {};
    auto parsed = ViewResource::LoadWidgets(*file);
    auto* widgets = std::get_if<ViewResource::Widgets>(&parsed);
    if (!widgets) {
        ASSERT_FAIL(std::get<std::string>(parsed).c_str());
        return {};
    }
    auto view = WidgetFactory::MakeWidgetTree(widgets->top, [&](const lumoui::ui::UI_Node& node) {
        const auto found = widgets->classes.find(&node);
        return found != widgets->classes.end() ? found->second : kInvalidClass;
    });
    const auto size = lumoui::controls::PreferredSizeOf(*widgets->top);
    widgets->top->SetBounds({0, 0, std::ceil(size.width), std::ceil(size.height)});
    return view;
}

} // namespace ContextBarHUDViews
