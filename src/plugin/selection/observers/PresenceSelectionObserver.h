#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ISelectionManager.h"

class IDocument;

/// Tells the collaborators of a shared document which item this user has selected: the item's identifier joined to
/// the document's cloud identifier, or an empty selection when nothing is selected.
class PresenceSelectionObserver final : public CObserver {
public:
    using CObserver::CObserver;

    /// Follows which view is in front, and the selection of that view while its document is shared.
    void AutoAttach() override;
    void AutoDetach() override;
    /// Another view in front is followed afresh and tells nothing; a change of the layout selection tells it.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

    /// The front view's selection changed. `selected` is the selected item, or nothing; `keepsSelection` says that the
    /// view holds something other than page items, which is not to be told as an empty selection.
    void SelectionChanged(const IDocument* document, const UIDRef& selected, bool keepsSelection) const;

    /// What identifies the item to collaborators: its UID as a decimal number.
    [[nodiscard]] static ZqString ItemIdentifier(const UIDRef& item);

private:
    /// Follows the front view's selection when the collaboration service shares its document, and none otherwise.
    void FollowFrontView();
    /// Tells what the followed selection holds now.
    void TellSelection() const;

    InterfacePtr<ISelectionManager> followed_;
};
