#include "host/app/menus/DocumentMenus.h"

#include "host/app/document_services/MissingPlugInsCheck.h"
#include "host/app/menus/FrameMenuBar.h"
#include "host/app/menus/FullScreenMode.h"
#include "host/documents/DocumentCheck.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/PlacedMedia.h"
#include "host/documents/RecoveryCopies.h"
#include "host/export/PdfExport.h"
#include "host/layout/LayoutView.h"
#include "host/links/LayeredPicture.h"
#include "host/links/LinkFiles.h"
#include "host/links/LinkObjects.h"
#include "host/services/CloudDocumentPicker.h"
#include "host/services/LocalCloud.h"
#include "host/services/LocalSharing.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/clouddocs/CloudDocActionUtils.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/ClientFileDialog.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/tasks/IBGTasksUIUtils.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "hostlib/widgets/IOnCanvasOptionsWidgetHelper.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr char kFileMenu[] = "Main:&File";
constexpr char kExportMenu[] = "Main:&File:&Export";
constexpr double kExportPosition = 750;
constexpr char kArrangeMenu[] = "Main:&Window:&Arrange";
constexpr char kArea[] = "Application";
/// The file name that a save elsewhere chose, as the cloud picker's save on the computer does.
constexpr TessarySessionDataStoreKeyType kSaveFileNameKey{78};
/// The save dialog's cloud button marks here that the cloud's picker has the save; the picker's save clears the mark
/// as it starts.
constexpr TessarySessionDataStoreKeyType kSaveDialogKey{79};
/// The open dialog's cloud button leaves 3 here to ask for a cloud document instead.
constexpr TessarySessionDataStoreKeyType kOpenDialogKey{104};
constexpr std::int16_t kOpenedThroughCloudButton = 3;
constexpr int32_t kSaveButton = 1;
constexpr int32_t kDontSaveButton = 2;
/// Set while a failed verification is handled; the handling removes it.
constexpr TessarySessionDataStoreKeyType kDocumentVerificationKey{51};

DocumentMenus* current = nullptr;

std::string Why(ErrorCode error)
{
    if (error == kFileNotFoundError)
        return "it is not there";
    if (error == kUnknownFormatError)
        return "it is not a Tessary document";
    if (error == kDamagedDataError)
        return "it is damaged or incomplete";
    if (error == kFileAccessError)
        return "access is denied";
    if (error == DocumentList::kOpenAsAnotherDocumentError)
        return "another open document is that file; close it first";
    return "it cannot be read or written";
}

/// The folder a file dialog opens in: the document's own, else none, so that the dialog starts where the user last
/// chose a file, or in the documents folder.
std::filesystem::path FolderFor(const IDocument* document)
{
    const IDataBase* dataBase = document ? DocumentList::DataBaseOf(*document) : nullptr;
    if (dataBase && !dataBase->GetSysFile().IsEmpty())
        return dataBase->GetSysFile().GetPath().parent_path();
    return {};
}

/// Until there is a save dialog for it, an export goes beside the document, or to the documents folder while it is
/// untitled.
std::filesystem::path PdfBeside(const IDocument& document)
{
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    return PdfExport::TargetFor(dataBase ? dataBase->GetSysFile().GetPath() : std::filesystem::path(),
                                document.GetName().Translated().GetUTF8String());
}

/// Where the changes kept beside the file are restored under the given name, or the next free one like it: an earlier
/// recovery's file stays as it is.
std::filesystem::path RecoveredPath(const TyFile& file, const ZqString& name)
{
    return RecoveryCopies::FreePath(file.GetPath().parent_path() / name.GetUTF8String());
}

} // namespace

DocumentMenus::DocumentMenus(ApplicationMenus& application, std::function<HWND()> frame)
    : application_(application)
    , frame_(std::move(frame))
{
    AddActions();
    current = this;
    if (const auto dialogs = FromApplication<IDialogManager>())
        dialogs->AddResourceFolder(kNewDocumentPlugIn, "host_documents");
}

IDocument* DocumentMenus::NewDocument(std::int32_t pages)
{
    DocumentList* list = DocumentList::Get();
    IDocument* document = list ? list->New() : nullptr;
    if (!document)
        return nullptr;
    const InterfacePtr<IDocumentSpreads> spreads{document};
    IDataBase* dataBase = GetDataBase(document);
    if (spreads && dataBase && spreads->GetSpreadCount() > 0) {
        const InterfacePtr<ISpreadContents> contents{UIDRef(dataBase, spreads->GetNthSpreadUID(0))};
        if (contents && !contents->GetPageBounds().empty()) {
            std::vector<ZqRect> bounds = contents->GetPageBounds();
            const ZqRect first = bounds.front();
            while (static_cast<std::int32_t>(bounds.size()) < pages) {
                const ZqReal left = bounds.back().right;
                bounds.push_back({left, first.top, left + first.Width(), first.bottom});
            }
            contents->SetPageBounds(std::move(bounds));
            // A document is made with its pages: there is nothing yet to save.
            dataBase->SetModified(false);
        }
    }
    ShowFront(document);
    return document;
}

DocumentMenus::~DocumentMenus()
{
    if (current == this)
        current = nullptr;
    LeaveFrame();
    for (const ActionID action : {kNewAction, kOpenAction, kPlaceAction, kTouchPlaceAction, kCloseAction, kSaveAction,
                                  kSaveAsAction, kCheckAction, kExportPdfAction, kNewWindowAction}) {
        application_.menus.RemoveMenuItems(action);
        application_.shortcuts.RemoveShortcutsOf(action);
        application_.actions.RemoveAction(action);
    }
    if (DocumentList* list = DocumentList::Get())
        list->CloseAll();
}

