#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/generative/OrakuTypes.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <memory>
#include <string>

/// On the AI workflow dialog's boss: what the dialog shows of its workflow, what it needs to run it, and what the
/// workflow produced. Whoever opens the dialog fills it once, before the dialog opens.
class IOrakuWorkflowUIData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91277};

    /// `customMessage` null for none.
    virtual void InitializeData(OrakuTypes::WorkflowType type, OrakuTypes::WorkflowMode mode,
                                std::shared_ptr<OrakuTypes::AbstractWorkflowInput> input,
                                std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> options, bool consentRequired,
                                const ZqString* customMessage) = 0;

    virtual void GetWorkflowTypeAndMode(OrakuTypes::WorkflowType& type, OrakuTypes::WorkflowMode& mode) const = 0;
    [[nodiscard]] virtual OrakuTypes::WorkflowType GetWorkflowType() const = 0;
    [[nodiscard]] virtual OrakuTypes::WorkflowMode GetWorkflowMode() const = 0;
    [[nodiscard]] virtual std::shared_ptr<OrakuTypes::AbstractWorkflowInput> GetWorkflowInput() const = 0;
    /// The identifier that the manager gave the running workflow; empty until it starts.
    virtual void SetWorkflowId(const std::string& id) = 0;
    [[nodiscard]] virtual const std::string& GetWorkflowId() const = 0;
    [[nodiscard]] virtual std::uint64_t GetWorkflowSteps() const = 0;
    [[nodiscard]] virtual const ZqString& GetWorkflowName() const = 0;
    [[nodiscard]] virtual const ZqString& GetWorkflowTitle() const = 0;
    [[nodiscard]] virtual const ZqString& GetConsentMessage() const = 0;
    [[nodiscard]] virtual std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> GetWorkflowOptions() const = 0;
    [[nodiscard]] virtual bool IsConsentRequired() const = 0;
    [[nodiscard]] virtual std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> GetWorkflowOutput() const = 0;
    virtual void SetWorkflowOutput(std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> output) = 0;
    [[nodiscard]] virtual const ZqString& GetErrorMessage() const = 0;
    [[nodiscard]] virtual const ZqString& GetCustomMessage() const = 0;
    [[nodiscard]] virtual bool HasCustomMessage() const = 0;
};
