// What the plug-in's document recovery needs of the application: closing a damaged document and the command that
// restores it from its other backup, under a name of its own.
#include "host/app/menus/DocumentMenus.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/RecoveryCopies.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationDelegate.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/windows/messages/Messages.h"

namespace {

class DocumentHandlerUtils final : public CZqUnknown<IDocumentHandlerUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool CloseDocument(IDocument& document) override
    {
        DocumentList* list = DocumentList::Get();
        if (!list || !DocumentList::DataBaseOf(document))
            return false;
        list->Close(document);
        return true;
    }

    std::int16_t CloseDocumentAsking(IDocument& document, std::int16_t, std::int32_t) override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        return menus && menus->CloseAsking(document) ? 1 : 0;
    }

    bool ValidateDocument(IDocument& document, Validation validation) override
    {
        IDataBase* dataBase = DocumentList::DataBaseOf(document);
        if (!dataBase)
            return false;
        if (validation == Validation::kObjects)
            return DocumentModel::IsWellFormed(*dataBase);
        // Walked only once the tree is known to be one.
        return DocumentModel::IsWellFormed(*dataBase) && DocumentModel::HasSoundText(*dataBase);
    }

    ErrorCode SaveDocumentTo(IDocument& document, const TyFile& file, std::int32_t mode, bool /*flag*/,
                             std::int32_t code) override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        IDataBase* dataBase = DocumentList::DataBaseOf(document);
        if (!menus || !dataBase)
            return kFailure;
        // A copy to the cloud, like one to a file of this machine, leaves the document with its own file.
        if (code == kCloudSaveCode)
            return menus->SaveToCloud(document, file.GetPath().string(), mode != kSaveAsMode);
        return dataBase->SaveACopy(file);
    }
    ErrorCode SaveFrontDocument() override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        return menus ? menus->SaveFront() : kFailure;
    }
    ErrorCode SaveACopyOfFrontDocument() override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        return menus ? menus->SaveACopyOfFront() : kFailure;
    }

    /// The host's close path: what is unsaved is asked about, all before any document closes, so that Cancel leaves
    /// everything open.
    bool CloseAllDocuments(bool forQuit, bool askAboutUnsaved) override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        if (askAboutUnsaved && menus) {
            if (!menus->CloseAllAsking(forQuit))
                return false;
        } else if (DocumentList* list = DocumentList::Get()) {
            list->CloseAll();
        }
        if (forQuit) {
            if (const auto delegate = FromApplication<IApplicationDelegate>())
                delegate->EndEventLoop();
            else
                PostQuitMessage(0);
        }
        return true;
    }
};

/// Repairs a damaged file from the copy kept of its last changes, when there is one.
class DocumentRecoveryService final : public CZqUnknown<IDocumentRecoveryService> {
public:
    using CZqUnknown::CZqUnknown;

    bool RecoverDocument(const TyFile& file, VerifierAnalytics&, const std::string&) override
    {
        DocumentMenus* menus = DocumentMenus::Current();
        if (!menus || !RecoveryCopies::Exists(file))
            return false;
        (void)menus->OfferRepair(file);
        return true;
    }
};

class VerifierRecoveryCmdData final : public CZqUnknown<IVerifierRecoveryCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(Data data) override { data_ = std::move(data); }
    [[nodiscard]] const Data& Get() const override { return data_; }

private:
    Data data_;
};

/// Restores the backup beside the damaged file as "NAME_recovered", which must not exist yet, so that neither the
/// damaged file nor the backup changes, opens it and offers to save it.
class VerifierRecoveryCmd final : public Command {
public:
    explicit VerifierRecoveryCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        const InterfacePtr<IVerifierRecoveryCmdData> data(this);
        const Utils<IPrivateDocumentUIUtils> utils;
        DocumentMenus* menus = DocumentMenus::Current();
        if (!data || !utils || !menus) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        IVerifierRecoveryCmdData::Data recovery = data->Get();
        const TyFile& backup = recovery.temporaryBackup.IsEmpty() ? recovery.userBackup : recovery.temporaryBackup;
        const TyFile restored(
            RecoveryCopies::FreePath(recovery.document.GetPath().parent_path()
                                     / utils->MakeRecoveredDocumentName(recovery.name).GetUTF8String()));
        const ZqString restoredName = ZqString::Literal(restored.GetPath().filename().string());
        if (restored.Exists() || StreamUtil::CopyFile(backup, restored) != kSuccess) {
            (void)CAlert::WarningAlert(
                ZqString::Literal("The document \"" + recovery.name.GetUTF8String() + "\" cannot be repaired as \""
                                  + restoredName.GetUTF8String()
                                  + "\": a file of that name exists already, or the folder cannot be " + "written."));
            return;
        }
        if (!menus->Open(restored))
            return;
        if (IDocument* document = menus->Front())
            utils->OfferToSaveRecoveredDocument(*document, recovery.name, recovery.workflowId, true, recovery.kind,
                                                recovery.analytics);
    }
};

constexpr ImplementationOf<ICommand> kVerifierRecoveryCmdImpl{"VerifierRecoveryCmd"};
REGISTER_IMPLEMENTATION(VerifierRecoveryCmd, kVerifierRecoveryCmdImpl);
constexpr ImplementationOf<IVerifierRecoveryCmdData> kVerifierRecoveryCmdDataImpl{"VerifierRecoveryCmdData"};
REGISTER_IMPLEMENTATION(VerifierRecoveryCmdData, kVerifierRecoveryCmdDataImpl);
const BossClass kVerifierRecoveryCmdClass{kVerifierRecoveryCmdBoss,
                                          {kVerifierRecoveryCmdImpl, kVerifierRecoveryCmdDataImpl}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<DocumentHandlerUtils>(), Implementation<DocumentRecoveryService>()}};

} // namespace
