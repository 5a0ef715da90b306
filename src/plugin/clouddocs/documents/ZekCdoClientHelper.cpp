/*
 * Answers the questions of the cloud-document picker and carries out what the user chose in it.
 * RegisterHostApi gives the library callbacks bound to this object, and the destructor hands over
 * an empty set in their place. The text and boolean dispatchers read session values on the calling
 * thread and fetch some host state by a blocking hand-off to the main thread. DispatchAction turns
 * an action number into a flow; a flow that opens, saves, places or relinks goes through
 * RunWhenPickerCloses, which delays it while the picker is the modal window. Session data and the
 * cloud-document preferences carry state from one call to the next.
 */
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/clouddocs/CloudDocActionUtils.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/clouddocs/SharingUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/links/IRelinkTargets.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_Dialog.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/DocumentsAccessToken.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"

#include <nlohmann/json.hpp>

using namespace cdokeys;

namespace {

REGISTER_IMPLEMENTATION(ZekCdoClientHelper, kZekCdoClientHelperImpl);
const AddIn kCdoClientHelperOnApplication{kApplicationBoss, {kZekCdoClientHelperImpl}};

// Reaches the caller as an ordinary text, not as an error: DispatchStringPromise gives it for
// every kind, DispatchString for a kind without a case.
constexpr const char* kUnsupported = "UnSupported Result";
constexpr const char* kPickerNodeId = "nbx-document-picker";

// The action kinds, as the library numbers them.
enum Action : std::int32_t {
    kSaveToCloud = 0,
    kUseComputer = 1,
    kSaveOnComputer = 2,
    kAcknowledge = 3,
    kOpenCloudDocuments = 4,
    kUseComputerForLink = 5,
    kResetPickerState = 6,
    kPickerDismissed = 7,
    kNotImplemented = 8,
    kPlaceCloudAssets = 9,
    kPlaceCloudAssetsPlain = 10,
    kRelinkCloudAsset = 11,
    // 12 has no enumerator, so an action of that number ends in the default branch of
    // DispatchAction.
    kPickerClosed = 13,
};

/// The dialog of the picker when it is the modal window now; null otherwise.
lumoui::ui::UI_Dialog* OpenPicker()
{
    auto* nodes = lumoui::ui::UI_NodeManager::Get(false);
    auto* dialog = nodes ? dynamic_cast<lumoui::ui::UI_Dialog*>(nodes->GetModalWindow()) : nullptr;
    // The cast gives null both when no window is modal and when the modal window is not a
    // UI_Dialog, so one test covers the two.
    if (!dialog)
        return nullptr;
    const std::string& id = dialog->GetNodeId();
    // The picker's id may carry more text around the known part, hence the search instead of an
    // equality test. 19 is the length of "nbx-document-picker"; a shorter id cannot contain it.
    return id.size() >= 19 && id.find(kPickerNodeId) != std::string::npos ? dialog : nullptr;
}

// In the save and computer flows this is the last step of the queued function, so the notice comes
// after the flow has returned and before NotifyActionPerformed.
void PickerActionHandled()
{
    if (const Utils<ExtensionPanelUtils> cloud; cloud)
        cloud->NotePickerActionHandled();
}

// Logs nothing when either text is empty. DispatchAction relies on this: it calls here at its end
// for most kinds, but fills in the two texts only for a dismissed "saveAs".
void LogClick(const std::string& subcategory, const std::string& workflow)
{
    if (subcategory.empty() || workflow.empty())
        return;
    if (const Utils<ExtensionPanelUtils> cloud; cloud)
        cloud->LogUsageEvent(TySDMEvent("Cloud Docs", subcategory, "click", workflow));
}

// Null without the front-document interface or without a front document, so callers test the
// result before using it.
IDocument* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    return front ? InterfacePtr<IDocument>(front->GetFrontDocument()).get() : nullptr;
}

