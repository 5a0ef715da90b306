#pragma once

#include "hostlib/observers/CObserver.h"

#include <memory>

class IDataBase;

/// Sends a document's counts when the user's work leaves it: another document's view comes to the front, or the last
/// view goes. It follows the session's active context.
class ContextualUIDLoggingSelectionObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

private:
    /// The database of the document in front; weak, since the document may close while it is remembered.
    [[nodiscard]] static std::weak_ptr<IDataBase> FrontDocument();

    std::weak_ptr<IDataBase> front_;
};
