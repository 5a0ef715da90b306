/*
 * Declares the handle-based HTTP interface that the rest of the layer implements, with the
 * constants its callers pass and receive. A session handle is used to make connections, and a
 * connection handle to make requests. A request is sent, may be given more body data, then
 * receives its response, whose headers and body are queried and read. A TRUE from one of these
 * steps means that it was started; its outcome arrives through the status callback, so the next
 * step belongs in the notification that completes the previous one.
 */
#pragma once

#include "platform/windows/core/Types.h"

/// The WinHTTP calls, asynchronous mode only, over libcurl's multi interface.
///
/// Each session (WinHttpOpen) has one transfer thread at a time and a small pool of worker threads. Status
/// notifications of a handle arrive on the pool, one at a time and in order, and never inside the call that caused
/// them. A failed call answers FALSE or null and leaves its reason in GetLastError(). On Linux the trusted certificates
/// are the system's, or those of the file named by SSL_CERT_FILE; proxies are the configured ones (http_proxy,
/// https_proxy, no_proxy).

using HINTERNET = void*;
using INTERNET_PORT = WORD;
using LPVOID = void*;
using LPCVOID = const void*;
using LPDWORD = DWORD*;

using WINHTTP_STATUS_CALLBACK = void (*)(HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID information,
                                         DWORD informationLength);
// A pointer with all bits set, which can be neither a real function nor the null that stands for
// no callback. Compare with it to detect a failed WinHttpSetStatusCallback.
inline const WINHTTP_STATUS_CALLBACK WINHTTP_INVALID_STATUS_CALLBACK =
    reinterpret_cast<WINHTTP_STATUS_CALLBACK>(static_cast<std::intptr_t>(-1));

// What a REQUEST_ERROR notification points to.
struct WINHTTP_ASYNC_RESULT {
    DWORD_PTR dwResult = 0; // the API_... call that failed
    DWORD dwError = 0;
};

using INTERNET_SCHEME = int;
// WinHttpCrackUrl writes one of these two to nScheme.
inline constexpr INTERNET_SCHEME INTERNET_SCHEME_HTTP = 1;
inline constexpr INTERNET_SCHEME INTERNET_SCHEME_HTTPS = 2;
// WinHttpConnect passes 0 on unchanged. WinHttpCrackUrl writes 80 or 443 instead when the URL
// names no port.
inline constexpr INTERNET_PORT INTERNET_DEFAULT_PORT = 0;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;

// Both input and output of WinHttpCrackUrl. For each text part, a length of 0 skips it, a null
// pointer with a nonzero length asks for a pointer into the URL, and a pointer with a length asks
// for a copy. Left at its defaults apart from the size, it yields just the scheme number and the
// port.
struct URL_COMPONENTS {
    // The caller must set this to sizeof(URL_COMPONENTS); the default 0 is refused.
    DWORD dwStructSize = 0;
    LPWSTR lpszScheme = nullptr;
    // Like the other text lengths: on input the capacity in UTF-16 units with the terminator, on
    // output the length without it, or the capacity needed if the buffer was too small.
    DWORD dwSchemeLength = 0;
    INTERNET_SCHEME nScheme = 0;
    LPWSTR lpszHostName = nullptr;
    DWORD dwHostNameLength = 0;
    // Written, like nScheme, only when all the requested text parts were delivered.
    INTERNET_PORT nPort = 0;
    LPWSTR lpszUserName = nullptr;
    DWORD dwUserNameLength = 0;
    LPWSTR lpszPassword = nullptr;
    DWORD dwPasswordLength = 0;
    LPWSTR lpszUrlPath = nullptr;
    // Covers the query and fragment as well when dwExtraInfoLength is 0 on input.
    DWORD dwUrlPathLength = 0;
    LPWSTR lpszExtraInfo = nullptr;
    // Nonzero splits the URL at the first "?" or "#" after the host; the extra part begins with
    // that character.
    DWORD dwExtraInfoLength = 0;
};

// WinHttpOpen
inline constexpr DWORD WINHTTP_ACCESS_TYPE_DEFAULT_PROXY = 0;
inline constexpr DWORD WINHTTP_ACCESS_TYPE_NO_PROXY = 1;
// Requires a proxy name that is not empty.
inline constexpr DWORD WINHTTP_ACCESS_TYPE_NAMED_PROXY = 3;
// The highest type that WinHttpOpen accepts; a larger one added here needs its range check changed
// too.
inline constexpr DWORD WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY = 4;
inline constexpr LPCWSTR WINHTTP_NO_PROXY_NAME = nullptr;
inline constexpr LPCWSTR WINHTTP_NO_PROXY_BYPASS = nullptr;
// Mandatory: WinHttpOpen fails without it.
inline constexpr DWORD WINHTTP_FLAG_ASYNC = 0x10000000;

