#pragma once

// Reads docks: finds the dock of an edge or makes it, empties it of what an earlier layout left there, and fills it
// with tab panes, control-bar panes and the docked bars, which the tabless reader's steps read.

#include "plugin/panels/xml/TablessPaletteSAXHandler.h"

class DockSAXHandler : public TablessPaletteSAXHandler {
public:
    /// `extension` keeps what a dock holds, as applying a workspace extension does.
    explicit DockSAXHandler(bool extension = false)
        : extension_(extension)
    {
    }

    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;

    [[nodiscard]] PaletteRef GetActiveTabGroupContainer() override { return activeTabPane_; }
    [[nodiscard]] PaletteRef GetActivePanelParent() override;
    [[nodiscard]] PaletteRef GetParentForPanel(IControlView* panel) override;

private:
    void BeginDock(const SAXAttributes& attributes);
    void EndDock();
    void BeginTabPane(const SAXAttributes& attributes);
    void EndTabPane();
    void BeginControlBarPane();
    void EndControlBarPane();
    void EndDrawer();

    bool extension_;
    std::int32_t dockLocation_ = 2;
    PaletteRef activeTabPane_;
    std::int32_t tabPaneMode_ = 1;
    std::int32_t tabPaneIconWidth_ = 0;
    std::int32_t activeDrawerPanel_ = 0;
};
