/*
 * Keeps the delete entries of the touch tool bar in step with the active selection. The observer
 * sits on the session, where the workspace switch attaches it on entering touch mode and detaches
 * it on leaving. Each selection change in between asks the selection's scrap suite whether it can
 * clear.
 */
#include "plugin/touch/TouchWSDeleteButtonObserver.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/ISession.h"
#include "plugin/touch/TouchStatusBarObserver.h"
#include "plugin/touch/TyTouchToolBarView.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

REGISTER_IMPLEMENTATION(TouchWSDeleteButtonObserver, kTouchWSDeleteButtonObserverImpl);
const AddIn kTouchWSDeleteButtonObserverOnSession{
    kSessionBoss, {kTouchWSDeleteButtonObserverImpl.As(kTouchWSDeleteButtonObserverIID)}};

void TouchWSDeleteButtonObserver::AutoAttach()
{
    if (IsTouchStatusBarGated())
        return;
    ActiveSelectionObserver::AutoAttach();
}

void TouchWSDeleteButtonObserver::AutoDetach()
{
    // The same test as in AutoAttach, so the base class detaches only where it could have been
    // attached.
    if (IsTouchStatusBarGated())
        return;
    ActiveSelectionObserver::AutoDetach();
}

void TouchWSDeleteButtonObserver::HandleSelectionChanged(const SelectionMessage*)
{
    // The clipboard handler of the active context is its selection's scrap suite.
    const Utils<ISelectionAccessUtils> access;
    // Without the utilities, a selection or a scrap suite, the handler ends up empty and the
    // entries are disabled, not left as they were.
    const auto selection = access ? access->QueryActiveSelection() : InterfacePtr<ISelectionManager>{};
    const InterfacePtr<IScrapSuite> handler(
        selection ? access->QuerySelectionSuite(selection.get(), IScrapSuite::kIID).get() : nullptr);
    const bool enabled = handler && handler->CanClear();
    TyTouchFrontisController::EnableToolBarItems(TyTouchToolBarView::kDeleteBit, enabled);
}
