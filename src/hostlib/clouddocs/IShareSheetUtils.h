#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class IDocument;

/// A utility: the host's share sheet, through which the user invites others to a document.
class IShareSheetUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134452};

    virtual void ShowShareSheet(const IDocument* document) = 0;
};
