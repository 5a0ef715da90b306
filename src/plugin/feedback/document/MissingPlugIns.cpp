// The missing plug-ins dialog: the command that shows it, its controller and the observer of its second button, and
// the command that stops the warning about plug-ins the user named.
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IMissingPlugInList.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "plugin/feedback/document/api/MissingPlugInsIds.h"

#include <algorithm>

namespace {

constexpr auto kMissingPlugInsDialogBoss = IdFromName<ClassID>("MissingPlugInsDialogBoss");

/// Saved where it is persistent, as on the session workspace, so that a plug-in the user was told of once stays
/// quiet in later sessions.
class MissingPlugInList final : public CZqUnknown<IMissingPlugInList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetCount() const override { return static_cast<int32_t>(plugIns_.size()); }
    void Clear() override
    {
        // Clearing an empty list returns before PreDirty, so the object is not marked as changed
        // for nothing.
        if (plugIns_.empty())
            return;
        PreDirty();
        plugIns_.clear();
    }
    [[nodiscard]] const std::vector<PluginID>& GetPlugIns() const override { return plugIns_; }
    void AddPlugIn(PluginID plugIn) override
    {
        // Keeps each id in the list once, and leaves the object unmarked when there is nothing to
        // add.
        if (Contains(plugIn))
            return;
        // PreDirty has to come before the vector changes, as in Clear; a new method that alters
        // the list needs the same order.
        PreDirty();
        plugIns_.push_back(plugIn);
    }
    [[nodiscard]] bool Contains(PluginID plugIn) const override { return std::ranges::count(plugIns_, plugIn) != 0; }

    // The ids are all that is stored. Names are not kept, so whoever shows the list must get them
    // from the document.
    void ReadWrite(IZqStream& stream) { stream.Xfer(plugIns_); }

private:
    std::vector<PluginID> plugIns_;
};

// Shows the dialog for what the caller put on the command: the list of plug-ins, the document and
// the message. Do hands each of them to the same interface on the dialog's boss, where the
// controller finds them.
class MissingPluginsDialogCmd final : public Command {
public:
    explicit MissingPluginsDialogCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        // Asking for an interface on this finds the list that belongs to the command's own boss,
        // as kMissingPluginsDialogCmdClass declares it.
        const InterfacePtr<IMissingPlugInList> missing(this);
        // With nothing to name, no dialog appears.
        if (!missing || missing->GetCount() == 0)
            return;
        const auto dialogs = FromApplication<IDialogManager>();
        const auto dialog = dialogs ? dialogs->CreateNewDialog(kFrontisPluginID, kMissingPlugInsView) : nullptr;
        if (!dialog)
            return;
        if (const InterfacePtr<IMissingPlugInList> shown{dialog.get()}) {
            // Emptied first, so that the dialog holds the ids of this command and no others.
            shown->Clear();
            shown->CopyFrom(*missing);
        }
        // The controller needs the document for the plug-ins' names and to learn whether it can be
        // opened anyway.
        const InterfacePtr<IObjectReferenceValue> document(this);
        const InterfacePtr<IObjectReferenceValue> shownDocument{dialog.get()};
        if (document && shownDocument)
            shownDocument->Set(document->Get());
        const InterfacePtr<IStringValue> message(this);
        const InterfacePtr<IDialogController> controller{dialog.get()};
        if (message && controller)
            controller->SetTextControlData(MissingPlugInsDialog::kMessage, message->Get());
        // Opened last, once the list, the document and the message are in place, because the
        // controller fills its fields from them.
        dialog->Open();
    }
};

// Puts the named plug-ins into the session workspace's list. MissingPluginsController creates and
// fills this command when the user ticks the box and presses OK.
class DontWarnMissingPlugInsCmd final : public Command {
public:
    explicit DontWarnMissingPlugInsCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kSessionWorkspaceTarget);
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        const InterfacePtr<IMissingPlugInList> named(this);
        // The workspace has this list through kQuietMissingPlugIns. Unlike the dialog's list, it
        // is not cleared here before the copy.
        if (const auto quiet = FromWorkspace<IMissingPlugInList>(); quiet && named)
            quiet->CopyFrom(*named);
    }
};

