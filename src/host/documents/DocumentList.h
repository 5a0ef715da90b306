#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ErrorCode.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class IDataBase;

/// The open documents, which it owns, and the operations that make, open, save and close them. Each announces its
/// change on the application's subject. Saving goes through the database's file: a failed save leaves the old file
/// whole and the document modified.
class DocumentList final : public CZqUnknown<IOpenDocumentList> {
public:
    struct OpenResult {
        /// Null on failure.
        IDocument* document = nullptr;
        ErrorCode error = kSuccess;
    };

    /// Saving over the file of another open document, which would then show what the file no longer holds.
    static constexpr ErrorCode kOpenAsAnotherDocumentError{720};

    using CZqUnknown::CZqUnknown;
    ~DocumentList() override;

    /// The session's; null without one.
    [[nodiscard]] static DocumentList* Get();

    [[nodiscard]] int32_t GetDocCount() const override { return static_cast<int32_t>(documents_.size()); }
    [[nodiscard]] IDocument* GetNthDoc(int32_t index) const override;

    IDocument* New();
    /// Whether to go on opening a document that has been read, before anyone is told of it.
    using Acceptance = std::function<bool(IDocument& document)>;

    /// A document that is open already is not opened twice: the open one is answered. One that `accept` refuses is
    /// not opened, with `kCancel`.
    OpenResult Open(const TyFile& file, const Acceptance& accept = {});
    /// Fails, saving nothing, for a document that has no file yet.
    ErrorCode Save(IDocument& document);
    /// Refuses the file of another open document with `kOpenAsAnotherDocumentError`.
    ErrorCode SaveAs(IDocument& document, const TyFile& file);
    /// Drops the document's changes: whoever must ask the user asks first.
    void Close(IDocument& document);
    /// The open document whose file this is; null when none is.
    [[nodiscard]] IDocument* FindOpen(const TyFile& file) const;
    void CloseAll();

    /// Null for a document that is not in the list.
    [[nodiscard]] static IDataBase* DataBaseOf(const IDocument& document);
    /// The document's database, which expires as the document closes; empty for a document that is not in the list.
    [[nodiscard]] std::weak_ptr<IDataBase> Watch(const IDocument& document) const;
    [[nodiscard]] bool IsOpen(const IDocument& document) const { return IndexOf(document) >= 0; }
    /// Sends the signal to its responders with the document, as the list sends its own (`IDocumentSignalInfo`).
    static void Signal(const IDocument& document, ServiceID which);
    /// Tells the responders that an export of the document has ended, or has failed (`IExportSignalInfo`).
    static void SignalExportEnded(const IDocument& document, bool exported);

private:
    [[nodiscard]] int32_t IndexOf(const IDocument& document) const;
    /// The open document whose file this is, else null.
    [[nodiscard]] IDataBase* OpenedFrom(const TyFile& file) const;
    IDocument* Add(std::shared_ptr<IDataBase> dataBase, const ZqString& name, ClassID message);
    void Announce(ClassID message, IDocument& document);

    std::vector<std::shared_ptr<IDataBase>> documents_;
    int32_t untitledCount_ = 0;
    /// The canonical path of each open document's file, made again only when its file changes: opening one document
    /// would otherwise look at the disk for the file of every open one.
    struct KnownFile {
        std::filesystem::path given;
        std::filesystem::path canonical;
    };
    mutable std::unordered_map<const IDataBase*, KnownFile> knownFiles_;
};
