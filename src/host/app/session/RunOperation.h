#pragma once

#include <functional>

/// The host's run operation (IApplicationRun on the application), which the plug-in's delegate calls once it
/// has started the interface framework. While a RunOperation lives, Run calls it.
class RunOperation {
public:
    explicit RunOperation(std::function<void()> run);
    ~RunOperation();

    RunOperation(const RunOperation&) = delete;
    RunOperation& operator=(const RunOperation&) = delete;
};
