#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the session: what the context bar works on, its context kind and the page items it applies to. The selection
/// side writes it on every selection change; the bar reads it and may settle the kind into another.
class IContextBarActiveContext : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91299};

    /// The tag and items stay.
    virtual void SetContextKind(std::int32_t kind) = 0;
    virtual void SetContext(std::int32_t kind, std::uint64_t tag, const UIDList& items) = 0;
    /// `valid` is always set to true.
    [[nodiscard]] virtual std::int32_t GetContextKind(bool* valid = nullptr) const = 0;
    /// A copy.
    [[nodiscard]] virtual UIDList GetContextItems() const = 0;
};
