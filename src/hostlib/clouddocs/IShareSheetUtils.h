#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

class IDocument;

/// A utility: the host's share sheet, through which the user invites others to a document.
class IShareSheetUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134452};

    /// Whether the document is stored in the cloud, where others can be invited to it.
    [[nodiscard]] virtual bool IsCloudDocument(const IDocument* document) const = 0;
    /// A document in the cloud: the sheet through which the user invites others.
    virtual void ShowShareSheet(const IDocument* document) = 0;
    /// A document only on this machine: the sheet that saves it to the cloud first, so that it can be shared.
    virtual void ShowSaveToCloudSheet(const IDocument* document) = 0;
    /// The id under which the review service knows the document; empty for one that it does not.
    [[nodiscard]] virtual ZqString GetReviewDocumentId(const IDocument* /*document*/) const { return {}; }
    /// Whether the front document has comments that the user has not read yet, as the review panel reports it.
    virtual void SetHasUnreadComments(bool /*unread*/) { }
};