// WinHttpOpenRequest
inline constexpr LPCWSTR WINHTTP_NO_REFERER = nullptr;
inline constexpr const LPCWSTR* WINHTTP_DEFAULT_ACCEPT_TYPES = nullptr;
// The only thing that makes a request use TLS; port 443 alone does not.
inline constexpr DWORD WINHTTP_FLAG_SECURE = 0x00800000;

// WinHttpSendRequest
inline constexpr LPCWSTR WINHTTP_NO_ADDITIONAL_HEADERS = nullptr;
inline constexpr LPVOID WINHTTP_NO_REQUEST_DATA = nullptr;

// WinHttpAddRequestHeaders
inline constexpr DWORD WINHTTP_ADDREQ_FLAG_ADD_IF_NEW = 0x10000000;
// What WinHttpOpenRequest uses to add the Referer header.
inline constexpr DWORD WINHTTP_ADDREQ_FLAG_ADD = 0x20000000;
inline constexpr DWORD WINHTTP_ADDREQ_FLAG_REPLACE = 0x80000000;

// WinHttpQueryHeaders
inline constexpr DWORD WINHTTP_QUERY_CONTENT_TYPE = 1;
inline constexpr DWORD WINHTTP_QUERY_CONTENT_LENGTH = 5;
inline constexpr DWORD WINHTTP_QUERY_VERSION = 18;
inline constexpr DWORD WINHTTP_QUERY_STATUS_CODE = 19;
inline constexpr DWORD WINHTTP_QUERY_STATUS_TEXT = 20;
inline constexpr DWORD WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;
inline constexpr DWORD WINHTTP_QUERY_LOCATION = 33;
// Selects a header by the name argument instead of by a number. At 0xFFFF it still lies below the
// flag bits.
inline constexpr DWORD WINHTTP_QUERY_CUSTOM = 65535;
// Combined with a level to get a number instead of text: 19 | 0x20000000 asks for the status code
// as a DWORD.
inline constexpr DWORD WINHTTP_QUERY_FLAG_NUMBER = 0x20000000;
inline constexpr LPCWSTR WINHTTP_HEADER_NAME_BY_INDEX = nullptr;
inline constexpr LPDWORD WINHTTP_NO_HEADER_INDEX = nullptr;

// WinHttpSetOption
inline constexpr DWORD WINHTTP_OPTION_RESOLVE_TIMEOUT = 2;
inline constexpr DWORD WINHTTP_OPTION_CONNECT_TIMEOUT = 3;
inline constexpr DWORD WINHTTP_OPTION_SEND_TIMEOUT = 5;
inline constexpr DWORD WINHTTP_OPTION_RECEIVE_TIMEOUT = 6;
// Not among the four values of WinHttpSetTimeouts, so it has to be set through WinHttpSetOption.
inline constexpr DWORD WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT = 7;
inline constexpr DWORD WINHTTP_OPTION_CONTEXT_VALUE = 45;
inline constexpr DWORD WINHTTP_OPTION_DISABLE_FEATURE = 63;
inline constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY = 88;
inline constexpr DWORD WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS = 89;
inline constexpr DWORD WINHTTP_OPTION_DECOMPRESSION = 118;
inline constexpr DWORD WINHTTP_OPTION_ENABLE_HTTP_PROTOCOL = 133;
// This and the next are bits for WINHTTP_OPTION_DISABLE_FEATURE.
inline constexpr DWORD WINHTTP_DISABLE_REDIRECTS = 0x00000002;
inline constexpr DWORD WINHTTP_DISABLE_KEEP_ALIVE = 0x00000008;
// The redirect policies are alternatives, not bits to combine.
inline constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY_NEVER = 0;
inline constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP = 1;
inline constexpr DWORD WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS = 2;
// Bits for WINHTTP_OPTION_DECOMPRESSION; 0x1 | 0x2 = 0x3 enables both encodings.
inline constexpr DWORD WINHTTP_DECOMPRESSION_FLAG_GZIP = 0x1;
inline constexpr DWORD WINHTTP_DECOMPRESSION_FLAG_DEFLATE = 0x2;
inline constexpr DWORD WINHTTP_PROTOCOL_FLAG_HTTP2 = 0x1;

// Status notifications, and the flags of WinHttpSetStatusCallback's mask (the same bits).
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_RESOLVING_NAME = 0x1;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_NAME_RESOLVED = 0x2;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_CONNECTING_TO_SERVER = 0x4;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER = 0x8;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_SENDING_REQUEST = 0x10;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_REQUEST_SENT = 0x20;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_RECEIVING_RESPONSE = 0x40;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED = 0x80;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_HANDLE_CREATED = 0x400;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING = 0x800;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_REDIRECT = 0x4000;
// Its information is a set of the SECURE_FAILURE flags below.
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_SECURE_FAILURE = 0x10000;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE = 0x20000;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE = 0x40000;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_READ_COMPLETE = 0x80000;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE = 0x100000;
// Covers the asynchronous failure of any of the API_ calls below, so dwResult is needed to tell
// which one.
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_REQUEST_ERROR = 0x200000;
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE = 0x400000;
// Has every status bit set, so the mask lets all of them through.
inline constexpr DWORD WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS = 0xFFFFFFFF;

