#include "plugin/extensions/ExtensionEngine.h"
#include "plugin/extensions/ScriptPrelude.h"

#include "platform/js/Context.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/js/ScriptThread.h"
#include "platform/js/Value.h"
#include "platform/zek/host/HostObject.h"
#include "platform/zek/seal/Context.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

/// How long one call into an extension's script may run before it is stopped: a panel that loops holds up only its
/// own thread, and only this long.
constexpr std::chrono::milliseconds kExecutionLimit{2000};
/// A script larger than this is not loaded.
constexpr std::uintmax_t kLargestScript = 8 * 1024 * 1024;

std::optional<std::string> ReadScript(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kLargestScript)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in || in.eof() ? std::optional(std::move(text)) : std::nullopt;
}

/// The state that lives on the script thread: the extension's context, once its scripts have run, and the runtime's
/// context over it, through which the script's `host` object reaches the host's callback records.
struct OnScriptThread {
    std::shared_ptr<js::Context> context;
    std::shared_ptr<selk::seal_napi::Context> runtime;
};

/// An extension's script on a script thread of its own, in a context of its own.
class JsExtensionScript final : public ExtensionScript {
public:
    JsExtensionScript(const ExtensionManifest& manifest, ExtensionScriptCallbacks callbacks)
        : callbacks_(std::move(callbacks))
        , thread_(manifest.id, kExecutionLimit)
    {
        thread_.SetErrorHandler([onError = callbacks_.onError](const js::ScriptError& error) {
            js::ScriptThread::PostToMain([onError, text = std::string(error.what())] { onError(text); });
        });
    }

    ~JsExtensionScript() override
    {
        // The context goes on the thread that ran it: as the thread ends, or after the script that still runs there,
        // when the thread is not waited for. Nothing here holds it after.
        thread_.Post([state = std::move(state_)] {
            state->runtime.reset();
            state->context.reset();
        });
    }

    JsExtensionScript(const JsExtensionScript&) = delete;
    JsExtensionScript& operator=(const JsExtensionScript&) = delete;

    /// Loads the prelude and the extension's script on its thread; their errors go to the error callback.
    void Load(const ExtensionManifest& manifest, std::string source)
    {
        const nlohmann::json about{{"id", manifest.id}, {"name", manifest.name}, {"version", manifest.version}};
        thread_.Post([state = state_, post = PostFunction(), poster = thread_.Poster(), about = about.dump(),
                      source = std::move(source), name = manifest.main.filename().string(), id = manifest.id] {
            js::ScriptThread* thread = js::ScriptThread::Current();
            if (!thread)
                return; // The script stops before it started.
            state->context = thread->MakeContext(id);
            const js::Value global = state->context->Global();
            const JSContextRef context = state->context->Get();
            global.SetProperty("__frontisPost", js::MakeFunction(context, "__frontisPost", post));
            global.SetProperty("__frontisExtension", js::Value::FromJson(context, about));
            state->runtime = selk::seal_napi::Context::Create(state->context, poster);
            zek::InstallHostObject(state->runtime);
            state->context->Evaluate(ScriptPrelude(), "prelude.js");
            state->context->Evaluate(source, name);
        });
    }

    void Deliver(std::string message) override
    {
        thread_.Post([state = state_, message = std::move(message)] {
            if (!state->context)
                return;
            const js::Value deliver = state->context->Global().GetProperty("__frontisDeliver");
            if (!deliver.IsFunction())
                return;
            const js::Value argument = js::Value::String(state->context->Get(), message);
            deliver.Call(std::span(&argument, 1));
        });
    }

private:
    js::NativeCallback PostFunction() const
    {
        return [onMessage = callbacks_.onMessage](const js::CallInfo& call) -> js::Value {
            js::ScriptThread::PostToMain([onMessage, text = call.Argument(0).ToString()] { onMessage(text); });
            return {};
        };
    }

    ExtensionScriptCallbacks callbacks_;
    std::shared_ptr<OnScriptThread> state_ = std::make_shared<OnScriptThread>();
    js::ScriptThread thread_;
};

class JsExtensionEngine final : public ExtensionEngine {
public:
    std::unique_ptr<ExtensionScript> Start(const ExtensionManifest& manifest, ExtensionScriptCallbacks callbacks,
                                           std::string& error) override
    {
        auto source = ReadScript(manifest.main);
        if (!source) {
            error = "its script " + manifest.main.filename().string() + " cannot be read";
            return nullptr;
        }
        auto script = std::make_unique<JsExtensionScript>(manifest, std::move(callbacks));
        script->Load(manifest, std::move(*source));
        return script;
    }
};

} // namespace

/// The program's engine for extension scripts.
std::unique_ptr<ExtensionEngine> MakeScriptEngine()
{
    return std::make_unique<JsExtensionEngine>();
}
