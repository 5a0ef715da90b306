#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/document/IFrameContent.h"

#include <functional>

class IDataBase;

/// Building and walking a document's tree of spreads, layers and page items.
namespace DocumentModel {

/// A US Letter page, in points.
inline constexpr ZqRect kDefaultPage{0, 0, 612, 792};

/// How deep groups may stand within groups. The walks of a document recurse into groups, so a deeper one, which
/// only a crafted file could hold, would run them out of stack.
inline constexpr int32_t kMaxGroupNesting = 64;

/// Makes the document's root in an empty database: one spread of one page, with one layer.
void BuildNewDocument(IDataBase& dataBase);

/// Whether the document is a tree: every spread's children are layers, every layer's and group's are frames or
/// groups, a frame has none, and each item is where its parent says, once. Walking a document that is not would not
/// end, so a file that fails this is refused, as is one whose groups nest deeper than `kMaxGroupNesting`.
[[nodiscard]] bool IsWellFormed(IDataBase& dataBase);

[[nodiscard]] UIDRef FirstSpread(IDataBase& dataBase);

/// A new page's object, held by `spread`; the caller lists it in the spread's `ISpreadContents`.
[[nodiscard]] UID NewPage(IDataBase& dataBase, UID spread);
/// Gives every page of a document saved before pages were objects an object of its own.
void AddMissingPageObjects(IDataBase& dataBase);
/// A new spread of one page of `bounds`, with one layer, before the spread at `index` (at the end outside the list);
/// answers its page.
UIDRef InsertSpreadOfOnePage(IDataBase& dataBase, int32_t index, const ZqRect& bounds);
/// Takes the spread, and all that stands on it and its pages, out of the document.
void DeleteSpread(const UIDRef& spread);
/// The front layer of the first spread: where new frames go.
[[nodiscard]] UIDRef TargetLayer(IDataBase& dataBase);
/// Where a placed picture `width` by `height` pixels lands: at the first page's top left inside its margins, a point
/// to a pixel, made smaller to fit there.
[[nodiscard]] ZqRect PlacedPictureBounds(IDataBase& dataBase, ZqReal width, ZqReal height);

/// Calls `visit` for each page item of the spread, back to front, groups before their children.
void ForEachPageItem(const UIDRef& spread, const std::function<void(const UIDRef& item)>& visit);
/// The page items of every spread, groups and their children alike.
[[nodiscard]] int32_t CountPageItems(IDataBase& dataBase);
/// Whether the text of every text frame is whole: no frame holds half of a character. Only for a well-formed document.
[[nodiscard]] bool HasSoundText(IDataBase& dataBase);

/// A new frame, in front in `layer` (or in a group).
UIDRef CreateFrame(const UIDRef& layer, const ZqRect& bounds, IFrameContent::Kind kind = IFrameContent::Kind::kEmpty,
                   const ZqString& content = {});
/// Gathers the items, which must share a parent, into a new group where the front-most of them stood. Answers an empty
/// reference, changing nothing, when the groups would nest deeper than `kMaxGroupNesting`.
UIDRef GroupItems(const UIDList& items);
/// Takes the item, and all that a group holds, out of the document.
void DeletePageItem(const UIDRef& item);

} // namespace DocumentModel
