#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"

class IDataBase;

/// A document's place gun loaded with copies of page items of one of its spreads. The next click in a layout view of
/// the document puts the copies down there; while it is loaded, the spread they came from cannot be deleted.
namespace PlaceGun {

/// Loads the document's gun with copies of the items, in place of what it held, taken from the spread of the first;
/// false, changing nothing, for a list without a page item.
bool Load(const UIDList& items);
[[nodiscard]] bool IsLoaded(IDataBase& document);
void Unload(IDataBase& document);
/// Puts the copies down on the spread, in front of its top layer, with the top left corner of what they cover at
/// `where`, in one step named "Place", and unloads the gun; answers what was made, empty when the gun held nothing.
UIDList PlaceAt(const UIDRef& spread, ZqPoint where);

} // namespace PlaceGun
