#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/selection/ActiveSelectionObserver.h"

class IDocument;

/// Watches the style lists of the document in front, or of the session's workspace while no document is, and hands
/// each style that was added or changed there to the style-pack service, which tells the style-packs panel of the
/// packs that hold it. It moves to the lists of whichever document comes to the front.
class SmartStylesPanelSelectionObserver final : public ActiveSelectionObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("SmartStylesPanelSelectionObserverBoss");

    using ActiveSelectionObserver::ActiveSelectionObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    /// The base's handling, and on another document in front, the lists of that document.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void LazyUpdate(ISubject* subject, ZqIID protocol, const LazyNotificationData* data) override;

    /// The workspace whose lists it watches; null while it watches none.
    [[nodiscard]] const UIDRef& GetObservedOwner() const { return owner_; }

protected:
    void HandleSelectionChanged(const SelectionMessage*) override { }
    void HandleSelectionAttributeChanged(const SelectionMessage*) override { }

private:
    /// True when it moved to another owner: the document's workspace, or the session's without a document.
    bool AttachToStyleLists(IDocument* document);
    void DetachFromStyleLists();

    UIDRef owner_;
};
