#include "libs/rhm/transport/Win32HTTPResponse.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/TextCase.h"
#include "libs/rhm/files/FileSystemUtilities.h"
#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/platform/Win32PlatformError.h"
#include "libs/rhm/streams/FileStreams.h"
#include "libs/rhm/streams/StringStreams.h"
#include "libs/rhm/transport/Win32HTTPRequest.h"
#include "libs/rhm/transport/Win32HTTPSessionImp.h"
#include "platform/windows/core/LastError.h"

#include <cwctype>
#include <stdexcept>

namespace CorvaneRHM {
namespace {

constexpr const char* kCategory = "rhm.win32httpsession";
constexpr DWORD kChunk = 16384;

const char* notificationName(DWORD status)
{
    switch (status) {
    case WINHTTP_CALLBACK_STATUS_SENDING_REQUEST:
        return "WINHTTP_CALLBACK_STATUS_SENDING_REQUEST";
    case WINHTTP_CALLBACK_STATUS_REQUEST_SENT:
        return "WINHTTP_CALLBACK_STATUS_REQUEST_SENT";
    case WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED:
        return "WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED";
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
        return "WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING";
    case WINHTTP_CALLBACK_STATUS_REDIRECT:
        return "WINHTTP_CALLBACK_STATUS_REDIRECT";
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
        return "WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE";
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
        return "WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE";
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
        return "WINHTTP_CALLBACK_STATUS_READ_COMPLETE";
    case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
        return "WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE";
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
        return "WINHTTP_CALLBACK_STATUS_REQUEST_ERROR";
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        return "WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE";
    default:
        return nullptr;
    }
}

struct ErrorMapping {
    DWORD winHttpError;
    std::int32_t code;
    const char* message;
};

constexpr ErrorMapping kRequestErrors[] = {
    {ERROR_WINHTTP_TIMEOUT, ErrorCodes::kTimeout, "Timeout"},
    {ERROR_WINHTTP_INTERNAL_ERROR, ErrorCodes::kConnectionLost, "Connection lost"},
    {ERROR_WINHTTP_LOGIN_FAILURE, ErrorCodes::kConnectionLost, "Connection lost"},
    {ERROR_WINHTTP_CANNOT_CONNECT, ErrorCodes::kConnectionLost, "Connection lost"},
    {ERROR_WINHTTP_CONNECTION_ERROR, ErrorCodes::kConnectionLost, "Connection lost"},
    {ERROR_WINHTTP_INVALID_SERVER_RESPONSE, ErrorCodes::kConnectionLost, "Connection lost"},
    {ERROR_WINHTTP_NAME_NOT_RESOLVED, ErrorCodes::kCannotResolveDomain, "Cannot resolve domain"},
    {ERROR_WINHTTP_OPERATION_CANCELLED, ErrorCodes::kCanceled, "Operation was canceled"},
};

std::u16string trimWide(std::u16string_view text)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && std::iswspace(static_cast<wint_t>(text[start])))
        ++start;
    while (end > start && std::iswspace(static_cast<wint_t>(text[end - 1])))
        --end;
    return std::u16string(text.substr(start, end - start));
}

// std::stoull, with the texts that callers of getContentLength are told to expect whatever the C++ library says.
std::uint64_t readLength(const std::string& text)
{
    try {
        return std::stoull(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoull argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stoull argument out of range");
    }
}

} // namespace

Win32HTTPResponse::Win32HTTPResponse(std::shared_ptr<Win32HTTPRequest> request)
    : m_request(std::move(request))
{
}

Win32HTTPResponse::~Win32HTTPResponse() = default;

Optional<std::string> Win32HTTPResponse::getHeader(const std::string& name) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_headers.find(toLowerCopy(name));
    if (found == m_headers.end())
        return {};
    return found->second;
}