void DocumentMenus::LeaveFrame()
{
    full_screen::Leave();
    DocumentWindow::SetClosingListener(nullptr);
    DocumentWindow::SetFullScreenEndedListener(nullptr);
    windows_.reset();
    bar_ = nullptr;
}

void DocumentMenus::ShowIn(HWND frame, FrameMenuBar& bar)
{
    LeaveFrame();
    bar_ = &bar;
    DocumentWindow::SetClosingListener(&full_screen::WindowClosing);
    DocumentWindow::SetFullScreenEndedListener(&full_screen::WindowLeftFullScreen);
    windows_ = std::make_unique<DocumentWindows>(frame, [this](IDocument& document) { CloseAsking(document); });
    ShowFront();
}

IDocument* DocumentMenus::Front() const
{
    if (const DocumentWindow* front = windows_ ? windows_->Front() : nullptr)
        return front->GetDocument();
    const DocumentList* list = DocumentList::Get();
    return list ? list->GetNthDoc(list->GetDocCount() - 1) : nullptr;
}

UIDRef DocumentMenus::UndoTarget(const UIDRef& fallback) const
{
    IDocument* front = Front();
    return front ? UIDRef(DocumentList::DataBaseOf(*front), GetUID(front)) : fallback;
}

bool DocumentMenus::Open(const TyFile& file)
{
    const ErrorCode error = OpenQuietly(file);
    // A refused document was the user's own choice, or the dialog said why.
    if (error == kSuccess || error == kCancel || !DocumentList::Get())
        return error == kSuccess;
    if (!ExplainOpenError(file, error))
        Alert("The document \"" + file.GetPath().filename().string() + "\" cannot be opened: " + Why(error) + ".");
    return false;
}

bool DocumentMenus::ExplainSaveError(IDocument& document, ErrorCode error)
{
    DocumentErrorKind kind = DocumentErrorKind::kOther;
    if (error == kDiskFullError)
        kind = DocumentErrorKind::kInsufficientDisk;
    else if (error == kFileAccessError)
        kind = DocumentErrorKind::kReadOnly;
    else if (error == kFileNotFoundError)
        kind = DocumentErrorKind::kFileNotFound;
    else
        return false;
    const Utils<IPrivateDocumentUIUtils> utils;
    if (!utils)
        return false;
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    DocumentErrorContext context{.code = DocumentErrors::kSaveFailed,
                                 .kind = kind,
                                 .documentName = document.GetName(),
                                 .file = dataBase ? dataBase->GetSysFile() : TyFile(),
                                 .document = &document,
                                 .workflowId = "SaveDocument"};
    utils->ShowDocumentCorruptionAlert(context);
    return true;
}

bool DocumentMenus::ExplainOpenError(const TyFile& file, ErrorCode error)
{
    DocumentErrorKind kind = DocumentErrorKind::kOther;
    if (error == kFileNotFoundError)
        kind = DocumentErrorKind::kFileNotFound;
    else if (error == kDiskFullError)
        kind = DocumentErrorKind::kInsufficientDisk;
    else if (error != kDamagedDataError)
        return false;
    const Utils<IPrivateDocumentUIUtils> utils;
    if (!utils)
        return false;
    DocumentErrorContext context{.code = DocumentErrors::kOpenFailed,
                                 .kind = kind,
                                 .documentName = ZqString::Literal(file.GetPath().filename().string()),
                                 .file = file,
                                 .workflowId = "OpenDocument"};
    utils->ShowDocumentCorruptionAlert(context);
    return true;
}

ErrorCode DocumentMenus::OpenQuietly(const TyFile& file)
{
    DocumentList* list = DocumentList::Get();
    if (!list)
        return kFailure;
    std::optional<TyFile> recoverFrom;
    const auto opened = list->Open(file, [this, &file, &recoverFrom](IDocument& document) {
        return AcceptMissingConversions(document) && AcceptMissingPlugIns(document)
               && AskAboutChangesOfEarlierRun(file, recoverFrom);
    });
    if (recoverFrom) {
        if (!RestoreCopy(file, *recoverFrom))
            return kCancel;
        // The changes are in a file of their own now; a copy that cannot go is offered again, to recover once more.
        (void)RecoveryCopies::Remove(file);
        return kSuccess;
    }
    if (!opened.document)
        return opened.error == kSuccess ? kFailure : opened.error;
    NoteCloudState(*opened.document);
    // A document that was open already comes to the front.
    ShowFront(opened.document);
    return kSuccess;
}

void DocumentMenus::NoteCloudState(IDocument& document)
{
    // A copy here of a cloud document is that document: it takes the cloud's reference and state.
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    CloudStore* store = LocalCloud::Instance().Store();
    const auto asset = dataBase && store ? store->FindByPath(dataBase->GetSysFile()) : std::nullopt;
    if (asset)
        document.SetCloudState({.reference = asset->Reference(), .guid = asset->id, .inConflict = asset->InConflict()});
}

DocumentMenus* DocumentMenus::Current()
{
    return current;
}

bool DocumentMenus::OfferRepair(const TyFile& damaged)
{
    const Utils<IPrivateDocumentUIUtils> utils;
    const std::string name = damaged.GetPath().filename().string();
    if (!utils) {
        Alert("The document \"" + name + "\" cannot be opened: " + Why(kDamagedDataError) + ".");
        return false;
    }
    const std::string repairedName =
        RecoveredPath(damaged, utils->MakeRecoveredDocumentName(ZqString::Literal(name))).filename().string();
    const CAlert::Answer answer = CAlert::ModalAlert({
        .message = ZqString::Literal("The document \"" + name
                                     + "\" is damaged. It can be repaired from the copy kept of its last changes, as \""
                                     + repairedName + "\"; the damaged file stays as it is."),
        .buttons = {ZqString::Literal("Repair"), ZqString::Literal("Cancel")},
    });
    if (answer.button != 1)
        return false;
    (void)RestoreCopy(damaged, TyFile(damaged.GetPath().parent_path() / repairedName));
    return true;
}

