#pragma once

#include "hostlib/base/ZqString.h"

#include <vector>

class IDataBase;

/// What the sample panels list of a document: its pages with their sizes, and its layers, front first, with the
/// number of frames on each unless asked otherwise. A document's database, or none for no document.
namespace PanelRows {

[[nodiscard]] std::vector<ZqString> Pages(IDataBase* document);
/// How the Layers panel lists them, as its menu sets it.
struct LayerOptions {
    bool frameCounts = true;
    bool backFirst = false;
};

[[nodiscard]] std::vector<ZqString> Layers(IDataBase* document, LayerOptions options = {});

} // namespace PanelRows
