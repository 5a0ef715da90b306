#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/panel_utilities/api/IPalettePanelUtils.h"

class IPanelDetailLevel;

/// The panel services of the utilities boss. It keeps nothing: panels are found through the panel manager each time,
/// and nothing happens for a panel that it does not know or does not show.
class PalettePanelUtils final : public CZqUnknown<IPalettePanelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::uint32_t GetTabGroupPanelCount(IControlView* panel) override;
    [[nodiscard]] InterfacePtr<ICommand> CreateDestroyPanelCmd(UID panel) override;
    ErrorCode DestroyPanel(UID panel) override;
    [[nodiscard]] InterfacePtr<ICommand> CreateHidePanelCmd(UID panel) override;
    ErrorCode HidePanel(UID panel) override;
    [[nodiscard]] InterfacePtr<IPanelControlData> QueryPanelControlData(WidgetID widget) override;
    [[nodiscard]] InterfacePtr<IPanelControlData> QueryPanelContainer(WidgetID widget) override;
    void StepPanelDetail(WidgetID widget) override;
    [[nodiscard]] ZqString GetCurrentOptionString(WidgetID widget) override;
    [[nodiscard]] WidgetID FindVisibleListWidget(IPanelControlData* panel, std::int32_t* value) override;
    [[nodiscard]] WidgetID FindVisibleListWidgetInPanel(WidgetID panel, std::int32_t* value) override;
    void ShowHideOptions(WidgetID widget) override;
    RECT& GetMaxDocumentWindowBBox(RECT& bounds) override;
    void ResizePanelBy(IControlView* view, ZqPoint delta) override;

private:
    /// The detail levels of the shown panel with that widget id; empty when it has none.
    [[nodiscard]] InterfacePtr<IPanelDetailLevel> DetailOf(WidgetID widget);
    [[nodiscard]] static InterfacePtr<ICommand> PanelCommand(ClassID command, UID panel);
};

inline constexpr ImplementationOf<IPalettePanelUtils> kPalettePanelUtilsImpl{1926};
