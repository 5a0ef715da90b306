#include "host/app/startup/FirstPaint.h"

#include "host/app/session/HostEnvironment.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Trace.h"
#include "platform/windows/window/Windows.h"

#include <string>

FirstPaintReport::FirstPaintReport()
    : hook_(std::make_shared<std::optional<windows::IdleHook>>())
{
    // Offscreen, time is virtual and a hook would change how the waits let it pass.
    if (lumocore::debug::TraceEnabled(kChannel, 1) && !display::Clock::IsVirtual())
        hook_->emplace([this](std::optional<display::Clock::duration>) { return OnIdle(); });
}

windows::IdleHook::Answer FirstPaintReport::OnIdle()
{
    // The hook is called as the main thread is about to wait, once everything is painted and shown.
    const HWND frame = OpenedFrame();
    if (spoken_ || !frame || !IsWindowVisible(frame))
        return windows::IdleHook::Answer::Block;
    RECT client{};
    GetClientRect(frame, &client);
    lumocore::debug::Trace(1, kChannel,
                           "first frame painted, " + std::to_string(client.right - client.left) + "x"
                               + std::to_string(client.bottom - client.top));
    spoken_ = true;
    // Not from within its own call: the hook goes as soon as the loop looks for work again.
    lumocore::threads::AsyncCallFromMainThread([weak = std::weak_ptr(hook_)] {
        if (const auto hook = weak.lock())
            hook->reset();
    });
    return windows::IdleHook::Answer::LookAgain;
}
