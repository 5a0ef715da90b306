/*
 * Carries one HTTP request from the caller's asynchronous calls to a curl transfer and back. The
 * caller's functions change state under m_mutex and return without waiting for the network; the
 * curl callbacks run on the engine's thread, take the same lock and report through `notify`. The
 * phase moves from Created to Sending, Sent and Receiving, and calls out of that order are
 * refused. Redirects run as further transfers on the same easy handle. Received bytes wait in
 * m_body, and curl is paused when that is full or when upload data runs out, until `resume` wakes
 * it.
 */
#include "platform/windows/winhttp/InternetRequest.h"

#include "platform/curl/Library.h"
#include "platform/windows/core/LastError.h"
#include "platform/windows/winhttp/WideText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace winhttp {
namespace {

// The received body waits here until the caller reads it; above the high mark the transfer pauses.
constexpr size_t kHighWater = 1024 * 1024;
// A paused transfer goes on only below this lower mark, so it does not stop and start around the
// high mark with every small read.
constexpr size_t kLowWater = 256 * 1024;
// Curl's receive buffer: larger reads mean fewer system calls and callbacks on a fast link.
constexpr long kReceiveBuffer = 256 * 1024;

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The result is a view into `text` and is valid only as long as those characters are. Line ends
// are removed at the back only.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// strchr would also find the terminating zero, but the test against 0x20 has refused that already.
// Bytes outside ASCII fail one of the two range tests, whether char is signed or not.
bool isToken(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return c > 0x20 && c < 0x7F && !std::strchr("()<>@,;:\\\"/[]?={}", c);
    });
}

// A tab and bytes from 0x80 up pass; other control characters and 0x7F do not.
bool isFieldValue(std::string_view value)
{
    return std::ranges::none_of(value, [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7F; });
}

// Several curl codes fold into one WinHTTP error. The certificate and handshake codes become
// ERROR_WINHTTP_SECURE_FAILURE, for which `reportFailure` sends an additional status.
DWORD errorOfCurl(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_WINHTTP_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_WINHTTP_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_WINHTTP_TIMEOUT;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return ERROR_WINHTTP_SECURE_FAILURE;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return ERROR_WINHTTP_CONNECTION_ERROR;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
    case CURLE_TOO_MANY_REDIRECTS:
        return ERROR_WINHTTP_REDIRECT_FAILED;
    case CURLE_URL_MALFORMAT:
        return ERROR_WINHTTP_INVALID_URL;
    case CURLE_OUT_OF_MEMORY:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_WINHTTP_INTERNAL_ERROR;
    }
}

// Resolves a Location value against the URL it answered; nothing when either is not an http or https URL.
std::optional<std::string> resolveLocation(const std::string& base, const std::string& location)
{
    // Setting a second URL on the same curl handle resolves it against the first: "../c" answered
    // by /a/b gives /c. CURLU_NON_SUPPORT_SCHEME lets curl parse a scheme it does not know, and
    // the comparison below then refuses it.
    CURLU* url = curl::Library().curl_url();
    std::optional<std::string> resolved;
    char* text = nullptr;
    char* scheme = nullptr;
    if (curl::Library().curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK
        && curl::Library().curl_url_set(url, CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK
        && curl::Library().curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && (std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0)
        && curl::Library().curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK)
        resolved = text;
    // Both pointers start as null, which curl_free accepts, so this cleanup fits wherever the
    // chain above stopped. `resolved` already holds its own copy of the text.
    curl::Library().curl_free(text);
    curl::Library().curl_free(scheme);
    curl::Library().curl_url_cleanup(url);
    return resolved;
}

bool isHttps(std::string_view url)
{
    // A lower-case test is enough: a URL comes from the constructor, which writes the scheme that
    // way, or from `resolveLocation`, which accepts only "http" and "https" in that spelling.
    return url.starts_with("https:");
}

} // namespace

InternetRequest::InternetRequest(std::shared_ptr<InternetConnection> connection, std::string verb, std::string path,
                                 bool secure)
    : InternetObject(Kind::Request, connection->session().pool())
    , m_connection(std::move(connection))
    , m_verb(verb.empty() ? "GET" : std::move(verb))
{
    std::string host = m_connection->host();
    // An IPv6 literal has colons of its own and needs brackets, or its last group would read as
    // the port.
    if (host.find(':') != std::string::npos && !host.starts_with('['))
        host = "[" + host + "]";
    INTERNET_PORT port = m_connection->port();
    // The URL names its port even when it is the default: a secure request for path "x" ends in
    // ":443/x".
    if (port == INTERNET_DEFAULT_PORT)
        port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    if (!path.starts_with('/'))
        path.insert(path.begin(), '/');
    m_url = (secure ? "https://" : "http://") + host + ":" + std::to_string(port) + path;
}