HeaderMap Win32HTTPResponse::getHeaders() const
{
    std::lock_guard lock(m_mutex);
    HeaderMap headers;
    for (const auto& [name, value] : m_headers)
        headers[toLowerCopy(name)] = value;
    return headers;
}

std::int32_t Win32HTTPResponse::getStatusCode() const
{
    std::lock_guard lock(m_mutex);
    return m_statusCode;
}

std::uint64_t Win32HTTPResponse::getContentLength() const
{
    std::lock_guard lock(m_mutex);
    const auto length = getHeader("Content-Length");
    if (length.isValid() && !length.value().empty())
        return readLength(length.value());
    return m_bytesReceived;
}

std::string Win32HTTPResponse::getData() const
{
    std::lock_guard lock(m_mutex);
    const Win32HTTPRequest& request = *m_request;
    if (request._resultFile.empty() && !request.m_dataHandler && !request.m_fileSink) {
        if (const auto text = std::dynamic_pointer_cast<StringOutputStream>(request.m_outputStream))
            return text->text();
    }
    if (m_errorBody.isValid())
        return m_errorBody.value();
    RHM_LOG(kCategory, RHM_LOG_LEVEL_WARN, "getData", "No data is available in the buffer.");
    return "";
}

void Win32HTTPResponse::cancel()
{
    std::lock_guard lock(m_mutex);
    Win32HTTPRequest& request = *m_request;
    request.m_completion = nullptr;
    if (request.m_requestHandle)
        WinHttpCloseHandle(request.m_requestHandle);
    request.m_requestHandle = nullptr;
    request.discardTemporaryFile();
}

void Win32HTTPResponse::setProgressHandler(const progressHandler& handler)
{
    std::lock_guard lock(m_mutex);
    m_progressHandler = handler;
}

void Win32HTTPResponse::callbackFunc(HINTERNET handle, DWORD status, LPVOID information, DWORD length)
{
    const auto self = std::static_pointer_cast<Win32HTTPResponse>(shared_from_this());
    std::lock_guard lock(m_mutex);
    if (!handle)
        return;
    // Nothing may escape onto the thread that delivers notifications: whatever throws ends this transfer.
    try {
        runStep(handle, status, information, length);
    } catch (const std::exception& exception) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "callbackFunc", "Transfer step failed: " << exception.what());
        failTransfer(makeRHMError(ErrorCodes::kNoHTTPResponse, "Unexpected http response", nullptr));
    } catch (...) {
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "callbackFunc", "Transfer step failed");
        failTransfer(makeRHMError(ErrorCodes::kNoHTTPResponse, "Unexpected http response", nullptr));
    }
}

void Win32HTTPResponse::runStep(HINTERNET handle, DWORD status, LPVOID information, DWORD length)
{
    const char* name = notificationName(status);
    if (!name)
        return;
    RHM_LOG(kCategory, RHM_LOG_LEVEL_DEBUG, "callbackFunc", "AsyncCallback: " << name);
    switch (status) {
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
        m_request->m_session->unregisterTransfer(handle);
        break;
    case WINHTTP_CALLBACK_STATUS_REDIRECT:
        removeAuthorizationHeader();
        break;
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
        onHeadersAvailable();
        break;
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
        readNextChunk();
        break;
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
        onReadComplete(static_cast<const char*>(information), length);
        break;
    case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
        writeNextChunk(static_cast<const DWORD*>(information));
        break;
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        writeNextChunk(nullptr);
        break;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
        if (information && length >= sizeof(WINHTTP_ASYNC_RESULT))
            onRequestError(*static_cast<const WINHTTP_ASYNC_RESULT*>(information));
        break;
    default:
        break; // log only
    }
}

