#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IWindow.h"
#include "platform/windows/window/Windows.h"

/// The host's window over a top-level window of the window system that someone else created. It keeps the window's
/// bounds, title and show state while the window is there and after it is gone, and saves them with its boss.
class WWindow : public CZqUnknown<IWindow> {
public:
    explicit WWindow(IZqUnknown* boss);

    void SetWindowType(std::uint32_t type) override;
    [[nodiscard]] std::uint32_t GetWindowType() const override { return type_; }
    void ChangeWindowType(std::uint32_t type) override;

    /// Creates no window any more: the window comes from whoever calls SetSysWindow. It still does the bookkeeping.
    void OpenWindow() override;
    void CloseWindow() override;
    void ForgetSysWindow() override;
    void UserClose() override { CloseWindow(); }

    void SetTitle(const ZqString& title) override;
    [[nodiscard]] const ZqString& GetTitle() const override { return title_; }
    [[nodiscard]] const InterfaceFontInfo& GetPrimaryFont() const override { return primaryFont_; }
    [[nodiscard]] const InterfaceFontInfo& GetSecondaryFont() const override { return secondaryFont_; }

    void SetFrameBounds(const RECT& bounds) override;
    RECT GetFrameBounds() override;
    RECT GetContentBounds() override;
    void SetContentBounds(const RECT& bounds) override;
    [[nodiscard]] int32_t GetTitlebarHeight() override;
    [[nodiscard]] int32_t GetBorderWidth() override;
    [[nodiscard]] RECT GetLocalContentRect() const override;
    void SetSize(int32_t width, int32_t height) override;
    void SetPosition(int32_t x, int32_t y, bool keepSize) override;
    void CenterOnMouseMonitor() override;

    [[nodiscard]] HWND GetSysWindow() const override { return window_; }
    void SetSysWindow(HWND window) override { window_ = window; }
    void SyncFromSysWindow(HWND window) override;
    void DestroySysWindow(HWND window) override { DestroyWindow(window); }

    [[nodiscard]] int32_t GetActiveFlag() const override { return active_; }
    void SetActiveFlag(int32_t active) override;
    void Show(int32_t command, bool apply) override;
    [[nodiscard]] int32_t GetShowState() const override { return showState_; }
    void SetShowState(int32_t command) override { showState_ = command; }
    [[nodiscard]] bool IsOpen() const override { return window_ && showState_ != SW_HIDE; }
    void Activate() override;
    void SetViewFlag() override { viewFlag_ = true; }
    void ClearViewFlag() override { viewFlag_ = false; }
    [[nodiscard]] bool GetViewFlag() const override { return viewFlag_; }

    [[nodiscard]] int32_t GetSizeLimit(int32_t which) const override;
    void SetSizeLimit(int32_t which, int32_t value) override;

    void SystemPaint() override;
    [[nodiscard]] HRGN CreateEmptyRegion() const override;
    [[nodiscard]] bool IsWindowOnScreen() const override;
    void MakeSureWindowIsVisible() override;

    void ReadWrite(IZqStream& stream);

protected:
    /// Hooks for a subclass that places its window by rules of its own; they answer whether they changed anything.
    virtual bool AdjustFrameRect(HWND, RECT&) { return false; }
    virtual bool AdjustPosition(HWND, POINT&) { return false; }

    /// Announces a change of this window on its boss.
    void Announce(ClassID change);

private:
    /// Left, top, right and bottom of the limits hold the minimum width, minimum height, maximum width and maximum
    /// height.
    [[nodiscard]] int32_t* SizeLimitField(int32_t which);
    /// The thickness of the frame on one side: `outer` to `inner`, or `whenEmpty` when the content has no extent.
    [[nodiscard]] static int32_t EdgeMetric(int32_t outer, int32_t inner, bool contentEmpty, int32_t whenEmpty,
                                            const char* tooBig);
    /// False when the class could not be registered, which ends the opening.
    [[nodiscard]] bool RegisterRetiredClass() const;

    InterfaceFontInfo primaryFont_;
    InterfaceFontInfo secondaryFont_;
    int32_t active_ = 1;
    int32_t showState_ = SW_HIDE;
    bool viewFlag_ = false;
    HWND window_ = nullptr;
    RECT sizeLimits_{0, 0, 32767, 32767};
    ZqString title_;
    RECT frameBounds_{};
    RECT contentBounds_{};
    std::uint32_t type_ = 0xFFFFFFFF;
};
