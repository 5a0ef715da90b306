#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A utility of the host's: how many documents File > Open Recent offers. The interface preferences hand it the count
/// whenever the user changes it; panels ask for it.
class IRecentFilesUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90919};
    /// What a new workspace's preferences hold.
    static constexpr std::int32_t kDefaultCount = 20;

    virtual void SetOpenRecentCount(std::int32_t count) = 0;
    [[nodiscard]] virtual std::int32_t GetOpenRecentCount() const = 0;
};
