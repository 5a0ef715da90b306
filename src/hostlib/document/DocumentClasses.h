#pragma once

#include "hostlib/object_model/Ids.h"

/// The boss of a document, the root of its database: plug-ins add their own parts of a document to it.
inline constexpr auto kDocumentBoss = IdFromName<ClassID>("DocumentBoss");

/// Gives the document of its item list the name in its `IStringValue`. The document announces it on its subject,
/// under `IDocument`'s id, with the command's class as the change.
inline constexpr ClassID kSetDocumentNameCmdBoss{3593};

/// Closes every open document, asking first about each one's unsaved changes; the user's Cancel leaves them all open.
/// Plug-ins schedule it, as for an Alt-click on a document tab's close box.
inline constexpr ClassID kCloseAllDocumentsCmdBoss{309};
