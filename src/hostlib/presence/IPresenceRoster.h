#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <functional>
#include <string>
#include <vector>

class IDocument;

/// On the session: the collaborators present in the shared documents, who are told what this user selects.
class IPresenceRoster : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147741};

    /// Told whether the service took a delta; it may be called later, or never.
    using DeltaDone = std::function<void(bool accepted)>;

    /// Whether collaboration is on at all.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    /// Whether others may be present in the document.
    [[nodiscard]] virtual bool IsShared(const IDocument* document) const = 0;
    /// The document's identifier in the cloud; empty for one that is not stored there.
    [[nodiscard]] virtual ZqString GetCloudID(const IDocument* document) const = 0;

    /// The names of the collaborators present in the document of that cloud id.
    virtual void GetPresentCollaborators(const ZqString& cloudID, std::vector<std::string>& names) const
    {
        (void)cloudID;
        names.clear();
    }

    /// `deltaKey` names the selected item: the cloud identifier, ":", the item's identifier.
    virtual void SendSelectionDelta(const ZqString& cloudID, const ZqString& deltaKey, DeltaDone done) = 0;
    virtual void SendEmptySelection(const IDocument* document, DeltaDone done) = 0;
    /// Forgets what was last sent for the document, after the service refused a delta.
    virtual void ResetSelection(const IDocument* document) = 0;
};
