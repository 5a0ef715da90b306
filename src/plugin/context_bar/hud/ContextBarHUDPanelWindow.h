#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "plugin/context_bar/hud/api/IContextBarWindowOpener.h"

class IControlView;

/// The floating window that carries the context bar: a pop-up over the main window that never takes the activation,
/// shaped with rounded corners on the left, kept inside the front layout view when moved, and remembering each place
/// it takes in the bar's preferences. Its content is the panel of view resource 7021.
///
/// It is not one of the host's framed windows (IWindow): it has no title bar to measure, so nothing asks it for a
/// title-bar height, and it writes no persistent form of its own, its place being kept in the preferences. Making it
/// one would change how the window is made and shown, on which the bar's look depends.
class ContextBarHUDPanelWindow final : public CZqUnknown<IContextBarWindowOpener> {
public:
    using CZqUnknown::CZqUnknown;
    ~ContextBarHUDPanelWindow() override;

    void Open(HWND owner, bool show) override;
    void CloseWindow() override;
    [[nodiscard]] bool IsVisible() const override;
    void SetVisible(bool visible) override;
    void Resize(std::int32_t width, std::int32_t height) override;
    void SetPosition(std::int32_t x, std::int32_t y) override;
    [[nodiscard]] ZqRect GetFrameBBox() const override;
    [[nodiscard]] HWND GetSysWindow() const override { return window_; }
    [[nodiscard]] InterfacePtr<IPanelControlData> GetPanel() const override;
    [[nodiscard]] float GetScale() const override;

    /// The rounded shape for a window of that size, in pixels, as `SetWindowRgn` takes it.
    [[nodiscard]] static HRGN CreateBarRegion(std::int32_t width, std::int32_t height, float scale);

    /// The bar's own keys, offered each key that its widgets leave: Enter or Return with no modifier ends typing in
    /// the bar, and so does Escape; the keyboard goes back to the window that the bar stands over. A press of Enter in
    /// one of the font fields, `node` being the node that has the keyboard, is reported as a click of that field.
    /// Answers, and sets `handled`, when the key was the bar's; any other key leaves `handled` alone.
    static bool HandleDialogKeyEvent(const IControlView& panel, const lumoui::ui::UI_Node* node,
                                     const lumoui::ui::KeyboardEvent& event, bool& handled);
    /// Gives the keyboard back to the window that the bar, which has it, stands over.
    static void GiveUpKeyFocus();

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Whether the mouse is over a field that takes typing.
    [[nodiscard]] static bool TakesTypingAt(HWND window);
    /// After every change of size: the shape follows the window's new size.
    void ApplyWindowRegion();

    HWND window_ = nullptr;
    InterfacePtr<IControlView> content_;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root_;
    /// The size that the shape was made for.
    std::int32_t shapedWidth_ = 0;
    std::int32_t shapedHeight_ = 0;
};
