#pragma once

// Reads control bars and toolbars, floating or docked: finds or makes the bar for the panel that each holds, then
// places, opens or closes and sizes it. The dock reader derives from it for the bars inside a dock.

#include "plugin/panels/api/IPaletteFactory.h"
#include "plugin/panels/xml/BasePaletteSAXHandler.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

class TablessPaletteSAXHandler : public BasePaletteSAXHandler {
public:
    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;

    [[nodiscard]] PaletteRef GetActiveTabGroupContainer() override { return {}; }
    [[nodiscard]] PaletteRef GetActivePanelParent() override;
    [[nodiscard]] PaletteRef GetParentForPanel(IControlView* panel) override;

protected:
    void BeginControlBar(const SAXAttributes& attributes);
    void EndControlBar();
    void BeginToolbar(const SAXAttributes& attributes);
    void EndToolbar();

    /// The dock being read; empty while the bars float.
    PaletteRef activeDock_;
    PaletteRef activeControlBarPane_;
    CreationParameters creation_;

private:
    void FinishBar(const PaletteRef& bar);
    void SizeControlBar(const PaletteRef& bar);
    [[nodiscard]] PaletteRef TakeToolbar(const PaletteRef& current);
    [[nodiscard]] PaletteRef TakeControlBar(const PaletteRef& current);

    PaletteXML::PalettePlacement placement_;
    bool controlBarPending_ = false;
    bool toolbarPending_ = false;
    PaletteRef activeControlBar_;
    PaletteRef activeToolbar_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};