InternetRequest::~InternetRequest()
{
    // m_easy is null once `releaseHandle` has given it back. It can still be set when, for
    // example, the request was closed between two hops of a redirect.
    if (m_easy)
        curl::Library().curl_easy_cleanup(m_easy);
    curl::Library().curl_slist_free_all(m_headerList);
}

// ---- The caller's calls ----

bool InternetRequest::addHeaders(std::u16string_view lines, DWORD modifiers)
{
    // All lines are parsed before the first is applied, so one malformed line leaves the request's
    // headers unchanged.
    std::vector<Header> parsed;
    const std::string text = narrow(lines);
    size_t start = 0;
    // For "A: 1\r\nB: 2", 10 characters long, the pieces end at 4, 5 and 10. The middle one,
    // between CR and LF, is empty and skipped; after the last, `start` is 11 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (trim(line).empty())
            continue;
        const size_t colon = line.find(':');
        const std::string_view name = colon == std::string_view::npos ? line : trim(line.substr(0, colon));
        const std::string_view value = colon == std::string_view::npos ? "" : trim(line.substr(colon + 1));
        if (colon == std::string_view::npos || !isToken(name) || !isFieldValue(value)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        parsed.push_back({std::string(name), std::string(value)});
    }

    std::lock_guard lock(m_mutex);
    for (auto& header : parsed) {
        // `same` reads header.name through a reference, so it has to run before the header is
        // moved into the list.
        const auto same = [&](const Header& h) { return sameName(h.name, header.name); };
        if (modifiers & WINHTTP_ADDREQ_FLAG_REPLACE) {
            // An empty value removes the header; removing one that is not there is no failure.
            std::erase_if(m_requestHeaders, same);
            if (!header.value.empty())
                m_requestHeaders.push_back(std::move(header));
        } else if ((modifiers & WINHTTP_ADDREQ_FLAG_ADD_IF_NEW) && std::ranges::any_of(m_requestHeaders, same)) {
            continue;
        } else {
            m_requestHeaders.push_back(std::move(header));
        }
    }
    return true;
}

bool InternetRequest::send(std::u16string_view headers, const void* optional, DWORD optionalLength, DWORD totalLength,
                           DWORD_PTR context)
{
    if (!headers.empty() && !addHeaders(headers, WINHTTP_ADDREQ_FLAG_ADD))
        return false;
    std::lock_guard lock(m_mutex);
    if (m_phase != Phase::Created) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return false;
    }
    // The total covers the whole body including the optional part, yet 100 optional bytes with a
    // total of 0 still announce 100.
    m_bodyLength = std::max(totalLength, optionalLength);
    const auto length =
        std::ranges::find_if(m_requestHeaders, [](auto& h) { return sameName(h.name, "content-length"); });
    // With both lengths 0, a Content-Length header set by the caller decides: "5000" lets later
    // `write` calls supply 5000 bytes. Characters after the digits make the call fail while the
    // phase is still Created.
    if (m_bodyLength == 0 && length != m_requestHeaders.end()) {
        const auto& value = length->value;
        if (std::from_chars(value.data(), value.data() + value.size(), m_bodyLength).ptr
            != value.data() + value.size()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
    }
    if (optional && optionalLength)
        m_upload.assign(static_cast<const char*>(optional), optionalLength);
    setContext(context);
    m_phase = Phase::Sending;
    // The posted command owns a reference, so the request outlives a caller that closes the handle
    // before the engine gets to it.
    auto self = std::static_pointer_cast<InternetRequest>(shared_from_this());
    m_connection->session().engine().post([self] { self->start(); });
    return true;
}

