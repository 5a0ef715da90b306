#pragma once

#include "hostlib/base/URI.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>

class IDataBase;

/// The boss of a link resource in a document's database.
inline constexpr auto kLinkResourceBoss = IdFromName<ClassID>("LinkResourceBoss");

/// What the host's link code changes of the stored objects; each change belongs to the step under way.
/// The format name of the host's layered raster documents.
inline constexpr char kLayeredFormatName[] = "Corvane Raster Document";

namespace Links {

/// The picture that a frame linked to the URI shows, PNG or JPEG: a layered document's layers flattened.
[[nodiscard]] ErrorCode ReadPicture(const URI& uri, std::string& bytes);

/// The document's resource of that address, made when it has none; the first one, when several share it.
[[nodiscard]] UIDRef ResourceFor(IDataBase& dataBase, const URI& uri);
/// Has the page item show the resource; kInvalidUID unlinks it.
void SetItemResource(const UIDRef& item, UID resource);
void SetEmbedded(const UIDRef& resource, bool embedded);
/// Adds the item at the end of the document's loaded items.
void NoteLoaded(const UIDRef& item);

} // namespace Links
