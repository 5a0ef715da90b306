#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <string_view>

/// On a page item whose content came from a generative request: what it was made from. The page items of a host that
/// keeps such records carry it; others do not.
class IGeneratedImageData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148747};

    /// Whether the item's content is the generated one, rather than a record kept of a request that has not yet
    /// given it.
    [[nodiscard]] virtual bool IsGenerated() const = 0;
    /// Whether the record keeps its prompt to be offered again with its pictures, as an expansion's variations are.
    [[nodiscard]] virtual bool HasStoredPrompt() const { return false; }
    /// The prompt that the picture of `uri` was generated from, as UTF-8; empty when the record keeps none for it.
    [[nodiscard]] virtual std::string GetStoredPrompt(std::string_view /*uri*/) const { return {}; }
};