bool InternetRequest::write(const void* buffer, DWORD length, LPDWORD written)
{
    std::lock_guard lock(m_mutex);
    if (m_phase != Phase::Sent || m_writing) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return false;
    }
    // Counts bytes that curl has taken, bytes still queued and the new ones: of 100 announced,
    // with 60 sent and 30 queued, at most 10 more are accepted.
    if (m_bodySent + m_upload.size() + length > m_bodyLength) {
        SetLastError(ERROR_INVALID_PARAMETER); // more than the announced length
        return false;
    }
    if (written)
        *written = length;
    // The transfer failed while no call was waiting. This call still returns true, because the
    // error reaches the caller through the callback.
    if (m_error) {
        reportFailure();
        return true;
    }
    // `onUploadData` reports completion only after it has drained bytes, so an empty write would
    // never complete unless it were answered here.
    if (length == 0) {
        notifyNumber(WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE, 0);
        return true;
    }
    m_upload.append(static_cast<const char*>(buffer), length);
    m_writing = true;
    m_writeInFlight = length;
    // A paused curl does not ask for data again by itself. One that is not paused finds the new
    // bytes at its next call of `onUploadData`.
    if (m_uploadPaused)
        resume();
    return true;
}

bool InternetRequest::receiveResponse()
{
    std::lock_guard lock(m_mutex);
    if (m_phase != Phase::Sent || m_writing) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return false;
    }
    m_phase = Phase::Receiving;
    // The headers may have arrived before the caller asked for them. They go first even when an
    // error followed, which a later read then reports; with neither, `endHeaderBlock` or `fail`
    // answers this call later.
    if (m_headersFinal)
        notifyHeaders();
    else if (m_error)
        reportFailure();
    return true;
}

bool InternetRequest::queryDataAvailable(LPDWORD available)
{
    std::lock_guard lock(m_mutex);
    if (!m_headersReported || m_pending != Pending::None) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return false;
    }
    if (available)
        *available = 0;
    // Only one query or read can wait at a time. It is answered at once if bytes are buffered or
    // the transfer is over, otherwise by `onBodyData`, `onTransferDone` or `fail`.
    m_pending = Pending::Query;
    satisfyPending();
    return true;
}

bool InternetRequest::read(LPVOID buffer, DWORD length, LPDWORD read)
{
    std::lock_guard lock(m_mutex);
    if (!m_headersReported || m_pending != Pending::None) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return false;
    }
    if (read)
        *read = 0;
    m_pending = Pending::Read;
    // The copy may happen later on the engine's thread, so the caller's buffer must stay valid
    // until READ_COMPLETE or REQUEST_ERROR is reported.
    m_readBuffer = buffer;
    m_readLength = length;
    satisfyPending();
    return true;
}

bool InternetRequest::queryHeaders(DWORD infoLevel, LPCWSTR name, LPVOID buffer, LPDWORD bufferLength, LPDWORD index)
{
    std::lock_guard lock(m_mutex);
    if (!m_headersReported) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
        return false;
    }
    if (!bufferLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const DWORD occurrence = index ? *index : 0;
    std::optional<std::string> value;
    std::u16string raw;
    // The low 16 bits choose the item; flags such as WINHTTP_QUERY_FLAG_NUMBER lie above them.
    switch (infoLevel & 0xFFFF) {
    case WINHTTP_QUERY_STATUS_CODE:
        value = std::to_string(m_status);
        break;
    case WINHTTP_QUERY_STATUS_TEXT: {
        // "HTTP/1.1 404 Not Found": the text after the second word.
        const size_t code = m_statusLine.find(' ');
        // A status line without a reason, such as "HTTP/2 200", has no second space and yields an
        // empty text, not an error.
        const size_t text = code == std::string::npos ? code : m_statusLine.find(' ', code + 1);
        value = text == std::string::npos ? "" : m_statusLine.substr(text + 1);
        break;
    }
    case WINHTTP_QUERY_VERSION:
        value = m_statusLine.substr(0, m_statusLine.find(' '));
        break;
    case WINHTTP_QUERY_RAW_HEADERS_CRLF:
        raw = rawHeaders();
        break;
    case WINHTTP_QUERY_CONTENT_TYPE:
        value = findHeader("content-type", occurrence);
        break;
    case WINHTTP_QUERY_CONTENT_LENGTH:
        value = findHeader("content-length", occurrence);
        break;
    case WINHTTP_QUERY_LOCATION:
        value = findHeader("location", occurrence);
        break;
    case WINHTTP_QUERY_CUSTOM:
        value = name ? findHeader(narrow(name), occurrence) : std::nullopt;
        break;
    default:
        SetLastError(ERROR_WINHTTP_INVALID_OPTION);
        return false;
    }
    if (raw.empty() && !value) {
        SetLastError(ERROR_WINHTTP_HEADER_NOT_FOUND);
        return false;
    }

    if (infoLevel & WINHTTP_QUERY_FLAG_NUMBER) {
        DWORD number = 0;
        // Raw headers leave `value` unset; that becomes empty text here and is refused, as is
        // "12a", where parsing stops before the end.
        const std::string text = value.value_or("");
        if (std::from_chars(text.data(), text.data() + text.size(), number).ptr != text.data() + text.size()
            || text.empty()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        if (!buffer || *bufferLength < sizeof number) {
            *bufferLength = sizeof number;
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return false;
        }
        std::memcpy(buffer, &number, sizeof number);
        *bufferLength = sizeof number;
    } else {
        const std::u16string wide = raw.empty() ? widen(*value) : raw;
        // The required size counts the terminating zero, while the length reported on success does
        // not: "OK" needs 6 bytes and reports 4.
        const DWORD needed = static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t));
        if (!buffer || *bufferLength < needed) {
            *bufferLength = needed;
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return false;
        }
        std::memcpy(buffer, wide.c_str(), needed);
        *bufferLength = needed - sizeof(char16_t);
    }
    // Moves on only after success, so a caller that repeats the call with a larger buffer gets the
    // same occurrence.
    if (index)
        ++*index;
    return true;
}

