/*
 * Turns missing or mistyped event arguments and unsuitable containers into null, so that handlers
 * need only test the result.
 */
#include "plugin/panels/events/EventArguments.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"

namespace tarn_events {

void* DirectObject(TarnDictionary arguments)
{
    // A null stored under the leaf type also ends the search, since the optional then holds a
    // value.
    for (const TarnFourCharCode type : {TarnDataTypeID_TarnLeafControlRef, TarnDataTypeID_TarnControlRef})
        if (const auto widget = Get<void*>(arguments, TarnEventParam_DirectObject, type))
            return *widget;
    return nullptr;
}

InterfacePtr<IPanelMgr> Manager()
{
    return FromSingleton<IPanelMgr>(kPanelMgrBoss);
}

IControlView* PanelIn(IPanelMgr& manager, const PaletteRef& container)
{
    if (!container.IsValid())
        return nullptr;
    if (!PaletteRefUtils::IsToolbar(container) && !PaletteRefUtils::IsControlBar(container)
        && !PaletteRefUtils::IsTabPanelContainer(container))
        return nullptr;
    return manager.GetPanelFromPaletteContainer(container);
}

double ViewScale()
{
    const double scale = GetViewScaleFactorReal();
    // A zero, negative or NaN factor becomes 1, so the result can be a divisor.
    return scale > 0 ? scale : 1;
}

} // namespace tarn_events
