/*
 * Turns a request's stored settings into one blocking libcurl transfer and its outcome into a
 * status or a negative code. Perform checks the URL and the library, builds the header list, sets
 * the options and runs the transfer. Meanwhile curl calls back into the functions here, which fill
 * a Transfer on Perform's stack and watch the request's cancel flag. An HttpResponse is made only
 * when the transfer succeeds.
 */
#include "platform/fenlab/network/HttpRequest.h"

#include "platform/curl/Library.h"

#include <cstdlib>
#include <memory>

namespace fenlab::network {

namespace {

// What the callbacks share during one Perform; curl hands its address back to them as `user`.
struct Transfer {
    // Points at the request's own atomic flag, which another thread may set in the middle of a
    // transfer.
    const std::atomic<bool>* cancelled = nullptr;
    std::vector<HttpResponse::Header> headers;
    std::string body;
};

// Strips the line end too, since curl passes header lines with it: " text\r\n" becomes "text". The
// result is a view into the argument's characters.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A status line starts the headers of a response; only those of the last one (after 1xx answers) are kept.
    if (line.starts_with("HTTP/")) {
        // After "100 Continue" and then "200 OK", the headers of the first are dropped here.
        transfer.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        transfer.headers.emplace_back(std::string(trimmed(line.substr(0, colon))),
                                      std::string(trimmed(line.substr(colon + 1))));
    }
    // curl takes any other count than the one it passed as a failure and ends the transfer, so
    // skipped lines are reported as consumed too.
    return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.body.append(data, size * count);
    return size * count;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& transfer = *static_cast<Transfer*>(user);
    // A nonzero answer makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Perform turns into
    // kCancelled.
    return transfer.cancelled->load() ? 1 : 0;
}

bool isWebUrl(const std::string& url)
{
    const auto lower = [&](std::string_view prefix) {
        if (url.size() < prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            const char c = url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] - 'A' + 'a') : url[i];
            if (c != prefix[i])
                return false;
        }
        return true;
    };
    return lower("https://") || lower("http://");
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl::Library().curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl::Library().curl_slist_free_all(list); }
};

} // namespace

std::shared_ptr<HttpRequest> HttpRequest::Create()
{
    return std::shared_ptr<HttpRequest>(new HttpRequest());
}

void HttpRequest::AddHeader(std::string name, std::string value)
{
    m_headers.emplace_back(std::move(name), std::move(value));
}

int HttpRequest::Perform()
{
    // The previous outcome goes first, so that a Perform that fails early does not leave an old
    // answer behind.
    m_response.reset();
    m_error.clear();
    if (!isWebUrl(m_url)) {
        m_error = "not an http or https URL";
        return kNotPerformed;
    }
    // The first use of the library stands inside the try so that its absence becomes an error
    // code; the calls further down have no handler of their own.
    try {
        (void)curl::Library();
    } catch (const curl::LibraryUnavailable& unavailable) {
        m_error = unavailable.what();
        return kNotPerformed;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl::Library().curl_easy_init());
    if (!easy) {
        m_error = "no HTTP client";
        return kNotPerformed;
    }
    CURL* e = easy.get();

    // Header lines that would break the request apart are not sent.
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& [name, value] : m_headers) {
        if (name.empty() || name.find_first_of(":\r\n") != std::string::npos
            || value.find_first_of("\r\n") != std::string::npos)
            continue;
        // curl reads "Name:" with nothing after it as an order to remove that header; "Name;" is
        // its form for sending one with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure the old list is untouched and still owned by `headers`, which frees it on
        // return.
        curl_slist* longer = curl::Library().curl_slist_append(headers.get(), line.c_str());
        if (!longer) {
            m_error = "out of memory";
            return kNotPerformed;
        }
        // Appending returns the head of the list, the same pointer as before once the list has an
        // entry. Without the release, reset would free the list that it is about to keep.
        headers.release();
        headers.reset(longer);
    }
    // curl would otherwise add "Expect: 100-continue" to larger bodies and wait for the server's go-ahead.
    if (curl_slist* longer = curl::Library().curl_slist_append(headers.get(), "Expect:")) {
        headers.release();
        headers.reset(longer);
    }

    Transfer transfer;
    transfer.cancelled = &m_cancelled;
    curl::Library().curl_easy_setopt(e, CURLOPT_URL, m_url.c_str());
    curl::Library().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl::Library().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl::Library().curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl::Library().curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted)
        curl::Library().curl_easy_setopt(e, CURLOPT_CAINFO, trusted);
    curl::Library().curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl::Library().curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
    if (m_method == "GET") {
        curl::Library().curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (m_method == "HEAD") {
        // Without this curl would wait for a body that an answer to HEAD does not have.
        curl::Library().curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        // The explicit size lets the body hold zero bytes. curl does not copy the data, so m_body
        // must stay unchanged until the transfer ends.
        curl::Library().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_body.size()));
        curl::Library().curl_easy_setopt(e, CURLOPT_POSTFIELDS, m_body.data());
        // This replaces only the method's name: a PUT goes out as a POST would, body and length
        // included.
        if (m_method != "POST")
            curl::Library().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m_method.c_str());
    }
    curl::Library().curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl::Library().curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);
    curl::Library().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl::Library().curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default, and cancelling depends on them.
    curl::Library().curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl::Library().curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl::Library().curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
    if (m_timeoutMs > 0)
        curl::Library().curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m_timeoutMs);

    const CURLcode code = curl::Library().curl_easy_perform(e);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        m_error = "cancelled";
        return kCancelled;
    }
    if (code != CURLE_OK) {
        m_error = curl::Library().curl_easy_strerror(code);
        return kTransportFailed;
    }
    // curl writes a long through this pointer, so the variable cannot be an int.
    long status = 0;
    curl::Library().curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 arrives here too: it is an answer, not a transport failure.
    m_response =
        std::make_shared<HttpResponse>(static_cast<int>(status), std::move(transfer.headers), std::move(transfer.body));
    return static_cast<int>(status);
}

} // namespace fenlab::network
