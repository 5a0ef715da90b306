/*
 * Opens the two workspace dialogs and carries out what the user enters in them. Each dialog has a
 * controller that fills the fields, then validates them, then applies them; applying relies on
 * validation having passed. Both controllers work through the IPaletteWorkspace of the panel
 * manager and, when the active workspace changes, also record the start-up name with the home
 * screen. The boss classes at the end attach the controllers to the dialogs.
 */
#include "hostlib/base/StringUtils.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"
#include <algorithm>

// The New Workspace and Delete Workspace dialogs.

namespace {

using namespace WorkspaceWidget;

// May answer null, so callers check it before use.
InterfacePtr<IPaletteWorkspace> Workspaces()
{
    return FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
}

// Works on its own copy. The result is marked as not translatable, because a typed name is the
// user's text and not a string key.
ZqString Trimmed(ZqString text)
{
    text.Trim();
    text.SetTranslatable(false);
    return text;
}

/// The user workspace that the name stands for: an existing one that differs only in case keeps its own spelling.
ZqString ExistingSpelling(IPaletteWorkspace& workspaces, const ZqString& name)
{
    // With a saved "Proofing", typing "proofing" gives "Proofing", so the save replaces that
    // workspace instead of adding a second one. A name that matches nothing comes back as typed.
    const std::int32_t count = workspaces.GetWorkspaceCount(IPaletteWorkspace::kUser);
    for (std::int32_t index = 0; index < count; ++index) {
        ZqString existing = workspaces.GetNthWorkspaceName(index, IPaletteWorkspace::kUser);
        if (existing.IsEqual(name, false))
            return existing;
    }
    return name;
}

// A missing manager and a failed creation both leave a null dialog, so the one check below covers
// both.
void Open(ResourceID view)
{
    const auto manager = FromApplication<IDialogManager>();
    const auto dialog = manager ? manager->CreateNewDialog(kFrontisPluginID, view) : InterfacePtr<IDialog>{};
    ASSERT_MSG(dialog, "PaletteWorkspaceActionComp::DoAction - no workspace dialog");
    if (dialog)
        dialog->Open();
}

/// Saves the current arrangement under a new name, or over a user workspace once the user agrees, and makes it the
/// active workspace.
class SavePaletteWSController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        OfferUserWorkspaces();
        SetTextControlData(kName, ZqString::Key("SWS_SaveWorkspaceDefaultWSName").Translated());
        // Both boxes start ticked, which already meets the rule in validation that something must
        // be saved.
        SetTriStateControlData(kSaveLayout, true);
        SetTriStateControlData(kSaveMenuSet, true);
        FocusField(kName);
    }

    // Answers the widget that needs correcting, or kInvalidWidgetID when all is in order. The name
    // is checked before the boxes, and each refusal but that of an empty name or a missing service
    // follows an alert.
    [[nodiscard]] WidgetID ValidateDialogFields() override
    {
        const auto workspaces = Workspaces();
        const ZqString name = Trimmed(GetTextControlData(kName));
        if (!workspaces || name.IsEmpty())
            return kName;
        // What is checked is what is saved: the name without the blanks around it, as the field now shows.
        SetTextControlData(kName, name, nullptr, true, false);
        // Filled by the check when it has a more exact reason; while it stays empty, the general
        // message is shown.
        ZqString errorKey;
        switch (workspaces->CheckWorkspaceName(name, &errorKey)) {
        case IPaletteWorkspace::kNameUnusable:
            (void)CAlert::WarningAlert(errorKey.IsEmpty() ? ZqString::Key("PW_NameInvalidAlert") : errorKey);
            return kName;
        // An existing name is no error in itself: it goes on to the remaining check once the user
        // agrees to replace it.
        case IPaletteWorkspace::kNameExists:
            if (!ConfirmReplacing())
                return kName;
            break;
        case IPaletteWorkspace::kNameUsable:
            break;
        }
        // Either box alone is enough; only with both cleared would the workspace have nothing to
        // hold.
        if (!IsChecked(kSaveLayout) && !IsChecked(kSaveMenuSet)) {
            (void)CAlert::WarningAlert(ZqString::Key("#ErrorNothingToSaveInWorkspace"));
            return kName;
        }
        return kInvalidWidgetID;
    }

    void ApplyDialogFields(WidgetID) override
    {
        const auto workspaces = Workspaces();
        if (!workspaces)
            return;
        // Trimmed in the same way as in validation, so the name looked up and saved is the one
        // that was checked.
        const ZqString name = ExistingSpelling(*workspaces, Trimmed(GetTextControlData(kName)));
        // The workspace being left keeps how it was left.
        workspaces->SaveActiveWorkspaceState();
        if (!workspaces->SaveWorkspace(name, IsChecked(kSaveLayout), IsChecked(kSaveMenuSet),
                                       IPaletteWorkspace::kSaved)) {
            (void)CAlert::WarningAlert(StringUtils::WithParameters(ZqString::Key("PW_SaveWorkspaceErr"), {name}));
            return;
        }
        // Reached only after a successful save. A failed one returns above, leaving the active
        // name and the start-up name as they were. The state of the former workspace has to be
        // kept before this line, while that workspace is still the active one.
        workspaces->SetActiveWorkspaceName(name);
        // The workspace just made is the one the next start shows.
        if (const Utils<IHomeScreenUtils> home; home)
            home->SetStartupWorkspaceName(name);
    }

