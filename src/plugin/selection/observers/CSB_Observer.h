#pragma once

#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/SelectionMessage.h"

class ISelectionManager;

/// On an abstract selection: hears its concrete selections, and the default one, on the internal selection protocol,
/// and turns each message into the selection manager's work, a selection message for the abstract selection's own
/// observers, or a call of the extension of a suite.
class CSB_Observer final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    /// The subjects of every concrete selection and of the default one, from the one made last.
    [[nodiscard]] std::vector<InterfacePtr<ISubject>> Subjects() const;
    void Forward(const InternalSelectionMessage& message) const;
    void HandleASBSuiteMessage(ClassID sender, const InternalSelectionMessage& message) const;
    void HandleSelectionChanged(const InternalSelectionMessage& message) const;
    void HandleCSBNeedsNotify(ClassID sender, const InternalSelectionMessage& message) const;
};
