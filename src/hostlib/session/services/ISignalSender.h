#pragma once

#include "hostlib/object_model/Registration.h"

/// The parent of every signal boss. A signal that carries data is a class of its own that adds the data's interfaces.
inline constexpr auto kSignalBoss = IdFromName<ClassID>("SignalBoss");

/// Tells the responders to a signal, which are the providers of its service id, that something is happening.
class ISignalSender : public IZqUnknown {
public:
    static constexpr ZqIID kIID{362};

    /// Answers the first failure that a responder gave. A vetoable signal goes no further than that responder, and
    /// those that have already responded are told that it failed.
    virtual ErrorCode Signal(ServiceID signal, bool isVetoable = false) = 0;
    /// The signal that is being sent.
    [[nodiscard]] virtual ServiceID GetServiceID() const = 0;
    /// For a responder: the operation cannot go on.
    virtual void Fail(ErrorCode error) = 0;
};
