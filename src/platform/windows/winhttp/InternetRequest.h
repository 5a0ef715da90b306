#pragma once

#include "platform/windows/winhttp/CurlEngine.h"
#include "platform/windows/winhttp/InternetObject.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct curl_slist;

namespace winhttp {

/// The handle of WinHttpOpenRequest, and the transfer it makes once sent.
///
/// The caller's calls and curl's callbacks meet under the object's lock. Received body data waits in a bounded buffer:
/// when the caller reads slowly the transfer pauses, so memory does not grow with the body. Redirects are followed
/// here rather than by curl, so that REDIRECT is reported, and its callback may change the headers, before the
/// request goes to the new location.
class InternetRequest final : public InternetObject, private EngineClient {
public:
    InternetRequest(std::shared_ptr<InternetConnection> connection, std::string verb, std::string path, bool secure);
    ~InternetRequest() override;

    bool addHeaders(std::u16string_view lines, DWORD modifiers);
    bool send(std::u16string_view headers, const void* optional, DWORD optionalLength, DWORD totalLength,
              DWORD_PTR context);
    bool write(const void* buffer, DWORD length, LPDWORD written);
    bool receiveResponse();
    bool queryHeaders(DWORD infoLevel, LPCWSTR name, LPVOID buffer, LPDWORD bufferLength, LPDWORD index);
    bool queryDataAvailable(LPDWORD available);
    bool read(LPVOID buffer, DWORD length, LPDWORD read);
    void close() override;

private:
    enum class Phase { Created, Sending, Sent, Receiving };
    enum class Pending { None, Query, Read };
    using Clock = std::chrono::steady_clock;

    struct Header {
        std::string name;
        std::string value;
    };

    // curl's side, on the engine's thread.
    static size_t onHeaderLine(char* data, size_t size, size_t count, void* self);
    static size_t onBodyData(char* data, size_t size, size_t count, void* self);
    static size_t onUploadData(char* data, size_t size, size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);
    void onTransferDone(int curlCode) override;
    void onTick(Clock::time_point now) override;

    void start();
    bool configure();
    void resume();
    void releaseHandle();
    void takeHeaderLine(std::string_view line);
    void endHeaderBlock();
    void followRedirect();
    void fail(DWORD error);
    void reportFailure();
    void satisfyPending();
    void notifyHeaders();
    [[nodiscard]] size_t buffered() const { return m_body.size() - m_bodyOffset; }
    [[nodiscard]] std::string currentUrl() const;
    [[nodiscard]] int currentTimeoutMs() const;
    [[nodiscard]] std::u16string rawHeaders() const;
    [[nodiscard]] std::optional<std::string> findHeader(std::string_view name, DWORD index) const;

    std::shared_ptr<InternetConnection> m_connection;
    std::string m_verb;
    std::string m_url; // where the next hop goes
    std::vector<Header> m_requestHeaders;

    CURL* m_easy = nullptr;
    curl_slist* m_headerList = nullptr;
    bool m_inEngine = false;
    Phase m_phase = Phase::Created;
    Clock::time_point m_lastActivity;
    TransferSettings m_hop; // the settings of the hop under way
    int m_redirects = 0;

    // Upload.
    unsigned long long m_bodyLength = 0;
    unsigned long long m_bodySent = 0;
    std::string m_upload;
    DWORD m_writeInFlight = 0;
    bool m_writing = false;
    bool m_uploadPaused = false;

    // Response.
    std::string m_statusLine;
    std::vector<Header> m_responseHeaders;
    long m_status = 0;
    bool m_headersFinal = false;
    bool m_headersReported = false;
    std::optional<std::string> m_redirectTo;

    // Body.
    std::string m_body;
    size_t m_bodyOffset = 0;
    bool m_downloadPaused = false;
    bool m_done = false;
    DWORD m_error = 0;
    bool m_errorReported = false;
    Pending m_pending = Pending::None;
    LPVOID m_readBuffer = nullptr;
    DWORD m_readLength = 0;
};

} // namespace winhttp
