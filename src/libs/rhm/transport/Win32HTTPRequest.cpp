#include "libs/rhm/transport/Win32HTTPRequest.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/TextCase.h"
#include "libs/rhm/files/FileSystemUtilities.h"
#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/platform/Win32PlatformError.h"
#include "libs/rhm/queues/TaskDispatchGuard.h"
#include "libs/rhm/queues/TaskQueue.h"
#include "libs/rhm/streams/ByteRangeFileStreams.h"
#include "libs/rhm/streams/StringStreams.h"
#include "libs/rhm/transport/Win32HTTPResponse.h"
#include "libs/rhm/transport/Win32HTTPSessionImp.h"
#include "platform/windows/core/LastError.h"
#include "platform/windows/winhttp/TransferThread.h"

#include <limits>
#include <memory>

namespace CorvaneRHM {
namespace {

constexpr const char* kCategory = "rhm.win32httpsession";
constexpr DWORD kHostNameUnits = 1024;
constexpr DWORD kUrlPathUnits = 8192;

bool holdsLineBreakOrNul(const std::string& text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

} // namespace

Win32HTTPRequest::Win32HTTPRequest(std::shared_ptr<Win32HTTPSessionImp> session, const std::string& method,
                                   const std::string& url)
    : m_session(std::move(session))
    , _method(method)
{
    RHM_ASSERT(isUpper(method), "Win32HTTPRequest", "Http method has to be in all caps");
    m_outputStream = std::make_shared<StringOutputStream>();

    // Cracking writes each part with its terminating zero; the rest of the buffers is never read.
    const auto hostName = std::make_unique_for_overwrite<char16_t[]>(kHostNameUnits);
    const auto urlPath = std::make_unique_for_overwrite<char16_t[]>(kUrlPathUnits);
    hostName[0] = u'\0';
    urlPath[0] = u'\0';
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = hostName.get();
    parts.dwHostNameLength = kHostNameUnits / 2;
    parts.lpszUrlPath = urlPath.get();
    parts.dwUrlPathLength = kUrlPathUnits / 2;
    const std::u16string wideUrl = utf8ToWide(url);
    if (!WinHttpCrackUrl(wideUrl.c_str(), 0, 0, &parts)) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "Win32HTTPRequest", "Error crack url with code " << GetLastError());
        return;
    }
    m_connectionHandle = WinHttpConnect(m_session->sessionHandle(), hostName.get(), parts.nPort, 0);
    if (!m_connectionHandle) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "Win32HTTPRequest", "Error connect with code " << GetLastError());
        return;
    }
    const std::u16string wideMethod = utf8ToWide(method);
    const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    m_requestHandle = WinHttpOpenRequest(m_connectionHandle, wideMethod.c_str(), urlPath.get(), nullptr,
                                         WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
    if (!m_requestHandle)
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "Win32HTTPRequest", "Error request with code " << GetLastError());
}

Win32HTTPRequest::~Win32HTTPRequest()
{
    closeHandles();
}

void Win32HTTPRequest::setHeader(const std::string& name, const std::string& value)
{
    // A line break would end this header and start another that the caller never named.
    if (holdsLineBreakOrNul(name) || holdsLineBreakOrNul(value)) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "setHeader", "Error set header with code " << ERROR_INVALID_PARAMETER);
        return;
    }
    const std::u16string line = utf8ToWide(toLowerCopy(name) + ": " + value);
    if (!WinHttpAddRequestHeaders(m_requestHandle, line.c_str(), static_cast<DWORD>(line.size()),
                                  WINHTTP_ADDREQ_FLAG_ADD))
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "setHeader", "Error set header with code " << GetLastError());
}

void Win32HTTPRequest::setData(const std::string& data, const Optional<std::string>& contentType)
{
    RHM_ASSERT(_dataFile.empty(), "setData", "Can't set both dataFile and data");
    RHM_ASSERT(!_fileSource, "setData", "Can't set both fileSource and data");
    _inputStream = std::make_shared<StringInputStream>(data);
    if (contentType.isValid())
        setHeader("Content-Type", contentType.value());
    setHeader("Content-Length", std::to_string(data.size()));
}

void Win32HTTPRequest::setDataFile(const std::string& path, const Optional<std::string>& contentType)
{
    RHM_ASSERT(_resultFile.empty(), "setDataFile", "Can't set both dataFile and resultFile");
    RHM_ASSERT(!_fileSource, "setDataFile", "Can't set both dataFile and fileSource");
    RHM_ASSERT(!_inputStream, "setDataFile", "Can't set both dataFile and data");
    _dataFile = path;
    if (contentType.isValid())
        setHeader("Content-Type", contentType.value());
}

void Win32HTTPRequest::setDataSource(const std::shared_ptr<FileByteRange>& range,
                                     const Optional<std::string>& contentType)
{
    RHM_ASSERT(_dataFile.empty(), "setDataSource", "Can't set both dataFile and fileSource");
    RHM_ASSERT(_resultFile.empty(), "setDataSource", "Can't set both fileSource and resultFile");
    RHM_ASSERT(!_inputStream, "setDataSource", "Can't set both fileSource and data");
    _fileSource = range;
    if (contentType.isValid())
        setHeader("Content-Type", contentType.value());
}

