#pragma once

#include "host/documents/IGeneratedImageRecord.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"

#include <string>

class IDataBase;

inline constexpr auto kCreateFrameCmdBoss = IdFromName<ClassID>("CreateFrameCmdBoss");
inline constexpr auto kMovePageItemsCmdBoss = IdFromName<ClassID>("MovePageItemsCmdBoss");
inline constexpr auto kResizePageItemCmdBoss = IdFromName<ClassID>("ResizePageItemCmdBoss");
inline constexpr auto kDeletePageItemsCmdBoss = IdFromName<ClassID>("DeletePageItemsCmdBoss");
inline constexpr auto kAddPageCmdBoss = IdFromName<ClassID>("AddPageCmdBoss");
inline constexpr auto kInsertPageCmdBoss = IdFromName<ClassID>("InsertPageCmdBoss");
inline constexpr auto kNewMasterSpreadCmdBoss = IdFromName<ClassID>("NewMasterSpreadCmdBoss");

/// The undoable edits of page items. Each is one step in its document's history, named as Edit > Undo shows it,
/// and announces the change on the document under `kContentProtocol`, also when it is undone or redone.
namespace FrameCommands {

/// The protocol on a document's subject under which its page items change.
inline constexpr auto kContentProtocol = IdFromName<ZqIID>("IPageItemContentProtocol");

/// Tells the document's observers that its page items changed under `kContentProtocol`, also when the step under way
/// is undone or redone; for changes that are no command of this namespace, such as a link's content read again.
void AnnounceContentChanged(const UIDRef& document);

/// Answers the new frame, or an empty reference when the command failed.
UIDRef CreateFrame(const UIDRef& layer, const ZqRect& bounds, IFrameContent::Kind kind = IFrameContent::Kind::kEmpty,
                   const ZqString& content = {});
ErrorCode MoveItems(const UIDList& items, ZqPoint delta);
ErrorCode ResizeItem(const UIDRef& item, const ZqRect& bounds);
ErrorCode DeleteItems(const UIDList& items);
/// Gives each text frame the family, unless it is empty, and the size, unless it is 0, as one step named "Text
/// Style"; kFailure for a list without a text frame.
ErrorCode SetTextStyle(const UIDList& frames, const std::string& family, ZqReal size);
/// A new frame that shows a placed picture, its file's name and bytes, made in one step named "Place"; an empty
/// reference when the command failed.
UIDRef PlacePicture(const UIDRef& layer, const ZqRect& bounds, const ZqString& name, std::string bytes);
/// The picture placed into `frame`, an empty frame that keeps its bounds, as one undo step; fails for a frame that is
/// locked, holds something already or cannot hold a picture.
ErrorCode PlacePictureInto(const UIDRef& frame, const ZqString& name, std::string bytes);
/// A page after the spread's last, of the same size, to its right; answers the new page's bounds, or an empty
/// rectangle when the command failed.
ZqRect AddPage(const UIDRef& spread);
/// A page of the same size as `page`, in a spread of its own right after `page`'s spread; answers the new page, or an
/// empty reference when the command failed.
UIDRef InsertPageAfter(const UIDRef& page);
/// A master spread after the document's others, named "A-Master", "B-Master" and so on after the first free letter,
/// with pages of the sizes of the document's first spread, in one step named "New Master Spread"; answers the new
/// spread, or an empty reference when the command failed.
UIDRef NewMasterSpread(const UIDRef& document);
/// Deletes the pages, as `kDeletePagesCmdBoss` does.
ErrorCode DeletePages(const UIDList& pages);
/// Has the frame show the pictures that a generative request made, the first of them, in place of what it held.
/// `storesPrompt` keeps the prompt to be offered again with the pictures (an expansion's).
ErrorCode ShowGeneratedPictures(const UIDRef& frame, std::string prompt,
                                std::vector<IGeneratedImageRecord::Picture> pictures, bool storesPrompt = false);
/// Has the frame show another of its generated pictures; kFailure, changing nothing, when it has none of that id.
ErrorCode ShowGeneratedPicture(const UIDRef& frame, int32_t id);
/// Takes the generated picture of `uri` out of the frame's pictures. A frame that showed it shows the first of those
/// left, or becomes an empty frame when none is; kFailure, changing nothing, when the frame has no picture of `uri`.
ErrorCode RemoveGeneratedPicture(const UIDRef& frame, const std::string& uri);

} // namespace FrameCommands
