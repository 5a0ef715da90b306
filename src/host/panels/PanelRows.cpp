/*
 * Turns a document's database into the text rows for its pages and layers. Pages walks every
 * spread and writes one row per page, while Layers reads the first spread only and can add a frame
 * count to each row. Both return an empty list for a null database and keep no state between
 * calls.
 */
#include "host/panels/PanelRows.h"

#include "host/documents/DocumentModel.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"

#include <algorithm>

namespace {

/// "612 × 792 pt".
ZqString SizeOf(const ZqRect& page)
{
    return ZqString::AsNumber(page.Width(), 2) + ZqString::Literal(u" × ") + ZqString::AsNumber(page.Height(), 2)
           + ZqString::Literal(" pt");
}

ZqString Numbered(const char* key, std::int32_t number)
{
    return ZqString(key).Translated() + ZqString::Literal(" ") + ZqString::AsNumber(number);
}

std::vector<UIDRef> SpreadsOf(IDataBase& document)
{
    std::vector<UIDRef> spreads;
    const InterfacePtr<IDocumentSpreads> list(UIDRef(&document, document.GetRootUID()));
    // The list is tested before its count is read, so a missing interface gives no spreads.
    for (std::int32_t i = 0; list && i < list->GetSpreadCount(); ++i)
        spreads.emplace_back(&document, list->GetNthSpreadUID(i));
    return spreads;
}

// Counts everything below the item but not the item itself. A layer with one frame and a group of
// two frames gives 1 + (1 + 2) = 4, as the group counts too.
std::int32_t CountItems(const UIDRef& item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    std::int32_t count = 0;
    for (std::int32_t i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i)
        count += 1 + CountItems(UIDRef(item.GetDataBase(), hierarchy->GetChildUID(i)));
    return count;
}

} // namespace

namespace PanelRows {

std::vector<ZqString> Pages(IDataBase* document)
{
    std::vector<ZqString> rows;
    if (!document)
        return rows;
    for (const UIDRef& spread : SpreadsOf(*document)) {
        const InterfacePtr<ISpreadContents> contents(spread);
        if (!contents)
            continue;
        for (const ZqRect& page : contents->GetPageBounds())
            rows.push_back(Numbered("$$$/HostPanels/Page", static_cast<std::int32_t>(rows.size()) + 1)
                           + ZqString::Literal(u" — ") + SizeOf(page));
    }
    return rows;
}

std::vector<ZqString> Layers(IDataBase* document, LayerOptions options)
{
    std::vector<ZqString> rows;
    if (!document)
        return rows;
    // The layers of the first spread stand for the document's: every spread has the same ones.
    const UIDRef spread = DocumentModel::FirstSpread(*document);
    const InterfacePtr<IPageItemHierarchy> layers(spread);
    const std::int32_t count = layers ? layers->GetChildCount() : 0;
    // Walks from the last child down, so three layers read 3, 2, 1.
    for (std::int32_t i = count - 1; i >= 0; --i) {
        ZqString row = Numbered("$$$/HostPanels/Layer", i + 1);
        if (options.frameCounts) {
            // Walks the layer's whole tree, so it is done only when the counts are shown.
            const std::int32_t frames = CountItems(UIDRef(document, layers->GetChildUID(i)));
            row = row + ZqString::Literal(u" — ") + ZqString::AsNumber(frames) + ZqString::Literal(" ")
                  + ZqString(frames == 1 ? "$$$/HostPanels/Frame" : "$$$/HostPanels/Frames").Translated();
        }
        rows.push_back(row);
    }
    // Reversing finished rows keeps each number with its layer: 3, 2, 1 becomes 1, 2, 3.
    if (options.backFirst)
        std::ranges::reverse(rows);
    return rows;
}

} // namespace PanelRows
