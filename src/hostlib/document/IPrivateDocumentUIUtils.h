#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string_view>

class IDocument;

/// The document errors that the damaged-document alert explains.
namespace DocumentErrors {
/// A backup of an open document failed to verify.
inline constexpr ErrorCode kVerificationFailed{3585};
inline constexpr ErrorCode kOpenFailed{3588};
inline constexpr ErrorCode kSaveFailed{3590};
inline constexpr ErrorCode kSaveAsFailed{3591};
inline constexpr ErrorCode kConversionFailed{3607};
} // namespace DocumentErrors

/// What went wrong under a document error.
enum class DocumentErrorKind : int32_t {
    kOther = 0,
    kInsufficientMemory = 3,
    kFileNotFound = 6,
    kFileAlreadyOpen = 7,
    kReadOnly = 8,
    kInsufficientDisk = 9,
    kTemporaryBackupFailed = 20,
    kUserBackupFailed = 21,
};

/// A failure to open or save a document, as the application hands it over to be explained.
struct DocumentErrorContext {
    ErrorCode code = kSuccess;
    DocumentErrorKind kind = DocumentErrorKind::kOther;
    /// Empty where the document is not known by name.
    ZqString documentName;
    TyFile file;
    /// The open document concerned, if any.
    IDocument* document = nullptr;
    VerifierAnalytics analytics;
    std::string workflowId;
};

/// On the session: what is known of the document failure that the global error code reports, left there by the code
/// that failed for the code that explains it to the user.
class IDocumentErrorInfo : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDocumentErrorInfo");

    /// Its `code` is the global error code's, and is not kept.
    virtual void SetErrorInfo(DocumentErrorContext context) = 0;
    /// Null when nothing is known.
    [[nodiscard]] virtual const DocumentErrorContext* GetErrorInfo() const = 0;
    virtual void ClearErrorInfo() = 0;
};

/// The damaged-document warning: a message with optional further texts and a link to a help page.
struct DocumentWarningRequest {
    ZqString message;
    ZqString secondary;
    /// A text with "^1" for the support address; empty for none.
    ZqString share;
    bool showLink = false;
    /// The address of the help page that the link opens.
    std::string link;
    /// What the link says; empty for the help on damaged documents.
    ZqString linkText;
    /// Empty for "OK".
    ZqString okText;
    bool showCancel = false;
    ZqString cancelText;
    /// Empty for the application's name.
    ZqString title;
    /// The icon, as alerts name their kinds: 1 stops, 2 and 4 caution, 3 informs; any other number is the resource
    /// number of the icon itself.
    int32_t iconKind = 2;
};

/// A utility: the application's recovery of a damaged file, from the copy kept of its last changes. Answers whether
/// it took the file over; a file it has nothing to recover from is left to the caller to report.
class IDocumentRecoveryService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{142336};

    virtual bool RecoverDocument(const TyFile& file, VerifierAnalytics& analytics, const std::string& workflowId) = 0;
};

/// What the application asks when a document cannot be opened or saved as it should: which errors are a damaged
/// document's, the name under which a repaired copy is kept apart from the damaged file, and the recovery of a
/// document whose backup failed to verify.
class IPrivateDocumentUIUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPrivateDocumentUIUtils");

    /// "Report.TYSD" gives "Report_recovered.tysd"; a name without an extension gets "_recovered" appended.
    [[nodiscard]] virtual ZqString MakeRecoveredDocumentName(const ZqString& name) = 0;
    [[nodiscard]] virtual bool IsCorruptionAlertError(int32_t error) = 0;

    /// Shows the damaged-document warning modally; -1 when it cannot be shown now, 1 when the user cancelled, else 0.
    virtual int32_t ShowDocumentWarningDialog(const DocumentWarningRequest& request) = 0;
    /// Tells the user what the error means for the document, with a help page where one helps; a damaged file goes
    /// to the recovery service, a backup that failed to verify to `HandleVerificationFailed`. Errors it does not
    /// explain are left as they are.
    virtual void ShowDocumentCorruptionAlert(DocumentErrorContext& context) = 0;

    /// When the global error code is a failed save or conversion and the session's `IDocumentErrorInfo` says that a
    /// backup failed to verify, explains it as `ShowDocumentCorruptionAlert` does and forgets the information. True
    /// when it did.
    virtual bool CheckSessionErrorForVerification() = 0;

    /// The front document's backup of `kind` failed to verify: asks the user whether to repair it, and if so closes
    /// it and schedules the host's recovery command, which restores it. Each step is recorded on the document and,
    /// while usage statistics are on, logged; a step that fails ends the handling and is logged as its failure.
    virtual void HandleVerificationFailed(IDocument* document, VerificationKind kind, const std::string& workflowId,
                                          VerifierAnalytics& analytics) = 0;
    /// Names a restored document apart from `formerName` and offers to save it under a name of the user's choice.
    /// With `verifierWorkflow`, each step is logged and recorded as one of the verifier's.
    virtual void OfferToSaveRecoveredDocument(IDocument& document, const ZqString& formerName,
                                              const std::string& workflowId, bool verifierWorkflow,
                                              VerificationKind kind, VerifierAnalytics& analytics) = 0;

    /// One step of the repair run `workflowId`, its value marked with the backup it concerns.
    virtual void LogVerifierEvent(VerificationKind kind, std::string_view event, std::string_view value,
                                  const std::string& workflowId) = 0;
    /// `LogVerifierEvent`, and keeps the value under the event's name.
    virtual void LogVerifierStep(VerificationKind kind, std::string_view event, std::string_view value,
                                 const std::string& workflowId, VerifierAnalytics& analytics) = 0;
    /// Everything known of the repair so far, as one group.
    virtual void SendVerifierWorkflowEvent(const VerifierAnalytics& analytics) = 0;
};
