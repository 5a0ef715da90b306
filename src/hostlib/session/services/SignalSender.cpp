/*
 * Tells the responders of a signal about it one after another and returns the first error reported
 * through Fail. The signal being sent and its result are one member, saved and put back around
 * each Signal, so that sends can nest.
 */
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/IServiceRegistry.h"

namespace {

class SignalSender : public CZqUnknown<ISignalSender> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode Signal(ServiceID signal, bool isVetoable) override
    {
        // A responder may send another signal through this same boss.
        const Sending outer = std::exchange(sending_, {signal});
        TellResponders(isVetoable);
        return std::exchange(sending_, outer).result;
    }

    ServiceID GetServiceID() const override { return sending_.signal; }

    void Fail(ErrorCode error) override
    {
        // The first error stays: one reported later, as from SignalFailed, does not replace it.
        if (sending_.result == kSuccess)
            sending_.result = error;
    }

private:
    struct Sending {
        ServiceID signal{};
        ErrorCode result = kSuccess;
    };

    void TellResponders(bool isVetoable)
    {
        const auto responders = QueryServices<IResponder>(sending_.signal);
        for (auto responder = responders.begin(); responder != responders.end(); ++responder) {
            (*responder)->Respond(*this);
            // Without a veto every responder is told, even after an error, which Signal still
            // returns.
            if (!isVetoable || sending_.result == kSuccess)
                continue;
            // Stepping back before the call leaves out the responder just told: if the third of
            // five fails, the second and then the first hear of it.
            while (responder != responders.begin())
                (*--responder)->SignalFailed(*this);
            return;
        }
    }

    Sending sending_;
};

const BossClass kSignal{kSignalBoss, {Implementation<SignalSender>()}};

} // namespace
