// Saving from the picker: to the cloud, as a copy, through a temporary copy for live documents, to resolve a
// conflict, and to the computer; and what follows a save (closing what waited for it, resuming a share).
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/IAutoSaveManager.h"
#include "hostlib/clouddocs/ICloudCopyUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentAlertUtils.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/progress/RangeProgressBar.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

using namespace cdokeys;

namespace {

constexpr std::string_view kProjectPrefix = "projects:";
constexpr std::string_view kLiveMediaType = "document/vnd.corvane.tessary.live+rhm";
constexpr std::string_view kDocumentMediaType = "document/vnd.corvane.tessary+rhm";
/// A save without the host's document files never ran: whatever error an earlier call left must not make it count as
/// done.
constexpr ErrorCode kNoDocumentFiles = kFailure;

TessarySessionDataManager& Session()
{
    return TessarySessionDataManager::GetInstance();
}

IDocument* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    return front ? InterfacePtr<IDocument>(front->GetFrontDocument()).get() : nullptr;
}

std::string MediaTypeOf(IDocument* document)
{
    ZqString mediaType;
    if (const Utils<ExtensionPanelUtils> cloud; cloud && document)
        cloud->GetMediaType(document, mediaType);
    return mediaType.GetUTF8String();
}

/// The document's file extension in the cloud, with its dot; empty, with the assertion, when the cloud has none.
std::string FileExtensionOf(IDocument* document)
{
    ZqString extension;
    if (const Utils<ExtensionPanelUtils> cloud; cloud && document)
        cloud->GetFileExtension(document, extension);
    if (extension.IsEmpty()) {
        ASSERT_FAIL("ZekCdoClientHelper::GetFileName() - File extension is empty");
        return {};
    }
    return "." + extension.GetUTF8String();
}

void PrepareDatabase(IDataBase* dataBase)
{
    if (const Utils<ExtensionPanelUtils> cloud; cloud) {
        cloud->PrepareDatabaseForCloud(dataBase, 0);
        cloud->PrepareDatabaseForUpload(dataBase);
    }
}

void SetFirstFallbackMarker()
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    if (!prefs || prefs->Get().computerSaveMarker == 1)
        return;
    ICloudDocumentPrefs::Prefs changed = prefs->Get();
    changed.computerSaveMarker = 1;
    SetCloudDocumentPrefs(changed);
}

ZqString Translated(const char* key)
{
    return ZqString::Key(std::string_view(key)).Translated();
}

/// The project flag of a target, which loses its project part; none for a target whose project part is not one.
std::optional<std::int32_t> TakeProjectPrefix(std::string& target)
{
    if (target.rfind(kProjectPrefix) != 0)
        return 0;
    const char digit = target.size() > kProjectPrefix.size() ? target[kProjectPrefix.size()] : '\0';
    if (digit < '0' || digit > '9')
        return std::nullopt;
    if (const std::size_t separator = target.find('>'); separator != std::string::npos)
        target.erase(0, separator + 1);
    return digit - '0';
}

/// Tells the host of a copy that a save made in the cloud.
void HandToCloudCopy(const std::string& reference)
{
    if (const Utils<ICloudCopyUtils> copies; copies)
        copies->TakeCloudCopy(reference);
}

/// A save whose progress bar and document the conflict-resolving save's completion needs.
struct ConflictSave {
    InterfacePtr<IDocument> document;
    IDataBase* dataBase = nullptr;
    std::shared_ptr<RangeProgressBar> progress;
    /// The file the document had before the save, which a save the cloud did not take gives back.
    TyFile formerFile;
};

/// A save that failed leaves the document with the file it had.
void GiveFileBack(IDataBase* dataBase, const TyFile& formerFile)
{
    if (dataBase && dataBase->GetSysFile().IsEmpty())
        dataBase->SetSysFile(formerFile);
}

/// The bar goes once the last closure that holds it does.
void CloseProgress(const std::shared_ptr<RangeProgressBar>& progress)
{
    if (progress)
        progress->SetPosition(1);
}

