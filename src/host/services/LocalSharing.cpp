// The share sheet's host services, answered on this machine: the sheet is the supplied share-sheet extension's
// panel, and what its flows report is recorded in LocalSharing.
#include "host/services/LocalSharing.h"
#include "host/services/LocalCloud.h"

#include "hostlib/clouddocs/CloudDocActionUtils.h"
#include "hostlib/clouddocs/ShareFlowServices.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/clouddocs/SharingUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/GoToURLUtils.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/MainThread.h"

namespace {

LocalSharing& State()
{
    return LocalSharing::Instance();
}

// The flow calls of several classes below go into this one list, so the order in which a share
// flow made them can be read across interfaces. A value follows its step after a colon, as in
// "flow:" and the name.
void Step(std::string name)
{
    State().steps.push_back(std::move(name));
}

class LocalShareSheetLauncher final : public CZqUnknown<ShareSheetLauncher> {
public:
    using CZqUnknown::CZqUnknown;

    std::string GetShareMode() const override { return State().mode; }
    void SetShareMode(const std::string& mode) override { State().mode = mode; }

    void CloseShareSheet() override
    {
        // The closing is counted and the sheet marked as hidden before any panel is looked for, so
        // the record holds even where no panel manager runs.
        ++State().sheetClosings;
        State().sheetShown = false;
        const auto panels = FromSession<IZekPanelManager>();
        // The panel is found by its extension but hidden by its action id, so both managers are
        // needed. Without the first, panel is null and the condition below skips the hiding.
        const auto panel = panels ? panels->QueryPanelByExtensionID(LocalSharing::kShareSheetExtension) : nullptr;
        if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss); manager && panel)
            manager->HidePanelByActionID(panel->GetActionID());
    }

    // A sheet that shows already asks for its records again, as one that opens does.
    void ShowShareSheet() override
    {
        // Each call counts, also when the sheet shows already, so sheetOpenings can exceed the
        // number of times the sheet went from hidden to shown.
        ++State().sheetOpenings;
        State().sheetShown = true;
        if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss))
            manager->Internal_ShowPanelByExtensionId(ZqString::Literal(LocalSharing::kShareSheetExtension), ZqString(),
                                                     true);
        // The refresh comes after the show, so it is asked of a panel that was already told to
        // appear. The managers are checked one by one, and the lack of one does not stop the
        // other's step.
        if (const auto panels = FromSession<IZekPanelManager>())
            panels->RefreshPanel(LocalSharing::kShareSheetExtension);
    }

    void NoteInvitesSent() override { State().invitesSent = true; }
    void NoteShareStateSet() override { State().shareStateSet = true; }
};

class LocalSharingUtils final : public CZqUnknown<SharingUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCopyCollaborationAvailable() const override { return State().copyCollaborationAvailable; }
    void SetFlowName(const std::string& name) override { Step("flow:" + name); }
    void SetSource(const std::string& source) override { Step("source:" + source); }
    void BeginShareForReview() override { Step("begin-review"); }
    void ShareForReviewStarted() override { Step("review-started"); }
    void StartLiveEditing() override { Step("live-editing"); }
    void PrepareSaveBeforeShare() override { Step("prepare-save"); }
    void Report(const std::string& what) override { Step("report:" + what); }
    void CopyInvitesSent() override { Step("copy-invites-sent"); }
    void CopyShareStateSet() override { Step("copy-state-set"); }
    void SetRecipients(std::int32_t kind, const std::vector<std::string>& emails) override
    {
        // Kind 1 replaces the invited list and leaves the other alone. Any other kind replaces
        // notInvited, unless it comes with no addresses, which clears both lists. For example,
        // kind 1 with a and b, then kind 2 with b, leaves a and b invited and b not invited; kind
        // 2 with an empty list then empties both. Kind 1 with an empty list clears invited alone.
        if (kind == 1) {
            State().invited = emails;
        } else if (emails.empty()) {
            State().invited.clear();
            State().notInvited.clear();
        } else {
            State().notInvited = emails;
        }
    }
    void SetSharedWith(const std::vector<std::string>& emails) override { State().sharedWith = emails; }
};

