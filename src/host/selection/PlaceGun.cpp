/*
 * Holds copies of page items on the document until a click puts them down on a spread. The loaded
 * state lives in an object on the document's root, so the functions here keep nothing themselves
 * and look that object up on every call. Loading records the source spread and the copies; placing
 * empties the gun first, then hands the copies to the selection commands with the offset that
 * brings their common corner to the click.
 */
#include "host/selection/PlaceGun.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentPages.h"
#include "host/selection/FrameScrap.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemHierarchy.h"

#include <algorithm>

namespace PlaceGun {

namespace {

PlaceGunState* GunOf(IDataBase& document)
{
    // The cast gives null for a root without a gun, or with another implementation of the
    // interface; callers test for that.
    const InterfacePtr<IPlaceGunState> gun(UIDRef(&document, document.GetRootUID()));
    return dynamic_cast<PlaceGunState*>(gun.get());
}

/// The spread that holds the item, through its layer and any groups; `kInvalidUID` for none.
UID SpreadOf(const UIDRef& item)
{
    IDataBase* dataBase = item.GetDataBase();
    UID at = item.GetUID();
    // No page item is nested this deep; a damaged hierarchy ends the walk.
    for (int depth = 0; dataBase && at != kInvalidUID && depth < 1000; ++depth) {
        // The class is tested before climbing, so a spread passed in answers itself.
        const ClassID kind = dataBase->GetClass(at);
        if (kind == kSpreadBoss || kind == kMasterSpreadBoss)
            return at;
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(dataBase, at));
        if (!hierarchy)
            return kInvalidUID;
        at = hierarchy->GetParentUID();
    }
    return kInvalidUID;
}

/// The top left corner of what the items cover.
ZqPoint CornerOf(const std::vector<ScrapItem>& items)
{
    // Reads the first item, so the list must not be empty. Items with left and top at (30, 5) and
    // (10, 40) give (10, 5), a corner that neither has itself.
    ZqPoint corner{items.front().bounds.left, items.front().bounds.top};
    for (const ScrapItem& item : items) {
        corner.x = std::min(corner.x, item.bounds.left);
        corner.y = std::min(corner.y, item.bounds.top);
    }
    return corner;
}

} // namespace

bool Load(const UIDList& items)
{
    IDataBase* dataBase = items.GetDataBase();
    PlaceGunState* gun = dataBase ? GunOf(*dataBase) : nullptr;
    if (!gun || items.IsEmpty())
        return false;
    // Copies and spread are both found before the gun is touched, so a failure leaves an earlier
    // load in place.
    const std::vector<ScrapItem> copies = FrameScrap::Take(items);
    const UID spread = SpreadOf(items.GetRef(0));
    if (copies.empty() || spread == kInvalidUID)
        return false;
    gun->LoadFrom(spread);
    gun->SetItems(copies);
    return true;
}

bool IsLoaded(IDataBase& document)
{
    const PlaceGunState* gun = GunOf(document);
    return gun && gun->GetItems().has_value();
}

void Unload(IDataBase& document)
{
    if (PlaceGunState* gun = GunOf(document))
        gun->Unload();
}

UIDList PlaceAt(const UIDRef& spread, ZqPoint where)
{
    IDataBase* dataBase = spread.GetDataBase();
    PlaceGunState* gun = dataBase ? GunOf(*dataBase) : nullptr;
    // A spread without layers ends the call before the unloading, and the gun stays loaded.
    const InterfacePtr<IPageItemHierarchy> layers(spread);
    if (!gun || !layers || layers->GetChildCount() == 0)
        return UIDList(dataBase);
    // The pointer form of the cast answers null, without throwing, when the gun is empty or holds
    // another type.
    const auto* held = std::any_cast<std::vector<ScrapItem>>(&gun->GetItems());
    // Copied out because `held` points into the gun's own value, which the next line clears.
    const std::vector<ScrapItem> items = held ? *held : std::vector<ScrapItem>{};
    gun->Unload();
    if (items.empty())
        return UIDList(dataBase);
    const UIDRef layer(dataBase, layers->GetChildUID(layers->GetChildCount() - 1));
    // With the corner at (10, 5) and a click at (100, 50) everything moves by (90, 45), so the
    // items keep their distances from one another.
    const ZqPoint corner = CornerOf(items);
    UIDList placed(dataBase);
    (void)SelectionCommands::PlaceItems(layer, items, {where.x - corner.x, where.y - corner.y}, placed);
    return placed;
}

} // namespace PlaceGun
