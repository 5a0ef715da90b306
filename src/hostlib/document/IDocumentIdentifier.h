#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On a document: the text that tells it from every other document in the usage statistics. It stays the same while
/// the document is open, also when it is renamed or saved elsewhere.
class IDocumentIdentifier : public IZqUnknown {
public:
    static constexpr ZqIID kIID{75270};

    [[nodiscard]] virtual ZqString GetIdentifier() const = 0;
};
