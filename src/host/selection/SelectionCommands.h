#pragma once

#include "host/selection/FrameScrap.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/ErrorCode.h"

/// The undoable edits that the layout selection's suites make, each one step named as Edit > Undo shows it. Each
/// announces the change on the document, also when it is undone or redone.
namespace SelectionCommands {

/// Adds the items to the document in front of its target layer; `placed` is what was made. "Paste".
ErrorCode PasteItems(IDataBase& dataBase, const std::vector<ScrapItem>& items, UIDList& placed);
/// Takes the items out of the document under the step's name, "Cut" or "Clear".
ErrorCode RemoveItems(const UIDList& items, const ZqString& name);

/// Where a stacking move puts each item among those of its parent.
enum class Stacking { kToFront, kForward, kBackward, kToBack };
/// Whether the move would change the order of any of them.
[[nodiscard]] bool CanRestack(const UIDList& items, Stacking move);
ErrorCode Restack(const UIDList& items, Stacking move);

/// Puts `text` in place of the story's characters `from` to `to` under the step's name.
ErrorCode ReplaceText(const UIDRef& story, int32_t from, int32_t to, const ZqString& text, const ZqString& name);

/// The copies of a step and repeat, offset from the originals; `placed` is what was made. "Step and Repeat".
ErrorCode Repeat(IDataBase& dataBase, const std::vector<std::pair<ZqPoint, std::vector<ScrapItem>>>& copies,
                 UIDList& placed);

} // namespace SelectionCommands
