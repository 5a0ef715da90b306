#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"
#include "libs/property_model/values/AnyRegular.h"

#include <functional>

class TaskProgress;

/// Under this key of a job's properties: the name of the document that the job works on, as a `string_t`.
inline const corvane::name_t kDocumentNameProp{"document_name"};
/// Under this key: the identifier of that document (its `IDocumentIdentifier`), as a `string_t`, by which the
/// application tells which document still has background work.
inline const corvane::name_t kDocumentIdentifierProp{"document_identifier"};

/// What a background task is to do, and how the interface may show it. The work runs on a worker thread: it must not
/// touch the interface or a document, only what it was given.
struct AsyncWorkPacketJobSpec {
    /// Answers `kSuccess`, or the error that ends the task as failed. Cancelled work may answer anything.
    using Work = std::function<ErrorCode(TaskProgress& progress)>;

    /// What the user sees the task called.
    ZqString name;
    /// Only tasks that the user started are shown; the others run unseen.
    bool userInitiated = true;
    bool cancellable = true;
    /// Further facts for whoever shows the task, such as `kDocumentNameProp`.
    corvane::dictionary_t properties;
    Work work;
};

[[nodiscard]] inline bool IsUserInitiatedTask(const AsyncWorkPacketJobSpec& spec)
{
    return spec.userInitiated;
}

[[nodiscard]] inline bool IsCancellableTask(const AsyncWorkPacketJobSpec& spec)
{
    return spec.cancellable;
}
