#pragma once

// The writers of each palette kind: control bars and toolbars, docks with their panes, the panels of floating tab
// palettes, and palette leaves, whose element the library keeps inside its bookmark.

#include "plugin/panels/xml/BasePaletteXMLGenerator.h"

class TablessPaletteXMLGenerator final : public BasePaletteXMLGenerator {
public:
    void GenerateBeginTag(XMLWriter& stream) override;
    void GenerateContent(XMLWriter& stream, std::int32_t value) override;
};

class DockXMLGenerator final : public BasePaletteXMLGenerator {
public:
    void GenerateBeginTag(XMLWriter& stream) override;
    void GenerateContent(XMLWriter& stream, std::int32_t value) override;

    void GenerateTabPaneBeginTag(XMLWriter& stream, const PaletteRef& pane);
    void GenerateTabPaneEndTag(XMLWriter& stream, const PaletteRef& pane);
    void GenerateTabPaneContent(XMLWriter& stream, const PaletteRef& pane, std::int32_t value);
    void GenerateControlBarPaneBeginTag(XMLWriter& stream, const PaletteRef& pane);
    void GenerateControlBarPaneEndTag(XMLWriter& stream, const PaletteRef& pane);
    void GenerateControlBarPaneContent(XMLWriter& stream, const PaletteRef& pane, std::int32_t value);

private:
    /// A docked bar's own element, written by the tabless writer for that bar.
    static void GenerateChild(XMLWriter& stream, const PaletteRef& child);
};

/// Writes a floating tab palette as its cluster element with its tab groups, or the panel of one tab panel container.
class FloatingPaletteXMLGenerator final : public BasePaletteXMLGenerator {
public:
    void GenerateBeginTag(XMLWriter& stream) override;
    void GenerateContent(XMLWriter& stream, std::int32_t value) override;
    void GenerateEndTag(XMLWriter& stream) override;
};

class PaletteLeafXMLGenerator final : public BasePaletteXMLGenerator {
public:
    void GenerateBeginTag(XMLWriter& stream) override;
};
