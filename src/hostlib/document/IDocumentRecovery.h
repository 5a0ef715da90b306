#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/IData.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <map>
#include <string>

class IDocument;

// What the document verifier's recovery asks of the host: a damaged document's backups, its recovery record, how to
// close it, and the command that restores it.

/// Which of a document's backups failed to verify.
enum class VerificationKind : int32_t {
    /// The copy kept of its unsaved changes.
    kTemporaryBackup = 0,
    /// The file that the user saved.
    kUserBackup = 1,
};

/// The steps of one recovery, as text, in key order; they go to the usage statistics.
using VerifierAnalytics = std::map<std::string, std::string>;

/// The bits of a document's recovery record.
namespace RecoveryFlags {
inline constexpr uint32_t kNoBackupNamed = 0x80;
inline constexpr uint32_t kBackupsFound = 0x100;
inline constexpr uint32_t kRepairDeclined = 0x200;
inline constexpr uint32_t kRepairAgreed = 0x400;
inline constexpr uint32_t kCloseFailed = 0x800;
inline constexpr uint32_t kClosed = 0x1000;
inline constexpr uint32_t kScheduleFailed = 0x2000;
inline constexpr uint32_t kScheduled = 0x4000;
inline constexpr uint32_t kSaveChosen = 0x100000;
inline constexpr uint32_t kSaveDeclined = 0x200000;
inline constexpr uint32_t kSaved = 0x400000;
inline constexpr uint32_t kSaveCancelled = 0x800000;
inline constexpr uint32_t kSaveFailed = 0x1000000;
} // namespace RecoveryFlags

/// On a document: 1 once it holds changes recovered from the copy that an earlier run left, as opposed to a document
/// repaired after a failed check of its backups; 0 otherwise.
class IRecoveredDocumentFlag : public IData<int16_t> {
public:
    static constexpr ZqIID kIID{100355};
};

/// On a document: what its database knows of its backups and keeps of a recovery under way.
class IDataBasePrivate : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDataBasePrivate");

    struct BackupFiles {
        TyFile temporary;
        TyFile user;
    };

    /// The files to restore the document from when its backup of `kind` failed; a name may be empty.
    [[nodiscard]] virtual BackupFiles GetBackupFilesForRestoration(VerificationKind kind) const = 0;
    /// Stable across saves, unlike its name.
    [[nodiscard]] virtual std::string GetDocumentIdentifier() const = 0;

    /// Adds bits to the record.
    virtual void AddRecoveryFlags(uint32_t flags) = 0;
    [[nodiscard]] virtual uint32_t GetRecoveryFlags() const = 0;
    /// While set, the document is not written to its backups: they are what it is restored from.
    virtual void SetRecoveryInProgress(bool inProgress) = 0;
    [[nodiscard]] virtual bool IsRecoveryInProgress() const = 0;
    /// Keeps the record where the usage statistics find it; a failed recovery records it too.
    virtual void RecordRecoveryFlags() = 0;
};

/// A utility: closes a document, dropping its unsaved changes, as a recovery must, and checks a document's make-up.
class IDocumentHandlerUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{351};

    /// The checks of a document's make-up.
    enum class Validation : int32_t {
        /// Every object that the document's spreads reach is there, of a class that can be made.
        kObjects = 90915,
        /// The text of every frame is sound.
        kText = 584,
    };

    /// Answers whether it closed.
    [[nodiscard]] virtual bool CloseDocument(IDocument& document) = 0;
    /// Closes the document with every window that shows it, as the File menu's close of its last window does: its
    /// running work and its unsaved changes are asked about first, and the user may keep it open. `askMode` and
    /// `closeKind` are the caller's close options; the host's close takes the same path for each. Answers 1 when the
    /// document closed and 0 when it stays open.
    [[nodiscard]] virtual std::int16_t CloseDocumentAsking(IDocument& /*document*/, std::int16_t /*askMode*/,
                                                           std::int32_t /*closeKind*/)
    {
        return 0;
    }
    /// Answers whether the document passes the check.
    [[nodiscard]] virtual bool ValidateDocument(IDocument& document, Validation validation) = 0;
    /// Closes every open document, first asking about unsaved changes when `askAboutUnsaved`; the user may keep them
    /// all open. With `forQuit`, the application then quits. Answers whether they were all closed.
    virtual bool CloseAllDocuments(bool forQuit, bool askAboutUnsaved) = 0;

    /// The modes and codes of `SaveDocumentTo`.
    static constexpr std::int32_t kSaveCopyMode = 0;
    static constexpr std::int32_t kSaveAsMode = 2;
    /// Saves under the file's name to the cloud, where the document is kept from then on.
    static constexpr std::int32_t kCloudSaveCode = 9;
    /// Writes a copy to the file of this machine; the document keeps its own file.
    static constexpr std::int32_t kTemporaryCopyCode = 10;
    /// Saves the document into the file as the mode and code say. The global error code tells how it went.
    virtual ErrorCode SaveDocumentTo(IDocument& document, const TyFile& file, std::int32_t mode, bool flag,
                                     std::int32_t code)
    {
        (void)document, (void)file, (void)mode, (void)flag, (void)code;
        return kFailure;
    }
    /// The front document's Save as the user gives it, asking for a file when it has none; the global error code is 2
    /// when the user cancelled.
    virtual ErrorCode SaveFrontDocument() { return kFailure; }
    /// The front document's Save a Copy, asking for the file.
    virtual ErrorCode SaveACopyOfFrontDocument() { return kFailure; }
    /// Writes a copy of the front document into the file, leaving the document as it is.
    virtual ErrorCode SaveACopyOfFrontDocumentTo(const TyFile& file)
    {
        (void)file;
        return kFailure;
    }
};

/// The host's command that restores a closed document from its backups, opens the restored one under a name of its
/// own and offers to save it.
inline constexpr ClassID kVerifierRecoveryCmdBoss{3690};

class IVerifierRecoveryCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3692};

    struct Data {
        TyFile temporaryBackup;
        TyFile userBackup;
        /// The name and file of the damaged document.
        ZqString name;
        TyFile document;
        VerificationKind kind = VerificationKind::kTemporaryBackup;
        VerifierAnalytics analytics;
        /// When the user was first asked, on the program's clock, in milliseconds.
        int64_t startTime = 0;
        std::string workflowId;
    };

    virtual void Set(Data data) = 0;
    [[nodiscard]] virtual const Data& Get() const = 0;
};
