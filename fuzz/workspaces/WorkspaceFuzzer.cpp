// Any bytes in a user workspace file, loaded by name as the Window menu loads it, either leave the active workspace
// as it was, or make it active; either way the workspace left keeps a running state that loads again, and nothing is
// written outside the workspace folder.

#include "fuzz/support/PanelSession.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Where the profile goes: in memory where the system has such a folder. Each input writes running states as the
/// program does, made to reach the disk before they replace the old ones, and on a disk that wait would be most of
/// the time that an input takes.
std::filesystem::path ProfileParent()
{
    std::error_code error;
    if (const std::filesystem::path memory = "/dev/shm";
        std::filesystem::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

/// An empty profile folder, before the panel manager starts; one for each process, so that fuzzers run side by side.
struct Profile {
    std::filesystem::path folder = ProfileParent() / ("workspace-fuzzer-profile-" + std::to_string(getpid()));

    Profile()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileUtils::SetProfileFolder(TyFile(folder));
    }
    ~Profile()
    {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
};

/// What the loads left to the message loop, as a window that goes once its last message is handled: the program's
/// loop handles it between two choices of the user, and so does each input here. Left to pile up, it would make every
/// later input slower, and every input look like a leak.
void DispatchPendingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

struct Session {
    CAlert::Presenter alerts = CAlert::SetPresenter([](const ZqString&) { return 1; });
    Profile profile;
    fuzz::PanelSession panels;
    InterfacePtr<IPaletteWorkspace> workspaces;

    Session()
    {
        for (std::uint32_t widget = 101; widget <= 103; ++widget)
            panels.AdoptPanel(PaletteRefType::kTabPanelContainer, WidgetID{widget});
        InstallTarnWorkspacePersistence();
        workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
        Require(workspaces->SaveWorkspace(ZqString::Literal("Start"), true, false, IPaletteWorkspace::kSaved));
        workspaces->SetActiveWorkspaceName(ZqString::Literal("Start"));
    }

    [[nodiscard]] std::filesystem::path Folder() const { return profile.folder / "Workspaces"; }

    /// The bytes of Start's running state that were last loaded back.
    std::string loadedRunningState;
};

std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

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
    // Leaving Start kept its running state, which always loads again. An input that was refused must leave Start as
    // it was: then Start is saved with the same bytes as the last running state shown to load, and loading them
    // again would only repeat what is known, at most of what an input costs. A refused input that changed Start
    // shows as other bytes, here or at the next input, and those are loaded.
    const std::string runningState = ReadWhole(session.Folder() / "Start_CurrentWorkspace.xml");
    Require(!runningState.empty());
    if (loaded || runningState != session.loadedRunningState) {
        Require(workspaces.LoadWorkspace(ZqString::Literal("Start"), IPaletteWorkspace::kUser, false));
        if (loaded)
            Require(std::filesystem::exists(session.Folder() / "Fuzz_CurrentWorkspace.xml"));
        session.loadedRunningState = runningState;
    }
    Require(workspaces.GetActiveWorkspaceName() == ZqString::Literal("Start"));
    workspaces.DeleteWorkspace(ZqString::Literal("Fuzz"), IPaletteWorkspace::kSaved);
    // Nothing but the two workspaces' files is ever written.
    for (const auto& entry : std::filesystem::directory_iterator(session.Folder())) {
        const std::string name = entry.path().filename().string();
        Require(name == "Start.xml" || name == "Start_CurrentWorkspace.xml");
    }
    Require(std::distance(std::filesystem::directory_iterator(session.profile.folder), {}) == 1);
    DispatchPendingMessages();
    return 0;
}
