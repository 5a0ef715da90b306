#pragma once

#include "host/export/TymlPackage.h"

#include <vector>

class DocumentSnapshot;
class IDataBase;

/// The markup package of a document: "layoutindex.xml", which lists the package's parts, one file for each spread in
/// "Spreads" and for each text frame's story in "Stories", the page template in "TemplateSpreads", and the fonts,
/// styles and preferences in "Resources".
namespace TymlExport {

/// Main thread: reads the document at the root of `document` into plain values.
[[nodiscard]] DocumentSnapshot TakeSnapshot(IDataBase& document, std::string name);
/// The package's entries, "mimetype" first, then "layoutindex.xml", then the folders' files.
[[nodiscard]] std::vector<TymlPackage::Entry> PackageEntries(const DocumentSnapshot& snapshot);

} // namespace TymlExport
