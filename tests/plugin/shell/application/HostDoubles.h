#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IEnvironment.h"
#include "hostlib/session/IEventDispatcher.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <functional>
#include <string>
#include <vector>

// What the host gives the application object, recorded for the tests. Each is on the session or the application of
// every test of this folder.

class RecordingUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEnabled() const override { return true; }
    void LogEvent(std::string_view, std::string_view, std::string_view value) override { values.emplace_back(value); }

    static inline std::vector<std::string> values;
};

class RecordingDispatcher final : public CZqUnknown<IEventDispatcher> {
public:
    using CZqUnknown::CZqUnknown;

    void Run() override
    {
        if (onRun)
            onRun();
    }
    void DispatchEvent(const LmEvent& event) override { types.push_back(event.type); }

    static inline std::vector<LmEvent::Type> types;
    static inline std::function<void()> onRun;
};

class RecordingEnvironment final : public CZqUnknown<IEnvironment> {
public:
    using CZqUnknown::CZqUnknown;

    static constexpr UINT kOpenFiles = 0xC101;
    static constexpr UINT kUriInvocation = 0xC102;

    HINSTANCE GetModuleInstance() const override { return nullptr; }
    UINT GetOpenFilesMessage() const override { return kOpenFiles; }
    UINT GetURIInvocationMessage() const override { return kUriInvocation; }
    void OnFrameOpened(HWND frame) override { frames.push_back(frame); }

    static inline std::vector<HWND> frames;
};

inline void ClearHostDoubles()
{
    RecordingUsageLog::values.clear();
    RecordingDispatcher::types.clear();
    RecordingDispatcher::onRun = nullptr;
    RecordingEnvironment::frames.clear();
}
