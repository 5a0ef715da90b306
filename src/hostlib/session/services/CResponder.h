#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/services/ISignalSender.h"

/// Reacts to the signals that its boss provides as services. The signal's data is on the sender's boss.
class IResponder : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IResponder");

    virtual void Respond(ISignalSender& signal) = 0;
    /// A later responder vetoed a signal that this one has responded to.
    virtual void SignalFailed(ISignalSender& signal) = 0;
};

class CResponder : public CZqUnknown<IResponder> {
public:
    using CZqUnknown::CZqUnknown;

    void SignalFailed(ISignalSender&) override { }
};
