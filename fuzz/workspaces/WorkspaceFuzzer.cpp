// Any bytes in a user workspace file, loaded by name as the Window menu loads it, either leave the active workspace
// as it was, or make it active; either way the workspace left keeps a running state that loads again, and nothing is
// written outside the workspace folder.

#include "hostlib/base/FileUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/CAlert.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/hosting/PanelIconProvider.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const auto kFuzzPanelBoss = IdFromName<ClassID>("FuzzWorkspacePanelBoss");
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
    CAlert::Presenter alerts = CAlert::SetPresenter([](const ZqString&) { return 1; });
    display::OffscreenDisplay display;
    ExecutionContext context;
    std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"FUZZWKSP"});
    std::filesystem::path profile = std::filesystem::temp_directory_path() / "workspace-fuzzer-profile";
    InterfacePtr<IPaletteWorkspace> workspaces;

    Session()
    {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        FileUtils::SetProfileFolder(TyFile(profile));
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
        TarnThemeInstallVorelleTheme();
        context.SetSingletonSource(
            [this](ClassID bossClass) { return dataBase->Instantiate(dataBase->NewUID(bossClass)); });
        const auto manager = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
        Require(manager != nullptr);
        for (std::uint32_t widget = 101; widget <= 103; ++widget) {
            const InterfacePtr<IControlView> panel(dataBase->Instantiate(dataBase->NewUID(kFuzzPanelBoss)).get());
            panel->SetWidgetID(WidgetID{widget});
            lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
            node->SetBounds({0, 0, 200, 300});
            InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
            manager->AdoptPanel(PaletteRefType::kTabPanelContainer, panel, false, ZqString::Literal("Panel"),
                                ActionID{widget + 1000}, {}, 0, 0, {}, {});
        }
        InstallTarnWorkspacePersistence();
        workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
        Require(workspaces->SaveWorkspace(ZqString::Literal("Start"), true, false, IPaletteWorkspace::kSaved));
        workspaces->SetActiveWorkspaceName(ZqString::Literal("Start"));
    }

    [[nodiscard]] std::filesystem::path Folder() const { return profile / "Workspaces"; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Session session;
    IPaletteWorkspace& workspaces = *session.workspaces;
    std::ofstream(session.Folder() / "Fuzz.xml", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const bool loaded = workspaces.LoadWorkspace(ZqString::Literal("Fuzz"), IPaletteWorkspace::kUser, true);
    const ZqString active = workspaces.GetActiveWorkspaceName();
    Require(active == ZqString::Literal(loaded ? "Fuzz" : "Start"));
    // Leaving Start kept its running state, which always loads again.
    Require(std::filesystem::exists(session.Folder() / "Start_CurrentWorkspace.xml"));
    if (loaded) {
        Require(workspaces.LoadWorkspace(ZqString::Literal("Start"), IPaletteWorkspace::kUser, false));
        Require(std::filesystem::exists(session.Folder() / "Fuzz_CurrentWorkspace.xml"));
    }
    Require(workspaces.LoadWorkspace(ZqString::Literal("Start"), IPaletteWorkspace::kUser, false));
    Require(workspaces.GetActiveWorkspaceName() == ZqString::Literal("Start"));
    workspaces.DeleteWorkspace(ZqString::Literal("Fuzz"), IPaletteWorkspace::kSaved);
    // Nothing but the two workspaces' files is ever written.
    for (const auto& entry : std::filesystem::directory_iterator(session.Folder())) {
        const std::string name = entry.path().filename().string();
        Require(name == "Start.xml" || name == "Start_CurrentWorkspace.xml");
    }
    Require(std::distance(std::filesystem::directory_iterator(session.profile), {}) == 1);
    return 0;
}
