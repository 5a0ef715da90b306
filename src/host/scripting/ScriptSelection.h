#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <utility>
#include <vector>

class IDocument;
class ILayoutSelection;

/// The selection that scripts read and set: that of the front layout view showing the document, or of its first.
namespace script_selection {

/// The items selected in the document, in the order in which they were selected; none when no view shows it.
[[nodiscard]] UIDList SelectedItems(const IDocument& document);
/// Selects the items, and only them; false when no view shows the document.
bool Select(const IDocument& document, const UIDList& items);
/// The document of the front layout view, or null.
[[nodiscard]] IDocument* FrontDocument();

/// What every layout view had selected when it was made. Taking back a script's changes leaves the selections as the
/// script made them, so a script that fails gives them back with this.
class Snapshot {
public:
    Snapshot();
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    void Restore() const;

private:
    std::vector<std::pair<InterfacePtr<ILayoutSelection>, UIDList>> kept_;
};

} // namespace script_selection
