#pragma once

// What holds one view of the application bar inside a host view of the frame: a tree of nodes with a platform window
// of its own, a child of the host view. The bar's own container also hears from the palette library how wide the bar
// may be, and lets through to the window below the clicks that land where no control lies.

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/windows/core/Types.h"

#include <memory>

namespace lumoui::ui {
class UI_WindowHost;
}

class AppBarViewContainer : public lumoui::ui::UI_RootNode {
public:
    /// A passive container (the search and home areas) hears nothing from the library.
    AppBarViewContainer(HWND hostWindow, bool passive);
    ~AppBarViewContainer() override;

    [[nodiscard]] HWND GetHostWindow() const { return hostWindow_; }
    [[nodiscard]] HWND GetPlatformWindow() const { return window_; }
    [[nodiscard]] bool IsPassive() const { return passive_; }

    /// The width of the host's bar area as the library last reported it; 0 before.
    [[nodiscard]] float GetAvailableWidth() const { return availableWidth_; }
    void SetAvailableWidth(float width) { availableWidth_ = width; }
    /// The laid-out bar's own width, under which it is not squeezed.
    [[nodiscard]] float GetNaturalWidth() const { return naturalWidth_; }
    void SetNaturalWidth(float width) { naturalWidth_ = width; }

    /// Shows or hides the nodes and the window together.
    void UI_Show(bool show);
    /// The window takes the container's size, in the display's pixels.
    void FitWindowToBounds();

    virtual void InstallAppBarHostEventHandler();

    /// The answer to a hit test of the window at a point of the screen: transparent where no control of the bar lies.
    [[nodiscard]] LRESULT HitTestScreen(int screenX, int screenY) const;

    /// A press on one of the bar's controls gives the container's window the keyboard, so that a field that the press
    /// focuses hears the keys.
    bool UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    /// The container's window takes the keyboard, for the field that has the focus in it.
    void TakeKeyboard();
    /// Gives the keyboard back to the frame, for the document.
    void ReturnKeyboardToFrame();

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    float availableWidth_ = 0;
    float naturalWidth_ = 0;
    HWND hostWindow_;
    HWND window_ = nullptr;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
    bool passive_;
};

/// Makes the container's window a child of its host view.
void MakeAppBarContainerChildWindow(AppBarViewContainer& container);

/// The library's events about the bar's host view: its width ('wobc') and its layout ('wplo').
std::int32_t HandleAppBarHostEvent(TarnHostEventType kind, void* unused, void* container, TarnDictionary arguments);
