#pragma once

#include "hostlib/appearance/InterfaceFontInfo.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

class IZqStream;

/// A top-level window of the window system as the host sees it: its handle, title, bounds in screen coordinates, show
/// state and size limits, and a type word that tells its kind, frame and policies. Its id is also the protocol on
/// which a window's boss announces that it closes.
class IWindow : public IZqUnknown {
public:
    static constexpr ZqIID kIID{274};

    /// Announced on the window's boss, with the window as the changed object, before and after it closes.
    static constexpr ClassID kClosingChange{281};
    static constexpr ClassID kClosedChange{282};

    enum Kind : std::uint32_t { kApplicationFrame = 1, kDocumentWindow = 2 };
    static constexpr std::uint32_t kKindMask = 0x0F;
    static constexpr std::uint32_t kFrameMask = 0xF0;
    static constexpr std::uint32_t kAttributeMask = 0xFF00;
    /// The only attribute that an open window may change.
    static constexpr std::uint32_t kSideTitlebarControl = 0x2000;

    enum SizeLimit : std::int32_t { kMinimumWidth = 0, kMaximumWidth = 1, kMinimumHeight = 2, kMaximumHeight = 3 };

    /// Normalises the word: a frame and attributes for the kind, and a default for each empty policy pair.
    virtual void SetWindowType(std::uint32_t type) = 0;
    [[nodiscard]] virtual std::uint32_t GetWindowType() const = 0;
    /// Only kSideTitlebarControl may change; any other difference is reported and refused.
    virtual void ChangeWindowType(std::uint32_t type) = 0;

    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    /// As CloseWindow, but the system window is left to whoever owns it.
    virtual void ForgetSysWindow() = 0;
    /// What the close box does.
    virtual void UserClose() = 0;

    virtual void SetTitle(const ZqString& title) = 0;
    [[nodiscard]] virtual const ZqString& GetTitle() const = 0;
    [[nodiscard]] virtual const InterfaceFontInfo& GetPrimaryFont() const = 0;
    [[nodiscard]] virtual const InterfaceFontInfo& GetSecondaryFont() const = 0;

    virtual void SetFrameBounds(const RECT& bounds) = 0;
    virtual RECT GetFrameBounds() = 0;
    virtual RECT GetContentBounds() = 0;
    virtual void SetContentBounds(const RECT& bounds) = 0;
    [[nodiscard]] virtual int32_t GetTitlebarHeight() = 0;
    [[nodiscard]] virtual int32_t GetBorderWidth() = 0;
    /// The client rectangle in the window's own coordinates.
    [[nodiscard]] virtual RECT GetLocalContentRect() const = 0;
    /// The content size; the frame grows around it.
    virtual void SetSize(int32_t width, int32_t height) = 0;
    virtual void SetPosition(int32_t x, int32_t y, bool keepSize) = 0;
    virtual void CenterOnMouseMonitor() = 0;

    [[nodiscard]] virtual HWND GetSysWindow() const = 0;
    virtual void SetSysWindow(HWND window) = 0;
    /// Reads the handle's visibility, title and bounds into the cache.
    virtual void SyncFromSysWindow(HWND window) = 0;
    virtual void DestroySysWindow(HWND window) = 0;

    [[nodiscard]] virtual int32_t GetActiveFlag() const = 0;
    virtual void SetActiveFlag(int32_t active) = 0;
    /// `command` is a show command of ShowWindow; 0 hides. Without `apply` it is only noted.
    virtual void Show(int32_t command, bool apply) = 0;
    [[nodiscard]] virtual int32_t GetShowState() const = 0;
    virtual void SetShowState(int32_t command) = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    virtual void Activate() = 0;
    virtual void SetViewFlag() = 0;
    virtual void ClearViewFlag() = 0;
    [[nodiscard]] virtual bool GetViewFlag() const = 0;

    /// 0 for an unknown limit.
    [[nodiscard]] virtual int32_t GetSizeLimit(int32_t which) const = 0;
    virtual void SetSizeLimit(int32_t which, int32_t value) = 0;

    virtual void SystemPaint() = 0;
    /// A new empty region that the caller deletes.
    [[nodiscard]] virtual HRGN CreateEmptyRegion() const = 0;
    [[nodiscard]] virtual bool IsWindowOnScreen() const = 0;
    virtual void MakeSureWindowIsVisible() = 0;
};
