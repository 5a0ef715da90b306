#pragma once

#include "platform/lumo/app/TabCreator.h"
#include "platform/lumo/app/WorkspaceBorderPanel.h"

namespace Ty::workspace {

/// The tab type of the panels that fill the edge of a window of the touch workspace.
inline constexpr char kWindowBorderTabType[] = "WindowBorder_Tab";

/// Paints the empty document area: the content background while no document is shown, and its nodes over it.
class Ty_TWS_BorderPanel final : public lumoworkspace::sharedui::WorkspaceBorderPanel {
public:
    Ty_TWS_BorderPanel(std::string first, std::string second);

    void UI_Draw(lumoui::scrivet::Scrivet& context) override;

private:
    /// The first child, when it is the document container and shows no document.
    [[nodiscard]] bool ShowsNoDocument() const;
};

/// Makes a Ty_TWS_BorderPanel for each tab of type "WindowBorder_Tab".
class WorkspaceBorderPanelCreator final : public lumoworkspace::workspace::TabCreator {
public:
    WorkspaceBorderPanelCreator()
        : TabCreator(kWindowBorderTabType)
    {
    }

    void CreateTab(lumocore::IntrusivePtr<lumoui::ui::UI_Node>& panel, std::string_view first,
                   std::string_view second) override;
};

} // namespace Ty::workspace
