// Any bytes read as a workspace file either change nothing, or apply a layout after which every panel still sits in
// a palette of the library, inside a dock, from where the user can reach it.

#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/hosting/PanelIconProvider.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "plugin/workspaces/workspace_files/api/WorkspaceFile.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace {

const auto kFuzzPanelBoss = IdFromName<ClassID>("FuzzPanelBoss");
const BossClass kFuzzPanel{
    kFuzzPanelBoss,
    {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl, kPanelIconProviderImpl}};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Session {
    // Damaged files are reported; that is expected here.
    lumocore::debug::AssertionListener quiet{[](const lumocore::debug::Assertion&) {}};
    display::OffscreenDisplay display;
    ExecutionContext context;
    std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"FUZZPANL"});
    PanelMgr* manager = nullptr;
    std::vector<WidgetID> widgets;

    Session()
    {
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
        TarnThemeInstallVorelleTheme();
        context.SetSingletonSource(
            [this](ClassID bossClass) { return dataBase->Instantiate(dataBase->NewUID(bossClass)); });
        const auto found = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
        manager = dynamic_cast<PanelMgr*>(found.get());
        Require(manager != nullptr);
        const PaletteRefType kinds[] = {PaletteRefType::kTabPanelContainer, PaletteRefType::kTabPanelContainer,
                                        PaletteRefType::kControlBar, PaletteRefType::kToolbar};
        std::uint32_t widget = 101;
        for (const PaletteRefType kind : kinds) {
            const InterfacePtr<IControlView> panel(dataBase->Instantiate(dataBase->NewUID(kFuzzPanelBoss)).get());
            panel->SetWidgetID(WidgetID{widget});
            lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
            node->SetBounds({0, 0, 200, 300});
            InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
            manager->AdoptPanel(kind, panel, false, ZqString::Literal("Panel"), ActionID{widget + 1000}, {}, 0, 0, {},
                                {});
            if (kind != PaletteRefType::kTabPanelContainer) {
                const PaletteRef bar = manager->GetPaletteRefContainingPanel(panel);
                PaletteXML::FloatPalette(bar);
                PaletteRefUtils::ShowHidePalette(bar, true);
            }
            widgets.push_back(WidgetID{widget++});
        }
        InstallTarnWorkspacePersistence();
        for (const WidgetID each : widgets)
            Require(IsReachable(each));
    }

    bool IsReachable(WidgetID widget)
    {
        const PaletteRef container =
            PaletteXML::LivePalette(manager->GetPaletteRefContainingPanel(manager->GetPanelFromWidgetID(widget)));
        return container.IsValid()
               && PaletteRefUtils::GetDockLocation(container) != PaletteRefUtils::DockLocation::kNone;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Session session;
    const std::string before = WorkspaceFile::Write(true, nullptr);
    // An older element may float a bar out of the dock it is in, or dock it; it never leaves one out of reach.
    std::set<WidgetID> reachable;
    for (const WidgetID widget : session.widgets)
        if (session.IsReachable(widget))
            reachable.insert(widget);
    const auto loaded =
        WorkspaceFile::Load(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml", nullptr);
    if (loaded.result != kSuccess) {
        Require(WorkspaceFile::Write(true, nullptr) == before);
        return 0;
    }
    for (const WidgetID widget : session.widgets)
        if (reachable.contains(widget))
            Require(session.IsReachable(widget));
    return 0;
}
