#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/widgets/panels/PaletteRef.h"

#include <span>

class IControlView;
class IDataBase;
class IPanelMgr;

/// The host's own panels, each made from its view resource: the pages and the layers of the document in front, the
/// selected frame's geometry, a toolbar of document commands and a control bar that sums the document up. Each is
/// registered with the panel manager under its action, so the Window menu shows and hides it.
namespace SamplePanels {

struct Panel {
    /// A string key.
    const char* name;
    ResourceID view;
    ActionID action;
    PaletteRefType kind;
    bool resizable;
    /// The number of its icon among the resources' icons, which the palette shows collapsed to icons; 0 for none.
    ResourceID icon{};
};

[[nodiscard]] std::span<const Panel> All();

/// Registers those that the manager does not hold yet, from an earlier session.
void Register(IPanelMgr& panels);
/// Shows what the document in front holds, or that there is none, in each panel that is made.
void Refresh(IPanelMgr& panels, IDataBase* front);
/// The same for one panel's view.
void Fill(const Panel& panel, IControlView& view, IDataBase* front);

/// The toolbar's buttons, each with the File-menu action that it performs.
struct ToolButton {
    const char* widget;
    ActionID action;
};
[[nodiscard]] std::span<const ToolButton> ToolButtons();
[[nodiscard]] ActionID ToolbarAction();
[[nodiscard]] ActionID LayersAction();

} // namespace SamplePanels
