#pragma once

#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/object_model/CZqUnknown.h"

/// A random identifier and a key counted up in the session, each made when it is first asked for.
class DocumentIdentifier final : public CZqUnknown<IDocumentIdentifier> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetIdentifier() const override;
    [[nodiscard]] std::uint32_t GetSessionKey() const override;

private:
    mutable ZqString identifier_;
    mutable std::uint32_t key_ = 0;
};