// A JSON array as text, holding the references of the open cloud documents in list order. Local
// documents and null entries are skipped; with nothing to report the text is "[]", not empty.
std::string OpenCloudDocumentReferences()
{
    nlohmann::json references = nlohmann::json::array();
    if (const auto documents = FromApplication<IOpenDocumentList>())
        for (std::int32_t i = 0; i < documents->GetDocCount(); ++i)
            if (const IDocument* document = documents->GetNthDoc(i); document && document->IsCloudDocument())
                references.push_back(document->GetCloudReference());
    return references.dump();
}

std::string LocaleCode()
{
    // The hyphen goes in after the second character, so "enUS" becomes "en-US". The length test
    // guards the insert, which throws std::out_of_range when the position lies past the end of the
    // text.
    std::string code = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale());
    if (code.size() >= 2)
        code.insert(2, "-");
    return code;
}

// Counts as not suppressed when the workspace has no cloud-document preferences.
bool SavePromptSuppressed()
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    return prefs && prefs->Get().savePromptSuppressed;
}

} // namespace

ZekCdoClientHelper::~ZekCdoClientHelper()
{
    // Neither side keeps a callback into a helper that has gone.
    const lumozekhost::cdo::ClientHostAPIInfo none;
    lumozekhost::cdo::SetCdoClientHostAPIObject(none);
    lumoclouddoc::CDHostApi::SetCdoClientHostAPIObject(none);
}

// The callbacks capture the raw this pointer, so they may only be called while the helper lives.
// The same set goes to both registrations, and both have to be emptied in the destructor.
void ZekCdoClientHelper::RegisterHostApi()
{
    lumozekhost::cdo::ClientHostAPIInfo info;
    info.action = [this](lumozekhost::cdo::ActionToPerformType kind, const std::string& argument, bool flag) {
        DispatchAction(kind, argument, flag);
    };
    info.text = [this](lumozekhost::cdo::StringReturnCallbackType kind) { return DispatchString(kind); };
    info.promiseText = [this](lumozekhost::cdo::StringReturnCallbackType kind) { return DispatchStringPromise(kind); };
    info.boolean = [this](lumozekhost::cdo::BoolReturnCallbackType kind) { return DispatchBool(kind); };
    lumozekhost::cdo::SetCdoClientHostAPIObject(info);
    lumoclouddoc::CDHostApi::SetCdoClientHostAPIObject(info);
}

std::shared_ptr<std::promise<std::string>>
ZekCdoClientHelper::DispatchStringPromise(lumozekhost::cdo::StringReturnCallbackType /*kind*/)
{
    // The value is set before the promise is handed out, so a caller waiting on its future gets
    // the answer at once. Setting a value again would throw std::future_error.
    auto promise = std::make_shared<std::promise<std::string>>();
    promise->set_value(kUnsupported);
    return promise;
}

bool ZekCdoClientHelper::DispatchBool(lumozekhost::cdo::BoolReturnCallbackType kind)
{
    switch (static_cast<std::int32_t>(kind)) {
    case 0:
        // Host state that only the main thread may touch; asked there directly when this is the main thread.
        return zekclient::PostAndWaitOnMainThread<bool>([] {
            const Utils<FeatureGateUtils> gate;
            return gate && gate->IsCloudDocumentsAvailable();
        });
    case 1:
        // Two separate session marks give a true answer: the pending workflow has the number 1029,
        // or the reopened flag is not 0. kResetPickerState writes 0 to both.
        return GetSessionIntValue(kPendingWorkflow) == kSaveForSharing || GetSessionShortValue(kSaveAsReopened) != 0;
    default:
        ASSERT_FAIL("not supposed to reach here or may be you have added an entry to BoolReturnCallbackType and forgot "
                    "to handle it here.");
        return false;
    }
}

