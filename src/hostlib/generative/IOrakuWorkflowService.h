#pragma once

#include "hostlib/generative/OrakuTypes.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <memory>
#include <string>

/// A utility: the AI service that runs workflows on the maker's servers. The workflow manager is its only caller; it
/// names each run by an identifier of its own.
class IOrakuWorkflowService : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IOrakuWorkflowService");

    /// Where a run reports. The service may call it from any thread; the manager hands each report to the main thread.
    class Reporter {
    public:
        virtual ~Reporter() = default;
        virtual void Progress(std::uint64_t step, std::uint64_t percent, const ZqString& message) = 0;
        virtual void Completed(bool cancel, std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> output) = 0;
        virtual void Failed(OrakuTypes::ErrorCode code) = 0;
    };

    /// How many steps a workflow of the type and mode reports.
    virtual OrakuTypes::ErrorCode GetStepCount(OrakuTypes::WorkflowType type, OrakuTypes::WorkflowMode mode,
                                               std::uint64_t& count) const = 0;
    /// Starts the run; a result other than success means that it never started and never reports.
    virtual OrakuTypes::ErrorCode Start(const std::string& run, OrakuTypes::WorkflowType type,
                                        OrakuTypes::WorkflowMode mode,
                                        std::shared_ptr<OrakuTypes::AbstractWorkflowInput> input,
                                        std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> options,
                                        std::shared_ptr<Reporter> reporter) = 0;
    /// Runs again a run that reported an error, from the step that failed.
    virtual OrakuTypes::ErrorCode Retry(const std::string& run) = 0;
    /// The run reports no more.
    virtual void Stop(const std::string& run) = 0;
};
