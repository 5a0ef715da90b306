#pragma once

#include "platform/fenlab/network/HttpRequest.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace fenlab::network {

/// Performs an HttpRequest on a thread of its own. The completion runs on that thread, once, after the transfer ends;
/// destroying the object cancels a transfer still running and waits for it.
class AsyncHttpRequest {
public:
    using Completion = std::function<void(int result, std::shared_ptr<HttpResponse> response)>;

    [[nodiscard]] static std::shared_ptr<AsyncHttpRequest> Create(std::shared_ptr<HttpRequest> request);
    ~AsyncHttpRequest();
    AsyncHttpRequest(const AsyncHttpRequest&) = delete;
    AsyncHttpRequest& operator=(const AsyncHttpRequest&) = delete;

    /// Starts the transfer; false when one was started already.
    bool Start(Completion completion);
    /// Waits until the transfer and its completion are over (not to be called from the completion) and returns the
    /// result code of the transfer; HttpRequest::kNotPerformed when none was started.
    int Wait();
    void Cancel();
    [[nodiscard]] const std::shared_ptr<HttpRequest>& GetRequest() const { return m_request; }

private:
    explicit AsyncHttpRequest(std::shared_ptr<HttpRequest> request);

    std::shared_ptr<HttpRequest> m_request;
    std::mutex m_mutex;
    std::thread m_thread;
    bool m_started = false;
    int m_result = HttpRequest::kNotPerformed;
};

} // namespace fenlab::network
