#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"

class IDataBase;

/// The workspace of a document, in its database: it keeps the document's styles and announces their changes.
inline constexpr auto kDocumentWorkspaceBoss = IdFromName<ClassID>("DocumentWorkspaceBoss");
/// A named style, in the database of its workspace.
inline constexpr auto kStyleBoss = IdFromName<ClassID>("StyleBoss");

namespace StyleLists {

/// Gives a new document, or one from before styles, its workspace. Not a step to undo.
void AddDocumentWorkspace(IDataBase& dataBase);

/// The workspace of the document that is the root of that database, or null.
[[nodiscard]] UIDRef WorkspaceOfDocument(IDataBase* dataBase);

// Each a step of the history, which the workspace announces to its lazy observers with the style's UID: added,
// changed or deleted.

/// A new style in the workspace; null when the name is empty or the workspace has a style of that kind and name.
[[nodiscard]] UIDRef NewStyle(const UIDRef& workspace, const StyleEntry& entry);
/// Gives a style of the workspace another look; kFailure when it is not one of its styles.
ErrorCode RedefineStyle(const UIDRef& workspace, UID style, const TextStyle& look);
ErrorCode DeleteStyle(const UIDRef& workspace, UID style);

/// "Paragraph Style N", the first N from 1 that the workspace does not have yet; the same for the other kinds.
[[nodiscard]] ZqString NextStyleName(const UIDRef& workspace, StyleEntry::Kind kind);

} // namespace StyleLists
