#include "platform/js/Engine.h"

#include "platform/js/EngineState.h"

#include <atomic>
#include <dlfcn.h>
#include <string>
#include <variant>

namespace js {
namespace {

constexpr const char* kLibrary = "libjavascriptcoregtk-4.1.so.0";

/// The engine's own setter of its options, from its GLib interface, whose headers we do not include.
using SetBooleanOption = int (*)(const char* option, int value);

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

/// Compiled script code checks for a stop at every loop's head. Without this, the engine stops the optimized code of
/// a loop by patching it from a signal, which now and then misses a loop that has been stopped before and is entered
/// again: an endless loop in a function called a few times runs on past the execution limit. It has to be set before
/// the engine makes its first machine, after which its options are frozen.
std::string StopLoopsAtTheLimit(void* library)
{
    SetBooleanOption setOption = nullptr;
    std::string error;
    if (!Resolve(library, "jsc_options_set_boolean", setOption, error))
        return error;
    if (!setOption("usePollingTraps", 1))
        return "The JavaScript engine cannot check for a stop in its loops";
    return {};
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
    if (error = StopLoopsAtTheLimit(library); !error.empty())
        return error;
    loaded = true;
    return api;
}

} // namespace

const EngineApi& Engine()
{
    // Never destroyed: a script thread that was left running as the program quit may still call the engine while
    // the program's statics go.
    static const Loaded& table = *new Loaded(Load());
    if (const auto* error = std::get_if<std::string>(&table))
        throw EngineUnavailable(*error);
    return std::get<EngineApi>(table);
}

bool EngineIsLoaded()
{
    return loaded;
}

} // namespace js
