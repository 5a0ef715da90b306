#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/presence/PresenceProfile.h"

#include <functional>
#include <list>
#include <string>

class IDocument;

/// On the session: who is present in the shared documents, and when that changes.
class IPresenceService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147744};

    /// Names the document whose selection the collaborators should see; it may answer null.
    using DocumentGetter = std::function<IDocument*()>;
    /// Told the collaboration id and its collaborators whenever they change.
    using PresenceChanged = std::function<void(const std::string& collaborationID, const std::list<PresenceProfile>&)>;

    /// Asked for the selection of a document whenever a collaborator joins one; one at a time.
    virtual void RegisterDocumentCallback(std::function<void(DocumentGetter)> callback) = 0;
    virtual void UnregisterDocumentCallback() = 0;
    virtual void RegisterPresenceCallback(PresenceChanged callback) = 0;
    /// The collaborators present in the document of that collaboration id; none when it has none.
    virtual void FetchPresenceProfiles(const std::string& collaborationID, std::list<PresenceProfile>& profiles) = 0;
};