void Win32HTTPRequest::setDataHandler(const dataHandler& handler)
{
    m_dataHandler = handler;
}

void Win32HTTPRequest::setResultFile(const std::string& path)
{
    RHM_ASSERT(_dataFile.empty(), "setResultFile", "Can't set both dataFile and resultFile");
    RHM_ASSERT(!_fileSource, "setResultFile", "Can't set both resultFile and fileSource");
    _resultFile = path;
}

void Win32HTTPRequest::setDataSink(const std::shared_ptr<FileByteRange>& range)
{
    RHM_ASSERT(_dataFile.empty(), "setDataSink", "Can't set both dataFile and fileSink");
    RHM_ASSERT(!_fileSource, "setDataSink", "Can't set both fileSource and fileSink");
    RHM_ASSERT(_resultFile.empty(), "setDataSink", "Can't set both resultFile and fileSink");
    m_fileSink = range;
}

std::shared_ptr<HTTPTransferContext> Win32HTTPRequest::invoke(const completionHandler& completion,
                                                              const progressHandler& progress)
{
    auto self = shared_from_this();
    auto response = std::make_shared<Win32HTTPResponse>(self);
    response->setProgressHandler(progress);
    return _invoke(response, completion);
}

std::shared_ptr<HTTPTransferContext> Win32HTTPRequest::_invoke(const std::shared_ptr<Win32HTTPResponse>& response,
                                                               const completionHandler& completion)
{
    m_session->registerTransfer(m_requestHandle, response);
    // The completion never runs inside invoke, nor under the response's lock. Reported from the transfer thread of
    // an otherwise idle session, it runs there once the notifications are through, so that a caller waiting for it
    // hears from the thread that received the answer; otherwise on the session's callback queue.
    m_completion = [self = shared_from_this(), completion](const std::shared_ptr<HTTPResponse>& result,
                                                           const std::shared_ptr<Error>& error) {
        winhttp::runAfterNotifications(
            [completion, result, error] { runGuarded([&] { completion(result, error); }, "Win32HTTPRequest"); },
            [queue = self->m_session->callbackQueue()](std::function<void()> job) { queue->dispatch(job); });
    };

    std::shared_ptr<Error> error;
    if (!prepareBody(error) || !prepareResult(error) || !setTransferOptions(error))
        return failInvoke(response, error);
    if (!WinHttpSendRequest(m_requestHandle, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                            reinterpret_cast<DWORD_PTR>(response.get())))
        return failInvoke(response, winHttpError("Error send request with code"));
    return response;
}

bool Win32HTTPRequest::prepareBody(std::shared_ptr<Error>& error)
{
    if (!_dataFile.empty()) {
        std::shared_ptr<Error> cause;
        auto file = openFileInputStream(_dataFile, &cause);
        if (!file) {
            error = makeRHMError(ErrorCodes::kNoHTTPResponse, "Failed to create FileInputStream", cause);
            return false;
        }
        _inputStream = file;
        const auto size = fileSizeAtPath(_dataFile, &cause);
        if (!size.isValid()) {
            error = makeRHMError(ErrorCodes::kNoHTTPResponse, "Failed to get file size", cause);
            return false;
        }
        setHeader("Content-Length", std::to_string(size.value()));
    } else if (_fileSource) {
        std::shared_ptr<Error> cause;
        auto range = openByteRangeFileInputStream(_fileSource->path, _fileSource->offset, _fileSource->length, &cause);
        if (!range) {
            error = makeRHMError(ErrorCodes::kNoHTTPResponse, "Failed to open input file stream", cause);
            return false;
        }
        _inputStream = range;
        // What the stream will give: a range reaching past the end of the file is cut there.
        setHeader("Content-Length", std::to_string(range->getSize().valueOr(_fileSource->length)));
    }
    return true;
}

bool Win32HTTPRequest::prepareResult(std::shared_ptr<Error>& error)
{
    std::shared_ptr<Error> cause;
    if (!_resultFile.empty()) {
        auto file = openFileOutputStream(uniqueTemporaryFilePath(), &cause);
        if (!file) {
            error = makeRHMError(ErrorCodes::kNoHTTPResponse, "Failed to open output file stream", cause);
            return false;
        }
        m_outputStream = file;
    } else if (m_fileSink) {
        auto range = openByteRangeFileOutputStream(m_fileSink->path, m_fileSink->offset, m_fileSink->length, &cause);
        if (!range) {
            error = makeRHMError(ErrorCodes::kNoHTTPResponse, "Failed to create ByteRangeFileOutputStream", cause);
            return false;
        }
        m_outputStream = range;
    }
    return true;
}

