/*
 * Holds the callback, context and settings behind a handle, and carries notifications from the
 * code that raises them to the application's callback. `notify` posts a status with its data to
 * the object's strand; `deliver` runs there later, reads the callback under the lock and calls it
 * after releasing the lock. `close` sets the closed mark before it queues the closing status, so
 * `deliver` drops what was queued earlier and not yet handed over. A child copies its parent's
 * values, so later changes to the parent do not reach it.
 */
#include "platform/windows/winhttp/InternetObject.h"

#include "platform/windows/core/LastError.h"
#include "platform/windows/winhttp/CurlEngine.h"

#include <cstring>
#include <vector>

namespace winhttp {

// A time-out of 0xFFFFFFFF is stored as 0 and one of 0x80000000 as 0x7FFFFFFF, so the stored value
// is never negative. `setOption` holds the object's lock around this call.
bool TransferSettings::apply(DWORD option, DWORD value)
{
    // WinHTTP takes -1 for "no limit"; 0 means the same for the resolve time-out.
    const int ms = value == 0xFFFFFFFF ? 0 : static_cast<int>(std::min<DWORD>(value, 0x7FFFFFFF));
    switch (option) {
    case WINHTTP_OPTION_RESOLVE_TIMEOUT:
        resolveTimeoutMs = ms;
        return true;
    case WINHTTP_OPTION_CONNECT_TIMEOUT:
        connectTimeoutMs = ms;
        return true;
    case WINHTTP_OPTION_SEND_TIMEOUT:
        sendTimeoutMs = ms;
        return true;
    case WINHTTP_OPTION_RECEIVE_TIMEOUT:
        receiveTimeoutMs = ms;
        return true;
    case WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT:
        receiveResponseTimeoutMs = ms;
        return true;
    case WINHTTP_OPTION_ENABLE_HTTP_PROTOCOL:
        http2 = (value & WINHTTP_PROTOCOL_FLAG_HTTP2) != 0;
        return true;
    case WINHTTP_OPTION_DECOMPRESSION:
        decompress = value != 0;
        return true;
    case WINHTTP_OPTION_REDIRECT_POLICY:
        redirectPolicy = value;
        return value <= 2;
    case WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS:
        maxRedirects = value;
        return true;
    case WINHTTP_OPTION_DISABLE_FEATURE:
        // These bits only switch features off; a later call without them does not switch anything
        // back on.
        if (value & WINHTTP_DISABLE_REDIRECTS)
            followRedirects = false;
        if (value & WINHTTP_DISABLE_KEEP_ALIVE)
            keepAlive = false;
        return true;
    default:
        return false;
    }
}

// The class declares m_pool before m_strand, so the pool is set by the time the strand is built
// from it.
InternetObject::InternetObject(Kind kind, std::shared_ptr<WorkerPool> pool)
    : m_pool(std::move(pool))
    , m_strand(std::make_shared<Strand>(*m_pool))
    , m_kind(kind)
{
}

WINHTTP_STATUS_CALLBACK InternetObject::setCallback(WINHTTP_STATUS_CALLBACK callback, DWORD mask)
{
    std::lock_guard lock(m_mutex);
    const auto previous = m_callback;
    m_callback = callback;
    m_mask = mask;
    return previous;
}

void InternetObject::inheritCallback(const InternetObject& parent)
{
    // Takes both locks with deadlock avoidance, so two threads that name the same objects in
    // opposite order cannot block each other.
    std::scoped_lock lock(m_mutex, parent.m_mutex);
    m_callback = parent.m_callback;
    m_mask = parent.m_mask;
    m_context = parent.m_context;
    m_settings = parent.m_settings;
}

void InternetObject::setContext(DWORD_PTR context)
{
    std::lock_guard lock(m_mutex);
    m_context = context;
}

bool InternetObject::setOption(DWORD option, LPVOID buffer, DWORD length)
{
    std::lock_guard lock(m_mutex);
    // The context is as wide as a pointer, so it is handled before the check that demands a DWORD.
    if (option == WINHTTP_OPTION_CONTEXT_VALUE) {
        if (length != sizeof(DWORD_PTR)) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return false;
        }
        std::memcpy(&m_context, buffer, sizeof m_context);
        return true;
    }
    DWORD value = 0;
    if (length != sizeof value || !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::memcpy(&value, buffer, sizeof value);
    if (!m_settings.apply(option, value)) {
        SetLastError(ERROR_WINHTTP_INVALID_OPTION);
        return false;
    }
    return true;
}

TransferSettings InternetObject::settings() const
{
    std::lock_guard lock(m_mutex);
    return m_settings;
}

void InternetObject::setSettings(const TransferSettings& settings)
{
    std::lock_guard lock(m_mutex);
    m_settings = settings;
}

void InternetObject::close()
{
    std::lock_guard lock(m_mutex);
    m_closed = true;
    const HINTERNET handle = m_handle;
    // `notify` locks m_mutex again, which works because the mutex is recursive. It also copies the
    // handle value, so the address of a local is enough.
    notify(WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING, &handle, sizeof handle);
}

void InternetObject::notify(DWORD status, const void* information, DWORD length, bool external)
{
    std::lock_guard lock(m_mutex);
    // The queued delivery owns a reference, so the object lives until its callback has run, even
    // if the table has let go of it.
    auto self = shared_from_this();
    if (external) {
        // Only the pointer is queued here, so the buffer must stay valid until the callback has
        // run.
        m_strand->post(
            [self, status, information, length] { self->deliver(status, const_cast<void*>(information), length); });
        return;
    }
    std::vector<std::byte> copy(length);
    if (length)
        std::memcpy(copy.data(), information, length);
    m_strand->post([self, status, copy = std::move(copy)]() mutable {
        self->deliver(status, copy.empty() ? nullptr : copy.data(), static_cast<DWORD>(copy.size()));
    });
}

void InternetObject::deliver(DWORD status, LPVOID information, DWORD length)
{
    WINHTTP_STATUS_CALLBACK callback = nullptr;
    DWORD mask = 0;
    DWORD_PTR context = 0;
    {
        // The values are read together under the lock and used after it, so a slow callback does
        // not hold up threads that need this object.
        std::lock_guard lock(m_mutex);
        // Once a handle is closed only its closing is reported, and that is the last of it.
        if (m_closingDelivered || (m_closed && status != WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING))
            return;
        if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING)
            m_closingDelivered = true;
        callback = m_callback;
        mask = m_mask;
        context = m_context;
    }
    if (callback && callback != WINHTTP_INVALID_STATUS_CALLBACK && (mask & status))
        callback(m_handle, context, status, information, length);
}

InternetSession::InternetSession(std::string agent, DWORD accessType, std::string proxy, std::string proxyBypass)
    : InternetObject(Kind::Session, std::make_shared<WorkerPool>(4))
    , m_agent(std::move(agent))
    , m_accessType(accessType)
    , m_proxy(std::move(proxy))
    , m_proxyBypass(std::move(proxyBypass))
    , m_engine(std::make_unique<CurlEngine>())
{
}

// Defined here because destroying the unique_ptr needs the complete CurlEngine, which the header
// only declares.
InternetSession::~InternetSession() = default;

// The base is initialised before the members, so `session` is still set when its pool is read and
// is moved from afterwards.
InternetConnection::InternetConnection(std::shared_ptr<InternetSession> session, std::string host, INTERNET_PORT port)
    : InternetObject(Kind::Connection, session->pool())
    , m_session(std::move(session))
    , m_host(std::move(host))
    , m_port(port)
{
}

} // namespace winhttp
