// The progress dialog's own parts: a controller that keeps Return from its buttons, and the Cancel button's observer,
// which reaches the manager even while the operation keeps the main thread busy, since the manager's poll dispatches
// the dialog's clicks.
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "plugin/feedback/progressbar/CProgressBarManager.h"
#include "plugin/feedback/progressbar/ProgressBarIds.h"

using namespace lumoui;

namespace {

/// Sees the dialog's keys before its controls do. Return must not press a button here: an operation's user who meant
/// something else must not cancel it by accident. Nor does the Cancel button take keys of its own, so Space does not
/// press it either; every other key goes on as in any dialog, Tab to move the focus. Escape and Ctrl+. cancel through
/// the manager's poll, which sees them before any node does.
class ProgressBarDlgKeyFilter final : public ui::UI_Node {
public:
    void Watch(ui::UI_Node* dialog, ui::UI_Node* cancelButton)
    {
        dialog_ = dialog;
        cancelButton_ = cancelButton;
    }

    bool UI_DoPreKeyboardEvent(ui::UI_Node& target, const ui::KeyboardEvent& event) override
    {
        const auto dialog = dialog_.get();
        if (!dialog || (&target != dialog && !dialog->IsAncestorOf(target)))
            return false;
        if (event.key == ui::keys::kReturn)
            return true;
        const auto cancel = cancelButton_.get();
        return cancel && &target == cancel && event.key == ui::keys::kSpace;
    }

private:
    WeakPtr<ui::UI_Node> dialog_;
    WeakPtr<ui::UI_Node> cancelButton_;
};

class ProgressBarDialogController final : public CDialogController {
public:
    explicit ProgressBarDialogController(IZqUnknown* boss)
        : CDialogController(boss)
        , filter_(MakeRef<ProgressBarDlgKeyFilter>())
    {
    }

    ~ProgressBarDialogController() override
    {
        if (auto* nodes = ui::UI_NodeManager::Get(false))
            nodes->RemoveKeyboardEventFilterNode(filter_.get());
    }

    void InitializeDialogFields() override
    {
        const InterfacePtr<IHostedWidgetNode> dialog(this);
        const InterfacePtr<IHostedWidgetNode> cancel(
            FindField(CProgressBarManager::kCancelButtonWidget, nullptr).get());
        auto* nodes = ui::UI_NodeManager::Get(true);
        if (!dialog || !nodes)
            return;
        filter_->Watch(dialog->GetNode(), cancel ? cancel->GetNode() : nullptr);
        nodes->AddKeyboardEventFilterNode(filter_.get(), true);
    }

private:
    IntrusivePtr<ProgressBarDlgKeyFilter> filter_;
};

/// Cancel, clicked while the operation runs, reaches the manager through the poll that dispatched the click.
class ProgressBarCancelButtonObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        (void)AttachToWidget(CProgressBarManager::kCancelButtonWidget, IBooleanControlData::kIID);
    }

    void AutoDetach() override
    {
        DetachFromWidget(CProgressBarManager::kCancelButtonWidget, IBooleanControlData::kIID);
        CDialogObserver::AutoDetach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        const InterfacePtr<IControlView> view(subject);
        if (!view || view->GetWidgetID() != CProgressBarManager::kCancelButtonWidget)
            return;
        const InterfacePtr<IBooleanControlData> button(view.get());
        if (!button) {
            ASSERT_FAIL("Couldn't get an IBooleanControlData Interface");
            return;
        }
        // A push button tells of its click as a change to on, whatever state it keeps.
        if (change != kTrueStateMessage && !button->IsSelected())
            return;
        const auto manager = FromApplication<IProgressBarManager>();
        ASSERT_MSG(manager, "Couldn't get an IProgressBarManager Interface");
        if (manager)
            manager->Abort();
        button->Deselect(false, false);
    }
};

REGISTER_IMPLEMENTATION(ProgressBarDialogController, kProgressBarDialogControllerImpl);
REGISTER_IMPLEMENTATION(ProgressBarCancelButtonObserver, kProgressBarCancelButtonObserverImpl);

const BossClass kProgressBarDialog{
    kProgressBarDialogBoss, kDialogBoss, {kProgressBarDialogControllerImpl, kProgressBarCancelButtonObserverImpl}};

} // namespace
