/*
 * Runs the dialog in which the user picks, edits and saves menu sets. The controller copies the
 * workspace's set into the dialog's own IMenuCustomizationDialogData and applies it back on OK;
 * the observer, on the same boss, turns list and button messages into calls on that copy. A change
 * of the copy comes back as kMenuSetChangedMessage, on which the observer brings the set list and
 * the buttons into line; the tree is rebuilt apart from that, where a set or category is chosen or
 * a set deleted. The observer's stored indices hold for one filling of the list, so FillSetList
 * renews them.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/services/ISettingsFileTracker.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/trees/ITreeViewWidgetMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/customization/UICustomizationMenuTree.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"

#include <algorithm>

namespace {

constexpr auto kUICustomizationMenusDialogBoss = IdFromName<ClassID>("UICustomizationMenusDialogBoss");
constexpr ImplementationOf<IDialogController> kUICustomizationMenusControllerImpl{91290};
constexpr ImplementationOf<IObserver> kUICustomizationMenusObserverImpl{91291};

constexpr WidgetID kMenuSetDropDown{91172};
constexpr WidgetID kCategoryDropDown{91178};
constexpr WidgetID kSaveButton{91266};
constexpr WidgetID kSaveAsButton{91200};
constexpr WidgetID kDeleteButton{91274};

/// The dialog's reset, on its own subject.
constexpr ClassID kResetMenuDialogMessage{91203};

// Stands between the presets and the user's sets. ChooseSet knows it by its text and refuses it as
// a choice.
const ZqString kSeparator = ZqString::Literal("-");

// The controller, the observer and the set sit on one boss, so either class reaches the set by
// querying itself. The callers test the result for null.
InterfacePtr<IMenuCustomizationDialogData> DialogSet(const IZqUnknown* dialog)
{
    return InterfacePtr<IMenuCustomizationDialogData>(dialog);
}

// The translated text is needed, not the key: it is joined to set names, and WithoutSuffix cuts
// entries by its length.
ZqString ModifiedSuffix()
{
    return ZqString::Key("MenuSetModified").Translated();
}

// Returns the number of the button pressed, counted from 1 in the order given: with Yes, No,
// Cancel, a result of 3 is Cancel. The default button is counted the same way.
int32_t Ask(const ZqString& message, std::vector<ZqString> buttons, int32_t defaultButton)
{
    return CAlert::ModalAlert({.message = message, .buttons = std::move(buttons), .defaultButton = defaultButton})
        .button;
}

/// Fills the fields from the workspace's set, and hands the set back to the workspace on OK.
class UICustomizationMenusController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    // The set is copied before the category is read from it, so the drop-down opens on the copy's
    // category. Entry 0 stands for the application menus and entry 1 for the others, the same
    // mapping ChooseCategory uses in the other direction.
    void InitializeDialogFields() override
    {
        const auto set = DialogSet(this);
        if (!set)
            return;
        set->CopyFromWorkspace();
        if (const InterfacePtr<IDropDownSelection> category{FindField(kCategoryDropDown, nullptr).get()})
            category->Select(set->GetCategory() == IMenuCustomizationDialogData::kApplicationMenus ? 0 : 1, true, true);
    }

    void ApplyDialogFields(WidgetID) override
    {
        if (const auto set = DialogSet(this))
            set->ApplyToWorkspace();
    }

    // Changes nothing by itself. The observer is attached to this same subject and protocol, and
    // answers the message with ChooseSet(true), which loads the chosen set again.
    void ResetDialogFields() override
    {
        BroadcastChange(this, kResetMenuDialogMessage, IMenuCustomizationDialogData::kIID, nullptr);
    }
};

/// Follows the fields of the menu dialog: the category chooses which menus the tree shows; the set list switches
/// sets, asking first when the current one has changes; Save, Save As and Delete work on the set files at once.
class UICustomizationMenusObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    // Without a panel there are no fields to follow, and AutoDetach makes the same test. The list
    // is filled last, once everything is attached; FillSetList ends in Synchronise, which gives
    // selected_ its first real value.
    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        if (!GetPanel())
            return;
        AttachToWidget(kCategoryDropDown, IDropDownStrings::kIID);
        AttachToWidget(kMenuSetDropDown, IDropDownStrings::kIID);
        for (const WidgetID button : {kSaveButton, kSaveAsButton, kDeleteButton})
            AttachToWidget(button, IBooleanControlData::kIID);
        AttachTo(this, IMenuCustomizationDialogData::kIID);
        FillSetList();
        UpdateButtons();
        RebuildTree();
    }

    // Undoes the attachments of AutoAttach under the same panel test; a widget attached there has
    // to be detached here too.
    void AutoDetach() override
    {
        if (GetPanel()) {
            DetachFrom(this, IMenuCustomizationDialogData::kIID);
            for (const WidgetID button : {kSaveButton, kSaveAsButton, kDeleteButton})
                DetachFromWidget(button, IBooleanControlData::kIID);
            DetachFromWidget(kMenuSetDropDown, IDropDownStrings::kIID);
            DetachFromWidget(kCategoryDropDown, IDropDownStrings::kIID);
        }
        CDialogObserver::AutoDetach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        // Messages of the set and of the reset come from the dialog's own subject, so they are
        // told apart by protocol before any widget is looked up. They end here and are not passed
        // to the base class.
        if (protocol == IMenuCustomizationDialogData::kIID) {
            if (change == kMenuSetChangedMessage) {
                Synchronise();
                UpdateButtons();
            } else if (change == kResetMenuDialogMessage) {
                ChooseSet(true);
            }
            return;
        }
        const InterfacePtr<IControlView> view(subject);
        const WidgetID widget = view ? view->GetWidgetID() : kInvalidWidgetID;
        if (widget == kCategoryDropDown && change == kDropDownSelectionChangedMessage)
            ChooseCategory();
        else if (widget == kMenuSetDropDown && change == kDropDownSelectionChangedMessage)
            ChooseSet(false);
        else if (widget == kSaveButton && change == kTrueStateMessage)
            Save();
        else if (widget == kSaveAsButton && change == kTrueStateMessage)
            SaveAs();
        else if (widget == kDeleteButton && change == kTrueStateMessage)
            Delete();
        else
            CDialogObserver::Update(change, subject, protocol, changedBy);
    }

private:
    [[nodiscard]] InterfacePtr<IControlView> Field(WidgetID widget) const
    {
        const auto panel = GetPanel();
        return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    }
    [[nodiscard]] InterfacePtr<IDropDownStrings> SetList() const
    {
        return InterfacePtr<IDropDownStrings>(Field(kMenuSetDropDown).get());
    }
    [[nodiscard]] InterfacePtr<IDropDownSelection> SetChoice() const
    {
        return InterfacePtr<IDropDownSelection>(Field(kMenuSetDropDown).get());
    }

    // Has the tree start again from its root. Synchronise does not do this, so code that replaces
    // the set's lists or its category has to call it.
    void RebuildTree() const
    {
        if (const InterfacePtr<ITreeViewWidgetMgr> rows{Field(UICustomizationMenuTree::kTreeWidget).get()})
            rows->ChangeRoot(true);
    }

    // The flag keeps a selection message that arrives during the change from starting a second
    // one. Nothing returns between setting and clearing it; an early return added there would
    // leave the category deaf to later choices.
    void ChooseCategory()
    {
        if (choosingCategory_)
            return;
        choosingCategory_ = true;
        const auto set = DialogSet(this);
        const InterfacePtr<IDropDownSelection> category{Field(kCategoryDropDown).get()};
        if (set && category) {
            const auto before = set->GetCategory();
            set->SetCategory(category->GetSelected() != 0 ? IMenuCustomizationDialogData::kContextAndPanelMenus
                                                          : IMenuCustomizationDialogData::kApplicationMenus);
            // Choosing the same category again leaves the tree as it is.
            if (set->GetCategory() != before)
                RebuildTree();
        }
        choosingCategory_ = false;
    }

    // Adds the sets of one folder at the end of the list. Just the user's folder is created when
    // absent. A file for which GetMenuSetName gives no name is passed over.
    static void AppendSets(IDropDownStrings& list, bool preset)
    {
        const TyFile folder = UICustomizationUtils::GetMenuSetFolder(preset);
        if (!preset)
            (void)FileUtils::CreateFolderIfNeeded(folder);
        for (const TyFile& file : FileUtils::ListFolder(folder)) {
            if (const ZqString name = UICustomizationUtils::GetMenuSetName(file); !name.IsEmpty())
                list.AddString(name, -1, false);
        }
    }

    // Builds the list in a fixed order: the default set at index 0, the presets, then, if the user
    // has sets, the separator and those sets. ChooseSet and FindSet tell the kinds apart by index
    // alone, so this order must hold.
    void FillSetList()
    {
        const auto list = SetList();
        const auto set = DialogSet(this);
        if (!list || !set)
            return;
        list->Clear();
        // The old marks point into the list just cleared. Were the flag left set, Synchronise
        // would either return at once or remove the last real entry.
        extraEntryShown_ = false;
        modifiedEntry_ = -1;
        list->AddString(set->GetDefaultMenuSetName(), -1, false);
        AppendSets(*list, true);
        // Taken between the two calls, while the list holds just the default set and the presets.
        // With two presets it is 2; with none it is 0, the default set itself.
        lastPreset_ = list->Length() - 1;
        AppendSets(*list, false);
        // The separator is inserted before the first user's set. With lastPreset_ at 2 and one
        // user's set the length is 4, which is more than 3, so the separator goes to index 3 and
        // the set moves to 4.
        if (list->Length() > lastPreset_ + 1)
            list->AddString(kSeparator, lastPreset_ + 1, false);
        Synchronise();
    }

    // An empty suffix counts as carried by no entry; otherwise every text could pass for a
    // modified one.
    [[nodiscard]] bool CarriesSuffix(const ZqString& text) const
    {
        const ZqString suffix = ModifiedSuffix();
        return !suffix.IsEmpty() && text.EndsWith(suffix);
    }

    // Gives back the name under which a set is loaded or compared. An entry of 12 characters with
    // a suffix of 4 keeps its first 8; a text without the suffix comes back whole.
    [[nodiscard]] ZqString WithoutSuffix(const ZqString& text) const
    {
        return CarriesSuffix(text) ? text.Substring(0, text.WCharLength() - ModifiedSuffix().WCharLength()) : text;
    }

    /// Selects the current set's entry, marking it while the set has changes; the default set, which has no entry
    /// to mark, gets an extra one at the end.
    void Synchronise()
    {
        const auto list = SetList();
        const auto choice = SetChoice();
        const auto set = DialogSet(this);
        if (!list || !choice || !set)
            return;
        const ZqString name = set->GetCurrentMenuSetName();
        if (name == set->GetDefaultMenuSetName() && set->IsModified()) {
            // The extra entry is already there and its text would be the same, so a further
            // announcement leaves the list alone.
            if (extraEntryShown_)
                return;
            // Added after everything else, so that lastPreset_ and the indices of the other
            // entries stay valid. In a list of 6 entries it gets index 6.
            list->AddString(name + ModifiedSuffix(), -1, false);
            selected_ = modifiedEntry_ = list->Length() - 1;
            choice->Select(selected_, true, false);
            extraEntryShown_ = true;
            return;
        }
        // The extra entry is still the last one, since other entries are added only by
        // FillSetList, which clears the flag first.
        if (extraEntryShown_) {
            list->RemoveString(list->Length() - 1);
            modifiedEntry_ = -1;
            extraEntryShown_ = false;
        }
        // The mark stays only while its entry is selected and the set has changes. If entry 4 is
        // marked and the selection moves to 2, entry 4 gets its plain name back; the same happens
        // after a save, when the set is no longer modified.
        if (modifiedEntry_ >= 0 && !(modifiedEntry_ == choice->GetSelected() && set->IsModified())) {
            list->ReplaceString(modifiedEntry_, WithoutSuffix(list->GetString(modifiedEntry_)), false);
            modifiedEntry_ = -1;
        }
        int32_t index = FindSet(*list, name, set->IsPreset());
        // A marked entry reads as the name plus the suffix, so a search for the bare name can miss
        // it; here it is compared without the suffix.
        if (index < 0 && modifiedEntry_ >= 0 && WithoutSuffix(list->GetString(modifiedEntry_)) == name)
            index = modifiedEntry_;
        // A set that the list does not hold falls back to the default entry. This happens for a
        // moment in SaveAs, which names the new set before the list is refilled.
        index = std::max(index, 0);
        choice->Select(index, true, false);
        selected_ = index;
        if (set->IsModified() && !CarriesSuffix(list->GetString(index))) {
            list->ReplaceString(index, list->GetString(index) + ModifiedSuffix(), false);
            choice->Select(index, true, false);
            modifiedEntry_ = index;
        }
    }

    /// The entry of the named set among the default and preset sets, or among the user's: a user's set may bear a
    /// preset's name, and the entry marked must be the one loaded.
    [[nodiscard]] int32_t FindSet(const IDropDownStrings& list, const ZqString& name, bool preset) const
    {
        // Presets are sought from 0 to lastPreset_, a user's set from the entry after it. That
        // entry is the separator when the user has sets, which does no harm to the search. The
        // bounds are held within the list, also while lastPreset_ is still -1.
        const int32_t first = preset ? 0 : lastPreset_ + 1;
        const int32_t end = preset ? std::min(lastPreset_ + 1, list.Length()) : list.Length();
        for (int32_t index = std::max(first, 0); index < end; ++index) {
            if (list.GetString(index) == name)
                return index;
        }
        // Reached when the proper part of the list lacks the name; the whole list is then
        // searched. Callers take a negative result as not found.
        return list.FindString(name);
    }

    /// Keeps the set as it was after the user declined to leave it.
    void Stay(IMenuCustomizationDialogData& set)
    {
        (void)set.SetCurrentMenuSetInfo(set.GetCurrentMenuSetName(), set.IsModified(), set.IsPreset(), false);
        // The announcement made above is not enough to move the selection back: for a modified
        // default set Synchronise returns as soon as it sees the extra entry. selected_ still
        // holds the entry from before the user's choice.
        if (const auto choice = SetChoice())
            choice->Select(selected_, true, false);
    }

    /// Saves the set's changes before another set is chosen; false when the user stays with it.
    bool SaveBeforeLeaving(IMenuCustomizationDialogData& set)
    {
        // Button 2, No, is the default. It lets the change of set go ahead without saving, and the
        // changes are lost when the next set takes over.
        const int32_t answer = Ask(
            ZqString::Key("WarningChangeMenuSetModified"),
            {ZqString::Key("$$$/Dialog/Yes"), ZqString::Key("$$$/Dialog/No"), ZqString::Key("$$$/Dialog/Cancel")}, 2);
        if (answer == 2)
            return true;
        if (answer == 3) {
            Stay(set);
            return false;
        }
        // The default set cannot be written under its own name, as SaveCurrentMenuSetToFile
        // refuses it, so its changes are offered under a copy's name.
        ZqString name = set.GetCurrentMenuSetName();
        if (name == set.GetDefaultMenuSetName())
            name = StringUtils::WithParameters(ZqString::Key("MenuSetCopyStr"), {name});
        if (!UICustomizationUtils::SaveMenuSetAs(name, set)) {
            Stay(set);
            return false;
        }
        // The user's choice is kept over the new list.
        const auto list = SetList();
        const auto choice = SetChoice();
        // Index, name and kind are read before FillSetList, which selects the current set again
        // and renews lastPreset_. The new file can shift the entries, so the choice is found again
        // by name and kind, not by its old index.
        const int32_t chosenIndex = choice ? choice->GetSelected() : 0;
        const ZqString chosen = list && choice ? WithoutSuffix(list->GetString(chosenIndex)) : ZqString{};
        const bool chosenPreset = chosenIndex <= lastPreset_;
        FillSetList();
        if (list && choice && !chosen.IsEmpty())
            choice->Select(std::max(FindSet(*list, chosen, chosenPreset), 0), true, false);
        return true;
    }

    // Loads the set selected in the list. With reset true it loads the current one again, without
    // the test for an unchanged selection and without asking about changes.
    void ChooseSet(bool reset)
    {
        const auto list = SetList();
        const auto choice = SetChoice();
        const auto set = DialogSet(this);
        if (!list || !choice || !set)
            return;
        // The extra entry belongs to the default set but has an index other than 0. Moving to
        // entry 0 sends the reset to the branch that clears the set instead of the one that looks
        // for a file.
        if (reset && extraEntryShown_)
            choice->Select(0, true, false);
        int32_t index = choice->GetSelected();
        if (!reset && index == selected_)
            return;
        // The separator is no set: the selection goes back to the entry it came from, before any
        // question about changes is asked.
        if (list->GetString(index) == kSeparator) {
            choice->Select(selected_, true, false);
            return;
        }
        if (!reset && set->IsModified()) {
            if (!SaveBeforeLeaving(*set))
                return;
            // Saving may have refilled the list, so the index read earlier can now point to
            // another entry.
            index = choice->GetSelected();
        }
        selected_ = index;
        if (index != 0) {
            ZqString text = list->GetString(index);
            if (CarriesSuffix(text)) {
                // Without reset a marked entry does not get here: it is the selected one, and
                // choosing it again returned above, while saving rebuilds the list without marks.
                ASSERT_MSG(reset, "We should only be reloading a menu set that is modified if we have chosen reset");
                text = WithoutSuffix(text);
            }
            // Entries up to lastPreset_ are read from the preset folder, later ones from the
            // user's. The stored name goes without the suffix, as GetMenuSetFile builds the file
            // from it.
            if (!set->SetCurrentMenuSetInfo(text, false, index <= lastPreset_, true)) {
                (void)CAlert::WarningAlert(ZqString::Key("CantReadMenuSetFile"));
                // The set stays as it was, and the list shows it again.
                Synchronise();
                return;
            }
        } else {
            // The default set has no file: it is the set with all four lists empty. They are
            // emptied first, so that the announcement made by SetCurrentMenuSetInfo finds them so.
            set->ClearAllCustomizations();
            (void)set->SetCurrentMenuSetInfo(set->GetDefaultMenuSetName(), false, true, false);
        }
        RebuildTree();
    }

    // Save needs changes and a user's set, because a save writes to the user's folder. Delete is
    // enabled for a preset as well, where it ends in the warning.
    void UpdateButtons() const
    {
        const auto set = DialogSet(this);
        if (!set)
            return;
        const bool isDefault = set->GetCurrentMenuSetName() == set->GetDefaultMenuSetName();
        if (const auto save = Field(kSaveButton))
            save->Enable(!isDefault && set->IsModified() && !set->IsPreset());
        if (const auto remove = Field(kDeleteButton))
            remove->Enable(!isDefault);
    }

    // Writes the set under its present name. After a success SetCurrentMenuSetInfo clears the
    // modified flag, and its announcement takes the mark off the entry and disables Save; after a
    // failure the set stays modified.
    void Save()
    {
        const auto set = DialogSet(this);
        if (!set)
            return;
        const ZqString name = set->GetCurrentMenuSetName();
        if (!set->SaveCurrentMenuSetToFile(name)) {
            (void)CAlert::WarningAlert(ZqString::Key("CantWriteMenuSetFile"));
            return;
        }
        (void)set->SetCurrentMenuSetInfo(name, false, set->IsPreset(), false);
    }

    // The copy becomes the current set, as a user's set without changes. That comes before
    // FillSetList, whose Synchronise looks up the current name and so selects the new entry.
    void SaveAs()
    {
        const auto set = DialogSet(this);
        if (!set)
            return;
        ZqString name = StringUtils::WithParameters(ZqString::Key("MenuSetCopyStr"), {set->GetCurrentMenuSetName()});
        if (!UICustomizationUtils::SaveMenuSetAs(name, *set))
            return;
        (void)set->SetCurrentMenuSetInfo(name, false, false, false);
        FillSetList();
    }

    void Delete()
    {
        const auto set = DialogSet(this);
        if (!set)
            return;
        const ZqString name = set->GetCurrentMenuSetName();
        const int32_t answer = Ask(StringUtils::WithParameters(ZqString::Key("ReallyDeleteMenuSet"), {name}),
                                   {ZqString::Key("$$$/Dialog/Yes"), ZqString::Key("$$$/Dialog/No")}, 1);
        if (answer != 1)
            return;
        // A preset is installed with the application: a user's set of the same name is no file of its.
        const TyFile file = set->IsPreset() ? TyFile{} : UICustomizationUtils::GetMenuSetFile(name, false);
        // For a preset the file is empty, so the warning appears and nothing is deleted; the set
        // and the list stay as they were.
        if (file.IsEmpty() || !FileUtils::DeleteFile(file)) {
            (void)CAlert::WarningAlert(ZqString::Key("CantDeleteMenuSetFile"));
            return;
        }
        // Told only after the deletion has succeeded.
        if (const Utils<ISettingsFileTracker> tracker; tracker)
            tracker->FileRemoved(file);
        if (const auto choice = SetChoice())
            choice->Select(0, true, false);
        // The deleted set was the current one, so the dialog falls back to the default set before
        // the list is refilled; otherwise Synchronise would search for a name that has gone.
        set->ClearAllCustomizations();
        (void)set->SetCurrentMenuSetInfo(set->GetDefaultMenuSetName(), false, true, false);
        FillSetList();
        RebuildTree();
    }

    // Index of the last preset, or 0 when there is just the default set; every user's set lies
    // beyond it.
    int32_t lastPreset_ = -1;
    // Index of the entry that bears the modified suffix, or -1 if none does.
    int32_t modifiedEntry_ = -1;
    // The entry of the set now loaded, to which the selection returns when a choice is refused.
    int32_t selected_ = -1;
    // True while the list ends in the extra entry for the modified default set.
    bool extraEntryShown_ = false;
    // True while ChooseCategory runs.
    bool choosingCategory_ = false;
};

} // namespace

REGISTER_IMPLEMENTATION(UICustomizationMenusController, kUICustomizationMenusControllerImpl);
REGISTER_IMPLEMENTATION(UICustomizationMenusObserver, kUICustomizationMenusObserverImpl);
// Asked for IMenuCustomizationData, the dialog answers with its IMenuCustomizationDialogData, so
// code written for the plain interface works on the dialog's copy and not on the workspace's set.
const BossClass kUICustomizationMenusDialog{kUICustomizationMenusDialogBoss,
                                            kDialogBoss,
                                            {kUICustomizationMenusControllerImpl, kUICustomizationMenusObserverImpl,
                                             kMenuCustomizationDialogDataImpl,
                                             kAnsweredBy<IMenuCustomizationData, IMenuCustomizationDialogData>}};
