#pragma once

#include "hostlib/presence/IPresenceService.h"

/// Connects the presence service to the documents: whenever the service asks, the page items selected in the front
/// cloud document are published to its collaborators.
class IPresenceUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPresenceUtils");

    /// Has the service ask for selections from now on; answers 0.
    virtual int32_t RegisterPresenceCallback() = 0;
    /// Publishes the selection of the document that the getter names, else of the front document; nothing without
    /// a document.
    virtual void SendPresenceSelection(IPresenceService::DocumentGetter getter) = 0;
    /// Publishes only when the front document is shared and someone is present in it.
    virtual void RefreshPresenceSelection(IPresenceService::DocumentGetter getter) = 0;
};
