#pragma once

// Reads floating tab palettes: makes the cluster, lets the base reader fill it with tab groups and panels, then
// places it and opens or closes its groups. A cluster that received no group leaves nothing behind.

#include "plugin/panels/xml/BasePaletteSAXHandler.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

class FloatingPaletteSAXHandler : public BasePaletteSAXHandler {
public:
    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;

private:
    void BeginTabCluster(const SAXAttributes& attributes);
    void EndTabCluster();

    PaletteXML::PalettePlacement placement_;
};
