// What the application knows of the document failure that its global error code reports.
#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"

#include <optional>

namespace {

// Holds at most one failure's context, on the session; a new one replaces the last.
class DocumentErrorInfo final : public CZqUnknown<IDocumentErrorInfo> {
public:
    using CZqUnknown::CZqUnknown;

    void SetErrorInfo(DocumentErrorContext context) override
    {
        // The caller's code is dropped, so the stored context never tells which error occurred.
        context.code = kSuccess;
        info_ = std::move(context);
    }
    // Points into the member: ClearErrorInfo ends its validity, and SetErrorInfo changes what it
    // shows.
    [[nodiscard]] const DocumentErrorContext* GetErrorInfo() const override { return info_ ? &*info_ : nullptr; }
    void ClearErrorInfo() override { info_.reset(); }

private:
    std::optional<DocumentErrorContext> info_;
};

const AddIn kOnSession{kSessionBoss, {Implementation<DocumentErrorInfo>()}};

} // namespace
