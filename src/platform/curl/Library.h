#pragma once

#include <curl/curl.h>

#include <stdexcept>

/// The HTTP client library's functions, resolved at the first transfer so that a program that makes no request never
/// loads the library, nor the two dozen that it stands on. Include this from source files only: it brings in the
/// library's headers.
namespace curl {

// Every library function that the layer calls, each resolved once.
#define FRONTIS_CURL_FUNCTIONS(X)                                                                                      \
    X(curl_easy_cleanup)                                                                                               \
    X(curl_easy_getinfo)                                                                                               \
    X(curl_easy_init)                                                                                                  \
    X(curl_easy_pause)                                                                                                 \
    X(curl_easy_perform)                                                                                               \
    X(curl_easy_reset)                                                                                                 \
    X(curl_easy_setopt)                                                                                                \
    X(curl_easy_strerror)                                                                                              \
    X(curl_free)                                                                                                       \
    X(curl_global_init)                                                                                                \
    X(curl_multi_add_handle)                                                                                           \
    X(curl_multi_cleanup)                                                                                              \
    X(curl_multi_info_read)                                                                                            \
    X(curl_multi_init)                                                                                                 \
    X(curl_multi_perform)                                                                                              \
    X(curl_multi_poll)                                                                                                 \
    X(curl_multi_remove_handle)                                                                                        \
    X(curl_multi_setopt)                                                                                               \
    X(curl_multi_wakeup)                                                                                               \
    X(curl_slist_append)                                                                                               \
    X(curl_slist_free_all)                                                                                             \
    X(curl_url)                                                                                                        \
    X(curl_url_cleanup)                                                                                                \
    X(curl_url_get)                                                                                                    \
    X(curl_url_set)

/// The resolved functions, one member for each, under the library's own names.
struct Api {
#define FRONTIS_CURL_MEMBER(name) decltype(&::name) name = nullptr;
    FRONTIS_CURL_FUNCTIONS(FRONTIS_CURL_MEMBER)
#undef FRONTIS_CURL_MEMBER
};

/// The library, or a function of it, could not be found. The message says which.
class LibraryUnavailable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Loads the library on the first call and answers the same table from then on. Throws `LibraryUnavailable` when the
/// library or one of its functions is missing, on this call and every later one.
[[nodiscard]] const Api& Library();

/// True once a transfer, or the parsing of a URL, has needed the library. Start-up must leave it false.
[[nodiscard]] bool LibraryIsLoaded();

} // namespace curl