bool DocumentMenus::AskAboutChangesOfEarlierRun(const TyFile& file, std::optional<TyFile>& recoverFrom)
{
    const Utils<IPrivateDocumentUIUtils> utils;
    // Without the plug-in to offer them the changes stay beside the file, which the copies leave alone.
    if (!utils || !RecoveryCopies::HoldsChangesOfEarlierRun(file))
        return true;
    const std::string name = file.GetPath().filename().string();
    const std::string recoveredName =
        RecoveredPath(file, utils->MakeRecoveredDocumentName(ZqString::Literal(name))).filename().string();
    const CAlert::Answer answer = CAlert::ModalAlert({
        .message = ZqString::Literal(
            "The document \"" + name
            + "\" has changes that were not saved when Tessary last ended. Recover opens them as \"" + recoveredName
            + "\" and leaves the file as it is; Discard Changes opens the file as it was last saved. "
            + "Cancel keeps the changes for later and leaves the document closed."),
        .buttons = {ZqString::Literal("Recover"), ZqString::Literal("Discard Changes"), ZqString::Literal("Cancel")},
    });
    constexpr int32_t kRecoverButton = 1;
    constexpr int32_t kDiscardButton = 2;
    if (answer.button == kRecoverButton)
        recoverFrom = TyFile(file.GetPath().parent_path() / recoveredName);
    else if (answer.button == kDiscardButton && !RecoveryCopies::Remove(file))
        Alert("The changes of \"" + name + "\" cannot be given up, since their copy beside the file cannot be "
              + "removed. The file opens as it was last saved, and the changes are offered again the next time it "
              + "is opened.");
    return answer.button == kDiscardButton;
}

bool DocumentMenus::RestoreCopy(const TyFile& file, const TyFile& restored)
{
    const std::string name = file.GetPath().filename().string();
    const std::string restoredName = restored.GetPath().filename().string();
    if (const ErrorCode error = RecoveryCopies::Restore(file, restored); error != kSuccess) {
        Alert("The document \"" + name + "\" cannot be restored as \"" + restoredName
              + "\": a file of that name exists already, or the folder cannot be written.");
        return false;
    }
    if (!Open(restored))
        return false;
    if (IDocument* document = Front()) {
        const Utils<IPrivateDocumentUIUtils> utils;
        VerifierAnalytics analytics;
        if (utils)
            utils->OfferToSaveRecoveredDocument(*document, ZqString::Literal(name), {}, false,
                                                VerificationKind::kTemporaryBackup, analytics);
    }
    return true;
}

bool DocumentMenus::CloseAllAsking(bool quitting)
{
    DocumentList* list = DocumentList::Get();
    if (!list)
        return true;
    // Ask about all of them before closing any, so that Cancel leaves everything open.
    for (int32_t i = list->GetDocCount() - 1; i >= 0; --i) {
        IDocument* document = list->GetNthDoc(i);
        if (WaitsForBackgroundWork(*document))
            return false;
        if (!document->IsModified())
            continue;
        const CAlert::Answer answer = CAlert::ModalAlert({
            .message = ZqString::Literal("Save the changes to \"" + document->GetName().GetUTF8String() + "\" before "
                                         + (quitting ? "quitting?" : "closing?")),
            .buttons = {ZqString::Literal("Save"), ZqString::Literal("Don't Save"), ZqString::Literal("Cancel")},
        });
        if (answer.button == kSaveButton ? !Save(*document) : answer.button != kDontSaveButton)
            return false;
    }
    list->CloseAll();
    ShowFront();
    return true;
}

bool DocumentMenus::WaitsForBackgroundWork(IDocument& document)
{
    const Utils<IBGTasksUIUtils> tasks;
    const UIDRef ref(DocumentList::DataBaseOf(document), GetUID(&document));
    return tasks && tasks->ShowBackgroundTaskError(ref, kCloseDuringBackgroundWorkError, IBGTasksUIUtils::kWarnAndWait);
}

bool DocumentMenus::CloseAsking(IDocument& document)
{
    // Its work first: once that has ended while the warning was up, the close goes on to ask about the changes.
    if (WaitsForBackgroundWork(document))
        return false;
    if (document.IsModified()) {
        const CAlert::Answer answer = CAlert::ModalAlert({
            .message =
                ZqString::Literal("Save the changes to \"" + document.GetName().GetUTF8String() + "\" before closing?"),
            .buttons = {ZqString::Literal("Save"), ZqString::Literal("Don't Save"), ZqString::Literal("Cancel")},
        });
        if (answer.button == kSaveButton ? !Save(document) : answer.button != kDontSaveButton)
            return false;
    }
    DocumentList::Get()->Close(document);
    ShowFront();
    return true;
}

bool DocumentMenus::Save(IDocument& document)
{
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (!dataBase || dataBase->GetSysFile().IsEmpty())
        return SaveAs(document);
    if (RefuseSavingDamaged(document))
        return false;
    if (const ErrorCode error = DocumentList::Get()->Save(document); error != kSuccess) {
        if (!ExplainSaveError(document, error))
            Alert("The document \"" + document.GetName().GetUTF8String() + "\" cannot be saved: " + Why(error)
                  + ". The file is as it was before.");
        return false;
    }
    ++savesMade_;
    UploadToCloud(document);
    return true;
}

