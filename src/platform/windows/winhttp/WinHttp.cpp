/*
 * Turns the C-style calls into operations on shared objects: a handle is looked up in HandleTable,
 * its kind is checked where the call needs one, and the work goes to the session, connection or
 * request behind it. Objects are made in that order, each from its parent, and enter the table
 * only once they are set up. Text arrives as UTF-16 and is narrowed to UTF-8 for the names,
 * methods and paths that the objects keep. WinHttpCrackUrl stands apart: it needs no handle and
 * only splits a string.
 */
#include "platform/windows/winhttp/WinHttp.h"

#include "platform/curl/Library.h"
#include "platform/windows/core/LastError.h"
#include "platform/windows/winhttp/HandleTable.h"
#include "platform/windows/winhttp/InternetRequest.h"
#include "platform/windows/winhttp/WideText.h"

#include <algorithm>
#include <cstring>

using namespace winhttp;

namespace {

// The view borrows the caller's text and owns nothing. Null gives an empty view whatever the
// length, and 0xFFFFFFFF means that the text is zero-terminated; a length of 0 is taken literally
// here.
std::u16string_view textOf(LPCWSTR text, DWORD length = 0xFFFFFFFF)
{
    if (!text)
        return {};
    return length == 0xFFFFFFFF ? std::u16string_view(text) : std::u16string_view(text, length);
}

// The cast at the end is unchecked, so T must be the class that belongs to `kind`; the test of
// kind() is what makes it valid. The shared pointer returned keeps the object alive for the whole
// call, even if another thread closes the handle meanwhile.
template <class T>
std::shared_ptr<T> find(HINTERNET handle, InternetObject::Kind kind)
{
    auto object = HandleTable::find(handle);
    if (!object)
        return nullptr;
    if (object->kind() != kind) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    return std::static_pointer_cast<T>(object);
}

std::shared_ptr<InternetRequest> findRequest(HINTERNET handle)
{
    return find<InternetRequest>(handle, InternetObject::Kind::Request);
}

// Lets a BOOL call set its error and return in one statement.
BOOL failWith(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// Copies one cracked part out, as the caller asked for it: into its buffer, as a pointer into the URL, or not at all.
bool putComponent(std::u16string_view url, size_t start, size_t length, LPWSTR& text, DWORD& capacity)
{
    // The caller did not ask for this part; its text pointer is left as it is.
    if (capacity == 0)
        return true;
    // No buffer but a nonzero length: the answer points into the caller's own URL. It is not
    // zero-terminated there, so it must be read with the length, and it lives only as long as that
    // URL.
    if (!text) {
        text = const_cast<LPWSTR>(url.data() + start);
        capacity = static_cast<DWORD>(length);
        return true;
    }
    // The terminator needs room too: "example.com" has 11 units, so a capacity of 11 fails and is
    // set to 12, the size to retry with.
    if (length + 1 > capacity) {
        capacity = static_cast<DWORD>(length + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    std::memcpy(text, url.data() + start, length * sizeof(char16_t));
    text[length] = 0;
    // On success the length leaves out the terminator, 11 in the same example. A caller that uses
    // the structure again must first put the buffer's capacity back.
    capacity = static_cast<DWORD>(length);
    return true;
}

} // namespace

HINTERNET WinHttpOpen(LPCWSTR agent, DWORD accessType, LPCWSTR proxyName, LPCWSTR proxyBypass, DWORD flags)
{
    // Of the access types up to 4, the value 2 has no meaning here and is refused. A named proxy
    // must come with a name; with the other types a missing name is accepted.
    if (!(flags & WINHTTP_FLAG_ASYNC) || accessType == 2 || accessType > WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY
        || (accessType == WINHTTP_ACCESS_TYPE_NAMED_PROXY && textOf(proxyName).empty())) {
        SetLastError(ERROR_INVALID_PARAMETER); // this layer knows the asynchronous mode only
        return nullptr;
    }
    // The bypass list comes separated by semicolons, while libcurl separates such hosts by commas:
    // "a.test;b.test" becomes "a.test,b.test".
    std::string bypass = narrow(textOf(proxyBypass));
    std::ranges::replace(bypass, ';', ',');
    std::shared_ptr<InternetSession> session;
    try {
        session = std::make_shared<InternetSession>(narrow(textOf(agent)), accessType, narrow(textOf(proxyName)),
                                                    std::move(bypass));
    } catch (const curl::LibraryUnavailable&) {
        SetLastError(ERROR_WINHTTP_INTERNAL_ERROR); // a machine without the HTTP client library makes no request
        return nullptr;
    }
    return HandleTable::insert(std::move(session));
}

HINTERNET WinHttpConnect(HINTERNET sessionHandle, LPCWSTR serverName, INTERNET_PORT port, DWORD)
{
    auto session = find<InternetSession>(sessionHandle, InternetObject::Kind::Session);
    if (!session)
        return nullptr;
    const std::string host = narrow(textOf(serverName));
    // The name must be a bare host. A slash, question mark, hash or at sign would move the
    // boundaries of a URL built from it, and a space or line break could split a request line or
    // header. Colons pass, as IPv6 addresses contain them.
    if (host.empty() || host.find_first_of("/?#@ \r\n") != std::string::npos) {
        SetLastError(ERROR_WINHTTP_INVALID_URL);
        return nullptr;
    }
    auto connection = std::make_shared<InternetConnection>(session, host, port);
    // Done before the insertion, so that nobody can use the new handle while it still lacks its
    // parent's callback.
    connection->inheritCallback(*session);
    return HandleTable::insert(std::move(connection));
}

// The unnamed parameters, the HTTP version and the accepted types, are ignored.
HINTERNET WinHttpOpenRequest(HINTERNET connectionHandle, LPCWSTR verb, LPCWSTR objectName, LPCWSTR, LPCWSTR referrer,
                             const LPCWSTR*, DWORD flags)
{
    auto connection = find<InternetConnection>(connectionHandle, InternetObject::Kind::Connection);
    if (!connection)
        return nullptr;
    const std::string method = narrow(textOf(verb));
    const std::string path = narrow(textOf(objectName));
    // Method and path are parts of one request line, which blanks and line breaks delimit, so
    // neither may contain them. A null or empty verb or path passes this test and reaches the
    // request as an empty string.
    if (method.find_first_of(" \t\r\n") != std::string::npos || path.find_first_of(" \t\r\n") != std::string::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto request = std::make_shared<InternetRequest>(connection, method, path, (flags & WINHTTP_FLAG_SECURE) != 0);
    request->inheritCallback(*connection);
    // A null or empty referrer adds no header. If the header is refused, the request is dropped
    // before it has had a handle, so there is nothing for the caller to close.
    if (referrer && *referrer && !request->addHeaders(u"Referer: " + std::u16string(referrer), WINHTTP_ADDREQ_FLAG_ADD))
        return nullptr;
    return HandleTable::insert(std::move(request));
}

BOOL WinHttpCloseHandle(HINTERNET handle)
{
    auto object = HandleTable::take(handle);
    if (!object)
        return FALSE;
    // The local reference keeps the object alive until close() returns, whoever else lets go of it
    // during the call.
    object->close();
    return TRUE;
}

WINHTTP_STATUS_CALLBACK WinHttpSetStatusCallback(HINTERNET handle, WINHTTP_STATUS_CALLBACK callback, DWORD mask,
                                                 DWORD_PTR)
{
    auto object = HandleTable::find(handle);
    // An unknown handle is answered with the special invalid value, since null is a possible
    // previous callback.
    if (!object)
        return WINHTTP_INVALID_STATUS_CALLBACK;
    return object->setCallback(callback, mask);
}

// Works on a handle of whatever kind; which options and buffer lengths are valid is for the object
// to decide.
BOOL WinHttpSetOption(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length)
{
    auto object = HandleTable::find(handle);
    return object && object->setOption(option, buffer, length);
}

BOOL WinHttpSetTimeouts(HINTERNET handle, int resolveTimeout, int connectTimeout, int sendTimeout, int receiveTimeout)
{
    auto object = HandleTable::find(handle);
    if (!object)
        return FALSE;
    // The four values are checked before one is applied, so a bad one changes nothing. The lowest
    // accepted value is -1, which becomes 0xFFFFFFFF when cast to DWORD below.
    if (resolveTimeout < -1 || connectTimeout < -1 || sendTimeout < -1 || receiveTimeout < -1)
        return failWith(ERROR_INVALID_PARAMETER);
    // The timeouts are changed in a local copy and stored together, which leaves the object's
    // other settings as they were read.
    TransferSettings settings = object->settings();
    settings.apply(WINHTTP_OPTION_RESOLVE_TIMEOUT, static_cast<DWORD>(resolveTimeout));
    settings.apply(WINHTTP_OPTION_CONNECT_TIMEOUT, static_cast<DWORD>(connectTimeout));
    settings.apply(WINHTTP_OPTION_SEND_TIMEOUT, static_cast<DWORD>(sendTimeout));
    settings.apply(WINHTTP_OPTION_RECEIVE_TIMEOUT, static_cast<DWORD>(receiveTimeout));
    object->setSettings(settings);
    return TRUE;
}

BOOL WinHttpCrackUrl(LPCWSTR urlText, DWORD length, DWORD, URL_COMPONENTS* parts)
{
    if (!urlText || !parts || parts->dwStructSize != sizeof(URL_COMPONENTS))
        return failWith(ERROR_INVALID_PARAMETER);
    // Here a length of 0 means zero-terminated text, unlike the header lengths of the request
    // calls, so it is translated for textOf.
    const std::u16string_view url = textOf(urlText, length == 0 ? 0xFFFFFFFF : length);

    const size_t schemeEnd = url.find(u"://");
    if (schemeEnd == std::u16string_view::npos || schemeEnd == 0)
        return failWith(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    std::string scheme = narrow(url.substr(0, schemeEnd));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https")
        return failWith(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    const bool secure = scheme == "https";

    const size_t authorityStart = schemeEnd + 3;
    size_t authorityEnd = url.find_first_of(u"/?#", authorityStart);
    if (authorityEnd == std::u16string_view::npos)
        authorityEnd = url.size();
    const std::u16string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);

    // [user[:password]@]host[:port]
    const size_t at = authority.rfind(u'@');
    // The last at sign separates the user from the host, so one inside the password stays with the
    // password.
    const size_t hostStart = at == std::u16string_view::npos ? 0 : at + 1;
    const std::u16string_view userInfo = at == std::u16string_view::npos ? u"" : authority.substr(0, at);
    // The colons inside an IPv6 address are not port separators, so the search for the port starts
    // at the closing bracket. In "[::1]:8080" the bracket is at 4 and the colon at 5; the host
    // keeps its brackets.
    const size_t bracket = authority.find(u']', hostStart);
    const size_t portColon = authority.find(u':', bracket == std::u16string_view::npos ? hostStart : bracket);
    const size_t hostEnd = portColon == std::u16string_view::npos ? authority.size() : portColon;
    if (hostEnd == hostStart)
        return failWith(ERROR_WINHTTP_INVALID_URL);

    INTERNET_PORT port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    // "host:" with nothing after the colon keeps the default port of the scheme.
    if (portColon != std::u16string_view::npos && portColon + 1 < authority.size()) {
        unsigned long value = 0;
        for (const char16_t c : authority.substr(portColon + 1)) {
            // The limit is tested at each digit, so value is at most 65535 before it is multiplied
            // and cannot overflow, however long the text. "65536" fails at its last digit.
            if (c < u'0' || c > u'9' || (value = value * 10 + (c - u'0')) > 65535)
                return failWith(ERROR_WINHTTP_INVALID_URL);
        }
        port = static_cast<INTERNET_PORT>(value);
    }

    // The first colon ends the user name, so later ones belong to the password: "u:p:q" gives "u"
    // and "p:q".
    const size_t userColon = userInfo.find(u':');
    // When the caller does not ask for the extra part, the query and fragment stay in the path:
    // "/a?b=1" as a whole. This must be read before the copying below, which overwrites the
    // lengths.
    const size_t pathEnd = parts->dwExtraInfoLength ? url.find_first_of(u"?#", authorityEnd) : url.size();
    const size_t pathStop = pathEnd == std::u16string_view::npos ? url.size() : pathEnd;
    const size_t base = authorityStart;
    // The chain stops at the first buffer that is too small. Parts before it have been written by
    // then, but the numeric scheme and port have not.
    if (!putComponent(url, 0, schemeEnd, parts->lpszScheme, parts->dwSchemeLength)
        || !putComponent(url, base + hostStart, hostEnd - hostStart, parts->lpszHostName, parts->dwHostNameLength)
        || !putComponent(url, base, userColon == std::u16string_view::npos ? userInfo.size() : userColon,
                         parts->lpszUserName, parts->dwUserNameLength)
        || !putComponent(url, userColon == std::u16string_view::npos ? base + userInfo.size() : base + userColon + 1,
                         userColon == std::u16string_view::npos ? 0 : userInfo.size() - userColon - 1,
                         parts->lpszPassword, parts->dwPasswordLength)
        || !putComponent(url, authorityEnd, pathStop - authorityEnd, parts->lpszUrlPath, parts->dwUrlPathLength)
        || !putComponent(url, pathStop, url.size() - pathStop, parts->lpszExtraInfo, parts->dwExtraInfoLength))
        return FALSE;
    parts->nScheme = secure ? INTERNET_SCHEME_HTTPS : INTERNET_SCHEME_HTTP;
    parts->nPort = port;
    return TRUE;
}

BOOL WinHttpAddRequestHeaders(HINTERNET handle, LPCWSTR headers, DWORD length, DWORD modifiers)
{
    // Without a request the call ends here, and the headers are not touched.
    auto request = findRequest(handle);
    return request && request->addHeaders(textOf(headers, length), modifiers);
}

BOOL WinHttpSendRequest(HINTERNET handle, LPCWSTR headers, DWORD headersLength, LPVOID optional, DWORD optionalLength,
                        DWORD totalLength, DWORD_PTR context)
{
    // optionalLength covers the data passed now; totalLength goes on separately, since
    // WinHttpWriteData can supply the rest of the body.
    auto request = findRequest(handle);
    return request && request->send(textOf(headers, headersLength), optional, optionalLength, totalLength, context);
}

BOOL WinHttpWriteData(HINTERNET handle, LPCVOID buffer, DWORD length, LPDWORD written)
{
    auto request = findRequest(handle);
    // A null buffer is valid only with a length of 0. The request is tested first, so that a bad
    // handle keeps its own error code instead of this one.
    if (request && !buffer && length)
        return failWith(ERROR_INVALID_PARAMETER);
    return request && request->write(buffer, length, written);
}

BOOL WinHttpReceiveResponse(HINTERNET handle, LPVOID)
{
    auto request = findRequest(handle);
    return request && request->receiveResponse();
}

BOOL WinHttpQueryHeaders(HINTERNET handle, DWORD infoLevel, LPCWSTR name, LPVOID buffer, LPDWORD bufferLength,
                         LPDWORD index)
{
    // Name, buffer and index are passed on unchecked; the request decides which of them a given
    // level needs.
    auto request = findRequest(handle);
    return request && request->queryHeaders(infoLevel, name, buffer, bufferLength, index);
}

BOOL WinHttpQueryDataAvailable(HINTERNET handle, LPDWORD available)
{
    auto request = findRequest(handle);
    return request && request->queryDataAvailable(available);
}

BOOL WinHttpReadData(HINTERNET handle, LPVOID buffer, DWORD length, LPDWORD read)
{
    auto request = findRequest(handle);
    // The same rule as for writing: null is accepted only when no bytes are asked for.
    if (request && !buffer && length)
        return failWith(ERROR_INVALID_PARAMETER);
    return request && request->read(buffer, length, read);
}
