#pragma once

#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/object_model/CZqUnknown.h"

/// Names recovered documents, tells which errors call for the damaged-document alert, and leads the user through the
/// recovery of a document whose backup failed to verify.
class PrivateDocumentUIUtils final : public CZqUnknown<IPrivateDocumentUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString MakeRecoveredDocumentName(const ZqString& name) override;
    [[nodiscard]] bool IsCorruptionAlertError(int32_t error) override;

    int32_t ShowDocumentWarningDialog(const DocumentWarningRequest& request) override;
    void ShowDocumentCorruptionAlert(DocumentErrorContext& context) override;
    bool CheckSessionErrorForVerification() override;

    void HandleVerificationFailed(IDocument* document, VerificationKind kind, const std::string& workflowId,
                                  VerifierAnalytics& analytics) override;
    void OfferToSaveRecoveredDocument(IDocument& document, const ZqString& formerName, const std::string& workflowId,
                                      bool verifierWorkflow, VerificationKind kind,
                                      VerifierAnalytics& analytics) override;

    void LogVerifierEvent(VerificationKind kind, std::string_view event, std::string_view value,
                          const std::string& workflowId) override;
    void LogVerifierStep(VerificationKind kind, std::string_view event, std::string_view value,
                         const std::string& workflowId, VerifierAnalytics& analytics) override;
    void SendVerifierWorkflowEvent(const VerifierAnalytics& analytics) override;

    /// While the background interchange export is on, tells the user of a damaged document where its last export
    /// went, when the exporter's log names one that is there.
    void ShowAlertForTYMLExported(IDocument* document);
};
