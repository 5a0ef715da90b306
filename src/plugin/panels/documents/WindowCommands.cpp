#include "hostlib/commands/Command.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/window/IWindow.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/WindowCommandIds.h"

// Two commands that change a window, each reading its arguments from a data interface on its own boss. They make no
// undo step of their own: what they change is undone with the step before, as the window was changed for it.

namespace {

constexpr ImplementationOf<ICommand> kResizeWinCmdImpl{306};
constexpr ImplementationOf<IResizeWinCmdData> kResizeWinCmdDataImpl{307};
constexpr ImplementationOf<ICommand> kZoomWinCmdImpl{308};
constexpr ImplementationOf<IZoomWinCmdData> kZoomWinCmdDataImpl{309};

/// A zoomed window is one its show state or its system window says is maximised.
bool IsZoomedWindow(const IWindow& window)
{
    const HWND sysWindow = window.GetSysWindow();
    return window.GetShowState() == SW_MAXIMIZE || (sysWindow && IsZoomed(sysWindow));
}

class ResizeWinCmdData final : public CZqUnknown<IResizeWinCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetResizeWinCmdData(IWindow* window, const std::int32_t& newWidth, const std::int32_t& newHeight) override
    {
        window_ = window;
        newWidth_ = newWidth;
        newHeight_ = newHeight;
        const RECT content = window ? window->GetContentBounds() : RECT{};
        oldWidth_ = content.right - content.left;
        oldHeight_ = content.bottom - content.top;
    }
    [[nodiscard]] IWindow* GetWindow() const override { return window_; }
    void GetNewSize(std::int32_t& width, std::int32_t& height) const override
    {
        width = newWidth_;
        height = newHeight_;
    }
    void GetSizeChange(std::int32_t& dx, std::int32_t& dy) const override
    {
        dx = newWidth_ - oldWidth_;
        dy = newHeight_ - oldHeight_;
    }

private:
    IWindow* window_ = nullptr;
    std::int32_t newWidth_ = 0;
    std::int32_t newHeight_ = 0;
    std::int32_t oldWidth_ = 0;
    std::int32_t oldHeight_ = 0;
};

class ZoomWinCmdData final : public CZqUnknown<IZoomWinCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetZoomWinCmdData(IWindow* window, const std::int32_t& zoomState) override
    {
        window_ = window;
        zoomState_ = zoomState;
    }
    [[nodiscard]] IWindow* GetWindow() const override { return window_; }
    [[nodiscard]] std::int32_t GetZoomState() const override { return zoomState_; }

private:
    IWindow* window_ = nullptr;
    std::int32_t zoomState_ = 1;
};

/// Tells the window's observers; a window without a subject is changed all the same.
void Announce(IWindow* window, ClassID change, Command& command)
{
    if (const InterfacePtr<ISubject> subject{window})
        subject->Change(change, IWindow::kIID, &command);
}

class ResizeWinCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

    void Do() override
    {
        const InterfacePtr<IResizeWinCmdData> data(this);
        IWindow* window = data ? data->GetWindow() : nullptr;
        if (!window)
            return;
        std::int32_t width = 0, height = 0;
        data->GetNewSize(width, height);
        // A zoomed window is brought back to its normal state first, so that the size sticks.
        if (IsZoomedWindow(*window))
            window->Show(SW_SHOWNORMAL, true);
        window->SetSize(width, height);
    }

    void DoNotify() override
    {
        const InterfacePtr<IResizeWinCmdData> data(this);
        Announce(data ? data->GetWindow() : nullptr, kWindowResizedChange, *this);
    }
};

class ZoomWinCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

    void Do() override
    {
        const InterfacePtr<IZoomWinCmdData> data(this);
        if (IWindow* window = data ? data->GetWindow() : nullptr)
            window->Show(data->GetZoomState() != 0 ? SW_MAXIMIZE : SW_RESTORE, true);
    }

    void DoNotify() override
    {
        const InterfacePtr<IZoomWinCmdData> data(this);
        Announce(data ? data->GetWindow() : nullptr, kWindowZoomedChange, *this);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(ResizeWinCmdData, kResizeWinCmdDataImpl);
REGISTER_IMPLEMENTATION(ZoomWinCmdData, kZoomWinCmdDataImpl);
REGISTER_IMPLEMENTATION(ResizeWinCmd, kResizeWinCmdImpl);
REGISTER_IMPLEMENTATION(ZoomWinCmd, kZoomWinCmdImpl);

const BossClass kResizeWinCmdClass{kResizeWinCmdBoss, {kResizeWinCmdImpl, kResizeWinCmdDataImpl}};
const BossClass kZoomWinCmdClass{kZoomWinCmdBoss, {kZoomWinCmdImpl, kZoomWinCmdDataImpl}};