void FinishConflictSave(const ConflictSave& save, const lumoclouddoc::SharedAsset& asset, lumoclouddoc::ErrorType error)
{
    save.progress->SetTaskText(Translated("kSaveProgressString"));
    // The cloud answers a save it refused with the asset as it still is: only a save without an error was taken.
    if (!asset || error != lumoclouddoc::ErrorType::kNone) {
        GiveFileBack(save.dataBase, save.formerFile);
        CloseProgress(save.progress);
        if (error == lumoclouddoc::ErrorType::kUserPresent)
            ZekCdoClientHelper::ShowUsersPresent(asset);
        else if (error != lumoclouddoc::ErrorType::kNone)
            CAlert::WarningAlert(Translated("kConflictSaveFailed"));
        return;
    }
    // The conflict is over only now that the cloud took the save, and only here, on the main thread.
    if (save.document) {
        save.document->ClearCloudConflict();
        IDocument::CloudState state = save.document->GetCloudState();
        state.reference = asset->path;
        save.document->SetCloudState(state);
    }
    HandToCloudCopy(asset->path);
    if (const auto link = FromSession<ICloudDocumentSession>())
        link->LinkDatabaseToAsset(save.dataBase, asset->reference,
                                  [progress = save.progress](bool) { CloseProgress(progress); });
    else
        CloseProgress(save.progress);
}

} // namespace

void ZekCdoClientHelper::RecordSaveLocationChoice(bool* remember, std::int32_t location)
{
    if (!remember || !*remember || GetSessionShortValue(kSaveDialogActive) != 0)
        return;
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    if (!prefs || prefs->Get().saveLocation == location)
        return;
    if (prefs->Get().saveLocation == ICloudDocumentPrefs::kNeverChosen) {
        const IDocument* front = FrontDocument();
        const IDataBase* dataBase = front ? ::GetDataBase(front) : nullptr;
        TySDMEvent event("Creation", "New Document", "click",
                         dataBase && !dataBase->GetSysFile().IsEmpty() ? "save-as" : "save");
        event.AddSDMData("event.value", "do-not-show-again");
        if (const Utils<ExtensionPanelUtils> cloud; cloud)
            cloud->LogUsageEvent(std::move(event));
    }
    ICloudDocumentPrefs::Prefs changed = prefs->Get();
    changed.savePromptSuppressed = *remember;
    changed.saveLocation = location;
    SetCloudDocumentPrefs(changed);
}

void ZekCdoClientHelper::ResetDocumentFile(IDocument& document)
{
    if (IDataBase* dataBase = ::GetDataBase(&document))
        dataBase->SetSysFile(TyFile());
}