std::string ZekCdoClientHelper::DispatchString(lumozekhost::cdo::StringReturnCallbackType kind)
{
    switch (static_cast<std::int32_t>(kind)) {
    case 0: {
        // The call's result is dropped; the guid starts empty and is returned as the call leaves
        // it.
        std::string guid;
        (void)GetUserGuid(guid, false);
        return guid;
    }
    case 1:
        return cloudclient::RequestDocumentsAccessToken();
    case 2:
        return {};
    case 3: {
        const IDocument* front = FrontDocument();
        return front ? front->GetName().GetUTF8String() : std::string();
    }
    case 4:
        // The answer travels as the word "true" or "false", since this callback can return only
        // text; kinds 7 and 11 do the same.
        return zekclient::PostAndWaitOnMainThread<std::string>(
            [] { return std::string(SavePromptSuppressed() ? "true" : "false"); });
    case 5:
        return SuggestedFileName();
    case 6:
        return OpenCloudDocumentReferences();
    case 7:
        return GetSessionShortValue(kSaveDialogActive) != 0 ? "true" : "false";
    case 8: {
        // "Place" stands in while the session holds no label. kPickerClosed removes the label, so
        // a later picker does not show the one from an earlier flow.
        const std::string label = GetSessionZqStringValue(kPlaceButtonLabel).GetUTF8String();
        return label.empty() ? "Place" : label;
    }
    case 9:
        return GetCloudServiceSettings().documentsClientId;
    case 10:
        return zekclient::PostAndWaitOnMainThread<std::string>(LocaleCode);
    case 11:
        return GetSessionIntValue(kPendingWorkflow) == kShareState1027 ? "true" : "false";
    default:
        ASSERT_FAIL("not supposed to reach here or may be you have added an entry to StringReturnCallbackType and "
                    "forgot to handle it here.");
        return kUnsupported;
    }
}

std::string ZekCdoClientHelper::SuggestedFileName()
{
    // Read on the calling thread and captured by value, so the main thread's work goes by the
    // workflow that was pending when the name was asked for.
    const bool copy = GetSessionIntValue(kPendingWorkflow) == kSaveACopy;
    const ZqString stored = GetSessionZqStringValue(kSaveFileName);
    // A stored name serves one request only: it is removed as soon as it is read, and the next
    // request takes its name from the front document unless a new one has been stored.
    TessarySessionDataManager::GetInstance().Remove(kSaveFileName);
    if (!stored.IsEmpty())
        return stored.GetUTF8String();
    return zekclient::PostAndWaitOnMainThread<std::string>([copy] {
        // Without a front document this name is returned as it is, even when a copy is being
        // saved.
        std::string name = "Untitled-1";
        IDocument* front = FrontDocument();
        if (!front)
            return name;
        name = front->GetName().GetUTF8String();
        if (!copy)
            return name;
        const std::string copyText =
            ZqString::Key(std::string_view("kAppendCopyToFileName")).Translated().GetUTF8String();
        std::string extension;
        // The extension only marks where the copy text belongs. For a cloud document it is looked
        // up and given its dot here; a local document counts as having one only when its database
        // has a file. A document never saved leaves it empty.
        if (front->IsCloudDocument()) {
            ZqString found;
            if (const Utils<ExtensionPanelUtils> cloud; cloud)
                cloud->GetFileExtension(front, found);
            if (found.IsEmpty())
                ASSERT_FAIL("ZekCdoClientHelper::GetFileName() - File extension is empty");
            else
                extension = "." + found.GetUTF8String();
        } else if (const IDataBase* dataBase = ::GetDataBase(front); dataBase && !dataBase->GetSysFile().IsEmpty()) {
            extension = ".tysd";
        }
        // The copy text goes before the extension; a name without one, or without it in the name, takes it at the end.
        const std::size_t at = extension.empty() ? std::string::npos : name.find(extension);
        // With " copy" as the translated text, "Report.tysd" becomes "Report copy.tysd", while
        // "Untitled-1" without an extension becomes "Untitled-1 copy".
        if (at == std::string::npos)
            name += copyText;
        else
            name.insert(at, copyText);
        return name;
    });
}

