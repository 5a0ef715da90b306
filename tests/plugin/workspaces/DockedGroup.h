#pragma once

#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <initializer_list>

/// Puts the panels, in that order, in one group of an expanded dock at the right edge of the frame, as a workspace
/// often has them.
inline void DockInOneGroupAtTheRight(IPanelMgr& manager, std::initializer_list<IControlView*> panels)
{
    const CreationParameters right{PaletteRefType::kDock, 3};
    const PaletteRef dock = PaletteXML::CreatePalette(PaletteRefType::kDock, {}, &right);
    const CreationParameters expanded{PaletteRefType::kTabPane, 1};
    const PaletteRef pane = PaletteXML::CreatePalette(PaletteRefType::kTabPane, dock, &expanded);
    const PaletteRef group = PaletteXML::CreatePalette(PaletteRefType::kTabGroup, pane, nullptr);
    for (IControlView* panel : panels)
        manager.MovePanel(group, panel);
}