void ZekCdoClientHelper::SaveToCloud(const std::string& givenTarget, bool remember)
{
    std::string target = givenTarget;
    const std::optional<std::int32_t> project = TakeProjectPrefix(target);
    if (!project) {
        CAlert::WarningAlert(ZqString::Literal("The document cannot be saved to \"" + givenTarget
                                               + "\": that is not a place in the cloud."));
        return;
    }
    if (GetSessionIntValue(kPendingWorkflow) == kSaveACopy) {
        SaveCopyToCloud(target, remember);
        return;
    }
    Session().Insert(kSaveDialogActive, std::int16_t{0});
    RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kCloud);
    SetPickerShown(false);

    std::vector<std::string> parts;
    boost::split(parts, target, boost::is_any_of(">"), boost::token_compress_on);
    IDocument* document = FrontDocument();
    if (!document)
        return;
    IDataBase* dataBase = ::GetDataBase(document);
    const bool reopened = GetSessionShortValue(kSaveAsReopened) != 0;
    if (GetSessionIntValue(kPendingWorkflow) == kSaveForSharing || reopened) {
        if (*project != 0) {
            const Utils<IDocumentAlertUtils> alerts;
            const std::int32_t answer = alerts ? alerts->ShowAlertWithLink(
                                            Translated("kTysdlProjectSaveError"), Translated("kSave"),
                                            Translated("kCancel"), GetCloudServiceSettings().liveEditingLearnMorePage)
                                               : 1;
            if (answer == 0) {
                Session().Insert(kSaveAsReopened, std::int16_t{1});
                if (const Utils<ExtensionPanelUtils> cloud; cloud)
                    cloud->ShowSurface(ZqString::Literal("saveAsDocumentPicker"), true);
            } else {
                Session().Insert(kSaveAsReopened, std::int16_t{0});
                Session().Insert(kPendingWorkflow, std::int32_t{0});
            }
            return;
        }
        Session().Insert(kSaveAsReopened, std::int16_t{0});
        Session().Insert(kPendingWorkflow, std::int32_t{kSaveForSharing});
    }

    const TyFile formerFile = dataBase ? dataBase->GetSysFile() : TyFile();
    ResetDocumentFile(*document);
    if (document->IsInCloudConflict()) {
        auto progress = std::make_shared<RangeProgressBar>(Translated("kDownlodProgressTitleString"), 0, 1, true, true);
        progress->SetTaskText(Translated("kConflictResolveProgress"));
        const auto access = FromSession<CloudAssetManagerHolder>();
        const auto manager = access ? access->GetAssetManager() : nullptr;
        if (!manager) {
            progress.reset();
            GiveFileBack(dataBase, formerFile);
        } else {
            std::string name;
            if (parts.size() == 3) {
                name = parts[0];
                if (!name.ends_with(".tysdc") && !name.ends_with(".tysdl"))
                    name += FileExtensionOf(document);
            }
            ConflictSave save{InterfacePtr<IDocument>(document), dataBase, progress, formerFile};
            manager->SaveAsset(
                document->GetCloudReference(), lumoclouddoc::REVODivuvaz::kSaveAsCopy,
                [save](lumoclouddoc::SharedAsset asset, lumoclouddoc::ErrorType error) {
                    lumocore::threads::AsyncCallFromMainThread(
                        [save, asset, error] { FinishConflictSave(save, asset, error); });
                },
                name, "");
        }
    } else {
        PrepareDatabase(dataBase);
        const std::string mediaType = MediaTypeOf(document);
        if (mediaType == kLiveMediaType
            || (mediaType == kDocumentMediaType && GetSessionIntValue(kPendingWorkflow) == kSaveForSharing)) {
            SaveViaTemporaryCopy(target, *document);
        } else {
            const Utils<IDocumentHandlerUtils> files;
            ErrorUtils::ZqSetGlobalErrorCode(files ? files->SaveDocumentTo(*document, TyFile(target),
                                                                           IDocumentHandlerUtils::kSaveAsMode, false,
                                                                           IDocumentHandlerUtils::kCloudSaveCode)
                                                   : kNoDocumentFiles);
        }
        // A save that failed leaves the document with the file it had, and nothing waits on it.
        if (ErrorUtils::ZqGetGlobalErrorCode() != kSuccess) {
            GiveFileBack(dataBase, formerFile);
        } else if (GetSessionIntValue(kOtherState) != 0) {
            CompleteAfterSave(FrontDocument());
        }
    }
    if (GetSessionIntValue(kPendingWorkflow) == kSaveForSharing) {
        // The share that waited for this save resumes: its state is set, and the sheet that made way for the save
        // opens again.
        if (const auto launcher = FromSession<ShareSheetLauncher>()) {
            launcher->NoteShareStateSet();
            launcher->ShowShareSheet();
        }
        Session().Insert(kPendingWorkflow, std::int32_t{0});
    }
    Session().Insert(kPickerState, std::int32_t{1});
    if (const auto autoSave = FromSession<IAutoSaveManager>())
        autoSave->EnableAutoSave(true);
    else
        ASSERT_FAIL("autoSaveManager");
}

void ZekCdoClientHelper::SaveViaTemporaryCopy(const std::string& name, IDocument& document)
{
    const Utils<IDocumentHandlerUtils> files;
    if (!files) {
        ErrorUtils::ZqSetGlobalErrorCode(kNoDocumentFiles);
        return;
    }
    const TyFile temporary = FileUtils::CreateUniqueTemporaryFile("Tessary_SaveAs_", ".tysd");
    if (!temporary.IsEmpty())
        (void)files->SaveDocumentTo(document, temporary, IDocumentHandlerUtils::kSaveCopyMode, false,
                                    IDocumentHandlerUtils::kTemporaryCopyCode);
    IDocument* front = FrontDocument();
    if (front) {
        ResetDocumentFile(*front);
        ErrorUtils::ZqSetGlobalErrorCode(files->SaveDocumentTo(*front, TyFile(name), IDocumentHandlerUtils::kSaveAsMode,
                                                               false, IDocumentHandlerUtils::kCloudSaveCode));
    }
    if (!temporary.IsEmpty())
        FileUtils::DeleteFile(temporary);
}