void Win32HTTPResponse::writeNextChunk(const DWORD* bytesWritten)
{
    const bool afterWrite = bytesWritten != nullptr;
    if (afterWrite) {
        m_bytesSent += *bytesWritten;
        reportProgress();
    }
    Win32HTTPRequest& request = *m_request;
    if (request._inputStream) {
        m_sendBuffer.assign(kChunk, 0);
        std::shared_ptr<Error> error;
        const auto read = request._inputStream->read(m_sendBuffer.data(), kChunk, &error);
        if (!read.isValid()) {
            failTransfer(makeRHMError(ErrorCodes::kFailedToExtractData, "Failed to extract data", error));
            return;
        }
        if (read.value() > 0) {
            if (!WinHttpWriteData(request.m_requestHandle, m_sendBuffer.data(), static_cast<DWORD>(read.value()),
                                  nullptr))
                failTransfer(callError(afterWrite ? "Unexpected write data after write complete"
                                                  : "Unexpected write data after send request complete"));
            return;
        }
    }
    m_sendBuffer = {};
    if (!WinHttpReceiveResponse(request.m_requestHandle, nullptr))
        failTransfer(callError(afterWrite ? "Unexpected receive response after write complete"
                                          : "Unexpected receive response after send request complete"));
}

void Win32HTTPResponse::onHeadersAvailable()
{
    const HINTERNET handle = m_request->m_requestHandle;
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinHttpQueryHeaders(handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
        failTransfer(callError("Unexpected query headers after headers available"));
        return;
    }
    m_statusCode = static_cast<std::int32_t>(status);
    size = 0;
    if (!WinHttpQueryHeaders(handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &size,
                             WINHTTP_NO_HEADER_INDEX)
        && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        std::u16string block(size / 2, u'\0');
        if (!WinHttpQueryHeaders(handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, block.data(),
                                 &size, WINHTTP_NO_HEADER_INDEX)) {
            failTransfer(callError("Unexpected query headers after headers available"));
            return;
        }
        parseRawHeaders(block.data(), block.size(), m_headers);
    }
    if (!WinHttpQueryDataAvailable(handle, nullptr))
        failTransfer(callError("Unexpected query data available after headers available"));
}

void Win32HTTPResponse::readNextChunk()
{
    m_readBuffer = std::make_unique_for_overwrite<char[]>(kChunk);
    if (!WinHttpReadData(m_request->m_requestHandle, m_readBuffer.get(), kChunk, nullptr))
        failTransfer(callError("Unexpected read data after data available"));
}

void Win32HTTPResponse::onReadComplete(const char* buffer, DWORD count)
{
    if (count == 0) {
        m_readBuffer.reset();
        handleResponse();
        return;
    }
    m_bytesReceived += count;
    reportProgress();
    std::shared_ptr<Error> error;
    if (!handleData(buffer, count, error)) {
        failTransfer(makeRHMError(ErrorCodes::kFailedToHandleData, "Failed to handle data", error));
        return;
    }
    if (!WinHttpQueryDataAvailable(m_request->m_requestHandle, nullptr))
        failTransfer(callError("Unexpected query data available after read complete"));
}

bool Win32HTTPResponse::handleData(const char* buffer, DWORD count, std::shared_ptr<Error>& error)
{
    Win32HTTPRequest& request = *m_request;
    bool handled = false;
    if (request.m_dataHandler) {
        request.m_dataHandler(buffer, count, &error);
        handled = true;
    } else if (m_statusCode >= 400 && (!request._resultFile.empty() || request.m_fileSink)) {
        m_errorBody = m_errorBody.valueOr("") + std::string(buffer, count);
        handled = true;
    } else if (request.m_outputStream) {
        // A chunk that is not taken whole (a full byte range, a full disk) is data lost, not a success.
        const auto written = request.m_outputStream->write(buffer, count, &error);
        handled = written.isValid() && written.value() == count;
    }
    m_readBuffer.reset();
    return handled;
}

