/*
 * Keeps at most one recovery callback for the process and runs it on demand. The registration and
 * the refusal switch share one mutex, while the state of a running recovery lives on the stack of
 * the thread that runs it. A thread_local pointer leads the callback's own calls to that state,
 * and StartRecovery copies what they left there into the outcome.
 */
#include "platform/windows/debughelp/ApplicationRecovery.h"

#include <mutex>
#include <thread>

namespace {

struct RecoveryState {
    std::mutex mutex;
    std::optional<windows::recovery::Registration> registration;
    bool refuse = false;
};

RecoveryState& State()
{
    static RecoveryState state;
    return state;
}

// Only the thread that runs a recovery is in one.
struct RunningRecovery {
    bool cancelled = false;
    std::optional<bool> finished;
};
// Null on every thread but the one inside a callback, so a helper thread that the callback starts
// is not in the recovery either.
thread_local RunningRecovery* running = nullptr;

} // namespace

HRESULT RegisterApplicationRecoveryCallback(APPLICATION_RECOVERY_CALLBACK callback, void* parameter, DWORD pingInterval,
                                            DWORD flags)
{
    if (callback == nullptr || pingInterval > RECOVERY_MAX_PING_INTERVAL)
        return E_INVALIDARG;
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    // Refusing affects new registrations only; one made earlier stays and can still be started.
    if (state.refuse)
        return E_FAIL;
    state.registration = windows::recovery::Registration{callback, parameter, pingInterval, flags};
    return S_OK;
}

HRESULT UnregisterApplicationRecoveryCallback()
{
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.registration)
        return E_FAIL;
    state.registration.reset();
    return S_OK;
}

HRESULT ApplicationRecoveryInProgress(BOOL* cancelled)
{
    if (running == nullptr || cancelled == nullptr)
        return E_FAIL;
    *cancelled = running->cancelled ? TRUE : FALSE;
    return S_OK;
}

void ApplicationRecoveryFinished(BOOL success)
{
    // Ignored outside a recovery. If the callback calls it more than once, the last answer counts.
    if (running != nullptr)
        running->finished = success != FALSE;
}

namespace windows::recovery {

std::optional<Registration> Registered()
{
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    return state.registration;
}

void RefuseRegistrations(bool refuse)
{
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    state.refuse = refuse;
}

std::optional<Outcome> StartRecovery(bool cancelledByUser)
{
    // A copy, so the mutex is free while the callback runs and the callback may register or
    // unregister.
    const auto registration = Registered();
    if (!registration)
        return std::nullopt;
    Outcome outcome;
    std::thread reporter([&] {
        RunningRecovery recovery{.cancelled = cancelledByUser};
        running = &recovery;
        outcome.callbackResult = registration->callback(registration->parameter);
        running = nullptr;
        outcome.finished = recovery.finished;
    });
    // The thread uses this function's locals by reference, so it must end before they are read or
    // go.
    reporter.join();
    return outcome;
}

} // namespace windows::recovery
