#include "plugin/extensions/ExtensionHost.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Resources.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/controls/text/Label.h"
#include "plugin/extensions/ExtensionLog.h"
#include "plugin/extensions/ExtensionPanelNode.h"
#include "plugin/extensions/ExtensionPanelVisibility.h"
#include "plugin/extensions/ExtensionScanner.h"
#include "plugin/extensions/ZekController.h"
#include "plugin/extensions/ZekPanel.h"
#include "plugin/panels/api/IPanelIconProvider.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"

#include <algorithm>

namespace {

/// The user's extensions, in the profile.
constexpr char16_t kUserExtensionsFolder[] = u"Extensions";
constexpr std::string_view kSuppliedExtensionsOwner = "extensions";

/// An extension panel's widget: a panel that keeps its icon files, which its palette shows.
constexpr auto kExtensionPanelWidgetBoss = IdFromName<ClassID>("ExtensionPanelWidgetBoss");
const BossClass kExtensionPanelWidget{kExtensionPanelWidgetBoss, kPanelWidgetBoss, {kPanelIconProviderImpl}};

/// Tells the extension that its panel shows, starting its script; nothing once the session has ended.
void NotePanelShown(const std::string& extension, const std::string& panel, ActionID action)
{
    ExtensionHost* host = ExtensionHost::Current();
    if (!host)
        return;
    host->PlaceNewPanel(action);
    if (LoadedExtension* loaded = host->Find(extension))
        loaded->SendPanelShown(panel);
}

/// Tells the extension that its panel was put away.
void NotePanelHidden(const std::string& extension, const std::string& panel)
{
    if (ExtensionHost* host = ExtensionHost::Current())
        if (LoadedExtension* loaded = host->Find(extension))
            loaded->SendPanelHidden(panel);
}

/// What the panel shows until its script has declared its view.
lumoui::IntrusivePtr<ExtensionPanelNode> MakePanelNode(const std::string& extension, const std::string& panel,
                                                       const std::string& title, ActionID action)
{
    auto node =
        lumoui::MakeRef<ExtensionPanelNode>([extension, panel, action] { NotePanelShown(extension, panel, action); },
                                            [extension, panel] { NotePanelHidden(extension, panel); });
    auto label = lumoui::MakeRef<lumoui::controls::Label>(ZqString::Literal(title).GetWideString());
    label->SetSecondary(true);
    node->AddChild(label);
    return node;
}

/// The panel that an earlier session left under that action, when it is one of ours; any other is removed.
IControlView* KeptPanel(IPanelMgr& panels, ActionID action)
{
    IControlView* kept = panels.GetPanelFromActionID(action);
    if (!kept)
        return nullptr;
    const InterfacePtr<IHostedWidgetNode> hosted(kept);
    if (hosted && dynamic_cast<ExtensionPanelNode*>(hosted->GetNode()))
        return kept;
    panels.DestroyPanel(GetUID(kept));
    return nullptr;
}

/// The first tab group of the dock on the right, where the tabbed panels live; empty when that dock has none.
PaletteRef RightDockTabGroup()
{
    const PaletteRef dock = PaletteRefUtils::FindDockByLocation(PaletteRefUtils::DockLocation::kRight);
    if (!dock.IsValid())
        return {};
    for (const PaletteRef& pane : PaletteRefUtils::GetChildrenOfPalette(dock))
        for (const PaletteRef& group : PaletteRefUtils::GetChildrenOfPalette(pane))
            if (PaletteRefUtils::IsTabGroup(group))
                return group;
    return {};
}

/// The palette shows the manifest's icon, in dark and light interfaces alike.
void SetPanelIcon(IControlView& view, const std::filesystem::path& icon)
{
    const InterfacePtr<IPanelIconProvider> icons(&view);
    if (!icons || icon.empty())
        return;
    icons->SetIconFile(TyFile(icon));
    icons->SetDarkIconFile(TyFile(icon));
}

/// What makes a panel's view, at the manifest's size and with its icon.
std::function<InterfacePtr<IControlView>()> PanelMaker(const lumoui::IntrusivePtr<ExtensionPanelNode>& node,
                                                       WidgetID widget, const ExtensionManifest::Panel& panel)
{
    return [node, widget, width = float(panel.width), height = float(panel.height), icon = panel.icon] {
        auto view = WidgetFactory::MakeWidget(node, widget, kExtensionPanelWidgetBoss);
        if (!view)
            return view;
        node->SetBounds({0, 0, width, height});
        SetPanelIcon(*view, icon);
        return view;
    };
}

} // namespace

ExtensionHost::ExtensionHost() = default;

ExtensionHost::~ExtensionHost()
{
    Stop();
}

std::vector<std::filesystem::path> ExtensionHost::DefaultRoots()
{
    std::vector<std::filesystem::path> roots{Resources::GetFolder(kSuppliedExtensionsOwner).GetPath()};
    if (const TyFile user = FileUtils::GetAppRoamingDataFolder(ZqString::Literal(kUserExtensionsFolder));
        !user.IsEmpty())
        roots.push_back(user.GetPath());
    return roots;
}

