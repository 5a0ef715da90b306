#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ISelectionManager.h"

class ISelectionManager;
class SelectionMessage;

/// Follows the layout view's selection for the floating context bar: on each change it classifies what is selected
/// into a context code, writes the code with the selected items into the bar's active context and has the bar
/// refresh, which is all that the bar needs to choose its buttons. Attribute changes count only while the selection's
/// idle broadcast tells them.
class ContextBarLayoutSelectionObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    /// Follows the selection of the view in front, and which view that is, and tells the bar what it holds now.
    void AutoAttach() override;
    void AutoDetach() override;

    /// Classifies the selection of `manager`, or of no view when it is null.
    void HandleSelectionChanged(const ISelectionManager* manager, bool hasView);
    void HandleSelectionAttributeChanged(const ISelectionManager* manager);

    [[nodiscard]] int32_t GetContextCode() const { return code_; }
    [[nodiscard]] const UIDList& GetItems() const { return items_; }
    /// How many classifications ran.
    [[nodiscard]] int32_t GetUpdateCount() const { return updates_; }

private:
    void Follow(InterfacePtr<ISelectionManager> manager);
    /// Writes the code and the items into the bar's active context and has the bar settle, build and place itself.
    void TellContextBar() const;

    InterfacePtr<ISelectionManager> followed_;
    UIDList items_;
    int32_t code_ = 0;
    int32_t updates_ = 0;
    /// A change that arrives while a classification runs, as the bar's own refresh may cause, is dropped.
    bool busy_ = false;
};