class LocalCloudDocActions final : public CZqUnknown<CloudDocActionUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void SendMessage(const std::string& message) override { State().messages.push_back(message); }
    // One completion is held at a time, so registering another before the save ends replaces the
    // first, which is then not called.
    void RegisterSaveCompletion(SaveCompletion completion) override { State().saveCompletion = std::move(completion); }
    void NoteSaveEnded(SaveResult result) override
    {
        // The result is captured by value because the lambda may outlive this call. The completion
        // is looked up when the lambda runs, so one registered in the meantime is the one that
        // hears the result.
        lumocore::threads::AsyncCallFromMainThread([result] {
            // The completion is taken out and the slot cleared before it is called. It can then
            // register a completion for the next save without having it wiped afterwards, and a
            // second save end does not call it again. The explicit nullptr is needed because a
            // moved-from function object need not be empty.
            auto completion = std::move(State().saveCompletion);
            State().saveCompletion = nullptr;
            if (completion)
                completion(result);
        });
    }
    // Unlike the other records of this class, this one goes to LocalCloud, so resetting the
    // sharing state does not touch it.
    void NotifyActionPerformed(std::int32_t kind) override { LocalCloud::Instance().actionsPerformed.push_back(kind); }
};

class LocalCollaborationShare final : public CZqUnknown<ICollaborationShareUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // States are kept as plain decimal numbers, without a check of their range: 2 gives
    // "dialog-state:2".
    void SetShareDialogState(std::int32_t state) override { Step("dialog-state:" + std::to_string(state)); }
    void SetShareButtonState(std::int32_t state) override { Step("button-state:" + std::to_string(state)); }
    void PrepareCopyCollaboration() override { Step("prepare-copy"); }
    void RunTryCommand() override { Step("try-copy-collaboration"); }
};

class LocalShareStartHook final : public CZqUnknown<IShareStartHook> {
public:
    using CZqUnknown::CZqUnknown;

    void OnShareFlowStarting() override { Step("flow-starting"); }
};

class LocalLiveCopyInvites final : public CZqUnknown<ILiveCopyInviteUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Kept as a step of the flow, apart from the invitesSent flag that the launcher's method of
    // the same name sets.
    void NoteInvitesSent(std::int32_t state) override { Step("live-copy-invites:" + std::to_string(state)); }
};

class LocalCopyCollaborationFlag final : public CZqUnknown<ICopyCollaborationFlag> {
public:
    using CZqUnknown::CZqUnknown;

    bool AppliesCopyCollaboration() const override { return State().copyCollaborationApplies; }
};

class LocalCopyInvitePreferences final : public CZqUnknown<ICopyInvitePreferences> {
public:
    using CZqUnknown::CZqUnknown;

    // Zero stands for no time recorded, so setting the time to 0 makes this answer false again.
    bool HasFirstCopyInviteTime() const override { return State().firstCopyInvite != 0; }
    void SetFirstCopyInviteTime(std::time_t time) override { State().firstCopyInvite = time; }
};

// The implementations are spread over three bosses, and each must sit on the one where its
// interface is looked up. A new implementation has no effect until it is listed in one of these.
const AddIn kOnSession{kSessionBoss,
                       {Implementation<LocalShareSheetLauncher>(), Implementation<LocalShareStartHook>()}};
const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalSharingUtils>(), Implementation<LocalCloudDocActions>(),
                      Implementation<LocalCollaborationShare>(), Implementation<LocalLiveCopyInvites>()}};
const AddIn kOnWorkspace{kSessionWorkspaceBoss,
                         {Implementation<LocalCopyCollaborationFlag>(), Implementation<LocalCopyInvitePreferences>()}};

/// No page is opened here: the address is only noted.
const GoToURLUtils::Opener kNoteOpenedPages =
    GoToURLUtils::SetOpener([](const std::string& url, bool) { State().pagesOpened.push_back(url); });

} // namespace

LocalSharing& LocalSharing::Instance()
{
    // Built on first use, so code that runs during static initialization, in whatever order, finds
    // it ready.
    static LocalSharing sharing;
    return sharing;
}
