#pragma once

#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/object_model/CZqUnknown.h"

/// A random identifier, made when it is first asked for. The number of the document in this run is its `IDocumentKey`.
class DocumentIdentifier final : public CZqUnknown<IDocumentIdentifier> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetIdentifier() const override;

private:
    mutable ZqString identifier_;
};
