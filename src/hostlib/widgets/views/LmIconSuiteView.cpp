/*
 * Loads an icon view's picture by resource id, on set-up and again whenever the id is set.
 */
#include "hostlib/widgets/views/LmIconSuiteView.h"

#include "hostlib/widgets/graphics/ResourceImage.h"

void LmIconSuiteView::CommonInit()
{
    LmIconSuiteBaseView::CommonInit();
    LoadIconW(GetRsrcID(), GetRsrcPluginID());
}

bool LmIconSuiteView::LoadIconW(ResourceID resource, PluginID plugIn)
{
    auto icon = LoadResourceIcon(resource);
    // Filled in before the move below empties `icon`; a failed load counts too.
    loaded_ = {resource, plugIn, bool(icon), loaded_.loads + 1};
    SetIconImage(std::move(icon));
    return loaded_.found;
}

void LmIconSuiteView::SetRsrcID(ResourceID resource)
{
    LmIconSuiteBaseView::SetRsrcID(resource);
    LoadIconW(resource, GetRsrcPluginID());
}
