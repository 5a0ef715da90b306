// Any bytes read as a workspace file either change nothing, or apply a layout after which every panel still sits in
// a palette of the library, inside a dock, from where the user can reach it.

#include "fuzz/support/PanelSession.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "plugin/workspaces/workspace_files/api/WorkspaceFile.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Session {
    fuzz::PanelSession panels;
    PanelMgr& manager = panels.Manager();
    std::vector<WidgetID> widgets;

    Session()
    {
        const PaletteRefType kinds[] = {PaletteRefType::kTabPanelContainer, PaletteRefType::kTabPanelContainer,
                                        PaletteRefType::kControlBar, PaletteRefType::kToolbar};
        std::uint32_t widget = 101;
        for (const PaletteRefType kind : kinds) {
            const auto panel = panels.AdoptPanel(kind, WidgetID{widget});
            if (kind != PaletteRefType::kTabPanelContainer) {
                const PaletteRef bar = manager.GetPaletteRefContainingPanel(panel);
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
            PaletteXML::LivePalette(manager.GetPaletteRefContainingPanel(manager.GetPanelFromWidgetID(widget)));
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
