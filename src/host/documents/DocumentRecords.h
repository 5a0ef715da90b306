#pragma once

#include "hostlib/document/IDocumentLog.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

class IDocument;

/// The plug-ins whose data the document holds. Older files lack the list and older programs pass it by, as any
/// state they do not know, so files stay readable both ways.
class PlugInReferences final : public CZqUnknown<IPlugInReferences> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<PlugInReference>& GetReferences() const override { return references_; }
    void AddReference(PlugInReference reference) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(references_); }

private:
    std::vector<PlugInReference> references_;
};

/// The conversions that the document's data needs, as a later version names them.
class ConversionReferences final : public CZqUnknown<IConversionReferences> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<ConversionReference>& GetConversions() const override { return conversions_; }
    void AddConversion(ConversionReference conversion) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(conversions_); }

private:
    std::vector<ConversionReference> conversions_;
};

/// The references whose plug-in the session's list lacks.
class MissingPlugIns final : public CZqUnknown<IMissingPlugIns> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::vector<PlugInReference> GetMissing() const override;
    [[nodiscard]] bool CanOpenAnyway() const override;
};

class DocumentLog final : public CZqUnknown<IDocumentLog> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<std::string>& GetEntries() const override { return entries_; }
    void AddEntry(std::string entry) override;
    void WriteLog(IZqStream& stream, Form form) const override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(entries_); }

private:
    std::vector<std::string> entries_;
};

/// The document's backups are its file and the recovery copy beside it: each is restored from the other. The record
/// of a recovery goes to the document's log.
class DocumentRecoveryState final : public CZqUnknown<IDataBasePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] BackupFiles GetBackupFilesForRestoration(VerificationKind kind) const override;
    [[nodiscard]] std::string GetDocumentIdentifier() const override;
    void AddRecoveryFlags(uint32_t flags) override { flags_ |= flags; }
    [[nodiscard]] uint32_t GetRecoveryFlags() const override { return flags_; }
    void SetRecoveryInProgress(bool inProgress) override { inProgress_ = inProgress; }
    [[nodiscard]] bool IsRecoveryInProgress() const override { return inProgress_; }
    void RecordRecoveryFlags() override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(identifier_); }

private:
    mutable std::string identifier_;
    uint32_t flags_ = 0;
    bool inProgress_ = false;
};

/// What the document list notes of a document as it makes, opens and saves it.
namespace DocumentRecords {

/// Marks the document as holding the data of the host's own component, in the version that the session lists.
void NoteHostComponent(IDocument& document);
/// Adds "DATE TIME  what" to the document's log.
void Note(IDocument& document, const std::string& what);
/// The conversions that the document's data needs and that no plug-in of the program makes: those whose provider the
/// session's list lacks.
[[nodiscard]] std::vector<ConversionReference> MissingConversions(const IDocument& document);

} // namespace DocumentRecords