// With no picker open, the flow runs before this function returns and NotifyActionPerformed is not
// called. With one open, the flow is only stored, so callers must not count on its effects when
// the call returns.
void ZekCdoClientHelper::RunWhenPickerCloses(std::function<void()> flow, std::int32_t kind)
{
    lumoui::ui::UI_Dialog* picker = OpenPicker();
    if (!picker) {
        flow();
        return;
    }
    // The flow is moved into the wrapper because it runs after the dispatching call has ended. For
    // the same reason callers capture their argument and flag by value, not by reference.
    auto wrapper = std::make_shared<std::function<void()>>([flow = std::move(flow), kind] {
        flow();
        NotifyActionPerformed(kind);
    });
    picker->SetUIPostCloseCallback(std::move(wrapper));
}

void ZekCdoClientHelper::NotifyActionPerformed(std::int32_t kind)
{
    if (const Utils<CloudDocActionUtils> notices; notices)
        notices->NotifyActionPerformed(kind);
}

// Has no effect unless the picker is the modal window at the time of the call.
void ZekCdoClientHelper::SetPickerShown(bool show)
{
    lumoui::ui::UI_Dialog* picker = OpenPicker();
    if (!picker)
        return;
    if (show)
        picker->AllowReturn();
    else
        picker->AllowLeave();
}

void ZekCdoClientHelper::DispatchAction(lumozekhost::cdo::ActionToPerformType kind, std::string argument, bool flag)
{
    std::string subcategory;
    std::string workflow;
    switch (static_cast<std::int32_t>(kind)) {
    case kSaveToCloud:
        // Done at once, while the picker may still be open; only the saving itself waits for it to
        // close.
        if (const Utils<SharingUtils> sharing; sharing)
            sharing->PrepareSaveBeforeShare();
        if (argument.empty())
            ASSERT_FAIL("Document name cant be empty");
        RunWhenPickerCloses(
            [argument, flag] {
                SaveToCloud(argument, flag);
                PickerActionHandled();
            },
            kind);
        break;
    case kUseComputer:
        RunWhenPickerCloses(
            [] {
                UseComputer();
                PickerActionHandled();
            },
            kind);
        break;
    case kSaveOnComputer:
        RunWhenPickerCloses(
            [argument, flag] {
                SaveOnComputer(argument, flag);
                PickerActionHandled();
            },
            kind);
        break;
    case kAcknowledge:
        NotifyActionPerformed(kind);
        break;
    case kOpenCloudDocuments: {
        // Read before the flow is started, since the flow runs immediately when no picker is open.
        // The log entry and the notice below thus go by the state in which the user made the
        // choice.
        const bool otherState = GetSessionIntValue(kOtherState) != 0;
        RunWhenPickerCloses([argument] { OpenCloudDocuments(argument); }, kind);
        // The click is told before the picker hears that its action was handled.
        LogClick(otherState ? "Open" : "Document", "document");
        if (otherState)
            PickerActionHandled();
        // Leaves without the shared LogClick at the end, because the click has been logged above
        // with its own texts.
        return;
    }
    case kUseComputerForLink:
        RunWhenPickerCloses(
            [] {
                // The relink mode is looked up when the flow runs, not when the user chose, so a
                // change made before the picker closes still counts.
                const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
                if (prefs && prefs->Get().relinkMode)
                    RelinkFromComputer();
                else
                    PerformLinkActionOnComputer();
                PickerActionHandled();
            },
            kind);
        break;
    case kResetPickerState: {
        auto& session = TessarySessionDataManager::GetInstance();
        // Each value is stored in the width with which it is read: the reopened flag as 16 bits
        // for GetSessionShortValue, the pending workflow as 32 bits for GetSessionIntValue. With
        // the stored file name gone as well, SuggestedFileName falls back to the front document.
        session.Insert(kPickerState, std::int32_t{2});
        session.Remove(kSaveFileName);
        session.Insert(kSaveAsReopened, std::int16_t{0});
        session.Insert(kPendingWorkflow, std::int32_t{0});
        NotifyActionPerformed(kind);
        break;
    }
    case kPickerDismissed:
        if (argument == "saveAs") {
            subcategory = "Save As";
            workflow = "cancel";
        }
        PickerActionHandled();
        TessarySessionDataManager::GetInstance().Insert(kPickerState, std::int32_t{2});
        // Handed over without waiting for it, so the steps below must not depend on the save
        // having been noted as abandoned.
        zekclient::PostToMainThread([] {
            if (const Utils<ExtensionPanelUtils> cloud; cloud)
                cloud->NoteSaveAbandoned();
        });
        if (argument == "move")
            SetPickerShown(true);
        NotifyActionPerformed(kind);
        break;
    case kNotImplemented:
        ASSERT_FAIL("Not Implemented");
        return;
    case kPickerClosed:
        // An std::function that nobody has installed is empty, and calling it would throw
        // std::bad_function_call; hence the test here and in the placing and relinking flows.
        if (argument == "Glowen history" && Placement().logPlacement)
            Placement().logPlacement("Cancelled");
        TessarySessionDataManager::GetInstance().Remove(kPlaceButtonLabel);
        if (const auto holder = FromSession<IRelinkTargetHolder>(); holder && holder->HoldsTargets())
            holder->Clear();
        PickerActionHandled();
        if (const Utils<ExtensionPanelUtils> cloud; cloud)
            cloud->SetCloudWorkflowActive(false);
        NotifyActionPerformed(kind);
        break;
    case kPlaceCloudAssets:
    case kPlaceCloudAssetsPlain: {
        // The two kinds differ only in this value: 9 stores true and 10 stores false. It is
        // written before the flow is started, so that a flow which runs at once already finds it.
        const bool placeOption = static_cast<std::int32_t>(kind) == kPlaceCloudAssets;
        // Each placing choice goes through the preference command, whether or not the flag changes.
        if (const auto prefs = FromWorkspace<ICloudDocumentPrefs>(); prefs) {
            ICloudDocumentPrefs::Prefs changed = prefs->Get();
            changed.placeOption = placeOption;
            SetCloudDocumentPrefs(changed);
        }
        RunWhenPickerCloses(
            [argument] {
                const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
                // One choice serves two purposes: in relink mode the selection becomes the new
                // link target, otherwise it is placed. The reference is bound to the shared
                // AssetFlows member, so the function is not copied.
                const auto& flow = prefs && prefs->Get().relinkMode ? Placement().relink : Placement().place;
                if (flow)
                    flow(argument);
            },
            kind);
        break;
    }
    case kRelinkCloudAsset:
        RunWhenPickerCloses(
            [argument] {
                if (Placement().relink)
                    Placement().relink(argument);
            },
            kind);
        break;
    default:
        ASSERT_FAIL("not supposed to reach here or may be you have added an entry to IntegerReturnCallbackType and "
                    "forgot to handle it here.");
        return;
    }
    LogClick(subcategory, workflow);
}

