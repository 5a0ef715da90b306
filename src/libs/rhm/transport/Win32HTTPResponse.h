#pragma once

#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "platform/windows/winhttp/WinHttp.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// The response of one invoked WinHTTP request, and its transfer: every status notification of the request runs one
/// step here, under the response's lock, until the end is reported once through the request's completion slot.

namespace CorvaneRHM {

class Error;
class Win32HTTPRequest;

class Win32HTTPResponse : public HTTPResponse, public HTTPTransferContext {
public:
    explicit Win32HTTPResponse(std::shared_ptr<Win32HTTPRequest> request);
    ~Win32HTTPResponse() override;

    [[nodiscard]] Optional<std::string> getHeader(const std::string& name) const override;
    [[nodiscard]] HeaderMap getHeaders() const override;
    [[nodiscard]] std::int32_t getStatusCode() const override;
    /// Throws std::invalid_argument or std::out_of_range for a Content-Length that is not a decimal number.
    [[nodiscard]] std::uint64_t getContentLength() const override;
    [[nodiscard]] std::string getData() const override;

    void cancel() override;
    void setProgressHandler(const progressHandler& handler) override;

    /// Runs the step of one notification of the request's handle.
    void callbackFunc(HINTERNET handle, DWORD status, LPVOID information, DWORD length);

    /// Fills `headers` from the block that WINHTTP_QUERY_RAW_HEADERS_CRLF gives; `length` counts UTF-16 units.
    static void parseRawHeaders(const char16_t* text, size_t length, HeaderMap& headers);

private:
    void runStep(HINTERNET handle, DWORD status, LPVOID information, DWORD length);
    void writeNextChunk(const DWORD* bytesWritten);
    void onHeadersAvailable();
    void readNextChunk();
    void onReadComplete(const char* buffer, DWORD count);
    bool handleData(const char* buffer, DWORD count, std::shared_ptr<Error>& error);
    void handleResponse();
    void removeAuthorizationHeader();
    void onRequestError(const WINHTTP_ASYNC_RESULT& result);
    void failTransfer(const std::shared_ptr<Error>& error);
    void reportProgress();
    [[nodiscard]] std::shared_ptr<Error> callError(const std::string& detail) const;

    mutable std::recursive_mutex m_mutex;
    std::shared_ptr<Win32HTTPRequest> m_request;
    progressHandler m_progressHandler;
    std::uint64_t m_bytesSent = 0; // wider than 32 bits, so that transfers beyond 2 GiB count on
    std::uint64_t m_bytesReceived = 0;
    HeaderMap m_headers;
    std::int32_t m_statusCode = -1;
    std::vector<char> m_sendBuffer;
    std::unique_ptr<char[]> m_readBuffer; // the read in flight writes here; nothing of it is read before it does
    Optional<std::string> m_errorBody;
};

} // namespace CorvaneRHM