void ExtensionHost::Start(const std::vector<std::filesystem::path>& roots, IPanelMgr* panels)
{
    if (started_)
        return;
    started_ = true;
    WatchExtensionPanelVisibility(true);
    for (ExtensionManifest& manifest : ExtensionScanner::Scan(roots)) {
        auto& loaded = extensions_.emplace_back(std::make_unique<LoadedExtension>(std::move(manifest)));
        byId_.emplace(loaded->GetID(), loaded.get());
        AddPanels(*loaded, panels);
    }
}

void ExtensionHost::AddPanels(LoadedExtension& extension, IPanelMgr* panels)
{
    const std::uint32_t room = ToNumber(kLastZekPanelActionID) - ToNumber(kFirstZekPanelActionID) + 1;
    for (const ExtensionManifest::Panel& panel : extension.GetManifest().panels) {
        const auto number = static_cast<std::uint32_t>(panels_.size());
        if (number >= room) {
            ExtensionLog::Problem(extension.GetID(), "the panel \"" + panel.id
                                                         + "\" was not added: every extension "
                                                           "panel's place is taken");
            continue;
        }
        auto zekPanel = ZekPanel::Make(number, extension.GetID(), panel.id);
        if (!zekPanel)
            continue;
        auto node = MakePanelNode(extension.GetID(), panel.id, panel.title, zekPanel->GetActionID());
        if (panels) {
            if (IControlView* kept = KeptPanel(*panels, zekPanel->GetActionID())) {
                // The session kept the panel's place; its view is made anew.
                const InterfacePtr<IHostedWidgetNode> hosted(kept);
                hosted->SetNode(node);
                SetPanelIcon(*kept, panel.icon);
                panels->SetPanelIcon(zekPanel->GetWidgetID(), {}, {});
            } else if (const InterfacePtr<IPrivatePanelMgr> own(panels); own) {
                // Its view and its palette wait until it is first shown or a workspace places it: a start pays
                // only for the Window-menu item.
                own->AdoptPanelOnFirstUse(zekPanel->GetWidgetID(), true, ZqString::Literal(panel.title),
                                          zekPanel->GetActionID(), PanelMaker(node, zekPanel->GetWidgetID(), panel),
                                          [action = zekPanel->GetActionID()](IControlView&) {
                                              if (ExtensionHost* host = ExtensionHost::Current())
                                                  host->DockNewPanel(action);
                                          });
                newPanels_.push_back(zekPanel->GetActionID());
            } else if (const auto view = PanelMaker(node, zekPanel->GetWidgetID(), panel)()) {
                panels->AdoptPanel(PaletteRefType::kTabPanelContainer, view.get(), true, ZqString::Literal(panel.title),
                                   zekPanel->GetActionID(), {}, 0, 0, {}, {});
                panels->HidePanelByActionID(zekPanel->GetActionID());
                newPanels_.push_back(zekPanel->GetActionID());
            }
        }
        firstPanelById_.try_emplace(extension.GetID(), zekPanel.get());
        extension.AddPanel(panel.id, zekPanel, node);
        panels_.push_back(std::move(zekPanel));
    }
}

void ExtensionHost::PlaceNewPanel(ActionID action)
{
    if (DockNewPanel(action))
        if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
            panels->ShowPanel(action, false);
}

bool ExtensionHost::DockNewPanel(ActionID action)
{
    const auto found = std::ranges::find(newPanels_, action);
    if (found == newPanels_.end())
        return false;
    newPanels_.erase(found);
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    IControlView* view = panels ? panels->GetPanelFromActionID(action) : nullptr;
    if (!view)
        return false;
    // Where the user or a workspace has put it, it stays; only the place that a workspace leaves to panels that it
    // does not know, a floating palette, gives way to the dock.
    const PaletteRef container = panels->GetPaletteRefContainingPanel(view);
    if (!container.IsValid() || !PaletteRefUtils::IsPaletteFloating(container))
        return false;
    const PaletteRef group = RightDockTabGroup();
    if (!group.IsValid())
        return false;
    panels->MovePanel(group, view);
    return true;
}

void ExtensionHost::Stop()
{
    if (started_)
        WatchExtensionPanelVisibility(false);
    for (auto& extension : extensions_)
        extension->Stop();
}

LoadedExtension* ExtensionHost::Find(std::string_view extension) const
{
    const auto found = byId_.find(extension);
    return found != byId_.end() ? found->second : nullptr;
}

InterfacePtr<IZekPanel> ExtensionHost::PanelOfExtension(std::string_view extension) const
{
    const auto found = firstPanelById_.find(extension);
    return found != firstPanelById_.end() ? InterfacePtr<IZekPanel>::Retain(found->second) : InterfacePtr<IZekPanel>{};
}

InterfacePtr<IZekPanel> ExtensionHost::PanelOfAction(ActionID action) const
{
    const std::uint32_t number = ToNumber(action) - ToNumber(kFirstZekPanelActionID);
    if (ToNumber(action) < ToNumber(kFirstZekPanelActionID) || number >= panels_.size())
        return {};
    return panels_[number];
}

ExtensionHost* ExtensionHost::Current()
{
    const auto controller = FromApplication<IZekController>();
    auto* own = dynamic_cast<ZekController*>(controller.get());
    return own ? &own->Host() : nullptr;
}
