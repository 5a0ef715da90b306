/*
 * Turns a document into the named files of a markup package in two steps. TakeSnapshot reads the
 * live document through its interfaces into plain values, and PackageEntries then builds the XML
 * from those values alone, without going back to the database. The parts refer to one another by
 * strings derived from UIDs, and they agree because the index, the spreads and the stories get
 * those strings from the same small helpers. The XML is put together by appending strings, so text
 * taken from the document has to pass through Escaped first.
 */
#include "host/export/TymlExport.h"

#include "host/documents/DocumentModel.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentSnapshot.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"

#include <iomanip>
#include <set>
#include <sstream>

namespace TymlExport {

namespace {

using Kind = DocumentSnapshot::ItemKind;

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Serves attribute values and element text alike. A line break becomes a character reference
// because an XML parser turns a raw one inside an attribute into a space. The input is walked
// once, so the ampersand of an added entity is not escaped again.
std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The leading letter keeps the result a valid XML name, which may not begin with a digit: UID 12
// gives "u12".
std::string Self(UID uid)
{
    return "u" + std::to_string(uint32_t(uid));
}

// Twelve significant digits hide the noise of binary fractions, and the default format drops
// trailing zeros: 0.1 + 0.2 is written "0.3" and 72.0 is written "72".
std::string Number(double value)
{
    std::ostringstream text;
    text << std::setprecision(12) << value;
    return text.str();
}

// The vertical value comes first in each pair: a page 595 wide and 842 high at the origin gives "0
// 0 842 595".
std::string Bounds(const ZqRect& rect)
{
    return Number(rect.top) + " " + Number(rect.left) + " " + Number(rect.bottom) + " " + Number(rect.right);
}

// PackageEntries names the entry with this and LayoutIndexXml links to it, so the path in the
// index matches the file: UID 12 gives "Spreads/Spread_u12.xml".
std::string SpreadFile(const DocumentSnapshot::Spread& spread)
{
    return "Spreads/Spread_" + Self(spread.uid) + ".xml";
}

// Takes the text frame's own UID, as the story has no separate one in the snapshot.
std::string StoryFile(const DocumentSnapshot::Item& item)
{
    return "Stories/Story_" + Self(item.uid) + ".xml";
}

const char* ElementOf(Kind kind)
{
    switch (kind) {
    case Kind::kText:
        return "TextFrame";
    case Kind::kPicture:
        return "Rectangle";
    case Kind::kGroup:
        return "Group";
    // An empty frame shares its element name with a picture frame; the Picture attribute, which
    // SpreadXml writes for pictures only, tells them apart.
    case Kind::kEmpty:
        break;
    }
    return "Rectangle";
}

// Items are written as a flat list in snapshot order, groups included; ParentGroup tells the
// nesting, not nested elements.
std::string SpreadXml(const DocumentSnapshot::Spread& spread)
{
    std::string xml = kDeclaration;
    xml += "<Spread Self=\"" + Self(spread.uid) + "\" PageCount=\"" + std::to_string(spread.pages.size()) + "\">\n";
    for (std::size_t i = 0; i < spread.pages.size(); ++i) {
        // Pages are numbered from 1 within their spread, not through the document: the second page
        // of spread 12 gets Self "u12p2" and Name "2".
        const std::string number = std::to_string(i + 1);
        xml += "  <Page Self=\"" + Self(spread.uid) + "p" + number + "\" Name=\"" + number + "\" Bounds=\""
               + Bounds(spread.pages[i]) + "\"/>\n";
    }
    for (const auto& item : spread.items) {
        xml += std::string("  <") + ElementOf(item.kind) + " Self=\"" + Self(item.uid) + "\" Bounds=\""
               + Bounds(item.bounds) + "\"";
        if (item.parent != kInvalidUID)
            xml += " ParentGroup=\"" + Self(item.parent) + "\"";
        // The frame and its story share one UID, so this equals both the frame's Self and the Self
        // that StoryXml writes.
        if (item.kind == Kind::kText)
            xml += " ParentStory=\"" + Self(item.uid) + "\"";
        if (item.kind == Kind::kPicture)
            xml += " Picture=\"" + Escaped(item.content) + "\"";
        xml += "/>\n";
    }
    xml += "</Spread>\n";
    return xml;
}

std::string StoryXml(const DocumentSnapshot::Item& item)
{
    std::string xml = kDeclaration;
    xml += "<Story Self=\"" + Self(item.uid) + "\"";
    // An empty family leaves the attribute out, while FontsXml and StylesXml list the same frame's
    // font as "Default".
    if (!item.style.family.empty())
        xml += " AppliedFont=\"" + Escaped(item.style.family) + "\"";
    xml += " PointSize=\"" + Number(item.style.ShownSize()) + "\"";
    if (item.style.color) {
        // A stream of its own keeps the hex mode away from other numbers. Width and fill keep the
        // leading zeros: 0xFF is written "#0000ff".
        std::ostringstream color;
        color << std::hex << std::setw(6) << std::setfill('0') << *item.style.color;
        xml += " FillColor=\"#" + color.str() + "\"";
    }
    xml += ">\n  <Content>" + Escaped(item.content) + "</Content>\n</Story>\n";
    return xml;
}

/// The pages that a new spread takes: those of the first spread.
std::string TemplateXml(const DocumentSnapshot& snapshot)
{
    std::string xml = kDeclaration;
    xml += "<TemplateSpread Self=\"A-Template\" Name=\"A-Template\">\n";
    // Calling front() needs at least one spread; a document with none gets a template without
    // pages.
    if (!snapshot.spreads.empty()) {
        const auto& pages = snapshot.spreads.front().pages;
        for (std::size_t i = 0; i < pages.size(); ++i)
            xml += "  <Page Self=\"A-Templatep" + std::to_string(i + 1) + "\" Bounds=\"" + Bounds(pages[i]) + "\"/>\n";
    }
    xml += "</TemplateSpread>\n";
    return xml;
}

std::string FontsXml(const DocumentSnapshot& snapshot)
{
    // The set drops repeated families and sorts the rest, so the output does not depend on the
    // order of the frames.
    std::set<std::string> families;
    for (const auto& spread : snapshot.spreads) {
        for (const auto& item : spread.items) {
            if (item.kind == Kind::kText)
                families.insert(item.style.family.empty() ? "Default" : item.style.family);
        }
    }
    std::string xml = kDeclaration;
    xml += "<Fonts>\n";
    for (const std::string& family : families)
        xml += "  <FontFamily Name=\"" + Escaped(family) + "\"/>\n";
    xml += "</Fonts>\n";
    return xml;
}

std::string StylesXml(const DocumentSnapshot& snapshot)
{
    // Family and size together make the key: one family shown at 12 and at 14 points gives two
    // styles, while two frames alike in both give one.
    std::set<std::pair<std::string, double>> styles;
    for (const auto& spread : snapshot.spreads) {
        for (const auto& item : spread.items) {
            if (item.kind == Kind::kText)
                styles.emplace(item.style.family, item.style.ShownSize());
        }
    }
    std::string xml = kDeclaration;
    xml += "<Styles>\n";
    for (const auto& [family, size] : styles)
        xml += "  <CharacterStyle AppliedFont=\"" + Escaped(family.empty() ? "Default" : family) + "\" PointSize=\""
               + Number(size) + "\"/>\n";
    xml += "</Styles>\n";
    return xml;
}

std::string PreferencesXml(const DocumentSnapshot& snapshot)
{
    // Counts pages, not spreads: spreads of 1, 2 and 2 pages give 5.
    std::size_t pages = 0;
    for (const auto& spread : snapshot.spreads)
        pages += spread.pages.size();
    std::string xml = kDeclaration;
    xml += "<Preferences>\n";
    xml += "  <DocumentPreference Name=\"" + Escaped(snapshot.name) + "\" PagesCount=\"" + std::to_string(pages)
           + "\"/>\n";
    xml += "  <ViewPreference HorizontalMeasurementUnits=\"Points\" VerticalMeasurementUnits=\"Points\"/>\n";
    xml += "</Preferences>\n";
    return xml;
}

std::string LayoutIndexXml(const DocumentSnapshot& snapshot)
{
    std::string xml = kDeclaration;
    xml += "<Document Name=\"" + Escaped(snapshot.name) + "\" Identifier=\"" + Escaped(snapshot.identifier) + "\">\n";
    // PackageEntries spells out these paths again. A name changed here alone would leave the index
    // pointing at an entry that the package does not hold.
    for (const char* resource : {"Fonts", "Styles", "Preferences"})
        xml += std::string("  <Resource src=\"Resources/") + resource + ".xml\"/>\n";
    xml += "  <TemplateSpread src=\"TemplateSpreads/TemplateSpread_A.xml\"/>\n";
    for (const auto& spread : snapshot.spreads)
        xml += "  <Spread src=\"" + SpreadFile(spread) + "\"/>\n";
    for (const auto& spread : snapshot.spreads) {
        for (const auto& item : spread.items) {
            if (item.kind == Kind::kText)
                xml += "  <Story src=\"" + StoryFile(item) + "\"/>\n";
        }
    }
    xml += "</Document>\n";
    return xml;
}

} // namespace

DocumentSnapshot TakeSnapshot(IDataBase& document, std::string name)
{
    DocumentSnapshot snapshot;
    snapshot.name = std::move(name);
    const UIDRef root(&document, document.GetRootUID());
    if (const InterfacePtr<IDocumentIdentifier> identifier{root})
        snapshot.identifier = identifier->GetIdentifier().GetUTF8String();
    // Without this interface the loop ends before its first pass, and the snapshot keeps its name
    // and identifier but has no spreads.
    const InterfacePtr<IDocumentSpreads> spreads(root);
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
        const UIDRef spreadRef(&document, spreads->GetNthSpreadUID(i));
        const InterfacePtr<ISpreadContents> contents(spreadRef);
        if (!contents)
            continue;
        DocumentSnapshot::Spread spread{.uid = spreadRef.GetUID(), .pages = contents->GetPageBounds()};
        // Holds the groups met so far in this spread. A parent is recorded only if it is in here,
        // so an item whose parent is something else, or a group not yet visited, gets no
        // ParentGroup.
        std::set<UID> groups;
        DocumentModel::ForEachPageItem(spreadRef, [&](const UIDRef& itemRef) {
            DocumentSnapshot::Item item{.uid = itemRef.GetUID()};
            if (const InterfacePtr<IPageItemGeometry> geometry{itemRef})
                item.bounds = geometry->GetBoundingBox();
            if (const InterfacePtr<IPageItemHierarchy> hierarchy(itemRef);
                hierarchy && groups.contains(hierarchy->GetParentUID()))
                item.parent = hierarchy->GetParentUID();
            // The lack of frame content is what marks an item as a group; there is no separate
            // test for one.
            const InterfacePtr<IFrameContent> content(itemRef);
            if (!content) {
                item.kind = Kind::kGroup;
                groups.insert(item.uid);
            } else if (content->GetKind() == IFrameContent::Kind::kText) {
                item.kind = Kind::kText;
                item.content = content->GetContent().GetUTF8String();
                if (const InterfacePtr<IFrameTextStyle> style{itemRef})
                    item.style = style->GetStyle();
            } else if (content->GetKind() == IFrameContent::Kind::kPicture) {
                item.kind = Kind::kPicture;
                item.content = content->GetContent().GetUTF8String();
            }
            // An item whose content is neither text nor a picture gets here with its default kind,
            // so it still has its place in the spread.
            spread.items.push_back(std::move(item));
        });
        snapshot.spreads.push_back(std::move(spread));
    }
    return snapshot;
}