// One set of flows for all helpers, created on the first call and empty until its members are
// assigned. Being static, it can still be reached by a queued flow after the helper has gone.
ZekCdoClientHelper::AssetFlows& ZekCdoClientHelper::Placement()
{
    static AssetFlows flows;
    return flows;
}

void ZekCdoClientHelper::SetCloudPickerMode(std::int32_t mode)
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    // An unchanged mode runs no command, unlike the placing choice in DispatchAction, which runs
    // one each time.
    if (!prefs || prefs->Get().pickerMode == mode)
        return;
    // The command takes the whole record, so the change is made to a copy of the current
    // preferences and the other fields keep their values.
    ICloudDocumentPrefs::Prefs changed = prefs->Get();
    changed.pickerMode = mode;
    SetCloudDocumentPrefs(changed);
}

void SetCloudDocumentPrefs(const ICloudDocumentPrefs::Prefs& prefs)
{
    const auto command = CmdUtils::CreateCommand(kSetCloudDocumentPrefsCmdBoss);
    // The preferences are set on the command's own data interface and take effect through
    // processing it. Without that interface nothing is processed, and the result of processing is
    // dropped, so callers do not learn of a failure.
    if (const InterfacePtr<ICloudDocumentPrefs> data(command.get()); data) {
        data->Set(prefs);
        (void)CmdUtils::ProcessCommand(command.get());
    }
}
