/*
 * Opens libcurl at run time and fills a table of its functions, which callers get through
 * Library(). The outcome of the one attempt, table or error text, is kept in a static. A separate
 * flag tells whether the load succeeded, so that asking does not cause it.
 */
#include "platform/curl/Library.h"

#include <atomic>
#include <dlfcn.h>
#include <string>
#include <variant>

namespace curl {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

std::atomic<bool> loaded = false;

/// The table, or why there is none.
using Loaded = std::variant<Api, std::string>;

template <typename Function>
bool Resolve(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        error = std::string("The HTTP client library lacks the function ") + name;
    return function != nullptr;
}

Loaded Load()
{
    // Never unloaded: its TLS library cleans up at exit, and transfer threads may run until then.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may answer null, which must not be appended to a string.
        const char* reason = dlerror();
        return std::string("The HTTP client library could not be loaded: ") + (reason ? reason : kLibrary);
    }
    Api api;
    std::string error;
#define FRONTIS_CURL_RESOLVE(name)                                                                                     \
    if (!Resolve(library, #name, api.name, error))                                                                     \
        return error;
    // Expands to one Resolve for each listed function and returns at the first one missing, so the
    // flag below is set only for a complete table.
    FRONTIS_CURL_FUNCTIONS(FRONTIS_CURL_RESOLVE)
#undef FRONTIS_CURL_RESOLVE
    loaded = true;
    return api;
}

} // namespace

const Api& Library()
{
    // Threads that arrive during the first call wait here until Load has finished.
    static const Loaded table = Load();
    if (const auto* error = std::get_if<std::string>(&table))
        throw LibraryUnavailable(*error);
    return std::get<Api>(table);
}

bool LibraryIsLoaded()
{
    return loaded;
}

} // namespace curl
