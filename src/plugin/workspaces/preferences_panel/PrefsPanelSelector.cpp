/*
 * Makes the panels of the Preferences dialog once and swaps the chosen one into the dialog's
 * holder. A choice made before the panels exist is only remembered; after GetPanels() has made
 * them, SwitchToPanel also shows it. The panels stay in this object while hidden, so switching
 * away does not discard them.
 */
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"

#include <algorithm>

namespace {

using namespace PreferencesDialog;

/// Keeps the Preferences dialog's panels and puts the chosen one into the dialog, in place of the one before.
class PrefsPanelSelector final : public CZqUnknown<IPrefsPanelSelector> {
public:
    using CZqUnknown::CZqUnknown;

    const std::vector<InterfacePtr<IDialog>>& GetPanels() override
    {
        // Callers get a reference to the member, so it is valid only as long as the selector. If
        // no panel could be made, the next call tries again.
        if (panels_.empty())
            MakePanels();
        return panels_;
    }

    void SwitchToPanel(WidgetID panel) override
    {
        const auto all = OfferedPanels();
        const auto found = std::ranges::find(all, panel, &Panel::id);
        // Covers unknown panels and those not offered; the current panel stays as it was.
        if (found == all.end())
            return;
        current_ = panel;
        // OpenPreferences relies on this: the choice is kept, and filling the dialog's fields
        // shows it later.
        if (panels_.empty())
            return;
        Show(size_t(found - all.begin()));
    }

    WidgetID GetCurrentPanel() const override { return current_; }

private:
    void MakePanels()
    {
        const auto manager = FromApplication<IDialogManager>();
        for (const Panel& panel : OfferedPanels()) {
            auto dialog = manager ? manager->CreateNewDialog(kFrontisPluginID, panel.view) : InterfacePtr<IDialog>{};
            ASSERT_MSG(dialog, "PrefsPanelSelector - a preferences panel cannot be made");
            if (dialog)
                panels_.push_back(std::move(dialog));
        }
    }

    void Show(size_t index)
    {
        const InterfacePtr<IPanelControlData> own(this);
        const auto holderView = own ? own->FindWidget(kPanelHolder, kSearchAllLevels) : InterfacePtr<IControlView>{};
        const InterfacePtr<IPanelControlData> holder(holderView.get());
        if (!holder || index >= panels_.size())
            return;
        // Emptied first, so that the new panel is the holder's only widget; panels_ still holds
        // the dialog taken out.
        while (holder->Length() > 0)
            holder->RemoveWidget(0);
        const InterfacePtr<IControlView> panel(panels_[index].get());
        holder->AddWidget(panel, -1);
        // Keeps the list in step when the switch did not start there, as when a menu item opens
        // the dialog at a panel.
        if (const InterfacePtr<IStringRowsData> list{own->FindWidget(kPanelList, kSearchAllLevels).get()})
            list->Select(int32_t(index), false);
        const InterfacePtr<IDialog> dialog(this);
        if (!dialog)
            return;
        // The dialog takes the panel's title, then fits its size to the new content, so this
        // follows AddWidget.
        dialog->SetTitle(panels_[index]->GetTitle());
        dialog->FitToContent();
    }

    std::vector<InterfacePtr<IDialog>> panels_;
    // Where the dialog starts if no offered panel was asked for.
    WidgetID current_ = kInterfacePanel;
};

} // namespace

REGISTER_IMPLEMENTATION(PrefsPanelSelector, kPrefsPanelSelectorImpl);
