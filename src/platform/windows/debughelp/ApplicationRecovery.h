#pragma once

#include "platform/windows/core/Types.h"

#include <optional>

/// Application recovery: a callback that Windows error reporting runs when the process stops responding or fails.
///
/// Nothing on Linux starts a recovery, so registering only keeps the callback; windows::recovery lets tests start
/// one, as error reporting would, on a thread of its own.

using APPLICATION_RECOVERY_CALLBACK = DWORD (*)(void* parameter);

inline constexpr DWORD RECOVERY_DEFAULT_PING_INTERVAL = 5000;
inline constexpr DWORD RECOVERY_MAX_PING_INTERVAL = 5 * 60 * 1000;

/// E_INVALIDARG for a null callback or a ping interval above RECOVERY_MAX_PING_INTERVAL. Replaces an earlier one.
HRESULT RegisterApplicationRecoveryCallback(APPLICATION_RECOVERY_CALLBACK callback, void* parameter, DWORD pingInterval,
                                            DWORD flags);
HRESULT UnregisterApplicationRecoveryCallback();
/// E_FAIL outside a recovery.
HRESULT ApplicationRecoveryInProgress(BOOL* cancelled);
void ApplicationRecoveryFinished(BOOL success);

namespace windows::recovery {

struct Registration {
    APPLICATION_RECOVERY_CALLBACK callback = nullptr;
    void* parameter = nullptr;
    DWORD pingInterval = 0;
    DWORD flags = 0;
};

[[nodiscard]] std::optional<Registration> Registered();

/// Makes the next registrations fail with E_FAIL, as they do on a system without error reporting.
void RefuseRegistrations(bool refuse);

/// What a recovery reported.
struct Outcome {
    DWORD callbackResult = 0;
    /// What the callback told ApplicationRecoveryFinished; empty when it did not.
    std::optional<bool> finished;
};

/// Runs the registered callback on a thread of its own and waits for it. ApplicationRecoveryInProgress tells it
/// whether the user cancelled. Empty when nothing is registered.
std::optional<Outcome> StartRecovery(bool cancelledByUser);

} // namespace windows::recovery