private:
    /// The name field's list: the user's workspaces, any of which the new one may replace.
    void OfferUserWorkspaces() const
    {
        const auto workspaces = Workspaces();
        const InterfacePtr<IHostedWidgetNode> hosted(FindField(kName, nullptr).get());
        // Null when the field hosts no control of this type; the dialog then works without
        // suggestions.
        auto* field = hosted ? hosted->GetControl<lumoui::controls::ComboBox>() : nullptr;
        if (!workspaces || !field)
            return;
        std::vector<std::u16string> names;
        const std::int32_t count = workspaces->GetWorkspaceCount(IPaletteWorkspace::kUser);
        // A negative count is raised to 0 first: -1 cast to size_t would be the largest size there
        // is, and reserve would throw.
        names.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (std::int32_t index = 0; index < count; ++index)
            names.push_back(workspaces->GetNthWorkspaceName(index, IPaletteWorkspace::kUser).GetWideString());
        field->SetSuggestions(std::move(names));
    }

    // The control has three states, and anything other than selected, a mixed state included,
    // counts as not checked.
    [[nodiscard]] bool IsChecked(WidgetID widget)
    {
        return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
    }

    // Buttons are numbered from 1 in the order listed, so 1 is OK and 2 is Cancel.
    [[nodiscard]] static bool ConfirmReplacing()
    {
        const CAlert::Answer answer = CAlert::ModalAlert({
            .message = ZqString::Key("PW_WorkspaceExistsAlert"),
            .buttons = {ZqString::Key("$$$/Dialog/OK"), ZqString::Key("$$$/Dialog/Cancel")},
            .defaultButton = 1,
            .cancelButton = 2,
        });
        return answer.button == 1;
    }
};

