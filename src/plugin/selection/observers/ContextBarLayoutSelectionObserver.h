#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/observers/CObserver.h"

class ISelectionManager;
class SelectionMessage;

/// Follows the layout view's selection for the floating context bar: on each change it classifies what is selected
/// into a context code and keeps the code with the selected items, which is all that the bar needs to choose its
/// buttons. Attribute changes count only while the selection's idle broadcast tells them.
class ContextBarLayoutSelectionObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

    /// Classifies the selection of `manager`, or of no view when it is null.
    void HandleSelectionChanged(const ISelectionManager* manager, bool hasView);
    void HandleSelectionAttributeChanged(const ISelectionManager* manager);

    [[nodiscard]] int32_t GetContextCode() const { return code_; }
    [[nodiscard]] const UIDList& GetItems() const { return items_; }
    /// How many classifications ran.
    [[nodiscard]] int32_t GetUpdateCount() const { return updates_; }

private:
    UIDList items_;
    int32_t code_ = 0;
    int32_t updates_ = 0;
    /// A change that arrives while a classification runs, as the bar's own refresh may cause, is dropped.
    bool busy_ = false;
};
