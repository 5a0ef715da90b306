#pragma once

#include <chrono>
#include <functional>
#include <memory>

using CURL = void;
using CURLM = void;

namespace winhttp {

/// What the engine calls back about a transfer that it drives. Called on the engine's thread only.
class EngineClient {
public:
    virtual void onTransferDone(int curlCode) = 0;
    /// Called on each turn of the loop, at least every 100 ms, so that a client can time out.
    virtual void onTick(std::chrono::steady_clock::time_point now) = 0;

protected:
    ~EngineClient() = default;
};

/// One thread at a time drives the transfers of a session through a curl multi handle, which keeps its connections for
/// reuse. Everything that touches curl runs on that thread, as a posted command or from within a transfer. The jobs
/// that notifications leave for the end of a turn (runAfterNotifications) run on it too when nothing else waits; a
/// command posted meanwhile makes a second thread take the loop over, and the first waits to be wanted again.
///
/// Like WorkerPool, it may be destroyed from its own threads. A process that exits stops the engines still running and
/// joins their threads before curl and OpenSSL clean up.
class CurlEngine {
public:
    CurlEngine();
    ~CurlEngine();
    CurlEngine(const CurlEngine&) = delete;
    CurlEngine& operator=(const CurlEngine&) = delete;

    /// Runs `command` on the engine's thread, after those posted before it.
    void post(std::function<void()> command);

    // On the engine's thread only.
    bool add(void* easy, EngineClient& client);
    void remove(void* easy);
    /// A handle for a new transfer, with curl's defaults: one that an earlier transfer gave back, else a new one.
    [[nodiscard]] CURL* takeHandle();
    /// Keeps the handle of a transfer that is over, not in the engine, for the next one, as plain curl reuses its own.
    void giveBack(CURL* easy);

    struct State; // The thread and what callers share with it; defined with the engine.

private:
    std::shared_ptr<State> m_state;
};

} // namespace winhttp
