#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <string>

/// On the session: the relink that waits for the user to choose a replacement in the cloud's picker. It names the
/// document, the link and the linked object to relink now, and the targets of the whole relink, the one of now last.
class ILinkTargetSource : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134422};

    /// What ReadPendingRelink answers.
    enum ReadResult : std::int32_t { kRead = 0, kNothingPending = 1 };

    [[nodiscard]] virtual bool IsRelinkPending() const = 0;
    /// `request` names the request; `link` is kInvalidUID for an object that is not linked but kept in the document.
    virtual std::int32_t ReadPendingRelink(std::string& request, std::int32_t& documentId, UID& link, UID& object,
                                           UIDList& targets) const = 0;
    /// The request has been dealt with, relinked or not: nothing is pending any more.
    virtual void MarkRelinkDone() = 0;
    virtual void SetPendingRelink(const std::string& request, std::int32_t documentId, UID link, UID object,
                                  const UIDList& targets) = 0;
};

/// On the session: the targets that a relink still has to go through, and whether they are objects kept in the
/// document rather than links.
class IRelinkTargetHolder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134472};

    [[nodiscard]] virtual bool HoldsTargets() const = 0;
    [[nodiscard]] virtual UIDList GetTargets() const = 0;
    [[nodiscard]] virtual bool AreEmbedded() const = 0;
    virtual void Hold(const UIDList& targets, bool embedded) = 0;
    virtual void Clear() = 0;
};