/// Deletes one user workspace or, once the user confirms, all of them; when the active one goes, the start-up
/// workspace takes its place.
class DeletePaletteWSController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    // Fills the list and names_ in step, so that a row number is also an index into names_. With
    // three workspaces, rows 0 to 2 are names, row 3 is the separator and row 4 is Delete All.
    void InitializeDialogFields() override
    {
        const auto workspaces = Workspaces();
        const auto list = QueryListControlDataInterface(kDeleteList);
        if (!workspaces || !list)
            return;
        list->Clear();
        // Emptied together with the list, since names left from an earlier filling would shift the
        // rows against the names.
        names_.clear();
        const std::int32_t count = workspaces->GetWorkspaceCount(IPaletteWorkspace::kUser);
        for (std::int32_t index = 0; index < count; ++index) {
            names_.push_back(workspaces->GetNthWorkspaceName(index, IPaletteWorkspace::kUser));
            list->AddString(names_.back(), -1, false);
        }
        list->AddString(ZqString::Literal("-"), -1, false);
        list->AddString(ZqString::Key("PW_Delete_All"));
        // With no user workspaces this row is the separator, which validation turns down.
        Select(0);
    }

    [[nodiscard]] WidgetID ValidateDialogFields() override
    {
        // Tested before the range check, because the Delete All row lies beyond names_. The
        // separator, at names_.size(), and -1 for no selection are both refused.
        const std::int32_t selected = Selected();
        if (selected == DeleteAllIndex())
            return ConfirmDeletingAll() ? kInvalidWidgetID : kDeleteList;
        return selected >= 0 && std::size_t(selected) < names_.size() ? kInvalidWidgetID : kDeleteList;
    }

    void ApplyDialogFields(WidgetID) override
    {
        const auto workspaces = Workspaces();
        if (!workspaces)
            return;
        // Read before anything is deleted, so that the comparison in the loop is with the
        // workspace that was active at the start.
        const ZqString active = workspaces->GetActiveWorkspaceName();
        // Holds names and not indexes, so a deletion cannot shift those still to come. Deleting
        // all goes from the last listed to the first. For a single one, at() relies on validation
        // having refused rows without a name.
        std::vector<ZqString> doomed;
        if (Selected() == DeleteAllIndex())
            doomed.assign(names_.rbegin(), names_.rend());
        else
            doomed.push_back(names_.at(std::size_t(Selected())));

        bool activeDeleted = false;
        for (const ZqString& name : doomed) {
            if (!workspaces->DeleteWorkspace(name, IPaletteWorkspace::kSaved)) {
                (void)CAlert::WarningAlert(StringUtils::WithParameters(ZqString::Key("PW_DeleteWorkspaceErr"), {name}));
                return;
            }
            activeDeleted = activeDeleted || name == active;
        }
        // While the active workspace survives, neither the arrangement nor the recorded start-up
        // name is touched.
        if (!activeDeleted)
            return;
        (void)workspaces->LoadStartupWorkspace(true);
        // Recorded as a first start records it: by its key, which names it in the language of every later start, and
        // not by a name that the deleted workspace would keep should the supplied one fail to load.
        if (const Utils<IHomeScreenUtils> home; home)
            home->SetStartupWorkspaceName(ZqString::Key("PW_StartupWorkspaceFileName"));
    }

private:
    // The 1 steps over the separator row, so this must change along with the rows added in
    // InitializeDialogFields.
    [[nodiscard]] std::int32_t DeleteAllIndex() const { return std::int32_t(names_.size()) + 1; }

    // Answers -1 when the list cannot be reached, which validation treats like no selection.
    [[nodiscard]] std::int32_t Selected() const
    {
        const InterfacePtr<IDropDownSelection> selection(FindField(kDeleteList, nullptr).get());
        return selection ? selection->GetSelected() : -1;
    }

    void Select(std::int32_t index)
    {
        if (const InterfacePtr<IDropDownSelection> selection{FindField(kDeleteList, nullptr).get()})
            selection->Select(index);
    }

    [[nodiscard]] static bool ConfirmDeletingAll()
    {
        const CAlert::Answer answer = CAlert::ModalAlert({
            .message = ZqString::Key("PW_Delete_All_Warning_Alert"),
            .buttons = {ZqString::Key("$$$/Dialog/Yes"), ZqString::Key("$$$/Dialog/No")},
            .defaultButton = 1,
            .cancelButton = 2,
        });
        return answer.button == 1;
    }

    // The names as they were when the dialog was filled. Validation and deletion use this copy and
    // do not ask for the list again, so they act on the rows the user saw.
    std::vector<ZqString> names_;
};

constexpr ImplementationOf<IDialogController> kSavePaletteWSControllerImpl{91193};
constexpr ImplementationOf<IDialogController> kDeletePaletteWSControllerImpl{91196};

} // namespace

namespace WorkspaceDialogs {

// Takes no arguments because the menu action uses the function itself as what it performs; the
// same holds for OpenDeleteWorkspace.
void OpenNewWorkspace()
{
    Open(kNewWorkspaceView);
}

void OpenDeleteWorkspace()
{
    Open(kDeleteWorkspaceView);
}

} // namespace WorkspaceDialogs

REGISTER_IMPLEMENTATION(SavePaletteWSController, kSavePaletteWSControllerImpl);
REGISTER_IMPLEMENTATION(DeletePaletteWSController, kDeletePaletteWSControllerImpl);
// Builds on kDialogBoss and adds just the controller. The class id is derived from the name
// string, so changing the string changes the id.
const BossClass kNewWorkspaceDialog{
    IdFromName<ClassID>("NewWorkspaceDialogBoss"), kDialogBoss, {kSavePaletteWSControllerImpl}};
const BossClass kDeleteWorkspaceDialog{
    IdFromName<ClassID>("DeleteWorkspaceDialogBoss"), kDialogBoss, {kDeletePaletteWSControllerImpl}};