// The call that a REQUEST_ERROR reports on.
inline constexpr DWORD_PTR API_RECEIVE_RESPONSE = 1;
inline constexpr DWORD_PTR API_QUERY_DATA_AVAILABLE = 2;
inline constexpr DWORD_PTR API_READ_DATA = 3;
inline constexpr DWORD_PTR API_WRITE_DATA = 4;
inline constexpr DWORD_PTR API_SEND_REQUEST = 5;

// The flags of WINHTTP_CALLBACK_STATUS_SECURE_FAILURE.
inline constexpr DWORD WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA = 0x00000008;

inline constexpr DWORD ERROR_WINHTTP_TIMEOUT = 12002;
// Also the answer of WinHttpOpen when the HTTP client library cannot be loaded.
inline constexpr DWORD ERROR_WINHTTP_INTERNAL_ERROR = 12004;
inline constexpr DWORD ERROR_WINHTTP_INVALID_URL = 12005;
// WinHttpCrackUrl gives this for a missing scheme and for one other than http or https.
inline constexpr DWORD ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
inline constexpr DWORD ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr DWORD ERROR_WINHTTP_INVALID_OPTION = 12009;
inline constexpr DWORD ERROR_WINHTTP_LOGIN_FAILURE = 12015;
inline constexpr DWORD ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
// The handle exists but is of another kind, such as a session passed where a request is needed.
inline constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_TYPE = 12018;
inline constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_STATE = 12019;
inline constexpr DWORD ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr DWORD ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr DWORD ERROR_WINHTTP_HEADER_NOT_FOUND = 12150;
inline constexpr DWORD ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr DWORD ERROR_WINHTTP_REDIRECT_FAILED = 12156;
inline constexpr DWORD ERROR_WINHTTP_SECURE_FAILURE = 12175;

HINTERNET WinHttpOpen(LPCWSTR agent, DWORD accessType, LPCWSTR proxyName, LPCWSTR proxyBypass, DWORD flags);
// The server name is a host alone, without scheme, port or path.
HINTERNET WinHttpConnect(HINTERNET session, LPCWSTR serverName, INTERNET_PORT port, DWORD reserved);
// `version` and `acceptTypes` have no effect.
HINTERNET WinHttpOpenRequest(HINTERNET connection, LPCWSTR verb, LPCWSTR objectName, LPCWSTR version, LPCWSTR referrer,
                             const LPCWSTR* acceptTypes, DWORD flags);
// Succeeds for a session, connection or request alike.
BOOL WinHttpCloseHandle(HINTERNET handle);

/// Returns the previous callback, or WINHTTP_INVALID_STATUS_CALLBACK. Handles made later inherit it.
WINHTTP_STATUS_CALLBACK WinHttpSetStatusCallback(HINTERNET handle, WINHTTP_STATUS_CALLBACK callback, DWORD mask,
                                                 DWORD_PTR reserved);
BOOL WinHttpSetOption(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length);
// Each value must be -1 or more; one bad value leaves all four unchanged.
BOOL WinHttpSetTimeouts(HINTERNET handle, int resolveTimeout, int connectTimeout, int sendTimeout, int receiveTimeout);
// A `length` of 0 means zero-terminated text. `flags` has no effect.
BOOL WinHttpCrackUrl(LPCWSTR url, DWORD length, DWORD flags, URL_COMPONENTS* components);

/// `length` is in UTF-16 units, or (DWORD)-1 for zero-terminated text; lines are separated by CR LF.
BOOL WinHttpAddRequestHeaders(HINTERNET request, LPCWSTR headers, DWORD length, DWORD modifiers);
BOOL WinHttpSendRequest(HINTERNET request, LPCWSTR headers, DWORD headersLength, LPVOID optional, DWORD optionalLength,
                        DWORD totalLength, DWORD_PTR context);
// A null buffer is accepted only with a length of 0.
BOOL WinHttpWriteData(HINTERNET request, LPCVOID buffer, DWORD length, LPDWORD written);
BOOL WinHttpReceiveResponse(HINTERNET request, LPVOID reserved);
BOOL WinHttpQueryHeaders(HINTERNET request, DWORD infoLevel, LPCWSTR name, LPVOID buffer, LPDWORD bufferLength,
                         LPDWORD index);
BOOL WinHttpQueryDataAvailable(HINTERNET request, LPDWORD available);
/// The buffer must stay valid until READ_COMPLETE, which carries it and the count read (0 at the end of the body).
BOOL WinHttpReadData(HINTERNET request, LPVOID buffer, DWORD length, LPDWORD read);
