/*
 * Turns a choice in the panel list into a switch of panel, and ties the panels' observers to the
 * dialog's own attaching and detaching. The panels are never opened themselves, so their observers
 * depend on these calls. The list's row number is the link to a panel: it counts through
 * OfferedPanels(), the same sequence that filled the list.
 */
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"

namespace {

using namespace PreferencesDialog;

/// Shows the panel chosen in the list, and lets each panel's own observer follow its widgets while the dialog is open.
class PreferencesDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        // The base class does its part first, here as in AutoDetach and Update.
        CDialogObserver::AutoAttach();
        ForEachPanelObserver([](IObserver& observer) { observer.AutoAttach(); });
        AttachToWidget(kPanelList, IStringRowsData::kIID);
        FocusFirstField();
    }

    void AutoDetach() override
    {
        CDialogObserver::AutoDetach();
        ForEachPanelObserver([](IObserver& observer) { observer.AutoDetach(); });
        DetachFromWidget(kPanelList, IStringRowsData::kIID);
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        if (protocol != IStringRowsData::kIID || change != kListSelectionChangedMessage)
            return;
        const InterfacePtr<IStringRowsData> list(subject);
        const InterfacePtr<IPrefsPanelSelector> selector(this);
        // A selection change may also leave nothing selected; the panel shown then stays.
        if (!list || !selector || list->GetSelected().empty())
            return;
        // Row 1 is the UI scaling panel when all three are offered. A negative row would become a
        // huge size_t and fail the range check below.
        const auto index = size_t(list->GetSelected().front());
        if (const auto panels = OfferedPanels(); index < panels.size())
            selector->SwitchToPanel(panels[index].id);
    }

private:
    /// Now that the window is made, the panel's first field takes the keys.
    void FocusFirstField() const
    {
        const InterfacePtr<IPrefsPanelSelector> selector(this);
        const auto panel = GetPanel();
        if (!selector || !panel)
            return;
        // If the current panel is not offered, no row matches and the focus stays where it is.
        for (const Panel& one : OfferedPanels())
            if (one.id == selector->GetCurrentPanel())
                panel->SetKeyboardFocus(one.firstField);
    }

    // Uses GetPanels(), which makes the panels if there are none yet. A panel without an observer
    // is passed over.
    template <class Action>
    void ForEachPanelObserver(const Action& action) const
    {
        const InterfacePtr<IPrefsPanelSelector> selector(this);
        if (!selector)
            return;
        for (const auto& panel : selector->GetPanels())
            if (const InterfacePtr<IObserver> observer{panel.get()})
                action(*observer);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PreferencesDialogObserver, kPreferencesDialogObserverImpl);
