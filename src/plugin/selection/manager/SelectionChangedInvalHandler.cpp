#include "plugin/selection/manager/SelectionChangedInvalHandler.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "platform/lumo/core/Assertions.h"

namespace {

void RegisterSecondPhaseRestore(ISelectionManager& manager)
{
    IDataBase* store = manager.GetPersistentStore();
    if (!DBUtils::IsOpen(store) || store->GetUndoSupport() == IDataBase::kNoUndoSupport)
        return;
    store->GetSecondPhaseUndoRegistry().Register(&manager,
                                                 std::make_shared<SelectionChanged_SecondPhaseUndoRedo>(manager));
}

} // namespace

void SelectionChangedInvalHandler::StartCollecting()
{
    if (!collecting_)
        collecting_ = DBUtils::StartCollectingInvals(manager_.GetPersistentStore(), this);
}

std::unique_ptr<IInvalCookie> SelectionChangedInvalHandler::EndCollectingInvals()
{
    if (!collecting_) {
        ASSERT_FAIL("Unbalanced inval handler Start/End recording");
        return nullptr;
    }
    collecting_ = false;
    return std::make_unique<SelectionChangedInvalCookie>(manager_);
}

void SelectionChangedInvalCookie::Restore()
{
    RegisterSecondPhaseRestore(manager_);
}

void SelectionChanged_SecondPhaseUndoRedo::Do()
{
    for (const auto& entry :
         manager_.GetSuiteImplementations(ISelectionManager::SuiteMode::kAllCSBsAndDefault, ICSBSelection::kIID))
        static_cast<ICSBSelection*>(entry.get())->AfterUndoRedo();
}
