// Host commands that wait for a file from the cloud note a pending workflow in the session; a document picked in the
// picker goes to that workflow, and turning to the computer continues it with the host's own local action.
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"

#include "hostlib/actions/ActionManager.h"
#include "hostlib/clouddocs/PendingCloudWorkflowUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/IRelinkTargets.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"

#include <optional>

using namespace cdokeys;

namespace {

// The bounds reject values that cannot be a workflow, above all the 0 that is stored when one
// ends. Codes inside the range can still lack a row, such as 1004 to 1009 and 1012.
constexpr std::int32_t kFirstPendingCode = 1001;
constexpr std::int32_t kLastPendingCode = 1026;
/// The host's own local file action, when no workflow waits.
constexpr ActionID kLocalFileAction{259};
constexpr ActionID kLinkFromComputerAction{113409};
/// The relink goes on with the targets and asks for them again.
constexpr uint32_t kRelinkTargetsFlags = 0x101;

/// Performs the action as the user would; "iActionMgr" when there is nothing to perform it with.
void Perform(ActionID action)
{
    ApplicationMenus* menus = ApplicationMenus::Current();
    if (!menus) {
        ASSERT_FAIL("iActionMgr");
        return;
    }
    (void)menus->actions.PerformAction(action);
}

// The call runs before this returns, which is why the lambdas passed in may capture a path by
// reference.
template <class Utility, typename Call>
void WithUtility(Call call)
{
    // A utility that the host lacks is passed over: the workflow still counts as continued.
    if (const Utils<Utility> utility; utility)
        call(*utility);
}

IDataBase* FrontDataBase()
{
    const Utils<FrontDocumentUtils> front;
    return front ? ::GetDataBase(front->GetFrontDocument()) : nullptr;
}

/// The workspace of the active context: that of the document in front, or the session's when none is.
InterfacePtr<IPreferenceWorkspace> ContextWorkspace()
{
    // A context document alone is not enough: if it has no workspace interface, no workspace
    // reference or no preferences there, the lookup falls through to the session's workspace.
    const auto context = FromSession<IActiveContext>();
    if (IDocument* document = context ? context->GetContextDocument() : nullptr)
        if (const InterfacePtr<IDocumentWorkspace> workspace(document); workspace && workspace->GetWorkspaceRef())
            if (InterfacePtr<IPreferenceWorkspace> preferences(workspace->GetWorkspaceRef()); preferences)
                return preferences;
    return FromWorkspace<IPreferenceWorkspace>();
}

/// A workflow's two continuations: on this machine, and with the downloaded path.
struct Continuation {
    // The session's kPendingWorkflow value that selects this row. Codes must be unique, because
    // the search stops at the first match.
    std::int32_t code;
    // When set, this action is performed and "local" is not looked at.
    std::optional<ActionID> localAction;
    // Used only by rows without an action; it is left empty in the others.
    std::function<void()> local;
    // Must be set in every row, even if it does nothing: it is called without a test, and calling
    // an empty std::function throws.
    std::function<void(const std::string& path)> withPath;
};

// The table is built once, on the first call, and is constant afterwards, so pointers to its rows
// stay valid.
const std::vector<Continuation>& Continuations()
{
    static const std::vector<Continuation> table = [] {
        std::vector<Continuation> rows;
        // A factory for rows that differ only in a number: pathUtils(1) gives code 1002 a function
        // that calls TakePath(path, 1). The number is captured by value because the returned
        // function outlives the factory call.
        const auto pathUtils = [](std::int32_t kind) {
            return [kind](const std::string& path) {
                WithUtility<IPendingPathUtils>([&](IPendingPathUtils& utility) { utility.TakePath(path, kind); });
            };
        };
        const auto pathMode = [](std::int32_t mode) {
            return [mode](const std::string& path) {
                WithUtility<IPendingPathModeUtils>(
                    [&](IPendingPathModeUtils& utility) { utility.TakePath(path, mode); });
            };
        };
        const auto workspacePath = [](std::int32_t mode) {
            return [mode](const std::string& path) {
                WithUtility<IPendingWorkspacePathUtils>([&](IPendingWorkspacePathUtils& utility) {
                    // Looked up when the path arrives, not when the table is built, so it follows
                    // the document that is in context at that moment.
                    const InterfacePtr<IPreferenceWorkspace> workspace = ContextWorkspace();
                    utility.TakePath(workspace.get(), path, mode);
                });
            };
        };
        // The empty braces leave "local" unset, which is fine because the row has an action.
        rows.push_back({1001, ActionID{8455}, {}, pathUtils(0)});
        rows.push_back({1002, ActionID{8456}, {}, pathUtils(1)});
        rows.push_back({1003, ActionID{8457}, {}, pathUtils(2)});
        // Both continuations go to the same utility: turning to the computer hands it an empty
        // argument in place of a path.
        rows.push_back({1010, std::nullopt,
                        [] {
                            WithUtility<IPendingOptionalPathUtils>(
                                [](IPendingOptionalPathUtils& utility) { utility.TakePath({}); });
                        },
                        [](const std::string& path) {
                            WithUtility<IPendingOptionalPathUtils>(
                                [&](IPendingOptionalPathUtils& utility) { utility.TakePath(path); });
                        }});
        rows.push_back({1011, ActionID{113170}, {}, [](const std::string& path) {
                            WithUtility<IPendingDownloadUtils>(
                                [&](IPendingDownloadUtils& utility) { utility.TakePath(path); });
                        }});
        rows.push_back({1013, ActionID{132109}, {}, pathMode(12)});
        rows.push_back({1014, ActionID{132130}, {}, pathMode(13)});
        rows.push_back({1015, ActionID{132166}, {}, pathMode(14)});
        rows.push_back({1016, ActionID{79392}, {}, [](const std::string& path) {
                            // The front database is asked for at the hand-over, since the table
                            // outlives any one document. It is null when the host lacks the front
                            // document utility.
                            WithUtility<IPendingDatabasePathUtils>(
                                [&](IPendingDatabasePathUtils& utility) { utility.TakePath(FrontDataBase(), path); });
                        }});
        // 1017, 1024 and 1025 hand the path to utilities of target objects that this host does not have: only their
        // local actions are performed here.
        rows.push_back({1017, ActionID{16409}, {}, [](const std::string&) {}});
        rows.push_back({1018, ActionID{6166}, {}, [](const std::string& path) {
                            WithUtility<IPendingPathReceiverUtils>(
                                [&](IPendingPathReceiverUtils& utility) { utility.TakePath(path); });
                        }});
        // Shares its utility with 1001 to 1003 but enters by another method, as 1020 and 1023 do
        // for their paths.
        rows.push_back({1019, ActionID{68110}, {}, [](const std::string& path) {
                            WithUtility<IPendingPathUtils>(
                                [&](IPendingPathUtils& utility) { utility.TakeSecondPath(path); });
                        }});
        rows.push_back({1020, std::nullopt,
                        [] {
                            WithUtility<IPendingLocalContinuationUtils>(
                                [](IPendingLocalContinuationUtils& utility) { utility.Continue(); });
                        },
                        [](const std::string& path) {
                            WithUtility<IPendingPathUtils>(
                                [&](IPendingPathUtils& utility) { utility.TakeThirdPath(path); });
                        }});
        rows.push_back({1021, ActionID{133126}, {}, workspacePath(0)});
        rows.push_back({1022, ActionID{133127}, {}, workspacePath(1)});
        rows.push_back(
            {1023, std::nullopt,
             [] {
                 WithUtility<ITextFeatureUtils>([](ITextFeatureUtils& utility) { utility.ContinuePendingWorkflow(); });
             },
             [](const std::string& path) {
                 WithUtility<IPendingPathUtils>([&](IPendingPathUtils& utility) { utility.TakeFourthPath(path); });
             }});
        rows.push_back({1024, ActionID{78608}, {}, [](const std::string&) {}});
        // The row does nothing in either direction, yet it has to exist: because it is found, the
        // workflow counts as continued and UseComputer does not perform the general local file
        // action.
        rows.push_back({1025, std::nullopt, [] {}, [](const std::string&) {}});
        rows.push_back({1026, ActionID{78086}, {}, [](const std::string& path) {
                            WithUtility<ExtensionPanelUtils>(
                                [&](ExtensionPanelUtils& utility) { utility.HandPath(path); });
                        }});
        return rows;
    }();
    return table;
}

// Null means that no workflow waits, whether the code is out of range or has no row.
const Continuation* ContinuationOf(std::int32_t code)
{
    if (code < kFirstPendingCode || code > kLastPendingCode)
        return nullptr;
    for (const Continuation& row : Continuations())
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

// Returns true when a workflow took the path, which tells OpenCloudDocumentAtPath not to open it
// as a document.
bool ZekCdoClientHelper::HandPathToPendingWorkflow(const std::string& path)
{
    const Continuation* continuation = ContinuationOf(GetSessionIntValue(kPendingWorkflow));
    if (!continuation)
        return false;
    continuation->withPath(path);
    // Cleared after the call, so the code is still set while the workflow takes its path. From
    // here on the next picked document is opened normally.
    TessarySessionDataManager::GetInstance().Insert(kPendingWorkflow, std::int32_t{0});
    return true;
}

// Returns whether a workflow was waiting, not whether its action succeeded.
bool ZekCdoClientHelper::ResumePendingWorkflowLocally()
{
    auto& session = TessarySessionDataManager::GetInstance();
    // Reset before the action, so that a nonzero value afterwards can only have been set while it
    // ran.
    session.Insert(kOtherState, std::int32_t{0});
    const Continuation* continuation = ContinuationOf(GetSessionIntValue(kPendingWorkflow));
    // This only reports the missing menus. The function goes on, because rows without an action do
    // not need them.
    if (!ApplicationMenus::Current())
        ASSERT_FAIL("iActionMgr");
    if (!continuation)
        return false;
    if (continuation->localAction)
        Perform(*continuation->localAction);
    else if (continuation->local)
        continuation->local();
    // The code is cleared only if the action left kOtherState at 0. If 1018 waits and its action
    // sets the state to 1, then 1018 stays pending, and a document picked later still goes to it.
    if (GetSessionIntValue(kOtherState) == 0)
        session.Insert(kPendingWorkflow, std::int32_t{0});
    return true;
}

// Leaves the picker for the computer: a waiting workflow continues with its own local action, and
// otherwise the general one is performed.
void ZekCdoClientHelper::UseComputer()
{
    SetPickerShown(false);
    SetCloudPickerMode(ICloudDocumentPrefs::kPickerTurnedToComputer);
    // The preferences are written only while the marker is not yet 1, so later calls do not write
    // them again. They are copied, changed and set as a whole, which keeps the other fields.
    if (const auto prefs = FromWorkspace<ICloudDocumentPrefs>(); prefs && prefs->Get().fallbackMarker != 1) {
        ICloudDocumentPrefs::Prefs changed = prefs->Get();
        changed.fallbackMarker = 1;
        SetCloudDocumentPrefs(changed);
    }
    // The general action is a substitute, never an addition: it runs only when no workflow was
    // found.
    if (!ResumePendingWorkflowLocally())
        Perform(kLocalFileAction);
}

// Unlike UseComputer, this neither consults the pending workflow nor sets the fallback marker; it
// performs the one link action directly.
void ZekCdoClientHelper::PerformLinkActionOnComputer()
{
    SetPickerShown(false);
    SetCloudPickerMode(ICloudDocumentPrefs::kPickerTurnedToComputer);
    Perform(kLinkFromComputerAction);
}

void ZekCdoClientHelper::RelinkFromComputer()
{
    // The workflow flag and the picker are dealt with before the targets are checked, so both are
    // reset even when there is nothing to relink.
    if (const Utils<ExtensionPanelUtils> cloud; cloud)
        cloud->SetCloudWorkflowActive(false);
    SetPickerShown(false);
    SetCloudPickerMode(ICloudDocumentPrefs::kPickerTurnedToComputer);
    const auto holder = FromSession<IRelinkTargetHolder>();
    const Utils<IAssetRelinkUtils> relinker;
    if (!holder || !holder->HoldsTargets() || !relinker)
        return;
    // The targets are held in a local list before relinking starts, and that one list serves
    // whichever branch follows.
    const UIDList targets = holder->GetTargets();
    // The holder has one answer for all its targets, so a single call relinks the whole list
    // either as embedded or as linked.
    if (holder->AreEmbedded())
        relinker->RelinkEmbeddedTargets(targets, kRelinkTargetsFlags, {});
    else
        relinker->RelinkLinkedTargets(targets, kRelinkTargetsFlags, 0, {});
}
