#pragma once

#include "plugin/extensions/ExtensionManifest.h"

#include <functional>
#include <memory>
#include <string>

/// A running extension script, as the host sees it: it takes messages and sends them, each a JSON text (the messages
/// are listed in docs/extensions.md). It stops when destroyed.
class ExtensionScript {
public:
    virtual ~ExtensionScript() = default;

    /// Queues the message for the script; returns at once.
    virtual void Deliver(std::string message) = 0;
};

/// What a script sends back; both are called on the main thread.
struct ExtensionScriptCallbacks {
    std::function<void(const std::string& message)> onMessage;
    /// An error of the script: a syntax error, an exception that nothing caught, a run that passed the time limit.
    std::function<void(const std::string& error)> onError;
};

/// Starts extension scripts. The program has one, which starts its engine on first use.
class ExtensionEngine {
public:
    virtual ~ExtensionEngine() = default;

    /// Loads the extension's main script; empty, with the reason in `error`, when it cannot run.
    [[nodiscard]] virtual std::unique_ptr<ExtensionScript>
    Start(const ExtensionManifest& manifest, ExtensionScriptCallbacks callbacks, std::string& error) = 0;
};

/// The engine in use; null when the program has none.
[[nodiscard]] ExtensionEngine* GetExtensionEngine();
/// Puts another engine in place, or none; the one before is destroyed.
void SetExtensionEngine(std::unique_ptr<ExtensionEngine> engine);