bool Win32HTTPRequest::setTransferOptions(std::shared_ptr<Error>& error)
{
    if (isWindows10OrLater()) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_DEBUG, "_invoke", "enableProtocol is WINHTTP_PROTOCOL_FLAG_HTTP2");
        DWORD protocol = WINHTTP_PROTOCOL_FLAG_HTTP2;
        if (!WinHttpSetOption(m_requestHandle, WINHTTP_OPTION_ENABLE_HTTP_PROTOCOL, &protocol, sizeof protocol)) {
            error = winHttpError("Error set option enable protocol with code");
            return false;
        }
        DWORD decompression = WINHTTP_DECOMPRESSION_FLAG_GZIP | WINHTTP_DECOMPRESSION_FLAG_DEFLATE;
        if (!WinHttpSetOption(m_requestHandle, WINHTTP_OPTION_DECOMPRESSION, &decompression, sizeof decompression)) {
            error = winHttpError("Error set option decompression with code");
            return false;
        }
    }
    if (m_timeoutMillis == 0)
        return true;
    static constexpr std::pair<DWORD, const char*> kTimeouts[] = {
        {WINHTTP_OPTION_RECEIVE_TIMEOUT, "WINHTTP_OPTION_RECEIVE_TIMEOUT Failed "},
        {WINHTTP_OPTION_SEND_TIMEOUT, "WINHTTP_OPTION_SEND_TIMEOUT Failed "},
        {WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, "WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT Failed "},
    };
    for (const auto& [option, failure] : kTimeouts) {
        DWORD value = m_timeoutMillis;
        if (!WinHttpSetOption(m_requestHandle, option, &value, sizeof value))
            RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "_invoke", failure << GetLastError());
    }
    return true;
}

// A transfer that never started lets go of everything it holds, and reports its error once.
std::shared_ptr<HTTPTransferContext> Win32HTTPRequest::failInvoke(const std::shared_ptr<Win32HTTPResponse>& response,
                                                                  const std::shared_ptr<Error>& error)
{
    const HINTERNET handle = m_requestHandle;
    closeHandles();
    discardTemporaryFile();
    m_session->unregisterTransfer(handle);
    if (auto completion = takeCompletion())
        completion(nullptr, error);
    return response;
}

std::shared_ptr<Error> Win32HTTPRequest::winHttpError(const std::string& detail)
{
    const auto platform = makeWin32PlatformError(hresultFromWin32(GetLastError()));
    return makeRHMErrorForResponse(shared_from_this(), nullptr, detail, platform);
}

void Win32HTTPRequest::discardTemporaryFile()
{
    if (_resultFile.empty())
        return;
    const auto file = std::dynamic_pointer_cast<FileOutputStream>(m_outputStream);
    m_outputStream.reset(); // closes the file
    if (!file)
        return;
    std::shared_ptr<Error> error;
    if (!deleteItemAtPath(file->getPath(), &error) && error)
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "discardTemporaryFile",
                "File delete error " << error->getCode() << ": " << error->getDescription());
}

void Win32HTTPRequest::closeHandles()
{
    if (m_requestHandle)
        WinHttpCloseHandle(m_requestHandle);
    if (m_connectionHandle)
        WinHttpCloseHandle(m_connectionHandle);
    m_requestHandle = nullptr;
    m_connectionHandle = nullptr;
}

Win32HTTPRequest::Completion Win32HTTPRequest::takeCompletion()
{
    Completion completion;
    completion.swap(m_completion);
    return completion;
}

Optional<std::string> Win32HTTPRequest::getHeader(const std::string&) const
{
    RHM_ASSERT(false, "getHeader",
               "Not implemented method: Platform specific HTTP request getters are not used by clients.");
    return {};
}

std::string Win32HTTPRequest::getUrl() const
{
    RHM_ASSERT(false, "getUrl",
               "Not implemented method: Platform specific HTTP request getters are not used by clients.");
    return {};
}

std::string Win32HTTPRequest::getHTTPMethod() const
{
    RHM_ASSERT(isUpper(_method), "getHTTPMethod", "Http method to be returned has to be in all caps");
    return _method;
}

HeaderMap Win32HTTPRequest::getHeaders() const
{
    RHM_ASSERT(false, "getHeaders",
               "Not implemented method: Platform specific HTTP request getters are not used by clients.");
    return {};
}

void Win32HTTPRequest::setProperty(const std::string&, const std::string&) { }

HeaderMap Win32HTTPRequest::getProperties() const
{
    return {};
}

void Win32HTTPRequest::setTimeout(std::int64_t seconds)
{
    // Saturated rather than wrapped: a long time-out must not become a short one.
    const std::uint64_t wanted = seconds <= 0 ? 0 : static_cast<std::uint64_t>(seconds);
    constexpr DWORD kLongest = std::numeric_limits<DWORD>::max();
    const DWORD timeoutMillis = wanted > kLongest / 1000 ? kLongest : static_cast<DWORD>(wanted * 1000);
    RHM_ASSERT(timeoutMillis, "setTimeout", "setTimeout() expects a positive timeout value");
    m_timeoutMillis = timeoutMillis;
}

} // namespace CorvaneRHM
