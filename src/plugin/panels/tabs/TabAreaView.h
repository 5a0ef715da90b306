#pragma once

// The tab area of a tab palette: the strip along its top that holds one panel tab for each panel, side by side in
// child order. It keeps itself at the tab height whatever height it is given, and draws the strip's ground and the
// base line that joins the selected tab to the panel below.

#include "hostlib/widgets/views/LmHostedWidgetView.h"
#include "plugin/panels/tabs/TabAreaLayout.h"

#include <cstdint>
#include <optional>

class TabAreaView : public LmHostedWidgetView {
public:
    using LmHostedWidgetView::LmHostedWidgetView;

    /// A tab area boss with its node, shown and enabled, and no tabs yet; empty when it cannot be made.
    [[nodiscard]] static InterfacePtr<IControlView> Make();

    /// Lays the tabs out again: the strip's height is the tab height, and with two tabs or more each tab sits at the
    /// sum of the widths of the tabs before it.
    void Resize(ZqPoint dimensions, bool invalidate) override;
    void Draw(lumoui::scrivet::Scrivet& context) override;

    /// The first tab, in child order, that is selected; reported when there is none.
    [[nodiscard]] std::optional<std::int32_t> SelectedTabIndex() const;
    /// The tab under `point`, in the area's coordinates: the selected tab and those after it before the ones ahead of
    /// it. Empty over no tab, and when no tab is selected.
    [[nodiscard]] InterfacePtr<IControlView> TabAt(ZqPoint point) const;

    /// The number of tabs of the last layout of two tabs or more; -1 before one.
    [[nodiscard]] std::int16_t TabCount() const { return layout_.TabCount(); }
    [[nodiscard]] const TabAreaLayout& Layout() const { return layout_; }

private:
    TabAreaLayout layout_;
};
