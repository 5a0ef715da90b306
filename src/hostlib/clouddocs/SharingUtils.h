#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>
#include <vector>

/// A utility of the host: the sharing of cloud documents, as the share sheet's flows drive it.
class SharingUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147461};

    /// Whether a copy of the document can be offered to edit.
    [[nodiscard]] virtual bool IsCopyCollaborationAvailable() const = 0;
    /// The name of the flow that the user started ("share-for-review", "copy-collaborate").
    virtual void SetFlowName(const std::string& name) = 0;
    /// Where the user started sharing from ("share-button").
    virtual void SetSource(const std::string& source) = 0;
    /// A share for review is about to start, and has started.
    virtual void BeginShareForReview() = 0;
    virtual void ShareForReviewStarted() = 0;
    /// Others are to edit the document at the same time as the user.
    virtual void StartLiveEditing() = 0;
    /// The document is about to be saved to the cloud so that it can be shared.
    virtual void PrepareSaveBeforeShare() = 0;
    /// A step of the share that the usage report counts ("share-button", "user-save").
    virtual void Report(const std::string& what) = 0;
    /// Invitations to edit a copy went out, and the share's state is set for a copy.
    virtual void CopyInvitesSent() = 0;
    virtual void CopyShareStateSet() = 0;
    /// The people invited: `kind` 1 for the invitations that went through, 0 for the others. An empty list with
    /// kind 0 forgets them.
    virtual void SetRecipients(std::int32_t kind, const std::vector<std::string>& emails) = 0;
    /// The people with whom the document was shared.
    virtual void SetSharedWith(const std::vector<std::string>& emails) = 0;
};
