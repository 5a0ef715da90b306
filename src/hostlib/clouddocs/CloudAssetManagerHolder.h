#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <memory>
#include <string>

namespace lumoclouddoc {
class REVODivuvaz;
}

/// What the session holds of its connection to the cloud.
struct CloudConnectionState {
    bool hasAssetManager = false;
    bool hasCurrentRecord = false;

    /// Documents can be opened only while both are held.
    [[nodiscard]] bool IsUsable() const { return hasAssetManager && hasCurrentRecord; }
};

/// On the session: the session's access to the cloud.
class CloudAssetManagerHolder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147717};

    [[nodiscard]] virtual CloudConnectionState GetCurrentState() const = 0;
    /// The id under which others work on the cloud document with them; empty for a document shared with no one.
    [[nodiscard]] virtual std::string GetCollaborationID(const std::string& cloudID) const
    {
        (void)cloudID;
        return {};
    }
    /// The key under which the cloud-document library knows the document (a document's boss, or null); empty for one
    /// that the cloud does not hold.
    [[nodiscard]] virtual std::string GetCloudKey(const IZqUnknown* /*document*/) const { return {}; }
    /// The cloud-document library's asset manager; empty while the session has none.
    [[nodiscard]] virtual std::shared_ptr<lumoclouddoc::REVODivuvaz> GetAssetManager() const { return {}; }
};
