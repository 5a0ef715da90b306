// Tells plug-ins which documents still have background work, and what to tell a user who would close one meanwhile.
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"
#include "hostlib/tasks/TaskMonitor.h"

#include <string>

namespace {

std::string IdentifierOf(const AsyncWorkPacketJobSpec& spec)
{
    const auto* value = spec.properties.get_if(kDocumentIdentifierProp);
    if (!value || value->type_info() != corvane::type_of<corvane::string_t>)
        return {};
    return value->cast<corvane::string_t>().c_str();
}

/// "“Export PDF: A.pdf”" or "“Export PDF: A.pdf” and 2 other tasks".
std::string Named(const std::vector<TaskInfo>& tasks)
{
    std::string text = "\u201c" + tasks.front().GetJobSpec().name.Translated().GetUTF8String() + "\u201d";
    if (const std::size_t others = tasks.size() - 1; others == 1)
        text += " and 1 other task";
    else if (others > 1)
        text += " and " + std::to_string(others) + " other tasks";
    return text;
}

class HostBackgroundWorkUtils final : public CZqUnknown<IBackgroundWorkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetErrorString(const UIDRef& document, ErrorCode error) const override
    {
        const std::vector<TaskInfo> work = WorkFor(document, false);
        const InterfacePtr<IDocument> named(document);
        if (work.empty() || !named)
            return ZqString::Literal("Background tasks are still running.");
        const std::string name = "\u201c" + named->GetName().GetUTF8String() + "\u201d";
        const std::string tasks = Named(work);
        const bool one = work.size() == 1;
        if (error == kCloseDuringBackgroundWorkError)
            return ZqString::Literal(name + " cannot be closed while " + tasks + (one ? " is" : " are")
                                     + " still running.");
        return ZqString::Literal(name + " has background work still running: " + tasks + ".");
    }

    [[nodiscard]] bool DocumentHasBackgroundWork(const UIDRef& document, bool includeUnseenWork) const override
    {
        return !WorkFor(document, includeUnseenWork).empty();
    }

private:
    /// The tasks that have not ended and work for the document, or for any document with `kInvalidUIDRef`.
    static std::vector<TaskInfo> WorkFor(const UIDRef& document, bool includeUnseenWork)
    {
        std::string identifier;
        if (document) {
            const InterfacePtr<IDocumentIdentifier> id(document);
            // A reference to what is not an open document names no work.
            if (!id)
                return {};
            identifier = id->GetIdentifier().GetUTF8String();
        }
        std::vector<TaskInfo> work;
        for (const TaskInfo& task : TaskMonitor::Instance().GetRunningTasks()) {
            const AsyncWorkPacketJobSpec& spec = task.GetJobSpec();
            if (!includeUnseenWork && !IsUserInitiatedTask(spec))
                continue;
            if (!identifier.empty() && IdentifierOf(spec) != identifier)
                continue;
            work.push_back(task);
        }
        return work;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostBackgroundWorkUtils>()}};

} // namespace
