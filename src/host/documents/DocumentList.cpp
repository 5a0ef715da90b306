#include "host/documents/DocumentList.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/DocumentRecords.h"
#include "host/documents/RecoveryCopies.h"
#include "host/documents/StyleLists.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/Transaction.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/services/ISignalSender.h"
#include "hostlib/streams/StreamErrors.h"

#include <algorithm>
#include <filesystem>

namespace {

const AddIn kOnApplication{kApplicationBoss, {Implementation<DocumentList>()}};

/// What a document signal carries: the document it is about.
template <class Info>
class SignalledDocument final : public CZqUnknown<Info> {
public:
    using CZqUnknown<Info>::CZqUnknown;

    UIDRef GetDocument() const override { return document_; }
    void SetDocument(const UIDRef& document) override { document_ = document; }

private:
    UIDRef document_;
};

constexpr auto kDocumentSignalBoss = IdFromName<ClassID>("DocumentSignalBoss");
const BossClass kDocumentSignal{
    kDocumentSignalBoss, kSignalBoss, {Implementation<SignalledDocument<IDocumentSignalInfo>>()}};

constexpr auto kExportSignalBoss = IdFromName<ClassID>("ExportSignalBoss");
const BossClass kExportSignal{kExportSignalBoss, kSignalBoss, {Implementation<SignalledDocument<IExportSignalInfo>>()}};

/// Tells the responders to the signal what happened to the document; a null database stands for one that is gone.
void SignalDocument(IDataBase* dataBase, ServiceID which)
{
    const auto signal = CreateObject<ISignalSender>(kDocumentSignalBoss);
    const InterfacePtr<IDocumentSignalInfo> info(signal.get());
    if (!info)
        return;
    info->SetDocument(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : kInvalidUIDRef);
    signal->Signal(which);
}

} // namespace

void DocumentList::Signal(const IDocument& document, ServiceID which)
{
    SignalDocument(DataBaseOf(document), which);
}

void DocumentList::SignalExportEnded(const IDocument& document, bool exported)
{
    IDataBase* dataBase = DataBaseOf(document);
    const auto signal = CreateObject<ISignalSender>(kExportSignalBoss);
    const InterfacePtr<IExportSignalInfo> info(signal.get());
    if (!dataBase || !info)
        return;
    info->SetDocument(UIDRef(dataBase, dataBase->GetRootUID()));
    signal->Signal(exported ? kAfterExportSignal : kExportFailedSignal);
}

namespace {

InterfacePtr<IDocument> RootOf(IDataBase& dataBase)
{
    return InterfacePtr<IDocument>(UIDRef(&dataBase, dataBase.GetRootUID()));
}

/// The path with its links resolved as far as it exists. A path that cannot be resolved (a folder that may not be
/// read) stands as it is written, so that it is never taken for another file that could not be resolved either.
std::filesystem::path CanonicalOf(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : canonical;
}

ZqString NameOf(const TyFile& file)
{
    return ZqString::Literal(file.GetPath().filename().string());
}

} // namespace

DocumentList::~DocumentList() = default;

DocumentList* DocumentList::Get()
{
    return dynamic_cast<DocumentList*>(FromApplication<IOpenDocumentList>().get());
}

IDocument* DocumentList::GetNthDoc(int32_t index) const
{
    if (index < 0 || index >= GetDocCount())
        return nullptr;
    return RootOf(*documents_[static_cast<size_t>(index)]).get();
}

IDataBase* DocumentList::DataBaseOf(const IDocument& document)
{
    return ::GetDataBase(&document);
}

std::weak_ptr<IDataBase> DocumentList::Watch(const IDocument& document) const
{
    const int32_t index = IndexOf(document);
    return index < 0 ? std::weak_ptr<IDataBase>{} : documents_[static_cast<std::size_t>(index)];
}

IDocument* DocumentList::New()
{
    // Making a document is no step of whatever command or dialog is under way, as when a shortcut comes in while a
    // dialog that its Cancel takes back is up: an abort of that must not take back the document's own objects.
    const Transaction::Suspension unrecorded;
    auto dataBase = DBUtils::CreateDataBase(kDocumentFileOptions);
    DocumentModel::BuildNewDocument(*dataBase);
    // Making the document is not a change that the user can undo or must save.
    dataBase->SetModified(false);
    if (const auto history = FromSession<IUndoHistory>())
        history->ClearHistory(UIDRef(dataBase.get(), dataBase->GetRootUID()));
    IDocument* document = Add(std::move(dataBase), ZqString::Literal("Untitled-" + std::to_string(++untitledCount_)),
                              kNewDocumentMessage);
    DocumentRecords::NoteHostComponent(*document);
    DocumentRecords::Note(*document, "Made as " + document->GetName().GetUTF8String());
    return document;
}

