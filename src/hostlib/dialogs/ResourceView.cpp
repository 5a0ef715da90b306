#include "hostlib/dialogs/ResourceView.h"

#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ResourceView {

InterfacePtr<IControlView> Make(const TyFile& file, float minimumWidth)
{
    auto parsed = ViewResource::LoadWidgets(file);
    auto* widgets = std::get_if<ViewResource::Widgets>(&parsed);
    if (!widgets) {
        ASSERT_FAIL(std::get<std::string>(parsed).c_str());
        return {};
    }
    auto view = WidgetFactory::MakeWidgetTree(widgets->top, [&](const lumoui::ui::UI_Node& node) {
        const auto found = widgets->classes.find(&node);
        return found != widgets->classes.end() ? found->second : kInvalidClass;
    });
    // A view from a resource has no size until it is laid out; it starts at the size its content asks for.
    const auto size = lumoui::controls::PreferredSizeOf(*widgets->top);
    const float width = std::max(size.width, minimumWidth);
    widgets->top->SetBounds({0, 0, std::ceil(width), std::ceil(size.height)});
    return view;
}

} // namespace ResourceView
