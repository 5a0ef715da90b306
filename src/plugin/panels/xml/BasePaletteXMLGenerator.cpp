/*
 * Writes palettes, tab groups and panels as XML elements. Generate calls the begin, content and
 * end steps in that order, and derived writers override the ones they need. Elements opened
 * through Push are counted, and Pop closes one only while the count is above zero. GeneratePanel
 * and GenerateTabGroup open and close their own elements and leave that count alone.
 */
#include "plugin/panels/xml/BasePaletteXMLGenerator.h"

#include "hostlib/widgets/IControlView.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <algorithm>

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

void BasePaletteXMLGenerator::GenerateBeginTag(XMLWriter& stream)
{
    (void)stream;
}

void BasePaletteXMLGenerator::GenerateContent(XMLWriter& stream, std::int32_t value)
{
    (void)stream;
    (void)value;
}

// Closes one element at most, so a writer whose begin tag pushes two has to pop the other itself.
void BasePaletteXMLGenerator::GenerateEndTag(XMLWriter& stream)
{
    Pop(stream);
}

void BasePaletteXMLGenerator::Generate(XMLWriter& stream)
{
    GenerateBeginTag(stream);
    GenerateContent(stream, 0);
    GenerateEndTag(stream);
}

PaletteRef BasePaletteXMLGenerator::PaletteOrReport(const char* missing) const
{
    if (!paletteRef_.IsValid()) {
        ASSERT_FAIL(missing);
        return {};
    }
    return paletteRef_;
}

void BasePaletteXMLGenerator::Push(XMLWriter& stream, std::string_view tag)
{
    stream.BeginElement(tag);
    ++pushed_;
}

void BasePaletteXMLGenerator::Pop(XMLWriter& stream)
{
    if (pushed_ == 0)
        return;
    stream.EndElement();
    --pushed_;
}

void BasePaletteXMLGenerator::GeneratePanel(XMLWriter& stream, IControlView* panel)
{
    PanelMgr* manager = ThePanelMgr();
    if (!panel || !manager)
        return;
    const WidgetID widget = panel->GetWidgetID();
    stream.BeginElement(kPanelXMLTag);
    stream.Attribute(kIDXMLAttributeName, static_cast<std::int64_t>(static_cast<std::uint32_t>(widget)));
    const auto& entries = manager->GetEntries();
    // A panel without an entry, or with an empty name, is written with its ID alone; the ID is
    // what BeginPanel in the reader looks the panel up by.
    const auto entry = std::ranges::find(entries, widget, &PanelEntry::widgetID);
    if (entry != entries.end() && !entry->name.IsEmpty())
        stream.Attribute(kNameXMLAttributeName, entry->name.GetUTF8String());
    stream.EndElement();
}

void BasePaletteXMLGenerator::GenerateTabGroup(XMLWriter& stream, const PaletteRef& group)
{
    PanelMgr* manager = ThePanelMgr();
    // Tested before the element is opened, so a reference of another kind writes nothing at all
    // rather than an empty group.
    if (!manager || !PaletteRefUtils::IsTabGroup(group))
        return;
    stream.BeginElement(kTabGroupXMLTag);
    stream.Attribute(kIsClosedXMLAttributeName, BoolText(PaletteRefUtils::GetIsClosed(group)));
    TarnControlRef selected = nullptr;
    TarnTabGroupGetSelectedTabItem(group.control, &selected);
    std::uint32_t count = 0;
    TarnWidgetGetChildCount(group.control, &count);
    // The children are walked twice because the selected index is an attribute, and attributes
    // have to be written before the first nested element begins.
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef child = nullptr;
        // Without a selected tab, selected stays null; the test of child keeps a null child from
        // matching it.
        if (TarnWidgetGetChild(group.control, index, &child) == kTarnNoError && child && child == selected)
            stream.Attribute(kSelectedXMLAttributeName, static_cast<std::int64_t>(index));
    }
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef child = nullptr;
        if (TarnWidgetGetChild(group.control, index, &child) != kTarnNoError || !child)
            continue;
        if (IControlView* panel = manager->GetPanelFromPaletteContainer({PaletteRefType::kTabPanelContainer, child}))
            GeneratePanel(stream, panel);
    }
    stream.EndElement();
}