DocumentList::OpenResult DocumentList::Open(const TyFile& file, const Acceptance& accept)
{
    // Opening is no step of whatever is under way either, as for New.
    const Transaction::Suspension unrecorded;
    if (IDataBase* open = OpenedFrom(file))
        return {RootOf(*open).get(), kSuccess};

    auto opened = DBUtils::OpenDataBase(file, kDocumentFileOptions);
    if (!opened.dataBase)
        return {nullptr, opened.error};
    // A database of ours whose root is no document is someone else's file under our name.
    if (!RootOf(*opened.dataBase))
        return {nullptr, kUnknownFormatError};
    if (!DocumentModel::IsWellFormed(*opened.dataBase))
        return {nullptr, kDamagedDataError};
    const bool modified = opened.dataBase->IsModified();
    DocumentModel::AddMissingPageObjects(*opened.dataBase);
    StyleLists::AddDocumentWorkspace(*opened.dataBase);
    opened.dataBase->SetModified(modified);
    const InterfacePtr<IDocument> root = RootOf(*opened.dataBase);
    root->SetName(NameOf(file));
    DocumentRecords::Note(*root, "Opened from " + file.GetPath().filename().string());
    if (accept && !accept(*root))
        return {nullptr, kCancel};
    return {Add(std::move(opened.dataBase), NameOf(file), kOpenDocumentMessage), kSuccess};
}

ErrorCode DocumentList::Save(IDocument& document)
{
    IDataBase* dataBase = DataBaseOf(document);
    if (!dataBase || dataBase->GetSysFile().IsEmpty())
        return kFailure;
    return SaveAs(document, dataBase->GetSysFile());
}

ErrorCode DocumentList::SaveAs(IDocument& document, const TyFile& file)
{
    IDataBase* dataBase = DataBaseOf(document);
    if (!dataBase || IndexOf(document) < 0)
        return kFailure;
    if (const IDataBase* open = OpenedFrom(file); open && open != dataBase)
        return kOpenAsAnotherDocumentError;
    const TyFile before = dataBase->GetSysFile();
    // The file holds what wrote its data, and its own save in the log.
    DocumentRecords::NoteHostComponent(document);
    DocumentRecords::Note(document, "Saved as " + file.GetPath().filename().string());
    if (const ErrorCode error = dataBase->SaveAs(file); error != kSuccess) {
        DocumentRecords::Note(document, "Not saved: the file could not be written");
        return error;
    }
    // What the file holds now needs no copy, nor does the file it was saved from.
    RecoveryCopies::Discard(before);
    RecoveryCopies::Discard(file);
    document.SetName(NameOf(file));
    Announce(kSaveDocumentMessage, document);
    SignalDocument(dataBase, before == file ? kAfterSaveDocSignal : kAfterSaveAsDocSignal);
    return kSuccess;
}

void DocumentList::Close(IDocument& document)
{
    const int32_t index = IndexOf(document);
    if (index < 0)
        return;
    // Whoever closes asked the user to save first: what is not saved now was given up.
    if (IDataBase* dataBase = DataBaseOf(document)) {
        RecoveryCopies::Discard(dataBase->GetSysFile());
        SignalDocument(dataBase, kBeforeCloseDocSignal);
    }
    // A responder may have closed it already.
    if (IndexOf(document) < 0)
        return;
    Announce(kCloseDocumentMessage, document);
    // The announcement may have closed it already.
    if (const int32_t now = IndexOf(document); now >= 0) {
        knownFiles_.erase(documents_[now].get());
        documents_.erase(documents_.begin() + now);
        SignalDocument(nullptr, kAfterCloseDocSignal);
    }
}

void DocumentList::CloseAll()
{
    while (IDocument* document = GetNthDoc(GetDocCount() - 1))
        Close(*document);
}

int32_t DocumentList::IndexOf(const IDocument& document) const
{
    const IDataBase* dataBase = DataBaseOf(document);
    const auto found =
        std::ranges::find_if(documents_, [dataBase](const auto& open) { return open.get() == dataBase; });
    return found == documents_.end() ? -1 : static_cast<int32_t>(found - documents_.begin());
}

IDocument* DocumentList::FindOpen(const TyFile& file) const
{
    IDataBase* open = OpenedFrom(file);
    return open ? RootOf(*open).get() : nullptr;
}

IDataBase* DocumentList::OpenedFrom(const TyFile& file) const
{
    if (file.IsEmpty())
        return nullptr;
    const std::filesystem::path wanted = CanonicalOf(file.GetPath());
    for (const auto& open : documents_) {
        const TyFile& own = open->GetSysFile();
        if (own.IsEmpty())
            continue;
        KnownFile& known = knownFiles_[open.get()];
        if (known.canonical.empty() || known.given.native() != own.GetPath().native()) {
            known.given = own.GetPath();
            known.canonical = CanonicalOf(own.GetPath());
        }
        if (known.canonical == wanted)
            return open.get();
    }
    return nullptr;
}

IDocument* DocumentList::Add(std::shared_ptr<IDataBase> dataBase, const ZqString& name, ClassID message)
{
    documents_.push_back(std::move(dataBase));
    RecoveryCopies::StartKeeping();
    IDocument* document = GetNthDoc(GetDocCount() - 1);
    document->SetName(name);
    // The document's observer keeps its windows in step with what it announces of itself.
    const InterfacePtr<ISubject> subject(document);
    if (const InterfacePtr<IObserver> observer(document); observer && subject)
        subject->AttachObserver(observer.get(), IDocument::kIID);
    // The document is shown in front: the start screen, where there is one, makes way for it.
    if (const Utils<IHomeScreenUtils> home; home)
        home->ShowHomeScreen(false);
    Announce(message, *document);
    if (message == kNewDocumentMessage)
        SignalDocument(DataBaseOf(*document), kAfterNewDocSignal);
    return document;
}

void DocumentList::Announce(ClassID message, IDocument& document)
{
    BroadcastChange(this, message, kIID, &document);
}