void DocumentMenus::UploadToCloud(IDocument& document)
{
    // A cloud document saved here goes up as the cloud's next version, while the user works on.
    CloudStore* store = LocalCloud::Instance().Store();
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (!store || !dataBase || !document.IsCloudDocument())
        return;
    const auto asset = store->Find(document.GetCloudReference());
    if (!asset)
        return;
    // Going up as the next version would put this save over the version that the cloud took meanwhile.
    if (document.IsInCloudConflict() || asset->InConflict()) {
        ResolveConflictOfSaved(document);
        return;
    }
    // The upload reads a copy of its own: the document may be saved again before it ends.
    const TyFile upload = FileUtils::CreateUniqueTemporaryFile("Tessary_Upload_", ".tysd");
    if (upload.IsEmpty() || StreamUtil::CopyFile(dataBase->GetSysFile(), upload) != kSuccess) {
        Alert("The document \"" + document.GetName().GetUTF8String()
              + "\" is saved here but could not be sent to the cloud. It goes with its next save.");
        return;
    }
    const std::string name = document.GetName().GetUTF8String();
    store->SaveInBackground({.name = asset->name, .from = upload}, [upload, name](CloudStore::Result result) {
        FileUtils::DeleteFile(upload);
        if (!result.Succeeded())
            lumocore::threads::AsyncCallFromMainThread([name] {
                CAlert::WarningAlert(ZqString::Literal("The document \"" + name
                                                       + "\" is saved here but the cloud did not take it. It goes "
                                                         "with its next save."));
            });
    });
}

void DocumentMenus::ResolveConflictOfSaved(IDocument& document)
{
    CloudStore* store = LocalCloud::Instance().Store();
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (!store || !dataBase)
        return;
    // The same choice as when a document in conflict is opened; either answer gives up one version here or there, so
    // Enter alone takes neither, and an alert dismissed without an answer keeps both, this one as a copy.
    CAlert::Request request;
    request.message = ZqString::Key(u"kConflictString").Translated();
    request.buttons = {ZqString::Key(u"kAcceptRemoteString").Translated(),
                       ZqString::Key(u"kSaveAsCopyString").Translated()};
    request.defaultButton = CAlert::kNoDefaultButton;
    constexpr std::int32_t kAcceptRemote = 0;
    constexpr std::int32_t kSaveAsCopy = 2;
    const std::int32_t resolution = CAlert::ModalAlert(request).button == 1 ? kAcceptRemote : kSaveAsCopy;
    const TyFile file = dataBase->GetSysFile();
    const std::string name = document.GetName().GetUTF8String();
    const CloudStore::Result result = store->ResolveConflict(file, resolution, {});
    if (result.error == CloudStore::Error::kUserPresent && result.asset && !result.asset->usersPresent.empty()) {
        const ZqString user = ZqString::Literal(result.asset->usersPresent.front());
        CAlert::Request present;
        present.message =
            StringUtils::WithParameters(ZqString::Key(u"kUserPresentErrorAfterConflict").Translated(), {user, user});
        present.buttons = {ZqString::Literal("OK")};
        (void)CAlert::ModalAlert(present);
        return;
    }
    if (!result.Succeeded() || !result.asset) {
        Alert("The document \"" + name + "\" is saved here but the cloud did not take it. It stays in conflict with "
              + "the cloud's version.");
        return;
    }
    if (resolution == kSaveAsCopy) {
        // The copy here of the new asset holds this save: the document becomes it, and its next save goes there.
        if (DocumentList::Get()->SaveAs(document, result.path) != kSuccess) {
            // Its file holds the cloud's version now: what the window shows counts as unsaved again.
            dataBase->SetModified(true);
            Alert("The document \"" + name + "\" is kept in the cloud as \"" + result.asset->name
                  + "\", but its copy here could not be written. The document keeps its file, which now holds the "
                  + "cloud's version; its changes are not saved there.");
            return;
        }
        document.SetCloudState({.reference = result.asset->Reference(), .guid = result.asset->id});
        if (windows_)
            windows_->Sync();
        return;
    }
    // The file holds the cloud's version now; the document shows it once whoever saved it is done with it.
    lumocore::threads::AsyncCallFromMainThread([file] {
        DocumentList* list = DocumentList::Get();
        DocumentMenus* menus = Current();
        IDocument* shown = list ? list->FindOpen(file) : nullptr;
        if (!shown || !menus)
            return;
        list->Close(*shown);
        (void)menus->Open(file);
    });
}

ErrorCode DocumentMenus::SaveFront()
{
    IDocument* front = Front();
    if (!front)
        return kFailure;
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    if (Save(*front))
        return kSuccess;
    return ErrorUtils::ZqGetGlobalErrorCode() == kCancel ? kCancel : kFailure;
}

ErrorCode DocumentMenus::SaveACopyOfFront()
{
    IDocument* front = Front();
    IDataBase* dataBase = front ? DocumentList::DataBaseOf(*front) : nullptr;
    if (!dataBase)
        return kFailure;
    const auto dialog = ClientFileDialog::Run(frame_(), kSaveDocDialogBoss,
                                              {
                                                  .kind = FileDialog::Kind::kSave,
                                                  .folder = FolderFor(front),
                                                  .extensions = {kExtension},
                                                  .name = front->GetName().GetWideString(),
                                              });
    if (!dialog.choice)
        return kCancel;
    if (const ErrorCode error = dataBase->SaveACopy(TyFile(dialog.choice->file)); error != kSuccess) {
        Alert("A copy cannot be saved as \"" + dialog.choice->file.filename().string() + "\": " + Why(error) + ".");
        return error;
    }
    return kSuccess;
}

