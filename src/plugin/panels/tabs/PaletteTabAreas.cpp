#include "plugin/panels/tabs/PaletteTabAreas.h"

#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/tabs/PanelTabLook.h"
#include "plugin/panels/tabs/PanelTabView.h"
#include "plugin/panels/tabs/TabAreaView.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// One group's tab area, and the palette that each of its tabs stands for, in order.
struct GroupTabs {
    InterfacePtr<IControlView> area;
    std::vector<TarnControlRef> palettes;
    float width = 0;
};

/// The tab areas of the groups. They are bosses, which must not outlive the object model: the panel manager's shutdown
/// lets them go, and what a program that never shut it down left at its exit is no longer released.
class GroupTabAreas {
public:
    ~GroupTabAreas()
    {
        for (auto& [group, tabs] : groups_)
            (void)tabs.area.Detach();
    }

    std::map<TarnControlRef, GroupTabs>& Map() { return groups_; }

private:
    std::map<TarnControlRef, GroupTabs> groups_;
};

std::map<TarnControlRef, GroupTabs>& Groups()
{
    static GroupTabAreas groups;
    return groups.Map();
}

struct OpenPalette {
    TarnControlRef palette;
    ZqString title;
};

std::vector<OpenPalette> OpenPalettesOf(TarnControlRef group)
{
    std::vector<OpenPalette> open;
    std::uint32_t count = 0;
    if (TarnWidgetGetChildCount(group, &count) != kTarnNoError)
        return open;
    for (std::uint32_t i = 0; i < count; ++i) {
        TarnControlRef palette = nullptr;
        bool closed = true;
        if (TarnWidgetGetChild(group, i, &palette) != kTarnNoError || !TarnIsPalette(palette)
            || TarnWidgetGetIsClosed(palette, &closed) != kTarnNoError || closed)
            continue;
        const char16_t* title = nullptr;
        TARN_CHECKRESULT(TarnPaletteGetTitle(palette, &title));
        open.push_back({palette, ZqString::Literal(std::u16string_view(title ? title : u""))});
    }
    return open;
}

/// Groups that the library has destroyed take their tab areas with them.
void ForgetDeadGroups()
{
    std::erase_if(Groups(), [](const auto& entry) { return !TarnIsTabGroup(entry.first); });
}

/// Makes the tabs those of the group's open palettes, titled and selected as they are, and sizes each tab whose
/// title changed, or whose height is no longer the tab height since large panel tabs were turned on or off.
void Sync(GroupTabs& tabs, TarnControlRef group)
{
    const InterfacePtr<IPanelControlData> children(tabs.area.get());
    if (!children)
        return;
    const std::vector<OpenPalette> open = OpenPalettesOf(group);
    TarnControlRef selected = nullptr;
    TARN_CHECKRESULT(TarnTabGroupGetSelectedTabItem(group, &selected));
    const ZqReal tabHeight = TabAreaLayout::StripHeight(panel_tab_look::LargeTabs());
    while (children->Length() > std::int32_t(open.size()))
        children->RemoveWidget(children->Length() - 1);
    tabs.palettes.clear();
    for (std::size_t i = 0; i < open.size(); ++i) {
        auto tab = children->GetWidget(std::int32_t(i));
        if (!tab) {
            tab = PanelTabView::Make(open[i].title);
            if (!tab)
                return;
            children->AddWidget(tab);
        } else if (const InterfacePtr<ITextControlData> text(tab.get());
                   text && text->GetString().GetWideString() != open[i].title.GetWideString()) {
            text->SetString(open[i].title, false, false, false);
            tab->DoPostCreate();
        } else if (tab->GetFrame().Height() != tabHeight) {
            tab->DoPostCreate();
        }
        if (const InterfacePtr<IBooleanControlData> state(tab.get());
            state && state->IsSelected() != (open[i].palette == selected))
            open[i].palette == selected ? state->Select(false, false) : state->Deselect(false, false);
        tabs.palettes.push_back(open[i].palette);
    }
}

GroupTabs* TabsOf(TarnControlRef group, float width)
{
    if (!TarnIsTabGroup(group))
        return nullptr;
    ForgetDeadGroups();
    GroupTabs& tabs = Groups()[group];
    if (!tabs.area)
        tabs.area = TabAreaView::Make();
    if (!tabs.area)
        return nullptr;
    Sync(tabs, group);
    tabs.width = width;
    tabs.area->Resize({width, 0}, false);
    return &tabs;
}

/// The tab that stands for `palette` in its group's tab area.
InterfacePtr<IControlView> TabOf(TarnControlRef palette, GroupTabs& tabs)
{
    const auto found = std::ranges::find(tabs.palettes, palette);
    const InterfacePtr<IPanelControlData> children(tabs.area.get());
    if (found == tabs.palettes.end() || !children)
        return {};
    return children->GetWidget(std::int32_t(found - tabs.palettes.begin()));
}

float TabWidth(void*, TarnLeafControlRef palette)
{
    TarnControlRef group = nullptr;
    if (TarnWidgetGetParent(palette, &group) != kTarnNoError)
        return 0;
    // The strip's width is only known once it is drawn; the tabs' own widths do not depend on it.
    const auto known = Groups().find(group);
    GroupTabs* tabs = TabsOf(group, known != Groups().end() ? known->second.width : 0);
    const auto tab = tabs ? TabOf(palette, *tabs) : InterfacePtr<IControlView>{};
    return tab ? float(tab->GetFrame().Width()) : 0;
}

void PaintTabs(void*, TarnControlRef group, lumoui::scrivet::Scrivet& target, float width, float,
               TarnLeafControlRef hilited)
{
    GroupTabs* tabs = TabsOf(group, width);
    const InterfacePtr<IPanelControlData> children(tabs ? tabs->area.get() : nullptr);
    if (!children || children->Length() == 0)
        return;
    for (std::size_t i = 0; i < tabs->palettes.size(); ++i)
        if (auto* tab = dynamic_cast<PanelTabView*>(children->GetWidget(std::int32_t(i)).get()))
            tab->SetHilited(tabs->palettes[i] == hilited);
    const InterfacePtr<IHostedWidgetNode> hosted(tabs->area.get());
    if (auto* node = hosted ? hosted->GetNode() : nullptr)
        node->UI_Draw(target);
}

std::u16string TipText(void*, TarnControlRef group, float x, float y)
{
    const auto known = Groups().find(group);
    GroupTabs* tabs = TabsOf(group, known != Groups().end() ? known->second.width : 0);
    const InterfacePtr<ITip> tip(tabs ? tabs->area.get() : nullptr);
    return tip ? std::u16string(tip->GetTipText({x, y}).Translated().GetWideString()) : std::u16string();
}

} // namespace

void InstallPaletteTabAreas()
{
    static const TarnPaletteTabAreaProcs procs{nullptr, &TabWidth, &PaintTabs, &TipText};
    TARN_CHECKRESULT(TarnWorkspaceSetPaletteTabArea(&procs));
}

void RemovePaletteTabAreas()
{
    TARN_CHECKRESULT(TarnWorkspaceSetPaletteTabArea(nullptr));
    Groups().clear();
}

InterfacePtr<IControlView> TabAreaOfGroup(TarnControlRef group, float width)
{
    GroupTabs* tabs = TabsOf(group, width);
    return tabs ? tabs->area : InterfacePtr<IControlView>{};
}
