#include "plugin/workspaces/workspace_files/api/WorkspaceFile.h"
#include "hostlib/base/TyFile.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

/// Panels in the panel manager's own places, one of them floating, with the persistence handler installed.
class WorkspaceFileTest : public PanelMgrTest {
protected:
    WorkspaceFileTest()
    {
        for (std::uint32_t widget : {101u, 102u, 103u})
            panels_.push_back(Adopt(widget, PaletteRefType::kTabPanelContainer, "Panel"));
        InstallTarnWorkspacePersistence();
        // Two panels in a group at the right edge; the third floats where the manager put it.
        const CreationParameters right{PaletteRefType::kDock, 3};
        const PaletteRef dock = PaletteXML::CreatePalette(PaletteRefType::kDock, {}, &right);
        const CreationParameters expanded{PaletteRefType::kTabPane, 1};
        const PaletteRef pane = PaletteXML::CreatePalette(PaletteRefType::kTabPane, dock, &expanded);
        const PaletteRef group = PaletteXML::CreatePalette(PaletteRefType::kTabGroup, pane, nullptr);
        Manager().MovePanel(group, panels_[0]);
        Manager().MovePanel(group, panels_[1]);
        PaletteXML::SetPalettePosition(Container(103), 300, 200);
    }

    PaletteRef Container(std::uint32_t widget) { return Manager().GetPaletteRefContainingPanel(panels_[widget - 101]); }

    std::pair<std::int32_t, std::int32_t> PositionOf(std::uint32_t widget)
    {
        return PaletteXML::GetPalettePosition(Container(widget)).value_or(std::pair{-1, -1});
    }

    /// Whether the panel sits in a palette that the library has, inside a dock.
    bool IsReachable(std::uint32_t widget)
    {
        const PaletteRef container = PaletteXML::LivePalette(Container(widget));
        return container.IsValid()
               && PaletteRefUtils::GetDockLocation(container) != PaletteRefUtils::DockLocation::kNone;
    }

    std::vector<InterfacePtr<IControlView>> panels_;
};

TEST_F(WorkspaceFileTest, ALayoutWrittenRestoredAndWrittenAgainGivesTheSameText)
{
    const std::string first = WorkspaceFile::Write(true, nullptr);
    ASSERT_NE(first.find("<![CDATA[tarn-bookmark"), std::string::npos) << first;
    ASSERT_NE(first.find("palette-leaf id=\\\"103\\\""), std::string::npos) << first;

    // The user moves the floating palette away and back into a dock.
    PaletteXML::SetPalettePosition(Container(103), 600, 500);
    ASSERT_EQ(PositionOf(103), (std::pair{600, 500}));

    const auto loaded = WorkspaceFile::Load(first, "Layout.xml", nullptr);
    ASSERT_EQ(loaded.result, kSuccess) << loaded.error.ToText();
    EXPECT_TRUE(loaded.hasLayout);
    EXPECT_EQ(PositionOf(103), (std::pair{300, 200}));
    for (std::uint32_t widget : {101u, 102u, 103u})
        EXPECT_TRUE(IsReachable(widget)) << widget;
    EXPECT_EQ(WorkspaceFile::Write(true, nullptr), first);
}

} // namespace
