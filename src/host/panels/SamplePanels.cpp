/*
 * The table kPanels drives this code: Register walks it to build each view from its resource, size
 * it and hand it to the panel manager, and Refresh walks it again to write the front document's
 * rows or summary into the views that exist. A row's action is the key by which its panel is found
 * again, so no view pointer is held between calls. Register has to come before Refresh for there
 * to be anything to fill. Texts come from PanelRows, and widgets are reached by name through
 * FindIn.
 */
#include "host/panels/SamplePanels.h"

#include "host/panels/LayersMenu.h"
#include "host/panels/PanelRows.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

#include "platform/lumo/controls/containers/Box.h"

#include <algorithm>
#include <array>

namespace SamplePanels {

namespace {

// Their actions lie with the host's other numbers, clear of the plug-in's.
constexpr ActionID kPagesAction{30100};
constexpr ActionID kLayersAction{30101};
constexpr ActionID kGeometryAction{30102};
constexpr ActionID kToolbarAction{30103};
constexpr ActionID kControlBarAction{30104};
constexpr ActionID kDataMergeAction{30106};

// The order of rows counts: the start layout takes the first row of kind kTabPanelContainer, here
// Pages, as the tab that it docks by and brings to the front. Rows that end without an icon get 0,
// which Register takes as none.
constexpr std::array<Panel, 6> kPanels{{
    {"$$$/HostPanels/Pages", ResourceID{30100}, kPagesAction, PaletteRefType::kTabPanelContainer, true,
     ResourceID{30100}},
    {"$$$/HostPanels/Layers", ResourceID{30101}, kLayersAction, PaletteRefType::kTabPanelContainer, true,
     ResourceID{30101}},
    {"$$$/HostPanels/Geometry", ResourceID{30102}, kGeometryAction, PaletteRefType::kTabPanelContainer, false,
     ResourceID{30102}},
    // The toolbar comes from the host's kit resource; it is made here only when that was not read.
    {"$$$/HostPanels/Tools", ResourceID{30103}, kToolbarAction, PaletteRefType::kToolbar, false},
    {"$$$/HostPanels/ControlBar", ResourceID{30104}, kControlBarAction, PaletteRefType::kControlBar, false},
    {"$$$/HostPanels/DataMerge", ResourceID{30106}, kDataMergeAction, PaletteRefType::kTabPanelContainer, true,
     ResourceID{30106}},
}};

// The File menu's New, Open and Save.
constexpr std::array<ToolButton, 3> kToolButtons{{
    {"HostToolNew", ActionID{257}},
    {"HostToolOpen", ActionID{259}},
    {"HostToolSave", ActionID{262}},
}};

constexpr int kWholeTree = 16;

/// Tab panels are at least this wide, so that their rows read; bars take what their controls need.
constexpr float kTabPanelWidth = 240;

/// A view from a resource has no size until it is laid out; a panel is adopted at its preferred size.
void SizeToContent(IControlView& view, const Panel& panel)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&view);
    lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr;
    if (!node)
        return;
    // A tab panel that prefers 180 becomes 240 wide and one that prefers 300 stays at 300, while a
    // bar that prefers 180 keeps 180. The height is taken as preferred for either kind.
    auto size = lumoui::controls::PreferredSizeOf(*node);
    if (panel.kind == PaletteRefType::kTabPanelContainer)
        size.width = std::max(size.width, kTabPanelWidth);
    node->SetBounds({0, 0, size.width, size.height});
}

std::uint32_t LocaleNumber()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    // The feature set fills the upper 16 bits and the language the lower 16: feature set 1 with
    // language 9 gives 0x00010009. Narrowing the language first keeps a negative or larger number
    // from running into the upper half.
    return static_cast<std::uint32_t>(locale.featureSet) << 16 | static_cast<std::uint16_t>(locale.language);
}

template <class Data>
InterfacePtr<Data> FindIn(IControlView* panel, std::string_view widget)
{
    const InterfacePtr<IPanelControlData> children(panel);
    if (!children)
        return {};
    // An empty result means that the widget was not found or does not offer Data, so callers test
    // it before use.
    return InterfacePtr<Data>(children->FindWidget(WidgetIdFromName(widget), kWholeTree).get());
}