ErrorCode DocumentMenus::SaveToCloud(IDocument& document, const std::string& target, bool copy)
{
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    CloudStore* store = LocalCloud::Instance().Store();
    const std::size_t cut = target.rfind('>');
    const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    const std::string folder = cut == std::string::npos ? std::string() : target.substr(0, cut);
    const auto refuse = [&](const std::string& why) {
        Alert("The document \"" + document.GetName().GetUTF8String() + "\" cannot be saved to the cloud as \"" + name
              + "\": " + why + ". The document is as it was.");
        return kFailure;
    };
    if (!dataBase || !store)
        return refuse("the cloud cannot be reached");
    if (!CloudStore::IsValidName(name))
        return refuse("a name in the cloud is one file name, without / or \\");
    // The cloud takes a copy first; only once it holds it does the document become the cloud's.
    const TyFile upload = FileUtils::CreateUniqueTemporaryFile("Tessary_Upload_", ".tysd");
    if (upload.IsEmpty() || dataBase->SaveACopy(upload) != kSuccess) {
        FileUtils::DeleteFile(upload);
        return refuse("its copy for the cloud could not be written");
    }
    const CloudStore::Result saved = store->Save({.name = name, .from = upload, .folder = folder});
    FileUtils::DeleteFile(upload);
    if (!saved.Succeeded())
        return refuse(saved.error == CloudStore::Error::kBadName ? "the cloud does not take that name"
                                                                 : "the cloud's store could not be written");
    if (copy)
        return kSuccess;
    const TyFile copyHere = store->DownloadFile(*saved.asset);
    if (!FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(copyHere))
        || DocumentList::Get()->SaveAs(document, copyHere) != kSuccess)
        return refuse("its copy here could not be written");
    document.SetCloudState({.reference = saved.asset->Reference(), .guid = saved.asset->id});
    ++savesMade_;
    if (windows_)
        windows_->Sync();
    // The share sheet's flow hears on the next turn of the main loop that the save went through.
    lumocore::threads::AsyncCallFromMainThread([] {
        auto completion = std::move(LocalSharing::Instance().saveCompletion);
        LocalSharing::Instance().saveCompletion = nullptr;
        if (completion)
            completion(CloudDocActionUtils::kSavedAs);
    });
    return kSuccess;
}

bool DocumentMenus::RefuseSavingDamaged(IDocument& document)
{
    // The copy is written from what is open while it has unsaved changes: one that does not read back tells that the
    // open document is damaged, and saving it would put the damage over the sound file. A document without changes
    // is what its file holds, whatever copy an earlier run left beside it.
    const IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (!dataBase || !dataBase->IsModified() || RecoveryCopies::CopyVerifies(dataBase->GetSysFile()))
        return false;
    const Utils<IPrivateDocumentUIUtils> utils;
    const auto info = FromSession<IDocumentErrorInfo>();
    if (!utils || !info)
        return false;
    ErrorUtils::ZqSetGlobalErrorCode(DocumentErrors::kSaveFailed);
    info->SetErrorInfo({.kind = DocumentErrorKind::kTemporaryBackupFailed,
                        .documentName = document.GetName(),
                        .file = dataBase->GetSysFile(),
                        .document = &document,
                        .workflowId = "SaveDocument"});
    TessarySessionDataManager::GetInstance().Insert(kDocumentVerificationKey, std::int16_t{1});
    const bool explained = utils->CheckSessionErrorForVerification();
    info->ClearErrorInfo();
    // Explained or not, the damage is not saved; what the user was told is all there is to say.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    if (!explained)
        Alert("The document \"" + document.GetName().GetUTF8String()
              + "\" is not saved: it is damaged, and saving it would damage its file too.");
    return true;
}

bool DocumentMenus::SaveAs(IDocument& document)
{
    const CloudDocActionUtils::SaveResult result = ChooseAndSaveAs(document);
    // A share flow that asked for this save goes on once it ended, however it ended.
    if (const Utils<CloudDocActionUtils> actions; actions)
        actions->NoteSaveEnded(result);
    return result == CloudDocActionUtils::kSavedAs;
}

CloudDocActionUtils::SaveResult DocumentMenus::ChooseAndSaveAs(IDocument& document)
{
    // A name chosen for the save elsewhere, as in the cloud picker, is offered once.
    const ZqString chosenName = GetSessionZqStringValue(kSaveFileNameKey);
    TessarySessionDataManager::GetInstance().Remove(kSaveFileNameKey);
    const std::uint64_t savesBefore = savesMade_;
    const auto dialog =
        ClientFileDialog::Run(frame_(), kSaveDocDialogBoss,
                              {
                                  .kind = FileDialog::Kind::kSave,
                                  .folder = FolderFor(&document),
                                  .extensions = {kExtension},
                                  .name = (chosenName.IsEmpty() ? document.GetName() : chosenName).GetWideString(),
                              },
                              [this](IZqUnknown& object) {
                                  if (const InterfacePtr<IBooleanValue> preview{&object})
                                      preview->Set(savePreviews_);
                              });
    if (!dialog.choice) {
        // The dialog's cloud button handed the save to the cloud's picker, whose save ran as it closed: only a save
        // that it made counts. One dismissed without saving leaves the dialog's mark, and that save ends with the
        // dialog.
        TessarySessionDataManager::GetInstance().Insert(kSaveDialogKey, std::int16_t{0});
        if (savesMade_ != savesBefore)
            return CloudDocActionUtils::kSavedAs;
        ErrorUtils::ZqSetGlobalErrorCode(kCancel);
        return CloudDocActionUtils::kSaveCancelled;
    }
    if (const InterfacePtr<IBooleanValue> preview{dialog.object.get()})
        savePreviews_ = preview->Get();
    const auto chosen = std::optional(dialog.choice->file);
    if (const ErrorCode error = DocumentList::Get()->SaveAs(document, TyFile(*chosen)); error != kSuccess) {
        Alert("The document cannot be saved as \"" + chosen->filename().string() + "\": " + Why(error) + ".");
        return CloudDocActionUtils::kSaveFailed;
    }
    ++savesMade_;
    // The document has a new name and a file: its tab, its tip and the Window menu say so.
    if (windows_)
        windows_->Sync();
    return CloudDocActionUtils::kSavedAs;
}

