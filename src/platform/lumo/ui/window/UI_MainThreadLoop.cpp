/*
 * Carries calls from any thread to the thread that built the loop, by way of a message-only
 * window. Post stores a call under a fresh id and posts a message that carries just that id; the
 * window procedure looks the id up and either runs the call or starts a timer that will. The
 * waiting calls are shared between threads under a mutex, while timers and the calls themselves
 * stay on the window's thread.
 */
#include "platform/lumo/ui/window/UI_MainThreadLoop.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace lumoui::ui {

namespace {

constexpr char16_t kClassName[] = u"UI_MainThreadLoop";

UINT RunMessage()
{
    // Windows gives one number per registered string for the whole session, outside the range of
    // system messages such as WM_TIMER.
    static const UINT message = RegisterWindowMessageW(u"UI_MainThreadLoop.Run");
    return message;
}

} // namespace

/// Keeps each call until its message comes round; other threads may hold it after the loop has gone.
class UI_MainThreadLoop::Adaptor final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    explicit Adaptor(HWND window)
        : window_(window)
    {
    }

    void Post(std::function<void()> call, unsigned delayMilliseconds) override
    {
        std::uint64_t id = 0;
        {
            const std::lock_guard lock(mutex_);
            // Ids start at 1 and count up, so one value can serve as map key, message parameter
            // and timer id.
            id = ++lastId_;
            // Stored before the message is posted, since the main thread may handle that message
            // before PostMessageW returns here.
            waiting_.emplace(id, Waiting{std::move(call), delayMilliseconds});
        }
        // Once the window is gone, the message is refused and the call is dropped.
        if (!PostMessageW(window_, RunMessage(), WPARAM(id), 0)) {
            const std::lock_guard lock(mutex_);
            waiting_.erase(id);
        }
    }

    /// On the main thread.
    void OnPosted(std::uint64_t id)
    {
        unsigned delay = 0;
        {
            const std::lock_guard lock(mutex_);
            const auto found = waiting_.find(id);
            if (found == waiting_.end())
                return;
            delay = found->second.delayMilliseconds;
        }
        // With a delay of 250 the entry stays in the map until WM_TIMER brings the same id back;
        // with 0 it runs within this message.
        if (delay == 0)
            Run(id);
        else
            SetTimer(window_, UINT_PTR(id), delay, nullptr);
    }

    void OnTimer(std::uint64_t id)
    {
        // A window timer repeats until it is killed, so it goes before the call runs.
        KillTimer(window_, UINT_PTR(id));
        Run(id);
    }

    void DropAll()
    {
        const std::lock_guard lock(mutex_);
        waiting_.clear();
    }

private:
    struct Waiting {
        std::function<void()> call;
        unsigned delayMilliseconds;
    };

    void Run(std::uint64_t id)
    {
        std::function<void()> call;
        {
            const std::lock_guard lock(mutex_);
            const auto found = waiting_.find(id);
            if (found == waiting_.end())
                return;
            // Taken out and erased under the lock, so a call runs at most once.
            call = std::move(found->second.call);
            waiting_.erase(found);
        }
        // Outside the lock: the call may post again.
        if (call)
            call();
    }

    HWND window_;
    std::mutex mutex_;
    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, Waiting> waiting_;
};

UI_MainThreadLoop::UI_MainThreadLoop()
{
    WNDCLASSW windowClass{.lpfnWndProc = &UI_MainThreadLoop::Procedure, .lpszClassName = kClassName};
    RegisterClassW(&windowClass); // fails harmlessly when an earlier loop registered it
    window_ = CreateWindowExW(0, kClassName, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window_) {
        ASSERT_FAIL("The main thread's loop has no window");
        return;
    }
    adaptor_ = std::make_shared<Adaptor>(window_);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(adaptor_.get()));
    lumocore::threads::RegisterMainThread(adaptor_);
}

UI_MainThreadLoop::~UI_MainThreadLoop()
{
    if (!adaptor_)
        return;
    // A loop made later may have registered its own adaptor, which must stay.
    if (lumocore::threads::GetRegisteredMainThread() == adaptor_)
        lumocore::threads::RegisterMainThread(nullptr);
    // Messages that arrive during the destruction then find no adaptor and fall through to
    // DefWindowProcW.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    adaptor_->DropAll();
}

LRESULT UI_MainThreadLoop::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* adaptor = reinterpret_cast<Adaptor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (adaptor && message == RunMessage()) {
        adaptor->OnPosted(wParam);
        return 0;
    }
    if (adaptor && message == WM_TIMER) {
        adaptor->OnTimer(wParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace lumoui::ui
