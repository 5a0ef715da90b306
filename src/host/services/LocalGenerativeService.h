#pragma once

#include "hostlib/generative/TySDMEvent.h"

#include <cstdint>
#include <vector>

/// The generative service as this machine knows it: where the text-to-copy control stands, settable, and the usage
/// events that the native interface reported, in order. It generates nothing and reaches no server.
class LocalGenerativeService {
public:
    [[nodiscard]] static LocalGenerativeService& Instance();

    /// 0 leaves the text-to-copy control inert, as a machine without the service does.
    uint32_t textToCopyState = 0;
    std::vector<TySDMEvent> events;

    void Reset() { *this = LocalGenerativeService(); }
};
