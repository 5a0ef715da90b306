#pragma once

// Small services around single panels, reached through the utilities boss: the commands that destroy or hide one, a
// shown panel's widgets and lists, the Show Options / Hide Options toggle of panels with two detail levels, growing a
// panel, and the room a document window has beside the floating palettes.

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/windows/core/Types.h"

class IPalettePanelUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID = IdFromName<ZqIID>("IPalettePanelUtils");

    /// The panels in the tab group that holds this one; 0 when it is in none.
    [[nodiscard]] virtual std::uint32_t GetTabGroupPanelCount(IControlView* panel) = 0;
    /// A command whose item list names the panel in the panel manager's database.
    [[nodiscard]] virtual InterfacePtr<ICommand> CreateDestroyPanelCmd(UID panel) = 0;
    virtual ErrorCode DestroyPanel(UID panel) = 0;
    [[nodiscard]] virtual InterfacePtr<ICommand> CreateHidePanelCmd(UID panel) = 0;
    virtual ErrorCode HidePanel(UID panel) = 0;
    /// The children of the panel with that widget id while it is shown, else empty.
    [[nodiscard]] virtual InterfacePtr<IPanelControlData> QueryPanelControlData(WidgetID widget) = 0;
    /// The container that carries the panel with that widget id in its palette, docked or floating, shown or not;
    /// empty when no palette holds such a panel.
    [[nodiscard]] virtual InterfacePtr<IPanelControlData> QueryPanelContainer(WidgetID widget) = 0;
    virtual void StepPanelDetail(WidgetID widget) = 0;
    /// "Show Options" at the first of two detail levels, "Hide Options" at the second; empty for a panel without.
    [[nodiscard]] virtual ZqString GetCurrentOptionString(WidgetID widget) = 0;
    /// The first visible list in the panel or its visible sub-panels, depth first in child order; 0 when none. The
    /// out value, when given, receives the found list's suspension state and 0 otherwise.
    [[nodiscard]] virtual WidgetID FindVisibleListWidget(IPanelControlData* panel, std::int32_t* value = nullptr) = 0;
    /// The same search in the shown panel with that widget id; 0 when it is not shown.
    [[nodiscard]] virtual WidgetID FindVisibleListWidgetInPanel(WidgetID panel, std::int32_t* value = nullptr) = 0;
    virtual void ShowHideOptions(WidgetID widget) = 0;
    /// Shrinks the document area in `bounds` away from the floating palettes that lie along its edges, so that a
    /// document window made that large runs under none of them; it stays as it was when less than 400 by 400 pixels
    /// would be left. Returns `bounds`.
    virtual RECT& GetMaxDocumentWindowBBox(RECT& bounds) = 0;
    /// Grows the view by the delta and, in a palette, the palette with it.
    virtual void ResizePanelBy(IControlView* view, ZqPoint delta) = 0;
};