std::vector<TymlPackage::Entry> PackageEntries(const DocumentSnapshot& snapshot)
{
    std::vector<TymlPackage::Entry> entries;
    // TymlPackage::Write keeps this order, so "mimetype" comes first in the archive. With a
    // 30-byte header, an 8-byte name and no extra field, its text starts at byte 38, where the
    // file type can be read without unpacking.
    entries.push_back({"mimetype", TymlPackage::kMimeType});
    entries.push_back({"layoutindex.xml", LayoutIndexXml(snapshot)});
    entries.push_back({"Resources/Fonts.xml", FontsXml(snapshot)});
    entries.push_back({"Resources/Styles.xml", StylesXml(snapshot)});
    entries.push_back({"Resources/Preferences.xml", PreferencesXml(snapshot)});
    entries.push_back({"TemplateSpreads/TemplateSpread_A.xml", TemplateXml(snapshot)});
    for (const auto& spread : snapshot.spreads)
        entries.push_back({SpreadFile(spread), SpreadXml(spread)});
    for (const auto& spread : snapshot.spreads) {
        for (const auto& item : spread.items) {
            if (item.kind == Kind::kText)
                entries.push_back({StoryFile(item), StoryXml(item)});
        }
    }
    return entries;
}

} // namespace TymlExport
