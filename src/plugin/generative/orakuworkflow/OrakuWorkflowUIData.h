/*
 * Keeps everything the AI workflow dialog knows about its workflow in one object on the dialog.
 * InitializeData sets the description of the run and its texts together, while the workflow id and
 * the output arrive later through their own setters as the run proceeds. The getters hand out
 * stored values and compute nothing, so before the first InitializeData they answer zeros, empty
 * strings and null pointers.
 */
#pragma once

#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The AI workflow dialog's data: the workflow's texts, resolved from the string tables as it is filled, what the
/// dialog needs to run it, and what it produced.
class OrakuWorkflowUIData final : public CZqUnknown<IOrakuWorkflowUIData> {
public:
    using CZqUnknown::CZqUnknown;

    void InitializeData(OrakuTypes::WorkflowType type, OrakuTypes::WorkflowMode mode,
                        std::shared_ptr<OrakuTypes::AbstractWorkflowInput> input,
                        std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> options, bool consentRequired,
                        const ZqString* customMessage) override;

    void GetWorkflowTypeAndMode(OrakuTypes::WorkflowType& type, OrakuTypes::WorkflowMode& mode) const override
    {
        type = type_;
        mode = mode_;
    }
    [[nodiscard]] OrakuTypes::WorkflowType GetWorkflowType() const override { return type_; }
    [[nodiscard]] OrakuTypes::WorkflowMode GetWorkflowMode() const override { return mode_; }
    [[nodiscard]] std::shared_ptr<OrakuTypes::AbstractWorkflowInput> GetWorkflowInput() const override
    {
        return input_;
    }
    // The getter returns a reference to the member itself, so a caller may pass that very string
    // back; the address test makes this a no-op.
    void SetWorkflowId(const std::string& id) override
    {
        if (&id != &workflowId_)
            workflowId_ = id;
    }
    [[nodiscard]] const std::string& GetWorkflowId() const override { return workflowId_; }
    [[nodiscard]] std::uint64_t GetWorkflowSteps() const override { return steps_; }
    // The texts are returned by reference, and the next InitializeData changes them in place; a
    // caller that needs the old text must copy it.
    [[nodiscard]] const ZqString& GetWorkflowName() const override { return name_; }
    [[nodiscard]] const ZqString& GetWorkflowTitle() const override { return title_; }
    [[nodiscard]] const ZqString& GetConsentMessage() const override { return consentMessage_; }
    [[nodiscard]] std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> GetWorkflowOptions() const override
    {
        return options_;
    }
    [[nodiscard]] bool IsConsentRequired() const override { return consentRequired_; }
    [[nodiscard]] std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> GetWorkflowOutput() const override
    {
        return output_;
    }
    // Replaces the previous output; null is accepted and drops this object's share of it.
    void SetWorkflowOutput(std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> output) override
    {
        output_ = std::move(output);
    }
    [[nodiscard]] const ZqString& GetErrorMessage() const override { return errorMessage_; }
    [[nodiscard]] const ZqString& GetCustomMessage() const override { return customMessage_; }
    [[nodiscard]] bool HasCustomMessage() const override { return hasCustomMessage_; }

private:
    /// The recovery's texts name the damaged file.
    void SetRecoveryTexts();

    OrakuTypes::WorkflowType type_{};
    OrakuTypes::WorkflowMode mode_{};
    std::shared_ptr<OrakuTypes::AbstractWorkflowInput> input_;
    // Needed together with the type to cancel the run in the manager. InitializeData does not
    // touch it.
    std::string workflowId_;
    // Filled by the manager, from the type and the mode.
    std::uint64_t steps_ = 0;
    ZqString name_;
    ZqString title_;
    ZqString consentMessage_;
    // Either a key or a finished text: the generic message is kept as its key, the recovery's is
    // translated and carries the file name.
    ZqString errorMessage_;
    // Meaningful only while hasCustomMessage_ is true, as it can hold the message of an earlier
    // InitializeData.
    ZqString customMessage_;
    std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> options_;
    bool consentRequired_ = false;
    std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> output_;
    bool hasCustomMessage_ = false;
};