void DocumentMenus::Place()
{
    IDocument* front = Front();
    if (!front)
        return;
    // The cloud's picker, shown from this dialog's cloud button, may turn to the computer: the Place dialog comes back
    // once the one beneath the picker has closed.
    if (placing_) {
        placeAgain_ = true;
        return;
    }
    placing_ = true;
    const auto dialog =
        ClientFileDialog::Run(frame_(), kPlaceFileDialogBoss,
                              {.kind = FileDialog::Kind::kOpen,
                               .folder = FolderFor(front),
                               .filters = {{u"Images (*.png, *.jpg, *.crlx)", {".png", ".jpg", ".jpeg", ".crlx"}},
                                           {u"Text (*.txt)", {".txt"}},
                                           {u"Media (*.mp4, *.mov, *.mp3, *.wav)", {".mp4", ".mov", ".mp3", ".wav"}},
                                           {u"All Files", {}}},
                               .title = u"Place"},
                              [this](IZqUnknown& object) {
                                  if (const InterfacePtr<IPlaceDialogData> options{&object})
                                      options->Set(placeOptions_);
                              });
    placing_ = false;
    if (!dialog.choice) {
        if (std::exchange(placeAgain_, false))
            Place();
        return;
    }
    if (const InterfacePtr<IPlaceDialogData> options{dialog.object.get()})
        placeOptions_ = options->Get();
    const std::filesystem::path& file = dialog.choice->file;
    if (file.extension() == ".txt") {
        PlaceText(*front, file);
        return;
    }
    if (const std::string extension = file.extension().string();
        extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".crlx") {
        PlacePicture(*front, file);
        return;
    }
    if (const std::string extension = file.extension().string(); extension == ".mp4" || extension == ".mov") {
        PlaceMedia(*front, file, IMediaSuite::kVideo);
        return;
    }
    if (const std::string extension = file.extension().string(); extension == ".mp3" || extension == ".wav") {
        PlaceMedia(*front, file, IMediaSuite::kSound);
        return;
    }
    Alert("Nothing was placed from \"" + file.filename().string()
          + "\": this program places text files, PNG and JPEG pictures, films and sounds into documents.");
}

void DocumentMenus::PlaceText(IDocument& document, const std::filesystem::path& file)
{
    // More than a frame could show is not read at all, so that a wrong choice cannot fill memory.
    constexpr std::uintmax_t kMostBytes = 1 << 20;
    const std::string name = file.filename().string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMostBytes) {
        Alert("\"" + name
              + "\" was not placed: " + (error ? "it cannot be read." : "it holds more than 1 MB of text."));
        return;
    }
    std::ifstream input(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (!input.good() && !input.eof()) {
        Alert("\"" + name + "\" was not placed: it cannot be read.");
        return;
    }
    if (!lumocore::IsValidUTF8(text)) {
        Alert("\"" + name + "\" was not placed: it is not text in UTF-8.");
        return;
    }
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    const UIDRef frame = FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase), kPlacedTextBounds,
                                                    IFrameContent::Kind::kText, ZqString::Literal(text));
    if (!frame)
        return;
    // Text that came in without styles may be offered a styling, beside the new frame.
    const Utils<IOnCanvasOptionsWidgetHelper> options;
    if (options)
        options->ShowOptionsForText(UIDList(frame), IOnCanvasOptionsWidgetHelper::kImportTextAsFrame, {}, true, false);
}

namespace {

/// A placed picture linked to its file, unless the user chose to copy placed pictures into documents.
void LinkPlaced(IDataBase& dataBase, const UIDRef& frame, const std::filesystem::path& file)
{
    int32_t option = ILinkEmbedUtils::kLinkToResource;
    if (const Utils<ILinkEmbedUtils> links; links)
        links->GetLinkCreationOption(option);
    if (option != ILinkEmbedUtils::kLinkToResource)
        return;
    std::error_code error;
    const UIDRef resource = Links::ResourceFor(dataBase, LinkFiles::FileURI(std::filesystem::absolute(file, error)));
    Links::SetItemResource(frame, resource.GetUID());
}

} // namespace

void DocumentMenus::PlacePicture(IDocument& document, const std::filesystem::path& file)
{
    // A picture larger than this is no picture for a page, and is not read at all.
    constexpr std::uintmax_t kMostBytes = 64 << 20;
    const std::string name = file.filename().string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMostBytes) {
        Alert("\"" + name + "\" was not placed: " + (error ? "it cannot be read." : "it is larger than 64 MB."));
        return;
    }
    std::ifstream input(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if ((!input.good() && !input.eof()) || bytes.size() != size) {
        Alert("\"" + name + "\" was not placed: it cannot be read.");
        return;
    }
    // A layered document shows its layers flattened; the link keeps the document itself.
    if (LayeredPicture::IsLayered(bytes))
        bytes = LayeredPicture::Flatten(bytes);
    const auto picture = lumoui::scrivet::DecodeImage(bytes);
    if (!picture) {
        Alert("\"" + name + "\" was not placed: it is not a PNG or JPEG picture, or it is damaged.");
        return;
    }
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    const auto pixels = picture->GetPixels();
    // One empty frame selected takes the picture, at the frame's own bounds.
    LayoutView* front = LayoutView::Front();
    if (front && front->GetDocument() == &document) {
        const auto selection = front->Selection();
        const UIDList items = selection ? selection->GetItems() : UIDList(dataBase);
        if (items.Length() == 1
            && FrameCommands::PlacePictureInto(items.GetRef(0), ZqString::Literal(name), bytes) == kSuccess) {
            LinkPlaced(*dataBase, items.GetRef(0), file);
            return;
        }
    }
    const CmdUtils::SequenceContext sequence(ZqString::Literal("Place"));
    const UIDRef frame =
        FrameCommands::PlacePicture(DocumentModel::TargetLayer(*dataBase),
                                    DocumentModel::PlacedPictureBounds(*dataBase, pixels.width, pixels.height),
                                    ZqString::Literal(name), std::move(bytes));
    if (!frame)
        return;
    LinkPlaced(*dataBase, frame, file);
    // Selected, as a frame that the user has just made is.
    if (LayoutView* view = LayoutView::Front(); view && view->GetDocument() == &document) {
        if (const auto selection = view->Selection())
            selection->Select(UIDList(frame), ILayoutSelection::Mode::kReplace);
    }
}