void InternetRequest::close()
{
    std::lock_guard lock(m_mutex);
    markClosed();
    // A transfer that curl no longer drives closes at once: a start or resume still queued sees the mark and stops.
    if (!m_inEngine) {
        InternetObject::close();
        return;
    }
    // Otherwise curl lets go of the transfer first, so that nothing refers to it once the closing is reported.
    auto self = std::static_pointer_cast<InternetRequest>(shared_from_this());
    m_connection->session().engine().post([self] {
        std::lock_guard lock(self->m_mutex);
        // The transfer may have ended between the post and this command, so the flag is read again
        // before curl is asked to let go.
        if (self->m_inEngine)
            self->m_connection->session().engine().remove(self->m_easy);
        self->m_inEngine = false;
        self->releaseHandle();
        self->InternetObject::close();
    });
}

// ---- The transfer, on the engine's thread ----

void InternetRequest::start()
{
    std::lock_guard lock(m_mutex);
    if (isClosed())
        return;
    // `add` is reached only with a configured handle. On the first hop the phase is still Sending,
    // so a failure here is reported as that of the send.
    if (!configure() || !m_connection->session().engine().add(m_easy, *this)) {
        fail(ERROR_WINHTTP_INTERNAL_ERROR);
        return;
    }
    m_inEngine = true;
    // Idle time counts from here, so the wait in the engine's queue does not use up a time-out.
    m_lastActivity = Clock::now();
}

