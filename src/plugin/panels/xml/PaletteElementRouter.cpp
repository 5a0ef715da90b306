/*
 * Routes parse events by the outermost element that a reader has claimed. A matching name sets
 * current_, depth_ counts the open elements from there, and the closing tag that brings it back to
 * zero releases the reader. Names inside a claimed element are not looked up, so nested elements
 * stay with the outer reader.
 */
#include "plugin/panels/xml/PaletteElementRouter.h"

#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"
#include "plugin/panels/xml/DockSAXHandler.h"
#include "plugin/panels/xml/FloatingPaletteSAXHandler.h"
#include "plugin/panels/xml/PaletteLeafSAXHandler.h"

#include <algorithm>

using namespace PaletteWorkspaceDefs;

void PaletteElementRouter::Register(const std::shared_ptr<SAXContentHandler>& reader,
                                    const std::vector<std::string_view>& names)
{
    // Names are copied, so the views need not outlive the call. Lookup takes the first match, so a
    // name registered twice stays with its earlier reader.
    for (const std::string_view name : names)
        names_.emplace_back(std::string(name), reader);
}

void PaletteElementRouter::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (!current_) {
        const auto found =
            std::ranges::find(names_, name, [](const auto& entry) { return std::string_view(entry.first); });
        if (found == names_.end())
            return;
        current_ = found->second.get();
        depth_ = 0;
    }
    ++depth_;
    current_->StartElement(name, attributes);
}

void PaletteElementRouter::EndElement(std::string_view name)
{
    if (!current_)
        return;
    current_->EndElement(name);
    // For a claimed element with one child the depth runs 1, 2, 1, 0. The reader gets its own
    // closing tag before it is let go.
    if (--depth_ == 0)
        current_ = nullptr;
}

void PaletteElementRouter::Characters(std::string_view text)
{
    if (current_)
        current_->Characters(text);
}

std::unique_ptr<SAXContentHandler> CreatePaletteWorkspaceReader(bool extension)
{
    auto router = std::make_unique<PaletteElementRouter>();
    std::vector<std::string_view> dockNames = {kDockXMLTag, kDockedControlBarXMLTag, kDockedToolbarXMLTag,
                                               kTabPaneXMLTag};
    // Without the feature set this tag has no entry of its own, yet a pane nested in a dock still
    // reaches the dock reader.
    if (HasControlBarPaneFeatureSet())
        dockNames.push_back(kControlBarPaneXMLTag);
    dockNames.push_back(kDrawerXMLTag);
    router->Register(std::make_shared<DockSAXHandler>(extension), dockNames);
    router->Register(std::make_shared<TablessPaletteSAXHandler>(), {kControlBarXMLTag, kToolbarXMLTag});
    router->Register(std::make_shared<FloatingPaletteSAXHandler>(), {kTabGroupClusterXMLTag});
    router->Register(std::make_shared<PaletteLeafSAXHandler>(), {kTarnWorkspaceBookmarkXMLTag, kTarnPaletteLeafXMLTag});
    return router;
}
