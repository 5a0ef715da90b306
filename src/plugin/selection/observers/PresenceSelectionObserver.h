#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/observers/CObserver.h"

class IDocument;

/// Tells the collaborators of a shared document which item this user has selected: the item's identifier joined to
/// the document's cloud identifier, or an empty selection when nothing is selected.
class PresenceSelectionObserver final : public CObserver {
public:
    using CObserver::CObserver;

    /// The front view's selection changed. `selected` is the selected item, or nothing; `keepsSelection` says that the
    /// view holds something other than page items, which is not to be told as an empty selection.
    void SelectionChanged(const IDocument* document, const UIDRef& selected, bool keepsSelection) const;

    /// What identifies the item to collaborators: its UID as a decimal number.
    [[nodiscard]] static ZqString ItemIdentifier(const UIDRef& item);
};
