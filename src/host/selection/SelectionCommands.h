#pragma once

#include "host/selection/FrameScrap.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/object_model/ErrorCode.h"

/// The undoable edits that the layout selection's suites make, each one step named as Edit > Undo shows it. Each
/// announces the change on the document, also when it is undone or redone.
namespace SelectionCommands {

/// Adds the items to the document in front of its target layer; `placed` is what was made. "Paste".
ErrorCode PasteItems(IDataBase& dataBase, const std::vector<ScrapItem>& items, UIDList& placed);
/// Adds the items in front of the layer, offset by `offset`; `placed` is what was made. "Place".
ErrorCode PlaceItems(const UIDRef& layer, const std::vector<ScrapItem>& items, ZqPoint offset, UIDList& placed);
/// Takes the items out of the document under the step's name, "Cut" or "Clear".
ErrorCode RemoveItems(const UIDList& items, const ZqString& name);

/// Where a stacking move puts each item among those of its parent.
enum class Stacking { kToFront, kForward, kBackward, kToBack };
/// Whether the move would change the order of any of them.
[[nodiscard]] bool CanRestack(const UIDList& items, Stacking move);
ErrorCode Restack(const UIDList& items, Stacking move);

/// Whether the items share one parent, so that they can be gathered into a group.
[[nodiscard]] bool CanGroup(const UIDList& items);
/// Gathers the items into a new group where the front-most of them stood; `group` is the new group. "Group".
ErrorCode Group(const UIDList& items, UIDRef& group);
/// Whether any of the items is a group.
[[nodiscard]] bool CanUngroup(const UIDList& items);
/// Puts what each group holds in its place, in its order, and takes the group out; `members` is what the groups held.
/// "Ungroup".
ErrorCode Ungroup(const UIDList& items, UIDList& members);
/// Locks or unlocks the position of each item that is not so already, under the step's name.
ErrorCode SetLocked(const UIDList& items, bool locked, const ZqString& name);
/// The items of the list whose position is locked, or unlocked.
[[nodiscard]] UIDList ItemsLocked(const UIDList& items, bool locked);

/// The frames among the items that hold a picture.
[[nodiscard]] UIDList PictureFrames(const UIDList& items);
/// Gives each picture frame among the items the fitting, under the step's name; kFailure for a list without one. A
/// list whose pictures are all fitted so already makes no step.
ErrorCode SetFitting(const UIDList& items, IFrameFitting::Fitting fitting, const ZqString& name);
/// Fills the frames among the items that are not locked with the swatch, one step to undo. Fails without such a
/// frame among them, or for a swatch of another database or none.
ErrorCode SetFillSwatch(const UIDList& items, const UIDRef& swatch, const ZqString& name);

/// Puts `text` in place of the story's characters `from` to `to` under the step's name.
ErrorCode ReplaceText(const UIDRef& story, int32_t from, int32_t to, const ZqString& text, const ZqString& name);

/// The copies of a step and repeat, offset from the originals; `placed` is what was made. "Step and Repeat".
ErrorCode Repeat(IDataBase& dataBase, const std::vector<std::pair<ZqPoint, std::vector<ScrapItem>>>& copies,
                 UIDList& placed);

} // namespace SelectionCommands
