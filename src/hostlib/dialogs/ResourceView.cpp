#include "hostlib/dialogs/ResourceView.h"

#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

/// Gives the push buttons under `view` the icons that their lines name.
void GivePictures(const InterfacePtr<IControlView>& view,
                  const std::map<const lumoui::ui::UI_Node*, ResourceID>& pictures)
{
    if (const InterfacePtr<IHostedWidgetNode> hosted(view.get()); hosted) {
        if (const auto found = pictures.find(hosted->GetNode()); found != pictures.end())
            view->SetRsrcID(found->second);
    }
    const InterfacePtr<IPanelControlData> panel(view.get());
    for (int32_t index = 0; panel && index < panel->Length(); ++index)
        GivePictures(panel->GetWidget(index), pictures);
}

} // namespace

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
    if (view && !widgets->pictures.empty())
        GivePictures(view, widgets->pictures);
    // A view from a resource has no size until it is laid out; it starts at the size its content asks for.
    const auto size = lumoui::controls::PreferredSizeOf(*widgets->top);
    const float width = std::max(size.width, minimumWidth);
    widgets->top->SetBounds({0, 0, std::ceil(width), std::ceil(size.height)});
    return view;
}

} // namespace ResourceView
