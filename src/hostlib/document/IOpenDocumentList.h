#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

class IDocument;

/// On the application: the documents that are open, oldest first. Its id is also the protocol under which the
/// application's subject announces that a document was made, opened, saved or closed; the changed-by pointer is the
/// document's `IDocument`.
class IOpenDocumentList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3585};

    static constexpr auto kNewDocumentMessage = IdFromName<ClassID>("NewDocumentMessage");
    static constexpr auto kOpenDocumentMessage = IdFromName<ClassID>("OpenDocumentMessage");
    static constexpr auto kSaveDocumentMessage = IdFromName<ClassID>("SaveDocumentMessage");
    /// Sent while the document is still in the list.
    static constexpr auto kCloseDocumentMessage = IdFromName<ClassID>("CloseDocumentMessage");

    [[nodiscard]] virtual int32_t GetDocCount() const = 0;
    /// Null outside the list.
    [[nodiscard]] virtual IDocument* GetNthDoc(int32_t index) const = 0;
};
