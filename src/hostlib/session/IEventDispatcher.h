#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// An event of the host's, which its watchers see.
struct LmEvent {
    enum Type : std::int32_t {
        kApplicationDeactivated = 22,
        kApplicationActivated = 23,
        /// A pass of the event loop that found no message.
        kNullEvent = 26,
    };

    Type type = kNullEvent;
};

/// On the application: runs it, and hands its events to those who watch them.
class IEventDispatcher : public IZqUnknown {
public:
    static constexpr ZqIID kIID{266};

    /// Drives the application delegate from the frame to the shutdown; returns when the application has quit.
    virtual void Run() = 0;
    virtual void DispatchEvent(const LmEvent& event) = 0;
};
