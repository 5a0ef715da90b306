#pragma once

#include "host/scripting/VeltControlWidget.h"

#include "libs/scripting_ui/UIWidgetInterfaces.h"

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <memory>

class DialogWindow;

/// The platform widget of a script's window in the reference host: one of our dialog windows around the node that
/// holds the window's elements. A dialog's show runs its modal loop until the script closes it, its default button
/// is pressed (Enter) or its cancel button (Escape, or the close box); a palette or plain window stays open beside
/// the application until it is closed. The window is made when it is first shown and goes when it is hidden.
///
/// Sizes inside the window are in layout units, as the controls' are; positions on the screen and the frame are
/// in the screen's pixels, as the platform services give the screen.
class VeltWindowWidget : public VeltControlWidget {
public:
    explicit VeltWindowWidget(Velt::ElementBase* element);
    ~VeltWindowWidget() override;

    /// The creator of the widgets of Window elements.
    static Velt::UIWidget* create(Velt::ElementBase* element, int reserved);
    /// The window over which dialogs stand; none: they stand in the middle of the screen.
    static void setOwner(std::function<HWND()> owner);
    [[nodiscard]] static HWND owner();
    /// A button was pressed and its onClick, if any, ran: a dialog's default or cancel button without an onClick of
    /// its own closes the dialog, with 1 or 2.
    static void buttonActivated(Velt::ElementBase& button);

    [[nodiscard]] HWND window() const;
    [[nodiscard]] DialogWindow* dialog() const { return dialog_.get(); }

    /// The window leaves the screen with the element that it served.
    void invalidate() override;
    void* getInterface(int kind) override;
    void getBounds(JqCore::Rect& bounds) override;
    void setBounds(const JqCore::Rect& bounds) override;
    void getLocation(std::int32_t& x, std::int32_t& y) override;
    void setLocation(std::int32_t x, std::int32_t y) override;
    void getSize(std::uint32_t& width, std::uint32_t& height) override;
    void setSize(std::uint32_t width, std::uint32_t height) override;
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override;
    void getWindowRelativeBounds(JqCore::Rect& bounds) override;
    [[nodiscard]] bool isEnabled() override;
    void setEnabled(bool enabled) override;
    JqCore::String& getText(JqCore::String& out) override;
    void setText(const JqCore::String& text) override;
    JqCore::String& getTitle(JqCore::String& out) override;
    void setTitle(const JqCore::String& title) override;
    [[nodiscard]] bool isVisible() override;
    /// Showing a dialog runs its modal loop and returns when it ends.
    void setVisible(bool visible) override;
    [[nodiscard]] bool isActive() override;
    void setActive(bool active) override;

private:
    class Frame;
    friend class Frame;

    [[nodiscard]] bool isDialog() const;
    void open();
    /// Takes the window from the screen; the element hears that it is no longer visible unless it is going. Closed
    /// from within one of its own messages (a paint that runs an onDraw, a click that runs an onClick), the window
    /// only hides: it goes once that message has been handled, since the code that handles it still uses it.
    void closeWindow(bool tellElement = true);
    /// Ends a close that waited for the window's messages to be handled.
    void finishClose();
    void placeWindow();
    void applyOpacity();
    /// The client area asked for, in the screen's pixels.
    [[nodiscard]] RECT clientInPixels() const;
    [[nodiscard]] float scale() const;
    /// A key went down in the window: the control whose shortcut key it is takes it, or, with Alt alone, the one
    /// whose mnemonic the key is. False when no control took it.
    bool handleShortcut(WPARAM key);
    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// The message's work, once procedure has noted that the window is handling it.
    static LRESULT handle(VeltWindowWidget* self, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    lumocore::IntrusivePtr<lumoui::ui::UI_RootNode> root_;
    std::unique_ptr<DialogWindow> dialog_;
    std::unique_ptr<Frame> frame_;
    WNDPROC dialogProcedure_ = nullptr;
    JqCore::String title_;
    /// The client area: its position on the screen in pixels, its size in layout units. Until the script gives a
    /// position the window stands over its owner.
    JqCore::Rect bounds_{};
    bool located_ = false;
    bool sized_ = false;
    bool enabled_ = true;
    double opacity_ = 1;
    bool running_ = false;
    /// How many of the window's messages are being handled now, one inside another.
    int dispatching_ = 0;
    /// Closed while its messages were being handled: hidden, and going once they have been.
    bool closing_ = false;
};
