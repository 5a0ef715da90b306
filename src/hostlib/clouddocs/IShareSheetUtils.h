#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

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

    // What the share sheet hands the host.

    /// Whether the sheet warns that the front document's interactive elements do not travel with a review.
    [[nodiscard]] virtual bool ShouldWarnAboutInteractiveElements() const { return false; }
    /// A text that the sheet hands over unchanged, with the mode it came under (0, 1 or 3).
    virtual void HandleShareText(const std::string& /*text*/, std::int32_t /*mode*/) { }
    /// The same for the text of mode 2.
    virtual void HandleShareTextAlternate(const std::string& /*text*/, std::int32_t /*mode*/) { }
    /// The sheet's own request, which it makes without a value.
    virtual void InvokeShareAction() { }
    /// A share flow has started: the panel through which the document is shared opens.
    virtual void OpenSharePanel() { }
};
