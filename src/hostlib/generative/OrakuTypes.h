#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What host and plug-in exchange about the workflows that the AI service runs on its servers: which workflow, what it
// works on, how it reports and how it ends.
namespace OrakuTypes {

/// Which workflow. Stored and passed as a 32-bit number; values beyond the last are unknown workflows.
enum class WorkflowType : std::int32_t {
    kNone = 0,
    kImage_AutoCrop = 1,
    kImage_SelectSubject = 2,
    kText_AutoStyling = 3,
    kText_LanguageIdentificationBasedStyling = 4,
    kText_NamedEntityRecognition = 5,
    kDocument_TagsIdentification = 6,
    kDocument_PDFToTessaryDocument = 7,
    kDocument_TessaryDocumentToBrio = 8,
    kDocument_RecoverCorruptDoc = 9,
};

/// How the service runs a workflow; the dialog passes it through as it was given.
enum class WorkflowMode : std::int32_t {
    kDefault = 0,
};

/// The result of a request to the workflow manager, and the errors that a running workflow reports.
enum class ErrorCode : std::int32_t {
    kSuccess = 0,
    kGenericError = 1,
    /// A start without what the workflow works on, or of a workflow that the service does not know.
    kInvalidInput = 2,
    /// A retry or a cancel that names no workflow of that type.
    kUnknownWorkflow = 3,
    kServiceUnavailable = 14,
    kTimeout = 15,
    kServerError = 16,
    kNoInternetConnection = 19,
    kEnterpriseAccessRequired = 20,
    kUserNotLoggedIn = 21,
    kEnterpriseAccessDenied = 22,
    kContentLanguageNotSupported = 30,
    /// The workflow was cancelled on the service's side.
    kWorkflowCancelled = 31,
};

/// What a workflow works on.
class AbstractWorkflowInput {
public:
    virtual ~AbstractWorkflowInput() = default;
};

/// A workflow that works on a file, as the recovery of a damaged document does.
class TyFileWorkflowInput : public AbstractWorkflowInput {
public:
    explicit TyFileWorkflowInput(TyFile file)
        : file_(std::move(file))
    {
    }
    [[nodiscard]] const TyFile& GetFile() const { return file_; }

private:
    TyFile file_;
};

/// How a workflow is to run, beyond its type and mode.
class AbstractWorkflowOptions {
public:
    virtual ~AbstractWorkflowOptions() = default;
};

/// What a finished workflow produced.
class AbstractWorkflowOutput {
public:
    virtual ~AbstractWorkflowOutput() = default;
    /// A line for the user or a log: what came of the workflow.
    [[nodiscard]] virtual std::string Describe() const = 0;
};

/// Step (from 1), how far that step has come in percent, and a message for the user (a key), empty for none.
using ProgressFunction = std::function<void(std::uint64_t step, std::uint64_t percent, ZqString message)>;
/// False: finished, with its output. True: the service cannot hand over an output, and the workflow is to be
/// cancelled.
using CompletionFunction = std::function<void(bool, std::shared_ptr<AbstractWorkflowOutput>)>;
/// Answers whether the workflow is done with: true lets the manager forget it, false keeps it for a retry or a cancel.
using ErrorFunction = std::function<bool(ErrorCode)>;
/// The workflow was cancelled through the manager.
using CancellationFunction = std::function<void()>;

/// The reports of one workflow. The manager calls them on the main thread, and never a function that is missing or
/// has been emptied meanwhile, so that whoever handed them over can disarm them by emptying them in place.
struct OrakuWorkflowFunctions {
    std::shared_ptr<ProgressFunction> progress;
    std::shared_ptr<CompletionFunction> completion;
    std::shared_ptr<ErrorFunction> error;
    std::shared_ptr<CancellationFunction> cancellation;
};

} // namespace OrakuTypes
