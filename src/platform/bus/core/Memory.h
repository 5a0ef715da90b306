#pragma once

#include "platform/bus/WOQSuites.h"

#include <memory>

namespace bus {

struct ClientDeleter {
    void operator()(void* memory) const
    {
        if (release)
            release(memory);
    }

    WOQReleaseProc release = nullptr;
};

/// Memory of a client's, with the procedure that gives it back; without one it is only borrowed.
using ClientMemory = std::unique_ptr<void, ClientDeleter>;

void PublishMemorySuite();

} // namespace bus
