#pragma once

#include "hostlib/base/ZqString.h"

#include <vector>

class IDataBase;

/// What the sample panels list of a document: its pages with their sizes, and its layers, front first, with the
/// number of frames on each. A document's database, or none for no document.
namespace PanelRows {

[[nodiscard]] std::vector<ZqString> Pages(IDataBase* document);
[[nodiscard]] std::vector<ZqString> Layers(IDataBase* document);

} // namespace PanelRows
