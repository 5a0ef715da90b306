#include "plugin/panels/manager/PanelMgr.h"

// Palette sizing, resizability and icons.

void PanelMgr::SetPanelIcon(WidgetID, PluginID, ResourceID) { }

void PanelMgr::SetPanelResizabilityByWidgetID(WidgetID, bool) { }

void PanelMgr::FitPaletteToPanel(IControlView*) { }

void PanelMgr::HandleDeferredFitPaletteToPanel(IControlView*) { }

void PanelMgr::FixupPanelOrigin(IControlView*, const PaletteRef&) { }

void PanelMgr::SetPanelPopupMenuName(IControlView*, const ZqString&) { }

ZqString PanelMgr::GetPanelPopupMenuName(IControlView*)
{
    return {};
}

void PanelMgr::Internal_SetTarnPaletteIcon(void*, const PanelEntry&) { }

void PanelMgr::HandleBrightnessChange() { }
