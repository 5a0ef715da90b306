/*
 * Builds a floating tab cluster in two halves around its children. The opening tag stores the
 * placement in placement_ and makes the new cluster the active top-level palette, from which the
 * closing tag takes it back. In both halves the base reader handles the tag first. Placement waits
 * for the closing tag because the closed state goes to the tab groups, which the children bring.
 */
#include "plugin/panels/xml/FloatingPaletteSAXHandler.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

void FloatingPaletteSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    BasePaletteSAXHandler::StartElement(name, attributes);
    if (name == kTabGroupClusterXMLTag)
        BeginTabCluster(attributes);
}

void FloatingPaletteSAXHandler::EndElement(std::string_view name)
{
    BasePaletteSAXHandler::EndElement(name);
    if (name == kTabGroupClusterXMLTag)
        EndTabCluster();
}

void FloatingPaletteSAXHandler::BeginTabCluster(const SAXAttributes& attributes)
{
    placement_ = ReadPalettePlacement(attributes, true);
    const PaletteRef cluster = CreatePalette(PaletteRefType::kTabGroupCluster, {}, nullptr);
    if (!cluster.IsValid())
        ASSERT_FAIL("FloatingPaletteSAXHandler::BeginTabCluster: failed to create the tab group cluster");
    SetActiveTopLevelPalette(cluster);
}

void FloatingPaletteSAXHandler::EndTabCluster()
{
    // The active palette is cleared before the early returns below, so a failed or empty cluster
    // does not stay active for the next element.
    const PaletteRef made = GetActiveTopLevelPalette();
    SetActiveTopLevelPalette({});
    if (!made.IsValid())
        return ASSERT_FAIL("FloatingPaletteSAXHandler::EndTabCluster: no tab group cluster");
    // A cluster whose last group went, its panels being unknown, has gone with it.
    const PaletteRef cluster = LivePalette(made);
    if (!cluster.IsValid())
        return;
    std::uint32_t count = 0;
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(cluster.control, &count));
    if (count == 0) {
        // With no group inside, the floating dock around the cluster goes as a whole; the cluster
        // is destroyed by itself when it has no such dock.
        const PaletteRef dock = FloatingDockOf(cluster);
        TARN_CHECKRESULT(::TarnWidgetDestroy(dock.IsValid() ? dock.control : cluster.control));
        return;
    }
    if (PaletteRefUtils::GetDockLocation(cluster) != PaletteRefUtils::DockLocation::kFloating)
        ASSERT_FAIL("FloatingPaletteSAXHandler::EndTabCluster: parent dock is not floating!");
    PlacePalette(cluster, placement_);
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef child = nullptr;
        if (TarnWidgetGetChild(cluster.control, index, &child) != kTarnNoError || !TarnIsTabGroup(child))
            continue;
        const PaletteRef group{PaletteRefType::kTabGroup, child};
        // A group already in the wanted state is left alone: with a closed placement and groups
        // open, closed, open, the first and third change.
        if (PaletteRefUtils::GetIsClosed(group) != placement_.closed)
            PaletteRefUtils::ChangeIsClosed(group, placement_.closed);
    }
}
