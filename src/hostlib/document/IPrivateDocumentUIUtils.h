#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string_view>

class IDocument;

/// What the application asks when a document cannot be opened or saved as it should: which errors are a damaged
/// document's, the name under which a repaired copy is kept apart from the damaged file, and the recovery of a
/// document whose backup failed to verify.
class IPrivateDocumentUIUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPrivateDocumentUIUtils");

    /// "Report.TYSD" gives "Report_recovered.tysd"; a name without an extension gets "_recovered" appended.
    [[nodiscard]] virtual ZqString MakeRecoveredDocumentName(const ZqString& name) = 0;
    [[nodiscard]] virtual bool IsCorruptionAlertError(int32_t error) = 0;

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

    virtual void LogVerifierEvent(VerificationKind kind, std::string_view event, std::string_view value,
                                  const std::string& workflowId) = 0;
    /// `LogVerifierEvent`, and keeps the value under the event's name.
    virtual void LogVerifierStep(VerificationKind kind, std::string_view event, std::string_view value,
                                 const std::string& workflowId, VerifierAnalytics& analytics) = 0;
    virtual void SendVerifierWorkflowEvent(const VerifierAnalytics& analytics) = 0;
};
