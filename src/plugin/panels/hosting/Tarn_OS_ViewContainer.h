#pragma once

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/Types.h"
#include "plugin/panels/api/IPlatformWindowNode.h"

#include <chrono>
#include <memory>
#include <optional>

namespace lumoui::ui {
class UI_WindowHost;
}
class ViewContainerOwner;

/// A tree of interface nodes with a platform window of its own, which the palette library adopts as the content of a
/// palette or document window. It paints the palette background behind the host's widgets, tells its owner when it
/// is shown, disabled or activated, passes keys that no node takes to the application window, and receives the
/// palette fits that were put off while the library was laying out. While one of its text fields has the focus, the
/// plain keys typed into it stay here.
///
/// The window starts as a message-only window; whoever embeds it gives it a parent with `SetParent`.
class Tarn_OS_ViewContainer : public lumoui::ui::UI_RootNode, public IPlatformWindowNode {
public:
    /// An owner, when given, must outlive the container.
    explicit Tarn_OS_ViewContainer(ViewContainerOwner* owner = nullptr);
    ~Tarn_OS_ViewContainer() override;

    /// Makes the window first when `create` is set and there is none yet.
    [[nodiscard]] HWND GetPlatformWindow(bool create) override;
    /// The window holds the container alive while it is bound to it; its user ends that here, as the wrapper views do
    /// when they go.
    void DestroyPlatformWindow();
    [[nodiscard]] ViewContainerOwner* GetOwner() const { return owner_; }
    [[nodiscard]] static Tarn_OS_ViewContainer* FromWindow(HWND window);

    void UI_Show(bool show);
    void UI_SetDisabled(bool disabled) override;
    /// State 2 is a deactivation; every other state activates.
    void UI_ActivationChanged(int state);
    /// The keyboard comes to this window, for the control of it that has the focus. While none has, as in a panel
    /// whose view is still to come, it comes once a control is given the focus soon after, unless the user pressed
    /// somewhere first.
    void TakeKeyboard();

    /// The theme's "brush:palette.background" when it names a colour; otherwise the fill that the library paints its
    /// palettes with in the current theme.
    [[nodiscard]] virtual lumoui::scrivet::ColorRGBA GetPaletteBackgroundColor() const;

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;
    /// A press on a text field gives this window the keyboard, as an edit control takes it; a press anywhere else
    /// while it has the keyboard gives it back to the application window, where the shortcuts are.
    bool UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    /// The messages that the window's node tree does not take. Keys that no node took go on to the application window,
    /// where its shortcuts are.
    virtual LRESULT HandleOSEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void CreatePlatformWindow();
    void Unbind();
    /// A key that a focused text field of this window takes as typing, which goes to no shortcut of the application.
    [[nodiscard]] bool TypedIntoField(UINT message, WPARAM key) const;

    /// Takes the keyboard asked for when a control has the focus by now.
    void TakeWantedKeyboard();

    ViewContainerOwner* owner_;
    HWND window_ = nullptr;
    /// Until when a control given the focus takes the keyboard that was asked for; none while none is asked for.
    std::optional<std::chrono::steady_clock::time_point> keyboardWantedUntil_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
};
