#include "libs/rhm/transport/Win32HTTPSessionImp.h"

#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/queues/TaskQueue.h"
#include "libs/rhm/transport/Win32HTTPRequest.h"
#include "libs/rhm/transport/Win32HTTPResponse.h"
#include "platform/windows/core/LastError.h"

namespace CorvaneRHM {
namespace {

constexpr const char* kCategory = "rhm.win32httpsession";

} // namespace

bool isWindows10OrLater()
{
    return true;
}

std::shared_ptr<HTTPSession> createWin32HTTPSession(const std::string& baseUrl, const std::string& /*second*/,
                                                    const std::string& userAgent)
{
    auto session = std::make_shared<Win32HTTPSessionImp>(baseUrl);
    if (!session->initSession(userAgent))
        return nullptr;
    return session;
}

Win32HTTPSessionImp::Win32HTTPSessionImp(const std::string& baseUrl)
    : m_baseUrl(parseUrl(baseUrl))
{
}

Win32HTTPSessionImp::~Win32HTTPSessionImp()
{
    if (m_sessionHandle)
        WinHttpCloseHandle(m_sessionHandle);
    m_sessionHandle = nullptr;
}

bool Win32HTTPSessionImp::initSession(const std::string& userAgent)
{
    m_callbackQueue = defaultConcurrentQueue(TaskQueuePriority::Default);
    DWORD accessType = WINHTTP_ACCESS_TYPE_DEFAULT_PROXY;
    if (isWindows10OrLater()) {
        accessType = WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY;
        RHM_LOG(kCategory, RHM_LOG_LEVEL_DEBUG, "initSession", "dwAccessType is WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY");
    } else {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_DEBUG, "initSession", "dwAccessType is WINHTTP_ACCESS_TYPE_DEFAULT_PROXY");
    }
    const std::u16string agent = utf8ToWide(userAgent);
    m_sessionHandle =
        WinHttpOpen(agent.c_str(), accessType, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    if (!m_sessionHandle) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "initSession", "Error init session with code " << GetLastError());
        return false;
    }
    if (WinHttpSetStatusCallback(m_sessionHandle, &statusCallback, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0)
        == WINHTTP_INVALID_STATUS_CALLBACK) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "initSession",
                "Error set status callback with code " << GetLastError());
        WinHttpCloseHandle(m_sessionHandle);
        m_sessionHandle = nullptr;
        return false;
    }
    return true;
}

std::shared_ptr<HTTPRequest> Win32HTTPSessionImp::request(const std::string& method, const std::string& url)
{
    RHM_ASSERT(isUpper(method), "request", "Http method has to be in all caps");
    const UrlReference resolved = resolveUrl(m_baseUrl, parseUrl(url));
    auto self = shared_from_this();
    auto request = std::make_shared<Win32HTTPRequest>(self, method, resolved.text());
    for (const auto& [name, value] : m_defaultHeaders)
        request->setHeader(name, value);
    // The token never travels unencrypted.
    if (!m_authorization.empty() && isHttpsUrl(resolved))
        request->setHeader("Authorization", m_authorization);
    return request;
}

void Win32HTTPSessionImp::setDefaultHeader(const std::string& name, const std::string& value)
{
    m_defaultHeaders[name] = value;
}

void Win32HTTPSessionImp::setAuthorizationToken(const std::string& token)
{
    m_authorization = "Bearer " + token;
}

void Win32HTTPSessionImp::setAuthenticationHandler(const authenticationHandler& handler)
{
    m_authenticationHandler = handler;
}

void Win32HTTPSessionImp::registerTransfer(HINTERNET request, std::shared_ptr<Win32HTTPResponse> response)
{
    std::lock_guard lock(m_tableLock);
    requestTable[request] = std::move(response);
}

void Win32HTTPSessionImp::unregisterTransfer(HINTERNET request)
{
    std::shared_ptr<Win32HTTPResponse> leaving;
    std::lock_guard lock(m_tableLock);
    const auto found = requestTable.find(request);
    if (found == requestTable.end())
        return;
    leaving = std::move(found->second); // released after the lock, as it may hold the last reference to this session
    requestTable.erase(found);
}

void Win32HTTPSessionImp::statusCallback(HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID information,
                                         DWORD length)
{
    if (context == 0)
        return;
    reinterpret_cast<Win32HTTPResponse*>(context)->callbackFunc(handle, status, information, length);
}

} // namespace CorvaneRHM