bool InternetRequest::configure()
{
    if (m_easy)
        curl::Library().curl_easy_reset(m_easy); // the next hop of a redirect
    else
        m_easy = m_connection->session().engine().takeHandle();
    if (!m_easy)
        return false;
    // Curl keeps a pointer to this list and does not copy it. It is freed only after the reset
    // above has made the handle forget it.
    curl::Library().curl_slist_free_all(m_headerList);
    m_headerList = nullptr;
    // A snapshot for this hop: an option changed while the transfer runs, or in the REDIRECT
    // callback, takes effect on the next hop.
    m_hop = settings();
    const InternetSession& session = m_connection->session();

    CURL* e = m_easy;
    curl::Library().curl_easy_setopt(e, CURLOPT_URL, m_url.c_str());
    // Keeps curl from using signals for time-outs, which would not work in a process with several
    // threads.
    curl::Library().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl::Library().curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeaderLine);
    curl::Library().curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl::Library().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBodyData);
    curl::Library().curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl::Library().curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &onConnected);
    curl::Library().curl_easy_setopt(e, CURLOPT_PREREQDATA, this);
    // Without this, a proxy's answer to CONNECT would reach `onHeaderLine` and be taken for the
    // server's own headers.
    curl::Library().curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Curl must not follow redirects by itself, because `endHeaderBlock` applies the policy and
    // `followRedirect` notifies the caller before the next hop.
    curl::Library().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl::Library().curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    if (!session.agent().empty())
        curl::Library().curl_easy_setopt(e, CURLOPT_USERAGENT, session.agent().c_str());

    const bool hasLength =
        std::ranges::any_of(m_requestHeaders, [](auto& h) { return sameName(h.name, "content-length"); });
    // A Content-Length of 0 also takes this path, so that curl announces the zero length.
    // CURLOPT_UPLOAD alone would send PUT, hence the explicit verb.
    if (m_bodyLength > 0 || hasLength) {
        curl::Library().curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl::Library().curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(m_bodyLength));
        curl::Library().curl_easy_setopt(e, CURLOPT_READFUNCTION, &onUploadData);
        curl::Library().curl_easy_setopt(e, CURLOPT_READDATA, this);
        curl::Library().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m_verb.c_str());
    } else if (m_verb == "HEAD") {
        // Tells curl that no body follows; with HEAD set merely as a custom verb it would wait for
        // the announced length.
        curl::Library().curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (m_verb != "GET") {
        curl::Library().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m_verb.c_str());
    }

    // Curl announces the length itself, and would otherwise add headers the caller did not ask for.
    for (const auto& header : m_requestHeaders) {
        if (!sameName(header.name, "content-length"))
            m_headerList = curl::Library().curl_slist_append(m_headerList, (header.name + ": " + header.value).c_str());
    }
    // A name with nothing after the colon stops curl from adding that header. Left in, "Expect"
    // could make an upload wait for an interim 100 response.
    m_headerList = curl::Library().curl_slist_append(m_headerList, "Expect:");
    if (std::ranges::none_of(m_requestHeaders, [](auto& h) { return sameName(h.name, "accept"); }))
        m_headerList = curl::Library().curl_slist_append(m_headerList, "Accept:");
    curl::Library().curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_headerList);

    // HTTP/2 is offered over TLS only; plain http stays with HTTP/1.1 even when the option is set.
    curl::Library().curl_easy_setopt(e, CURLOPT_HTTP_VERSION,
                                     m_hop.http2 ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1);
    if (m_hop.decompress)
        curl::Library().curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    // Curl's connect time-out includes name resolution, so the two limits are added: 60000 and
    // 5000 give 65000 ms. With a connect limit of 0 curl keeps its own default.
    if (m_hop.connectTimeoutMs > 0)
        curl::Library().curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                                         static_cast<long>(m_hop.connectTimeoutMs) + m_hop.resolveTimeoutMs);
    if (!m_hop.keepAlive)
        curl::Library().curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);

    if (session.accessType() == WINHTTP_ACCESS_TYPE_NO_PROXY) {
        curl::Library().curl_easy_setopt(e, CURLOPT_PROXY, "");
    } else if (session.accessType() == WINHTTP_ACCESS_TYPE_NAMED_PROXY) {
        curl::Library().curl_easy_setopt(e, CURLOPT_PROXY, session.proxy().c_str());
        curl::Library().curl_easy_setopt(e, CURLOPT_NOPROXY, session.proxyBypass().c_str());
    } // Otherwise the configured proxy of the environment, as curl reads it.

    curl::Library().curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl::Library().curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted)
        curl::Library().curl_easy_setopt(e, CURLOPT_CAINFO, trusted);
    return true;
}

int InternetRequest::onConnected(void* self, char*, char*, int, int)
{
    auto& request = *static_cast<InternetRequest*>(self);
    std::lock_guard lock(request.m_mutex);
    request.m_lastActivity = Clock::now();
    // Curl calls this once connected and before it sends the request. The send completes here, not
    // after the body, because the caller supplies the rest of the body with `write`. Later hops
    // find the phase past Sending and report nothing again.
    if (request.m_phase == Phase::Sending) {
        request.m_phase = Phase::Sent;
        request.notify(WINHTTP_CALLBACK_STATUS_SENDING_REQUEST, nullptr, 0);
        request.notifyNumber(WINHTTP_CALLBACK_STATUS_REQUEST_SENT, 0);
        request.notify(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE, nullptr, 0);
    }
    return CURL_PREREQFUNC_OK;
}

size_t InternetRequest::onUploadData(char* data, size_t size, size_t count, void* self)
{
    auto& request = *static_cast<InternetRequest*>(self);
    std::lock_guard lock(request.m_mutex);
    request.m_lastActivity = Clock::now();
    // Returning 0 tells curl that the body is complete, so it is right only once the announced
    // length has been sent. Until then an empty queue pauses the upload.
    if (request.m_upload.empty()) {
        if (request.m_bodySent >= request.m_bodyLength)
            return 0;
        request.m_uploadPaused = true;
        return CURL_READFUNC_PAUSE;
    }
    const size_t n = std::min(size * count, request.m_upload.size());
    std::memcpy(data, request.m_upload.data(), n);
    request.m_upload.erase(0, n);
    request.m_bodySent += n;
    // A write completes when curl has taken all of it: if curl asks for 65536 bytes at a time, a
    // write of 100000 takes two calls, and the second reports 100000.
    if (request.m_upload.empty() && request.m_writing) {
        request.m_writing = false;
        request.notifyNumber(WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE, request.m_writeInFlight);
    }
    return n;
}

