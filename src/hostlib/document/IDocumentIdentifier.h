#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a document: the text that tells it from every other document in the usage statistics. It stays the same while
/// the document is open, also when it is renamed or saved elsewhere.
class IDocumentIdentifier : public IZqUnknown {
public:
    static constexpr ZqIID kIID{75270};

    [[nodiscard]] virtual ZqString GetIdentifier() const = 0;
    /// A number that tells it from the other documents opened since the program started; never 0.
    [[nodiscard]] virtual std::uint32_t GetSessionKey() const = 0;
};
