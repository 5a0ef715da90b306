// Collaborator presence as this machine knows it: the collaborators of each shared document come from the local
// cloud, nobody joins or leaves while the program runs, and what this user selects is only recorded.
#include "host/services/LocalCloud.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/presence/IPresenceSelectionSink.h"
#include "hostlib/presence/IPresenceService.h"
#include "hostlib/session/ISession.h"

namespace {

// A null document gives an empty title, so the callers below can pass on what they were given
// without a check of their own.
std::string TitleOf(const IDocument* document)
{
    return document ? document->GetName().GetUTF8String() : std::string();
}

// The title is the key in both directions: a document leads through its title to its cloud id, and
// a cloud id leads back through LocalCloud::TitleOf to the collaborators. A document that is
// renamed is therefore looked up under its new name.
class LocalPresenceRoster final : public CZqUnknown<IPresenceRoster> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsAvailable() const override { return LocalCloud::Instance().available; }
    // Shared means that the cloud gives a nonempty id for the title. The available flag plays no
    // part here, so a caller that needs both must ask both.
    bool IsShared(const IDocument* document) const override { return !GetCloudID(document).IsEmpty(); }
    ZqString GetCloudID(const IDocument* document) const override
    {
        return ZqString::Literal(LocalCloud::Instance().CloudIDOf(TitleOf(document)));
    }
    void GetPresentCollaborators(const ZqString& cloudID, std::vector<std::string>& names) const override
    {
        // The caller's list is replaced, not added to, and it stays empty when there are no
        // collaborators.
        names.clear();
        for (const PresenceProfile& profile :
             LocalCloud::Instance().CollaboratorsOf(LocalCloud::TitleOf(cloudID.GetUTF8String())))
            names.push_back(profile.displayName);
    }
    // No one is there to refuse a delta: each is taken at once.
    void SendSelectionDelta(const ZqString&, const ZqString& deltaKey, DeltaDone done) override
    {
        // The key alone is kept; the cloud id is dropped. The answer comes before this method
        // returns, so a caller must be ready for its callback to run inside the call.
        LocalCloud::Instance().selectionDeltas.push_back(deltaKey.GetUTF8String());
        if (done)
            done(true);
    }
    void SendEmptySelection(const IDocument*, DeltaDone done) override
    {
        // Empty selections are counted apart from the deltas, so the order between the two kinds
        // cannot be read back.
        ++LocalCloud::Instance().emptySelections;
        if (done)
            done(true);
    }
    void ResetSelection(const IDocument*) override { }
};

class LocalPresenceService final : public CZqUnknown<IPresenceService> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterDocumentCallback(std::function<void(DocumentGetter)> callback) override
    {
        // One callback is held at a time: a second registration replaces the first, and
        // unregistering releases whatever the callback had captured.
        documentCallback_ = std::move(callback);
    }
    void UnregisterDocumentCallback() override { documentCallback_ = {}; }
    void RegisterPresenceCallback(PresenceChanged callback) override { presenceChanged_ = std::move(callback); }
    void FetchPresenceProfiles(const std::string& collaborationID, std::list<PresenceProfile>& profiles) override
    {
        // The collaboration id is turned into a title just as the roster does with a cloud id, so
        // both services name the same people for one document.
        profiles = LocalCloud::Instance().CollaboratorsOf(LocalCloud::TitleOf(collaborationID));
    }

private:
    std::function<void(DocumentGetter)> documentCallback_;
    PresenceChanged presenceChanged_;
};

class LocalPresenceSelectionSink final : public CZqUnknown<IPresenceSelectionSink> {
public:
    using CZqUnknown::CZqUnknown;

    // Neither the document nor the selected items are kept, just that a selection was sent.
    void SendSelection(const IDocument*, const UIDList&) override { ++LocalCloud::Instance().published; }
};

const AddIn kPresenceOnSession{kSessionBoss,
                               {Implementation<LocalPresenceRoster>(), Implementation<LocalPresenceService>(),
                                Implementation<LocalPresenceSelectionSink>()}};

} // namespace
