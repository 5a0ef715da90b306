#pragma once

// A panel's script context on a script thread of its own, with its Node-API environment and the `host` object, as
// the extension host makes one. Tests run their native side on the script thread with OnScript.

#include "platform/js/Context.h"
#include "platform/js/ScriptError.h"
#include "platform/js/ScriptThread.h"
#include "platform/zek/host/HostObject.h"
#include "platform/zek/napi/NodeApi.h"
#include "platform/zek/seal/Context.h"
#include "tests/support/MainLoop.h"

#include <mutex>
#include <string>
#include <vector>

class ScriptFixture : public MainLoopTest {
protected:
    ScriptFixture()
    {
        context_ = OnScript([this] {
            auto script = thread_.MakeContext("com.example.panel");
            auto context = selk::seal_napi::Context::Create(script, thread_.Poster(), [this](const std::string& line) {
                const std::lock_guard lock(mutex_);
                logged_.push_back(line);
            });
            zek::InstallHostObject(context);
            return context;
        });
        env_ = context_->env;
    }

    ~ScriptFixture() override
    {
        OnScript([this] { context_.reset(); });
    }

    template <typename Function>
    auto OnScript(Function function) -> std::invoke_result_t<Function&>
    {
        return thread_.Call(std::move(function)).get();
    }

    /// Runs a script on the script thread and answers its result as text.
    std::string Run(const std::string& source)
    {
        return OnScript([&] { return context_->Script().Evaluate(source, "panel.js").ToString(); });
    }

    std::vector<std::string> Logged()
    {
        const std::lock_guard lock(mutex_);
        return logged_;
    }

    js::ScriptThread thread_{"panel scripts", std::chrono::milliseconds(2000)};
    std::shared_ptr<selk::seal_napi::Context> context_;
    napi_env env_ = nullptr;
    std::mutex mutex_;
    std::vector<std::string> logged_;
};