size_t InternetRequest::onHeaderLine(char* data, size_t size, size_t count, void* self)
{
    auto& request = *static_cast<InternetRequest*>(self);
    std::lock_guard lock(request.m_mutex);
    request.m_lastActivity = Clock::now();
    request.takeHeaderLine(std::string_view(data, size * count));
    // Any other count would make curl abort the transfer.
    return size * count;
}

void InternetRequest::takeHeaderLine(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    // A status line opens a new block, so headers left by an interim response are dropped.
    if (line.starts_with("HTTP/")) {
        m_statusLine = line;
        m_responseHeaders.clear();
        m_redirectTo.reset();
        const size_t space = line.find(' ');
        m_status = 0;
        // Parsing stops at the first character that is not a digit: "HTTP/1.1 404 Not Found" gives
        // 404. Without digits the status stays 0.
        if (space != std::string_view::npos)
            std::from_chars(line.data() + space + 1, line.data() + line.size(), m_status);
        return;
    }
    if (line.empty()) {
        endHeaderBlock();
        return;
    }
    // A line that begins with a blank continues the previous header, and its text is joined on
    // with one space.
    if ((line.front() == ' ' || line.front() == '\t') && !m_responseHeaders.empty()) {
        m_responseHeaders.back().value += " " + std::string(trim(line));
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    m_responseHeaders.push_back({std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
}

void InternetRequest::endHeaderBlock()
{
    if (m_status >= 100 && m_status < 200)
        return; // an interim response; the real one follows
    const bool redirect = m_status == 301 || m_status == 302 || m_status == 303 || m_status == 307 || m_status == 308;
    const auto location = findHeader("location", 0);
    // A body that went out in the caller's chunks cannot be sent again, so 307 and 308 then end here.
    const bool resendsBody = (m_status == 307 || m_status == 308) && m_bodyLength > 0;
    // A redirect that is not followed falls through and becomes the final response, so the caller
    // sees the 3xx status and its Location.
    if (redirect && location && m_hop.followRedirects && !resendsBody
        && m_hop.redirectPolicy != WINHTTP_OPTION_REDIRECT_POLICY_NEVER) {
        auto target = resolveLocation(m_url, *location);
        const bool downgrade = target && isHttps(m_url) && !isHttps(*target);
        if (target && !(downgrade && m_hop.redirectPolicy == WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP)) {
            // m_headersFinal stays false on this path. That makes `onBodyData` discard the body
            // and leaves the next step to `onTransferDone`.
            m_redirectTo = std::move(target);
            return;
        }
    }
    m_headersFinal = true;
    // If the caller has not asked for the response yet, `receiveResponse` reports the headers when
    // it does. The second test keeps them from being reported twice.
    if (m_phase == Phase::Receiving && !m_headersReported)
        notifyHeaders();
}

size_t InternetRequest::onBodyData(char* data, size_t size, size_t count, void* self)
{
    auto& request = *static_cast<InternetRequest*>(self);
    const size_t n = size * count;
    std::lock_guard lock(request.m_mutex);
    request.m_lastActivity = Clock::now();
    if (request.m_redirectTo || !request.m_headersFinal)
        return n; // the body of a redirect is not wanted
    // Tested before the append, so the buffer can pass the mark by one delivery but no more.
    if (request.buffered() >= kHighWater) {
        request.m_downloadPaused = true;
        return CURL_WRITEFUNC_PAUSE; // curl hands the same data again once resumed
    }
    if (request.m_bodyOffset == request.m_body.size()) {
        request.m_body.clear();
        // Read bytes are dropped only when they make up more than half, so fewer are moved than
        // were read: with 600 of 1000 read, 400 move. This keeps many small reads from shifting
        // the whole buffer each time.
        request.m_bodyOffset = 0;
    } else if (request.m_bodyOffset > request.m_body.size() / 2) {
        request.m_body.erase(0, request.m_bodyOffset);
        request.m_bodyOffset = 0;
    }
    request.m_body.append(data, n);
    request.satisfyPending();
    return n;
}

void InternetRequest::onTransferDone(int curlCode)
{
    std::lock_guard lock(m_mutex);
    m_inEngine = false;
    if (curlCode != CURLE_OK) {
        releaseHandle();
        fail(errorOfCurl(curlCode));
        return;
    }
    if (m_redirectTo) {
        // With the default maximum of 10 the eleventh redirect fails; with 0 the first one does.
        if (++m_redirects > static_cast<int>(m_hop.maxRedirects))
            fail(ERROR_WINHTTP_REDIRECT_FAILED);
        else
            followRedirect();
        return;
    }
    // The buffered body belongs to the request, not to the handle, so reads go on after this.
    releaseHandle();
    if (!m_headersFinal) {
        fail(ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
        return;
    }
    // From now on an empty buffer means the end of the body, and a waiting query or read is
    // answered with 0 bytes.
    m_done = true;
    satisfyPending();
}

void InternetRequest::onTick(Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    if (!m_inEngine)
        return;
    // Time that the caller takes is not the server's.
    if (m_uploadPaused || m_downloadPaused) {
        m_lastActivity = now;
        return;
    }
    const int limit = currentTimeoutMs();
    if (limit <= 0 || now - m_lastActivity < std::chrono::milliseconds(limit))
        return;
    // The handle must leave the engine before it is given back for reuse, and m_inEngine must be
    // false before anything else tests it.
    m_connection->session().engine().remove(m_easy);
    m_inEngine = false;
    releaseHandle();
    fail(ERROR_WINHTTP_TIMEOUT);
}

// The transfer is over, here on the engine's thread: its handle goes back to the engine for the next one.
void InternetRequest::releaseHandle()
{
    m_connection->session().engine().giveBack(m_easy);
    m_easy = nullptr;
}

// The limit applies to silence, not to the whole transfer, since the curl callbacks renew
// m_lastActivity. By default it is 30000 ms while body bytes are outstanding, then 90000 until the
// final headers, then 30000 between pieces of the response.
int InternetRequest::currentTimeoutMs() const
{
    if (m_phase == Phase::Sending)
        return 0; // curl's connect time-out covers this
    if (m_bodySent < m_bodyLength)
        return m_hop.sendTimeoutMs;
    if (!m_headersFinal)
        return m_hop.receiveResponseTimeoutMs;
    return m_hop.receiveTimeoutMs;
}

void InternetRequest::followRedirect()
{
    // A 303 turns every verb but HEAD into GET, while 301 and 302 do so only for POST. A 307 or
    // 308 keeps its verb.
    const bool toGet =
        (m_status == 303 && m_verb != "HEAD") || ((m_status == 301 || m_status == 302) && m_verb == "POST");
    if (toGet) {
        m_verb = "GET";
        m_bodyLength = 0;
        m_bodySent = 0;
        m_upload.clear();
        // Left in place, this header would send the GET through the upload branch of `configure`.
        std::erase_if(m_requestHeaders, [](auto& h) { return sameName(h.name, "content-length"); });
    }
    m_url = *m_redirectTo;
    m_redirectTo.reset();
    m_statusLine.clear();
    m_responseHeaders.clear();
    m_status = 0;

    const std::u16string target = widen(m_url);
    // The length includes the terminating zero, and `notify` copies the text, so `target` may go
    // out of scope before delivery.
    notify(WINHTTP_CALLBACK_STATUS_REDIRECT, target.c_str(),
           static_cast<DWORD>((target.size() + 1) * sizeof(char16_t)));
    // The next hop starts once the REDIRECT callback has returned, with the headers it left.
    auto self = std::static_pointer_cast<InternetRequest>(shared_from_this());
    m_strand->post([self] { self->m_connection->session().engine().post([self] { self->start(); }); });
}

void InternetRequest::resume()
{
    auto self = std::static_pointer_cast<InternetRequest>(shared_from_this());
    m_connection->session().engine().post([self] {
        {
            std::lock_guard lock(self->m_mutex);
            // Several resumes may be queued before the first runs. That one clears the flags and
            // the others stop here, as does one whose transfer has ended.
            if (!self->m_inEngine || (!self->m_uploadPaused && !self->m_downloadPaused))
                return;
            // CURLPAUSE_CONT wakes both directions, so both flags are cleared. This comes before
            // the call, because a callback within it may pause again and set its flag.
            self->m_uploadPaused = false;
            self->m_downloadPaused = false;
            self->m_lastActivity = Clock::now();
        }
        // Outside the lock: curl may hand over data from within this call.
        curl::Library().curl_easy_pause(self->m_easy, CURLPAUSE_CONT);
    });
}

void InternetRequest::fail(DWORD error)
{
    m_done = true;
    m_error = error;
    // A call is waiting if the send has not completed, a write has not been taken, or the
    // response, a query or a read is unanswered. Between calls only m_error is kept.
    const bool waiting = m_phase == Phase::Sending || (m_phase == Phase::Sent && m_writing)
                         || (m_phase == Phase::Receiving && (!m_headersReported || m_pending != Pending::None));
    if (waiting)
        reportFailure();
}

// Reports the failure on the call that waits for it; a failure with no call waiting is reported on the next one.
void InternetRequest::reportFailure()
{
    // One failure gives one REQUEST_ERROR, even when a later call meets the same m_error.
    if (m_errorReported)
        return;
    m_errorReported = true;
    DWORD_PTR api = API_RECEIVE_RESPONSE;
    if (m_phase == Phase::Sending)
        api = API_SEND_REQUEST;
    else if (m_phase == Phase::Sent)
        api = API_WRITE_DATA;
    else if (m_pending == Pending::Query)
        api = API_QUERY_DATA_AVAILABLE;
    else if (m_pending == Pending::Read)
        api = API_READ_DATA;
    // Cleared only now, because the choice of `api` above depends on m_pending.
    m_pending = Pending::None;
    m_writing = false;
    if (m_error == ERROR_WINHTTP_SECURE_FAILURE)
        notifyNumber(WINHTTP_CALLBACK_STATUS_SECURE_FAILURE, WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA);
    const WINHTTP_ASYNC_RESULT result{api, m_error};
    notify(WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, &result, sizeof result);
}

void InternetRequest::satisfyPending()
{
    if (m_pending == Pending::None)
        return;
    // Buffered bytes come before an error: after a broken transfer the caller still gets what
    // arrived, and the failure once the buffer is empty. Empty without an error means wait, or the
    // end of the body if m_done is set.
    if (buffered() == 0 && !m_done)
        return;
    if (buffered() == 0 && m_error) {
        reportFailure();
        return;
    }
    const size_t available = buffered();
    if (m_pending == Pending::Query) {
        m_pending = Pending::None;
        notifyNumber(WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE,
                     static_cast<DWORD>(std::min<size_t>(available, 0xFFFFFFFF)));
        return;
    }
    // With 5000 bytes buffered and a read of 4096, 4096 are copied and 904 stay for the next call.
    const size_t n = std::min<size_t>(available, m_readLength);
    if (n)
        std::memcpy(m_readBuffer, m_body.data() + m_bodyOffset, n);
    m_bodyOffset += n;
    m_pending = Pending::None;
    // Passed as external, so the callback receives the caller's own buffer and not a copy.
    notify(WINHTTP_CALLBACK_STATUS_READ_COMPLETE, m_readBuffer, static_cast<DWORD>(n), true);
    if (m_downloadPaused && buffered() < kLowWater)
        resume();
}

void InternetRequest::notifyHeaders()
{
    // This flag opens `queryHeaders`, `queryDataAvailable` and `read`, so it is set before the
    // caller can learn of the headers.
    m_headersReported = true;
    notify(WINHTTP_CALLBACK_STATUS_RECEIVING_RESPONSE, nullptr, 0);
    notifyNumber(WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED, 0);
    notify(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE, nullptr, 0);
}

// Built from the parsed list, so the spacing is uniform: "A:1" comes back as "A: 1", and a folded
// header as one line.
std::u16string InternetRequest::rawHeaders() const
{
    std::string block = m_statusLine + "\r\n";
    for (const auto& header : m_responseHeaders)
        block += header.name + ": " + header.value + "\r\n";
    block += "\r\n";
    return widen(block);
}

std::optional<std::string> InternetRequest::findHeader(std::string_view name, DWORD index) const
{
    for (const auto& header : m_responseHeaders) {
        // The index is lowered only when the name matches, because && stops earlier otherwise;
        // index 1 therefore finds the second header of that name.
        if (sameName(header.name, name) && index-- == 0)
            return header.value;
    }
    return std::nullopt;
}

} // namespace winhttp
