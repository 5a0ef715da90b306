#include "platform/js/Engine.h"

#include "platform/js/EngineState.h"

#include <atomic>
#include <dlfcn.h>
#include <string>
#include <variant>

namespace js {
namespace {

constexpr const char* kLibrary = "libjavascriptcoregtk-4.1.so.0";

std::atomic<bool> loaded = false;

/// The table, or why there is none.
using Loaded = std::variant<EngineApi, std::string>;

template <typename Function>
bool Resolve(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        error = std::string("The JavaScript engine lacks the function ") + name;
    return function != nullptr;
}

Loaded Load()
{
    // The engine starts threads of its own and is never unloaded.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        return std::string("The JavaScript engine could not be loaded: ") + (reason ? reason : kLibrary);
    }
    EngineApi api;
    std::string error;
#define FRONTIS_JS_RESOLVE(name)                                                                                       \
    if (!Resolve(library, #name, api.name, error))                                                                     \
        return error;
    FRONTIS_JS_ENGINE_FUNCTIONS(FRONTIS_JS_RESOLVE)
#undef FRONTIS_JS_RESOLVE
    loaded = true;
    return api;
}

} // namespace

const EngineApi& Engine()
{
    static const Loaded table = Load();
    if (const auto* error = std::get_if<std::string>(&table))
        throw EngineUnavailable(*error);
    return std::get<EngineApi>(table);
}

bool EngineIsLoaded()
{
    return loaded;
}

} // namespace js
