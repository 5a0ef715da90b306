#pragma once

#include "platform/zek/napi/NodeApi.h"

#include <functional>
#include <memory>
#include <string>

namespace js {
class Context;
}
struct napi_env__;

namespace selk::seal_napi {

struct MessageSource;

/// The runtime's script context: one extension's JavaScript context with its Node-API environment, the way to run
/// work on the context's script thread, and the log its exceptions go to. Held through `std::shared_ptr`; helpers
/// reach it from a weak reference and raise `std::bad_weak_ptr` once it has gone. Use it on its script thread, but
/// `async` from any thread.
class Context : public std::enable_shared_from_this<Context> {
public:
    using Post = std::function<void(std::function<void()>)>;
    using LogSink = std::function<void(const std::string& line)>;

    /// The context's Node-API environment; valid while the context lives.
    napi_env env = nullptr;

    /// `post` runs a closure on the script's thread (for example a `js::ScriptThread` poster); `log` takes the lines
    /// that `logException` writes, which otherwise go to the "zek" trace channel.
    [[nodiscard]] static std::shared_ptr<Context> Create(std::shared_ptr<js::Context> script, Post post,
                                                         LogSink log = {});
    /// The context that owns a Node-API environment, or null.
    [[nodiscard]] static std::shared_ptr<Context> FromEnv(napi_env env);

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    [[nodiscard]] js::Context& Script() const { return *script_; }
    [[nodiscard]] const std::string& Name() const;

    /// A script string of the UTF-8 text; empty (no value) when Node-API refuses.
    napi_value makeStringValue(const std::string& text);
    napi_value makeStringValue(const char* text, std::size_t length);
    /// The script's text of a value, `String(value)`; empty for a handle that holds no value. An exception that the
    /// conversion raises is logged and gives the empty text.
    [[nodiscard]] std::string valueToString(napi_value value);
    /// Logs an exception with the context's name, its script and line, and `source` when given. With `rethrow`, the
    /// exception is thrown again into the script; with `message`, that gets the logged line as a script string.
    void logException(napi_value exception, const MessageSource* source, bool rethrow, napi_value* message);
    /// Writes a line, after the context's name, to the same log as `logException`.
    void log(const std::string& line);
    /// Calls a function with `receiver` as `this`; an exception that it throws is logged and gives no value.
    napi_value callAsFunction(napi_value function, napi_value receiver, std::size_t argc, const napi_value* argv);
    /// Runs the closure on the context's script thread, later, unless the context has gone by then.
    void async(std::function<void()> closure);

private:
    Context(std::shared_ptr<js::Context> script, Post post, LogSink log);

    std::shared_ptr<js::Context> script_;
    std::shared_ptr<napi_env__> environment_;
    Post post_;
    LogSink log_;
};

} // namespace selk::seal_napi