/// Lists the plug-ins by name and offers to open the document anyway when it can be.
class MissingPluginsController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        const InterfacePtr<IObjectReferenceValue> reference(this);
        // Without a reference the empty UIDRef yields no document. The list then stays blank and
        // canOpen is false.
        const InterfacePtr<IMissingPlugIns> document(reference ? reference->Get() : UIDRef());
        const InterfacePtr<IMissingPlugInList> named(this);
        std::string list;
        // The document supplies the names and the dialog's list decides which of them appear. If
        // the document misses A, B and C and the list holds only B, only B is shown.
        if (document && named)
            for (const PlugInReference& plugIn : document->GetMissing())
                if (named->Contains(plugIn.id))
                    list += plugIn.name + "\n";
        SetTextControlData(MissingPlugInsDialog::kList, ZqString::Literal(list));

        // This one answer sets the wording of the OK button and whether the refusal button and the
        // check box are shown.
        const bool canOpen = document && document->CanOpenAnyway();
        SetTextControlData(kOKButtonWidgetID, ZqString(canOpen ? "$$$/MissingPlugIns/OpenAnyway" : "$$$/Dialog/OK"));
        if (const auto dontOpen = FindField(MissingPlugInsDialog::kDontOpen, nullptr))
            dontOpen->Show(canOpen);
        // A plug-in without which the document cannot open is named every time, so there is nothing to stop.
        if (const auto dontWarn = FindField(MissingPlugInsDialog::kDontWarnAgain, nullptr))
            dontWarn->Show(canOpen);
        // The box starts unticked each time, also when it is hidden, so pressing OK then stops no
        // warning.
        SetTriStateControlData(MissingPlugInsDialog::kDontWarnAgain, false);
    }

    void ApplyDialogFields(WidgetID widget) override
    {
        // Only OK with the box ticked goes on. Leaving by any other widget changes nothing in the
        // workspace.
        if (widget != kOKButtonWidgetID
            || GetTriStateControlData(MissingPlugInsDialog::kDontWarnAgain) != ITriStateControlData::kSelected)
            return;
        const InterfacePtr<IMissingPlugInList> named(this);
        const auto command = CmdUtils::CreateCommand(kDontWarnMissingPlugInsCmdBoss);
        const InterfacePtr<IMissingPlugInList> quiet(command.get());
        if (!named || !quiet)
            return;
        // The command works on its own list, so it has to be filled before it is processed.
        quiet->CopyFrom(*named);
        CmdUtils::ProcessCommand(command.get());
    }

    // Leaves the cancellation in the global error code, where code that runs after the dialog can
    // read it.
    void UserCancelled() override { ErrorUtils::ZqSetGlobalErrorCode(kCancel); }
};

// Makes the second button close the dialog and leave a note of that choice in the session data.
class MissingPluginsObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        // The base class attaches first and, in AutoDetach, detaches last, so the two methods
        // mirror each other. The button and the protocol must be the same in both.
        CDialogObserver::AutoAttach();
        (void)AttachToWidget(MissingPlugInsDialog::kDontOpen, IBooleanControlData::kIID);
    }
    void AutoDetach() override
    {
        DetachFromWidget(MissingPlugInsDialog::kDontOpen, IBooleanControlData::kIID);
        CDialogObserver::AutoDetach();
    }
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        const InterfacePtr<IControlView> view(subject);
        // Messages from other widgets arrive here too, as do other changes of this button. Only
        // its switch to the true state counts as a choice.
        if (change != kTrueStateMessage || !view || view->GetWidgetID() != MissingPlugInsDialog::kDontOpen)
            return;
        if (const InterfacePtr<IDialog> dialog{this})
            dialog->CloseDialog(false);
        // Stored whether or not a dialog interface was found, so the choice is not lost if there
        // was nothing to close.
        TessarySessionDataManager::GetInstance().Insert(kMissingPlugInsChoiceKey, std::int16_t{1});
    }
};

// One implementation serves four bosses: both commands, the dialog and the session workspace. Each
// has a list of its own, and ids pass between them only by CopyFrom.
constexpr ImplementationOf<IMissingPlugInList> kMissingPlugInListImpl{"MissingPlugInList"};
REGISTER_IMPLEMENTATION(MissingPlugInList, kMissingPlugInListImpl);
constexpr ImplementationOf<ICommand> kMissingPluginsDialogCmdImpl{476};
REGISTER_IMPLEMENTATION(MissingPluginsDialogCmd, kMissingPluginsDialogCmdImpl);
constexpr ImplementationOf<ICommand> kDontWarnMissingPlugInsCmdImpl{"DontWarnMissingPlugInsCmd"};
REGISTER_IMPLEMENTATION(DontWarnMissingPlugInsCmd, kDontWarnMissingPlugInsCmdImpl);
constexpr ImplementationOf<IDialogController> kMissingPluginsControllerImpl{475};
REGISTER_IMPLEMENTATION(MissingPluginsController, kMissingPluginsControllerImpl);
constexpr ImplementationOf<IObserver> kMissingPluginsObserverImpl{67578};
REGISTER_IMPLEMENTATION(MissingPluginsObserver, kMissingPluginsObserverImpl);

// The interfaces named here are the ones that Do asks its own boss for; taking one away makes the
// matching step in Do fall out silently.
const BossClass kMissingPluginsDialogCmdClass{
    kMissingPluginsDialogCmdBoss,
    {kMissingPluginsDialogCmdImpl, kMissingPlugInListImpl, kObjectReferenceValueImpl, kStringValueImpl}};
const BossClass kDontWarnMissingPlugInsCmdClass{kDontWarnMissingPlugInsCmdBoss,
                                                {kDontWarnMissingPlugInsCmdImpl, kMissingPlugInListImpl}};
const BossClass kMissingPlugInsDialog{
    kMissingPlugInsDialogBoss,
    kDialogBoss,
    {kMissingPluginsControllerImpl, kMissingPluginsObserverImpl, kMissingPlugInListImpl}};
const AddIn kQuietMissingPlugIns{kSessionWorkspaceBoss, {kMissingPlugInListImpl}};

} // namespace
