/*
 * Turns a selection change into work that runs after undo and redo. `StartCollecting` opens a
 * collection at the database, `EndCollectingInvals` closes it with a cookie for the manager and
 * its view, and the cookie's `Restore` redraws at once and registers a second-phase object for the
 * rest. Handler, cookie and second-phase object hold the manager by plain reference, so it must
 * outlive them.
 */
#include "plugin/selection/manager/SelectionChangedInvalHandler.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionHighlighter.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/selection/IToolChangeSuite.h"
#include "hostlib/selection/IViewSelection.h"
#include "platform/lumo/core/Assertions.h"

namespace {

/// The same boss however it was reached, so that two tokens of one view compare equal.
ViewToken Normalized(ViewToken view)
{
    // The temporary pointer drops its reference at once, so something else must keep the view
    // alive.
    return view ? InterfacePtr<IZqUnknown>(view).get() : nullptr;
}

ViewToken FrontView()
{
    const Utils<FrontDocumentUtils> front;
    return front ? Normalized(front->GetFrontView()) : nullptr;
}

/// Lets the view draw the selection again where it now lies.
void ApplyToken(const ISelectionManager& manager, ViewToken view)
{
    const auto highlighter = InterfacePtr<ISelectionHighlighter>::Adopt(
        static_cast<ISelectionHighlighter*>(manager.QuerySuite(ISelectionHighlighter::kIID, true)));
    if (highlighter && InterfacePtr<ISelectionDataSuitePrivate>(highlighter.get()))
        highlighter->InvalidateSelection(view);
}

void RegisterSecondPhaseRestore(ISelectionManager& manager, ViewToken view)
{
    IDataBase* store = manager.GetPersistentStore();
    // The store is touched only once it is known to be open.
    if (!DBUtils::IsOpen(store) || store->GetUndoSupport() == IDataBase::kNoUndoSupport)
        return;
    store->GetSecondPhaseUndoRegistry().Register(&manager,
                                                 std::make_shared<SelectionChanged_SecondPhaseUndoRedo>(manager, view));
}

} // namespace

void SelectionChangedInvalHandler::StartCollecting()
{
    // The flag takes the database's answer, so a start that did not succeed is tried again at the
    // next change.
    if (!collecting_)
        collecting_ = DBUtils::StartCollectingInvals(manager_.GetPersistentStore(), this);
}

std::unique_ptr<IInvalCookie> SelectionChangedInvalHandler::EndCollectingInvals()
{
    if (!collecting_) {
        ASSERT_FAIL("Unbalanced inval handler Start/End recording");
        return nullptr;
    }
    // Cleared so that the next command's first change opens a collection of its own.
    collecting_ = false;
    return std::make_unique<SelectionChangedInvalCookie>(manager_, Normalized(manager_.GetOwnerView()));
}

void SelectionChangedInvalCookie::Restore()
{
    ApplyToken(manager_, view_);
    RegisterSecondPhaseRestore(manager_, view_);
}

void SelectionChanged_SecondPhaseUndoRedo::Do()
{
    // Every selection settles before the redraw below.
    for (const auto& entry :
         manager_.GetSuiteImplementations(ISelectionManager::SuiteMode::kAllCSBsAndDefault, ICSBSelection::kIID))
        static_cast<ICSBSelection*>(entry.get())->AfterUndoRedo();
    ApplyToken(manager_, view_);
    ClearIfViewMovedOn();
    SuitCurrentTool();
}

void SelectionChanged_SecondPhaseUndoRedo::ClearIfViewMovedOn()
{
    const InterfacePtr<IViewSelection> viewSelection(view_);
    if (!viewSelection)
        return;
    const auto current = viewSelection->IsInitialized() ? viewSelection->QuerySelectionManager() : nullptr;
    // A view that is not initialized counts as having no manager, so the selection is cleared then
    // too.
    if (current.get() != &manager_)
        manager_.DeselectAll();
}

void SelectionChanged_SecondPhaseUndoRedo::SuitCurrentTool()
{
    // Both tokens are normalized, so comparing pointers compares views.
    if (!view_ || FrontView() != view_)
        return;
    // Not forced: the suite answers only while it is enabled.
    const auto suite = InterfacePtr<IToolChangeSuite>::Adopt(
        static_cast<IToolChangeSuite*>(manager_.QuerySuite(IToolChangeSuite::kIID, false)));
    const Utils<IToolBoxUtils> tools;
    if (!suite || !tools)
        return;
    if (const auto tool = tools->QueryCurrentTool(IToolBoxUtils::kLayoutToolType))
        suite->ToolChangedForSelection(tool.get(), &manager_);
}
