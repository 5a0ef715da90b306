#include "plugin/panels/manager/PanelMgr.h"

// The Window-menu items and actions of adopted panels.

void PanelMgr::Internal_AddPanelMenuItem(const ZqString&, ActionID, const ZqString&, double) { }
