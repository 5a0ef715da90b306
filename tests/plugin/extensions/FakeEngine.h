#pragma once

#include "plugin/extensions/ExtensionEngine.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

/// An engine whose scripts are the test: what the host delivers is kept, as JSON, and the test sends the scripts'
/// messages and errors itself.
class FakeEngine final : public ExtensionEngine {
public:
    struct Script {
        ExtensionScriptCallbacks callbacks;
        std::vector<nlohmann::json> delivered;
    };

    std::unique_ptr<ExtensionScript> Start(const ExtensionManifest& manifest, ExtensionScriptCallbacks callbacks,
                                           std::string& error) override
    {
        if (refuse) {
            error = "it has a syntax error";
            return nullptr;
        }
        started.push_back(manifest.id);
        scripts[manifest.id] = Script{std::move(callbacks), {}};
        return std::make_unique<Running>(scripts[manifest.id]);
    }

    /// What the extension's script sends.
    void Send(const std::string& extension, const nlohmann::json& message)
    {
        scripts.at(extension).callbacks.onMessage(message.dump());
    }

    std::vector<std::string> started;
    std::map<std::string, Script> scripts;
    bool refuse = false;

private:
    class Running final : public ExtensionScript {
    public:
        explicit Running(Script& script)
            : script_(script)
        {
        }
        void Deliver(std::string message) override { script_.delivered.push_back(nlohmann::json::parse(message)); }

    private:
        Script& script_;
    };
};
