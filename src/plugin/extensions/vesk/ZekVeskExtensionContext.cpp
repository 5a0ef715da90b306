// What the session keeps of a relink that the asset panel is asked to answer.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/vesk/VeskIds.h"

namespace {

/// The host stores the relink mode and the waiting request when it asks the panel for a replacement asset; the
/// panel's events read and clear them.
class ZekVeskExtensionContext final : public CZqUnknown<IZekVeskExtensionContext> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasRelinkMode() const override { return relinkModeKind_ != 0; }
    [[nodiscard]] bool HasPendingRelink() const override { return pendingState_ != kNoRequest; }

    // Forgets the mode's kind and the request's reference and document, but not the pending state.
    // A caller that drops the request as well also calls ClearPendingRelink.
    void EndRelinkSession() override
    {
        relinkModeKind_ = 0;
        requestRef_.clear();
        documentId_ = -1;
    }

    // The state is what closes the request: the reference, document and targets keep their old
    // values, but GetPendingRelink no longer hands them out.
    void ClearPendingRelink() override
    {
        pendingState_ = kNoRequest;
        link_ = kInvalidUID;
        resource_ = kInvalidUID;
    }

    // There is room for one request, so a new one overwrites the one before it, answered or not.
    void SetPendingRelink(const std::string& requestRef, int32_t documentId, UID link, UID resource,
                          const UIDList& targets) override
    {
        requestRef_ = requestRef;
        documentId_ = documentId;
        link_ = link;
        resource_ = resource;
        targets_ = targets;
        pendingState_ = kRequestWaiting;
    }

    // On failure the output arguments are left as the caller set them.
    ErrorCode GetPendingRelink(std::string& requestRef, int32_t& documentId, UID& link, UID& resource,
                               UIDList& targets) const override
    {
        if (pendingState_ != kRequestWaiting)
            return kFailure;
        requestRef = requestRef_;
        documentId = documentId_;
        link = link_;
        resource = resource_;
        targets = targets_;
        return kSuccess;
    }

    void SetRelinkMode(int32_t kind, const std::string& value) override
    {
        relinkModeKind_ = kind;
        relinkModeValue_ = value;
    }

    // The kind must match exactly. With no mode set, asking for kind 0 succeeds, so callers test
    // HasRelinkMode first.
    ErrorCode GetRelinkMode(int32_t kind, std::string& value) const override
    {
        if (kind != relinkModeKind_)
            return kFailure;
        value = relinkModeValue_;
        return kSuccess;
    }

    [[nodiscard]] int32_t GetRelinkModeKind() const override { return relinkModeKind_; }
    [[nodiscard]] int32_t GetPendingRelinkState() const override { return pendingState_; }

private:
    // HasPendingRelink accepts anything but this value, while GetPendingRelink insists on
    // kRequestWaiting; the methods here store only these two.
    static constexpr int32_t kNoRequest = 0;
    static constexpr int32_t kRequestWaiting = 2;

    int32_t relinkModeKind_ = 0;
    int32_t pendingState_ = kNoRequest;
    std::string relinkModeValue_;
    std::string requestRef_;
    UIDList targets_;
    UID link_ = kInvalidUID;
    UID resource_ = kInvalidUID;
    int32_t documentId_ = -1;
};

REGISTER_IMPLEMENTATION(ZekVeskExtensionContext, kZekVeskExtensionContextImpl);
// Being on the session, the one object is shared by the code that stores a request and the event
// handlers that answer it.
const AddIn kOnSession{kSessionBoss, {kZekVeskExtensionContextImpl}};

} // namespace
