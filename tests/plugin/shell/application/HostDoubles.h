#pragma once

#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IApplicationRun.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/widgets/progress/IActiveStoryEditorWindow.h"
#include "platform/windows/messages/Messages.h"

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

/// Notes the types of the events that it is given; it has no handlers.
class RecordingDispatcher final : public CZqUnknown<IEventDispatcher> {
public:
    using CZqUnknown::CZqUnknown;

    void Push(IEventHandler*) override { }
    void Remove(IEventHandler*) override { }
    IEventHandler* Peek() const override { return nullptr; }
    std::int32_t Depth() const override { return 0; }
    void Initialize() override { ++initialized; }
    void CleanUp() override { }
    bool DispatchEvent(IEvent* event, EventDispatchState) override
    {
        types.push_back(event->GetType());
        // A loop that spins without ever waiting is ended, so that its test fails rather than hangs.
        if (types.size() == kSpinningPasses)
            PostQuitMessage(kSpinningLoopCode);
        return false;
    }
    static constexpr std::size_t kSpinningPasses = 100000;
    static constexpr int kSpinningLoopCode = 99;
    void AddEventWatcher(IEventWatcher*, EventType) override { }
    void AddEventWatcher(IEventWatcher*, EventTypeList) override { }
    void RemoveEventWatcher(IEventWatcher*, EventType) override { }
    void RemoveEventWatcher(IEventWatcher*, EventTypeList) override { }
    void StopAllEventWatchers() override { }
    bool DispatchToEventHandlers(IEvent*) override { return false; }

    static inline std::vector<EventType> types;
    static inline int initialized = 0;
};

class RecordingRun final : public CZqUnknown<IApplicationRun> {
public:
    using CZqUnknown::CZqUnknown;

    void Run() override
    {
        if (onRun)
            onRun();
    }

    static inline std::function<void()> onRun;
};

/// A story editor that the test makes active or not.
class SettableStoryEditor final : public CZqUnknown<IActiveStoryEditorWindow> {
public:
    using CZqUnknown::CZqUnknown;

    void SetActiveStoryEditor(const PaletteRef& window) override { active = window; }
    const PaletteRef& GetActiveStoryEditor() const override { return active; }
    void ClearActiveStoryEditor() override { active = {}; }
    bool HasActiveStoryEditor() const override { return active.IsValid(); }
    void BeginProgress(bool) override { }
    void SetProgress(std::int32_t) override { }
    void EndProgress() override { }
    void EnableEditorControls() override { }

    static inline PaletteRef active;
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
    void OpenCommandLine(std::u16string_view) override { }
    void OpenCustomURL(std::string_view) override { }

    static inline std::vector<HWND> frames;
};

inline void ClearHostDoubles()
{
    RecordingUsageLog::values.clear();
    RecordingDispatcher::types.clear();
    RecordingRun::onRun = nullptr;
    SettableStoryEditor::active = {};
    RecordingEnvironment::frames.clear();
}
