#pragma once

#include "hostlib/events/IEventHandler.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The frame's event handler from before the frame's messages went through its hook. Whoever still installs it is
/// told so by an assertion for every event that it takes; it then does what it always did.
class WAppFrameEventHandler : public CZqUnknown<IEventHandler> {
public:
    using CZqUnknown::CZqUnknown;

    bool HandleEvent(IEvent* event) override;
};
