#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/zek/host/ClientHostAPI.h"

#include <functional>
#include <memory>

/// The host's engine for the scripts that extensions hand it: runs the descriptor's script for the extension and
/// then calls the completion with whether it ran.
class IZekScriptEngine : public IZqUnknown {
public:
    static constexpr ZqIID kIID{89864};

    virtual void RunScript(std::shared_ptr<selk::pm::MutablePlugin> plugin,
                           std::shared_ptr<std::function<void(bool)>> completion,
                           selk::utils::Descriptor descriptor) = 0;
};