void DocumentMenus::PlaceMedia(IDocument& document, const std::filesystem::path& file, std::int32_t kind)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Alert("\"" + file.filename().string() + "\" was not placed: it cannot be read.");
        return;
    }
    IPlacedMedia::Media media;
    media.kind = kind;
    media.path = ZqString::Literal(std::filesystem::absolute(file, error).u16string());
    media.poster = kind == IMediaSuite::kVideo ? IMediaSuite::kStandardPoster : IMediaSuite::kNoPoster;
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    const UIDRef frame = PlaceMediaFrame(DocumentModel::TargetLayer(*dataBase), kPlacedTextBounds, media);
    if (!frame)
        return;
    if (LayoutView* view = LayoutView::Front(); view && view->GetDocument() == &document) {
        if (const auto selection = view->Selection())
            selection->Select(UIDList(frame), ILayoutSelection::Mode::kReplace);
    }
}

void DocumentMenus::ShowFront()
{
    if (windows_)
        windows_->Sync();
}

void DocumentMenus::ShowFront(IDocument* document)
{
    ShowFront();
    if (DocumentWindow* window = windows_ && document ? windows_->WindowOf(*document) : nullptr)
        window->Activate();
}

void DocumentMenus::Alert(const std::string& message) const
{
    CAlert::WarningAlert(ZqString::Literal(message));
}

void DocumentMenus::Check(IDocument& document)
{
    // The user may close the document while it is checked: the check stops with it, and tells of nothing.
    DocumentList* list = DocumentList::Get();
    const std::weak_ptr<IDataBase> open = list ? list->Watch(document) : std::weak_ptr<IDataBase>{};
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (open.expired() || !dataBase || checking_ || DialogWindow::IsModalRunning())
        return;
    const auto result = [&] {
        checking_ = true;
        const auto checked =
            DocumentCheck::Run(*dataBase, DocumentCheck::PaceFromProfile(), [&open] { return open.expired(); });
        checking_ = false;
        return checked;
    }();
    if (result.cancelled || open.expired() || !list->IsOpen(document))
        return;
    // The copy kept of the unsaved changes is checked too: a copy that does not read back is no backup.
    const bool backupVerifies = RecoveryCopies::CopyVerifies(dataBase->GetSysFile());
    CAlert::InformationAlert(StringUtils::WithParameters(
        "$$$/Check/Done", {document.GetName(), ZqString::AsNumber(result.checked), ZqString::AsNumber(result.empty)}));
    // The alert lets the user close the document meanwhile.
    if (!open.expired() && !backupVerifies)
        OfferVerifierRecovery(document, VerificationKind::kTemporaryBackup);
}

void DocumentMenus::OfferVerifierRecovery(IDocument& document, VerificationKind kind)
{
    const Utils<IPrivateDocumentUIUtils> utils;
    if (!utils)
        return;
    TessarySessionDataManager::GetInstance().Insert(kDocumentVerificationKey, std::int16_t{1});
    VerifierAnalytics analytics;
    utils->HandleVerificationFailed(&document, kind, "DocumentCheck", analytics);
}