void FillRows(IControlView* panel, std::string_view list, const std::vector<ZqString>& rows)
{
    const auto data = FindIn<IStringRowsData>(panel, list);
    if (!data)
        return;
    // Rows are appended one by one, so without clearing first each refresh would repeat the list
    // below the old one. With no rows, the list is left empty.
    data->Clear();
    for (const ZqString& row : rows)
        data->AddString(row);
}

void SetText(IControlView* panel, std::string_view label, const ZqString& text)
{
    if (const auto data = FindIn<ITextControlData>(panel, label))
        data->SetString(text);
}

/// "3 pages", "1 layer".
ZqString Counted(std::size_t count, const char* one, const char* many)
{
    // Just the count 1 takes the singular key; 0 takes the plural.
    return ZqString::AsNumber(static_cast<std::int64_t>(count)) + ZqString::Literal(" ")
           + ZqString(count == 1 ? one : many).Translated();
}

ZqString Summary(IDataBase* front)
{
    if (!front)
        return ZqString("$$$/HostPanels/NoDocument");
    // Layers is asked with its default options, not the menu's, since the summary uses nothing but
    // the count.
    return Counted(PanelRows::Pages(front).size(), "$$$/HostPanels/PageLower", "$$$/HostPanels/PagesLower")
           + ZqString::Literal(u" · ")
           + Counted(PanelRows::Layers(front).size(), "$$$/HostPanels/LayerLower", "$$$/HostPanels/LayersLower");
}

} // namespace

std::span<const Panel> All()
{
    // The span refers to a constant array that lives as long as the program, so callers may keep
    // pointers to its rows.
    return kPanels;
}

std::span<const ToolButton> ToolButtons()
{
    return kToolButtons;
}

ActionID ToolbarAction()
{
    return kToolbarAction;
}

ActionID LayersAction()
{
    return kLayersAction;
}

void Register(IPanelMgr& panels)
{
    for (const Panel& panel : kPanels) {
        // An icon number of 0 gives an empty plug-in ID, which is also what the test for a kept
        // panel below reads as having no icon to set.
        const PluginID iconPlugin = panel.icon != ResourceID{} ? kHostPluginID : PluginID{};
        // A panel that the manager already holds is not built again, as its action must stay
        // unique; at most its icon is renewed.
        if (panels.HasPanelWithActionID(panel.action)) {
            // Kept from a session that gave it no icon yet.
            if (IControlView* kept = panels.GetPanelFromActionID(panel.action); kept && iconPlugin != PluginID{})
                panels.SetPanelIcon(kept->GetWidgetID(), iconPlugin, panel.icon);
            continue;
        }
        // A view that cannot be made costs only its own panel; the loop goes on with the next row.
        const InterfacePtr<IControlView> view = panels.CreateControlView(LocaleNumber(), panel.view, kHostPluginID);
        if (!view)
            continue;
        SizeToContent(*view, panel);
        panels.AdoptPanel(panel.kind, view.get(), panel.resizable, ZqString(panel.name).Translated(), panel.action, {},
                          0, 0, iconPlugin, panel.icon);
    }
    // A panel kept from an earlier session names its menu again, so that its palette shows the menu button.
    if (IControlView* layers = panels.GetPanelFromActionID(kLayersAction))
        panels.SetPanelPopupMenuName(layers, ZqString::Literal(LayersMenu::kMenuName));
}

void Fill(const Panel& panel, IControlView& view, IDataBase* front)
{
    // Panels with other actions, such as the geometry and the toolbar, pass through untouched. The
    // layer options are read at each call, so a change in the menu shows at the next fill.
    if (panel.action == kPagesAction)
        FillRows(&view, "HostPagesRows", PanelRows::Pages(front));
    else if (panel.action == kLayersAction)
        FillRows(&view, "HostLayersRows", PanelRows::Layers(front, LayersMenu::Options()));
    else if (panel.action == kControlBarAction)
        SetText(&view, "HostControlBarText", Summary(front));
}

void Refresh(IPanelMgr& panels, IDataBase* front)
{
    for (const Panel& panel : kPanels) {
        if (IControlView* view = panels.GetPanelFromActionID(panel.action))
            Fill(panel, *view, front);
    }
}

} // namespace SamplePanels
