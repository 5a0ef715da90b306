#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ISelectionManager.h"

class SelectionMessage;

/// The base of an observer that follows the active selection: the selection of the view in front, whichever view that
/// is. It hears of the selection's changes and of its attributes' changes, and of another view coming to the front,
/// which counts as a change of the selection, as does attaching. Subclasses attach to their widgets in their own
/// `AutoAttach`, after the base's, and leave them in `AutoDetach`, before the base's.
class ActiveSelectionObserver : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    /// Hands the selection's messages to the two handlers; everything else is for the subclass.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

protected:
    /// What is selected changed, or another view came to the front. `message` is null for the latter.
    virtual void HandleSelectionChanged(const SelectionMessage* message) = 0;
    /// Something that is selected changed.
    virtual void HandleSelectionAttributeChanged(const SelectionMessage* message) = 0;

    /// The selection followed now; empty while no view is in front or while detached.
    [[nodiscard]] ISelectionManager* GetFollowedSelection() const { return followed_.get(); }

private:
    void Follow(InterfacePtr<ISelectionManager> selection);

    InterfacePtr<ISelectionManager> followed_;
    bool attached_ = false;
};