void DocumentMenus::AddActions()
{
    auto& actions = application_.actions;
    const auto withFront = [this](ActionState& state) { state.enabled = Front() != nullptr; };
    // What a command does to the front document; nothing while there is none.
    // An action performed in a context acts on that context's document; one chosen from a menu on the front one.
    const auto onFront = [this](auto act) {
        return [this, act] {
            const ActionInvocation* invocation = ActionManager::CurrentInvocation();
            IDocument* document =
                invocation && invocation->context ? invocation->context->GetContextDocument() : Front();
            if (document)
                act(*document);
        };
    };
    actions.AddAction({.id = kNewAction,
                       .name = u"&New",
                       .perform =
                           [this] {
                               if (DocumentList* list = DocumentList::Get())
                                   ShowFront(list->New());
                           },
                       .area = kArea});
    actions.AddAction(
        {.id = kOpenAction,
         .name = u"&Open...",
         .perform =
             [this] {
                 const auto dialog = ClientFileDialog::Run(
                     frame_(), kOpenDocDialogBoss,
                     {.kind = FileDialog::Kind::kOpen, .folder = FolderFor(Front()), .extensions = {kExtension}},
                     [](IZqUnknown& object) {
                         if (const InterfacePtr<IOpenDialogData> mode{&object})
                             mode->Set(kOpenNormal);
                     });
                 if (dialog.choice) {
                     Open(TyFile(dialog.choice->file));
                     return;
                 }
                 // The dialog's cloud button asked for a cloud document instead.
                 if (GetSessionShortValue(kOpenDialogKey) == kOpenedThroughCloudButton) {
                     TessarySessionDataManager::GetInstance().Insert(kOpenDialogKey, std::int16_t{0});
                     (void)CloudDocumentPicker::Show(CloudDocumentPicker::kOpen);
                 }
             },
         .area = kArea});
    actions.AddAction(
        {.id = kPlaceAction, .name = u"&Place...", .perform = [this] { Place(); }, .update = withFront, .area = kArea});
    actions.AddAction({.id = kTouchPlaceAction,
                       .name = u"&Place...",
                       .perform = [this] { Place(); },
                       .update = withFront,
                       .area = kArea});
    actions.AddAction({.id = kCloseAction,
                       .name = u"&Close",
                       .perform =
                           [this] {
                               // The front window goes alone while its document has another.
                               if (DocumentWindow* window = windows_ ? windows_->Front() : nullptr)
                                   windows_->RequestClose(*window);
                               else if (IDocument* front = Front())
                                   CloseAsking(*front);
                           },
                       .update = withFront,
                       .area = kArea});
    actions.AddAction({.id = kSaveAction,
                       .name = u"&Save",
                       .perform = onFront([this](IDocument& document) { Save(document); }),
                       .update = withFront,
                       .area = kArea});
    actions.AddAction({.id = kSaveAsAction,
                       .name = u"Save &As...",
                       .perform = onFront([this](IDocument& document) { SaveAs(document); }),
                       .update = withFront,
                       .area = kArea});

    actions.AddAction({.id = kCheckAction,
                       .name = u"Chec&k Document...",
                       .perform = onFront([this](IDocument& document) { Check(document); }),
                       // A check runs for long and takes the input meanwhile: none starts under a modal dialog,
                       // whose loop it would hold, nor while another runs.
                       .update =
                           [this](ActionState& state) {
                               state.enabled = Front() != nullptr && !checking_ && !DialogWindow::IsModalRunning();
                           },
                       .area = kArea});
    application_.menus.AddMenuItem(kCheckAction, kFileMenu, 700);
    // The cloud-document picker, for opening a cloud document and for saving the front document to the cloud; the
    // File menu leaves them out: Share and the save dialog's Save to Cloud button show the save picker.
    actions.AddAction({.id = kOpenFromCloudAction,
                       .name = u"Open from C&loud...",
                       .perform = [] { (void)CloudDocumentPicker::Show(CloudDocumentPicker::kOpen); },
                       .area = kArea});
    actions.AddAction({.id = kSaveToCloudAction,
                       .name = u"Save to Clou&d...",
                       .perform = [] { (void)CloudDocumentPicker::Show(CloudDocumentPicker::kSaveAs); },
                       .update = withFront,
                       .area = kArea});
    actions.AddAction({.id = kShareAction,
                       .name = u"S&hare...",
                       .perform = onFront([](IDocument& document) {
                           const Utils<IShareSheetUtils> share;
                           if (!share)
                               return;
                           // As the application bar's Share button does.
                           if (share->IsCloudDocument(&document))
                               share->ShowShareSheet(&document);
                           else
                               share->ShowSaveToCloudSheet(&document);
                       }),
                       .update = withFront,
                       .area = kArea});
    application_.menus.AddMenuItem(kShareAction, kFileMenu, 720);
    actions.AddAction({.id = kExportPdfAction,
                       .name = u"&PDF",
                       .perform = onFront([this](IDocument& document) { ExportPdf(document, PdfBeside(document)); }),
                       .update = withFront,
                       .area = kArea});

    actions.AddAction({.id = kNewWindowAction,
                       .name = u"&New Window",
                       .perform =
                           [this] {
                               IDocument* front = Front();
                               if (front && windows_)
                                   windows_->NewWindow(*front);
                           },
                       .update =
                           [this](ActionState& state) {
                               const IDocument* front = windows_ ? Front() : nullptr;
                               state.enabled = front != nullptr;
                               application_.actions.SetName(kNewWindowAction,
                                                            front ? u"&New Window for \""
                                                                        + front->GetName().GetWideString() + u"\""
                                                                  : std::u16string(u"&New Window"));
                           },
                       .area = kArea});
    application_.menus.AddMenuItem(kNewWindowAction, kArrangeMenu, 50);
    application_.menus.AddSeparator(kArrangeMenu, 75);

    const std::pair<ActionID, const char*> shortcuts[] = {
        {kNewAction, "Ctrl+N"},   {kOpenAction, "Ctrl+O"}, {kPlaceAction, "Ctrl+D"},
        {kCloseAction, "Ctrl+W"}, {kSaveAction, "Ctrl+S"}, {kSaveAsAction, "Ctrl+Shift+S"},
    };
    application_.menus.AddSeparator(kFileMenu, 9800);
    double position = 100;
    for (const auto& [action, chord] : shortcuts) {
        application_.shortcuts.AddShortcut(action, *KeyChord::Parse(chord));
        application_.menus.AddMenuItem(action, kFileMenu, position);
        position += 100;
    }
    // After File > Check Document.
    application_.menus.AddSubmenu(kExportMenu, kExportPosition);
    application_.menus.AddMenuItem(kExportPdfAction, kExportMenu, 100);
}

bool DocumentMenus::ExportFrontPdf(const std::filesystem::path& target)
{
    IDocument* front = Front();
    if (!front)
        return false;
    ExportPdf(*front, target);
    return true;
}

void DocumentMenus::ExportPdf(IDocument& document, const std::filesystem::path& target)
{
    IDataBase* dataBase = DocumentList::DataBaseOf(document);
    if (!dataBase)
        return;
    PdfExport::Snapshot snapshot = PdfExport::TakeSnapshot(*dataBase, document.GetName().Translated().GetUTF8String());
    // The responders hear of the end while the document is still open; one closed meanwhile is not told of.
    const auto ended = [identifier = snapshot.identifier](bool written) {
        DocumentList* documents = DocumentList::Get();
        if (!documents || identifier.empty())
            return;
        for (std::int32_t index = 0; index < documents->GetDocCount(); ++index) {
            IDocument* open = documents->GetNthDoc(index);
            const InterfacePtr<IDocumentIdentifier> named{open};
            if (open && named && named->GetIdentifier().GetUTF8String() == identifier) {
                DocumentList::SignalExportEnded(*open, written);
                return;
            }
        }
    };
    PdfExport::Start(TaskMonitor::Instance(), std::move(snapshot), target, PdfExport::PaceFromProfile(), ended);
}
