#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IWindow.h"

#include <array>

/// The host's base for a window object whose window it does not make itself: it keeps the window's type word, title,
/// fonts, bounds, show state and size limits, applies them to the system window while there is one, and persists them
/// with its boss. A subclass says where its frame lies on the screen, whether it floats and which fonts it takes.
class AbstractWindow : public CZqUnknown<IWindow> {
public:
    /// The frame box of a window that has no frame of its own on the screen.
    static constexpr RECT kEmptySysRect{0, 0, 0, 0};

    explicit AbstractWindow(IZqUnknown* boss);

    void SetWindowType(std::uint32_t type) override;
    [[nodiscard]] std::uint32_t GetWindowType() const override { return type_; }
    void ChangeWindowType(std::uint32_t type) override;

    /// Gives the window its theme first.
    void OpenWindow() override;
    void CloseWindow() override;
    void ForgetSysWindow() override;
    void UserClose() override { CloseWindow(); }

    void SetTitle(const ZqString& title) override;
    [[nodiscard]] const ZqString& GetTitle() const override { return title_; }
    [[nodiscard]] const InterfaceFontInfo& GetPrimaryFont() const override { return fonts_[0]; }
    [[nodiscard]] const InterfaceFontInfo& GetSecondaryFont() const override { return fonts_[1]; }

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
    void DestroySysWindow(HWND window) override;

    [[nodiscard]] int32_t GetActiveFlag() const override { return active_; }
    void SetActiveFlag(int32_t active) override;
    void Show(int32_t command, bool apply) override;
    [[nodiscard]] int32_t GetShowState() const override { return showState_; }
    void SetShowState(int32_t command) override { showState_ = command; }
    [[nodiscard]] bool IsOpen() const override;
    void Activate() override;
    void SetViewFlag() override { viewFlag_ = true; }
    void ClearViewFlag() override { viewFlag_ = false; }
    [[nodiscard]] bool GetViewFlag() const override { return viewFlag_; }

    [[nodiscard]] int32_t GetSizeLimit(int32_t which) const override;
    void SetSizeLimit(int32_t which, int32_t value) override;

    void SystemPaint() override;
    [[nodiscard]] HRGN CreateEmptyRegion() const override;
    /// A window without a frame box of its own is where whoever shows it puts it, and counts as on screen.
    [[nodiscard]] bool IsWindowOnScreen() const override;
    void MakeSureWindowIsVisible() override;

    /// Where the window's frame lies on the screen: the system window's, or kEmptySysRect without one.
    [[nodiscard]] virtual RECT GetFrameBBox() const;
    [[nodiscard]] virtual bool DoesFloat() const { return false; }
    /// Gives the window the fonts of its theme, once; the base keeps the fonts it has.
    virtual void EnsureWindowTheme() { }

    /// Each change to what this streams is first announced to the boss's store, which then keeps it.
    void ReadWrite(IZqStream& stream);

protected:
    [[nodiscard]] bool IsThemeApplied() const { return themeApplied_; }
    void SetThemeApplied(bool applied) { themeApplied_ = applied; }
    /// The primary font first, then the secondary one.
    [[nodiscard]] std::array<InterfaceFontInfo, 2>& Fonts() { return fonts_; }

private:
    void Announce(ClassID change);

    std::uint32_t type_ = 0;
    ZqString title_;
    std::array<InterfaceFontInfo, 2> fonts_;
    RECT frame_{};
    RECT content_{};
    HWND window_ = nullptr;
    /// A show command of ShowWindow; hidden until shown.
    int32_t showState_;
    int32_t active_ = 0;
    bool open_ = false;
    bool viewFlag_ = false;
    bool themeApplied_ = false;
    /// Minimum width, maximum width, minimum height and maximum height, as `SizeLimit` numbers them; 0 for none.
    std::array<int32_t, 4> sizeLimits_{};
};
