#pragma once

#include "hostlib/database/UIDList.h"

class IDocument;

/// The selection that scripts read and set: that of the front layout view showing the document, or of its first.
namespace script_selection {

/// The items selected in the document, in the order in which they were selected; none when no view shows it.
[[nodiscard]] UIDList SelectedItems(const IDocument& document);
/// Selects the items, and only them; false when no view shows the document.
bool Select(const IDocument& document, const UIDList& items);
/// The document of the front layout view, or null.
[[nodiscard]] IDocument* FrontDocument();

} // namespace script_selection
