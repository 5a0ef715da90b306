#include "hostlib/widgets/views/LmIconSuiteView.h"

#include "hostlib/base/Resources.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/scrivet/SVGImage.h"

#include <string>

void LmIconSuiteView::CommonInit()
{
    LmIconSuiteBaseView::CommonInit();
    LoadIconW(GetRsrcID(), GetRsrcPluginID());
}

// Icons are found by their resource id among every owner's icons, as views are by theirs.
bool LmIconSuiteView::LoadIconW(ResourceID resource, PluginID plugIn)
{
    loaded_ = {resource, plugIn, false, loaded_.loads + 1};
    lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface> icon;
    const auto files = Resources::FindAll("/icons/" + std::to_string(ToNumber(resource)) + ".svg");
    if (auto text = resource != ResourceID{} && !files.empty() ? ReadIconFile(files.front()) : std::nullopt) {
        icon = lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(*text));
        loaded_.found = true;
    }
    SetIconImage(std::move(icon));
    return loaded_.found;
}
