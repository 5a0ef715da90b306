/*
 * Runs a blocking request on one thread per object; the mutex orders Start against Wait, and
 * joining the thread publishes its result.
 */
#include "platform/fenlab/network/AsyncHttpRequest.h"

namespace fenlab::network {

std::shared_ptr<AsyncHttpRequest> AsyncHttpRequest::Create(std::shared_ptr<HttpRequest> request)
{
    if (!request)
        return nullptr;
    return std::shared_ptr<AsyncHttpRequest>(new AsyncHttpRequest(std::move(request)));
}

AsyncHttpRequest::AsyncHttpRequest(std::shared_ptr<HttpRequest> request)
    : m_request(std::move(request))
{
}

AsyncHttpRequest::~AsyncHttpRequest()
{
    // Cancelling first keeps the join short. The join is needed because the thread uses `this`,
    // and destroying a joinable std::thread ends the program.
    m_request->Cancel();
    if (m_thread.joinable())
        m_thread.join();
}

bool AsyncHttpRequest::Start(Completion completion)
{
    const std::lock_guard lock(m_mutex);
    if (m_started)
        return false;
    m_started = true;
    m_thread = std::thread([this, completion = std::move(completion)] {
        const int result = m_request->Perform();
        m_result = result;
        if (completion)
            completion(result, m_request->GetResponse());
    });
    return true;
}

int AsyncHttpRequest::Wait()
{
    const std::lock_guard lock(m_mutex);
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

void AsyncHttpRequest::Cancel()
{
    // Takes no lock: Wait holds the mutex while it joins, and a cancel must still get through.
    m_request->Cancel();
}

} // namespace fenlab::network