void ZekCdoClientHelper::SaveCopyToCloud(const std::string& name, bool remember)
{
    RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kCloud);
    SetPickerShown(false);
    SetFirstFallbackMarker();
    const TyFile file(name);
    IDocument* front = FrontDocument();
    const Utils<IDocumentHandlerUtils> files;
    if (front && files) {
        IDataBase* dataBase = ::GetDataBase(front);
        if (!front->IsCloudDocument() && dataBase && !dataBase->GetSysFile().IsEmpty())
            (void)files->SaveFrontDocument();
        if (!front->IsCloudDocument())
            PrepareDatabase(dataBase);
        // The name is a place in the cloud, not a file here: for a cloud document too, the host's cloud save has the
        // document's database write its copy, which the cloud then takes under that name.
        (void)files->SaveDocumentTo(*front, file, IDocumentHandlerUtils::kSaveCopyMode, true,
                                    IDocumentHandlerUtils::kCloudSaveCode);
        // A copy leaves the document as it was, without a place in the cloud: the copy is known by its own name.
        if (!front->IsCloudDocument())
            HandToCloudCopy(name);
    }
    Session().Insert(kPendingWorkflow, std::int32_t{0});
}

void ZekCdoClientHelper::SaveCopyOnComputer(bool remember)
{
    RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kCloud);
    SetPickerShown(false);
    SetFirstFallbackMarker();
    if (const Utils<IDocumentHandlerUtils> files; files)
        (void)files->SaveACopyOfFrontDocument();
    // The copy is made; the next picker save is an ordinary one again.
    Session().Insert(kPendingWorkflow, std::int32_t{0});
}

void ZekCdoClientHelper::SaveOnComputer(const std::string& fileName, bool remember)
{
    if (GetSessionIntValue(kPendingWorkflow) == kSaveACopy) {
        SaveCopyOnComputer(remember);
        return;
    }
    Session().Insert(kSaveFileName, ZqString::Literal(fileName));
    Session().Insert(kSaveDialogActive, std::int16_t{0});
    RecordSaveLocationChoice(&remember, ICloudDocumentPrefs::kComputer);
    SetPickerShown(false);
    SetFirstFallbackMarker();
    const Utils<IDocumentHandlerUtils> files;
    ErrorUtils::ZqSetGlobalErrorCode(files ? files->SaveFrontDocument() : kNoDocumentFiles);
    switch (ErrorUtils::ZqGetGlobalErrorCode()) {
    case kSuccess:
        Session().Insert(kOtherState, std::int32_t{0});
        CompleteAfterSave(FrontDocument());
        break;
    case kCancel:
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        if (GetSessionIntValue(kOtherState) == 0)
            if (const Utils<ExtensionPanelUtils> cloud; cloud)
                cloud->NoteSaveAbandoned();
        break;
    default:
        // The save failed: the document stays open. As on a cancel, a close or close-all that waited for the save is
        // kept, for a later save from the picker that succeeds to carry out.
        break;
    }
}

void ZekCdoClientHelper::CompleteAfterSave(IDocument* document)
{
    if (GetSessionIntValue(kCloseAfterSave) == 4) {
        if (const Utils<IDocumentHandlerUtils> files; files && document)
            (void)files->CloseDocument(*document);
        Session().Insert(kCloseAfterSave, std::int32_t{0});
    }
    if (GetSessionIntValue(kCloseAllAfterSave) == 5) {
        Session().Insert(kCloseAllAfterSave, std::int32_t{0});
        (void)CmdUtils::ScheduleCommand(CmdUtils::CreateCommand(kCloseAllDocumentsCmdBoss).get());
    }
}