void Win32HTTPResponse::handleResponse()
{
    Win32HTTPRequest& request = *m_request;
    request.closeHandles();
    if (!request._resultFile.empty()) {
        const auto file = std::dynamic_pointer_cast<FileOutputStream>(request.m_outputStream);
        request.m_outputStream.reset();
        const std::string temporary = file ? file->getPath() : std::string();
        std::shared_ptr<Error> error;
        // An error body, or a "not modified" one, must not take the place of the file.
        if (m_statusCode >= 400 || m_statusCode == 304) {
            if (!temporary.empty() && !deleteItemAtPath(temporary, &error) && error)
                RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "handleResponse",
                        "File delete error " << error->getCode() << ": " << error->getDescription());
        } else if (!moveItemAtPath(temporary, request._resultFile, kMoveReplaceExisting, &error)) {
            deleteItemAtPath(temporary, nullptr);
            if (auto completion = request.takeCompletion())
                completion(nullptr, error);
            return;
        }
    }
    if (request.m_fileSink)
        request.m_outputStream.reset();
    if (m_statusCode == 401) {
        if (auto handler = request.m_session->authenticationHandlerCopy())
            handler(request.m_session);
        if (auto completion = request.takeCompletion())
            completion(nullptr, makeRHMErrorWithHTTP(ErrorCodes::kAuthenticationFailure, m_request, shared_from_this(),
                                                     std::string("Authentication Failure"), nullptr));
        return;
    }
    if (auto completion = request.takeCompletion())
        completion(shared_from_this(), nullptr);
}

void Win32HTTPResponse::removeAuthorizationHeader()
{
    if (!WinHttpAddRequestHeaders(m_request->m_requestHandle, u"Authorization:", 14, WINHTTP_ADDREQ_FLAG_REPLACE))
        failTransfer(callError("Error set header "));
}

void Win32HTTPResponse::onRequestError(const WINHTTP_ASYNC_RESULT& result)
{
    const auto platform = makeWin32PlatformError(hresultFromWin32(result.dwError));
    std::int32_t code = ErrorCodes::kNoHTTPResponse;
    const char* message = "Unexpected http response";
    for (const auto& mapping : kRequestErrors) {
        if (mapping.winHttpError == result.dwError) {
            code = mapping.code;
            message = mapping.message;
        }
    }
    failTransfer(makeRHMErrorWithHTTP(code, m_request, nullptr, std::string(message), platform));
}

void Win32HTTPResponse::failTransfer(const std::shared_ptr<Error>& error)
{
    Win32HTTPRequest& request = *m_request;
    request.closeHandles();
    request.discardTemporaryFile();
    if (auto completion = request.takeCompletion())
        completion(nullptr, error);
}

void Win32HTTPResponse::reportProgress()
{
    if (m_progressHandler)
        m_progressHandler(m_bytesSent + m_bytesReceived);
}

std::shared_ptr<Error> Win32HTTPResponse::callError(const std::string& detail) const
{
    const auto platform = makeWin32PlatformError(hresultFromWin32(GetLastError()));
    return makeRHMErrorForResponse(m_request, nullptr, detail, platform);
}

void Win32HTTPResponse::parseRawHeaders(const char16_t* text, size_t length, HeaderMap& headers)
{
    size_t position = 0;
    while (position < length) {
        size_t end = position;
        while (end < length && text[end] != u'\r' && text[end] != u'\n' && text[end] != u'\0')
            ++end;
        if (end == position) {
            ++position;
            continue;
        }
        const std::u16string_view line(text + position, end - position);
        position = end;
        while (position < length && (text[position] == u'\r' || text[position] == u'\n'))
            ++position;

        const size_t colon = line.find(u':');
        if (colon == std::u16string_view::npos)
            continue; // the status line
        const std::string name = toLowerCopy(wideToUtf8(std::u16string(line.substr(0, colon))));
        const size_t valueStart = line.find_first_not_of(u':', colon);
        const std::string value =
            valueStart == std::u16string_view::npos ? "" : wideToUtf8(trimWide(line.substr(valueStart)));
        const auto found = headers.find(name);
        if (found != headers.end())
            found->second += "," + value;
        else
            headers[name] = value;
    }
}

} // namespace CorvaneRHM
