#pragma once

#include "hostlib/database/UIDList.h"

class IDocument;

/// On the session: shows collaborators the page items that this user has selected.
class IPresenceSelectionSink : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147746};

    virtual void SendSelection(const IDocument* document, const UIDList& items) = 0;
};
