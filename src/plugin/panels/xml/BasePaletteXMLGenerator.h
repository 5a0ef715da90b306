#pragma once

// What every writer of palette elements shares: the palette it writes, which its caller sets first, and the tab
// group and panel elements that the readers' base reads back. A writer closes in its end tag only what its begin tag
// opened, so that an element it declined to write never closes its caller's.

#include "hostlib/widgets/panels/PaletteRef.h"

#include <cstdint>
#include <string_view>

class IControlView;
class XMLWriter;

class BasePaletteXMLGenerator {
public:
    virtual ~BasePaletteXMLGenerator() = default;

    [[nodiscard]] const PaletteRef& GetPaletteRef() const { return paletteRef_; }
    void SetPaletteRef(const PaletteRef& palette) { paletteRef_ = palette; }

    virtual void GenerateBeginTag(XMLWriter& stream);
    virtual void GenerateContent(XMLWriter& stream, std::int32_t value);
    virtual void GenerateEndTag(XMLWriter& stream);

    /// The palette, begin tag, content and end tag: the whole element.
    void Generate(XMLWriter& stream);

    /// The panel element with its widget ID and name.
    void GeneratePanel(XMLWriter& stream, IControlView* panel);
    /// The tab group element with the panels of its tab panel containers.
    void GenerateTabGroup(XMLWriter& stream, const PaletteRef& group);

protected:
    /// The palette when it is set and valid; otherwise reports `missing` and gives the empty reference.
    [[nodiscard]] PaletteRef PaletteOrReport(const char* missing) const;
    void Push(XMLWriter& stream, std::string_view tag);
    void Pop(XMLWriter& stream);

private:
    PaletteRef paletteRef_;
    /// Elements opened by begin tags that no end tag has closed yet.
    std::int32_t pushed_ = 0;
};
