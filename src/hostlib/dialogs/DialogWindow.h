#pragma once

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace lumoui::controls {
class Button;
class ScrollView;
} // namespace lumoui::controls

namespace lumoui::ui {
class UI_WindowHost;
}

/// A window that shows a tree of controls as a dialog. A modal one disables its owner, so that it takes no input, until
/// the dialog ends; a modeless one leaves the owner alone and tells a listener when it ends. Tab and Shift+Tab move
/// through the controls; the first focus is on the first field or else on the default button, never on a link, which
/// Space would follow. Enter presses the default button unless a push button has the focus or a field refuses its
/// text; Escape or the close box presses the cancel button or, without one, the first shown button marked for Escape;
/// without either, Escape closes the window as the close box does.
/// A dialog never stands taller or wider than the work area of its screen: content that does not fit then scrolls, and
/// Tab brings what it reaches into view.
class DialogWindow {
public:
    enum class Mode { kModal, kModeless };

    DialogWindow(HWND owner, const std::u16string& title, lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root,
                 Mode mode = Mode::kModal);
    ~DialogWindow();

    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    /// Told as each modal run starts and as it ends, before the window goes: a script or a test that drives the
    /// dialogs by the keyboard waits for them so.
    using RunListener = std::function<void(DialogWindow& dialog, bool running)>;
    /// Answers the one before.
    static RunListener SetRunListener(RunListener listener);

    /// Takes the first focus from a control that is not a field.
    void SetDefaultButton(lumoui::controls::Button* button);
    void SetCancelButton(lumoui::controls::Button* button) { cancelButton_ = button; }

    /// Shows the dialog and handles messages, with the idle work between them, until EndModal is called; answers its
    /// result.
    int32_t RunModal();
    /// Ends the run with this result; the window goes when the dialog is destroyed.
    void EndModal(int32_t result);
    /// A modeless dialog's end, with its result; the listener may destroy the dialog.
    void SetOnEnd(std::function<void(int32_t result)> onEnd) { onEnd_ = std::move(onEnd); }
    [[nodiscard]] bool IsRunning() const { return running_; }
    /// Whether any modal dialog is running, during which the application takes no other input.
    [[nodiscard]] static bool IsModalRunning();
    /// How many modal dialogs run now, one inside another.
    [[nodiscard]] static int ModalDepth();
    /// How many modal dialogs have run in all: each alert, question and form that the user was shown.
    [[nodiscard]] static int ModalRunCount();
    /// True while a modal dialog has ended but its loop has yet to return, as when it ended in a loop nested in it:
    /// that loop should return, so that the dialog's can.
    [[nodiscard]] static bool IsModalEnding();

    [[nodiscard]] HWND GetWindow() const { return window_; }
    [[nodiscard]] lumoui::ui::UI_RootNode& GetRoot() const { return *root_; }

    /// Sizes the window to what its content prefers: the first time over its owner, later where it stands.
    void SizeToContent();

private:
    static void RegisterDialogClass();
    [[nodiscard]] static DialogWindow* Of(HWND window);
    /// The class's procedure: what the tree leaves of the keys, and the close box.
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Before the tree.
    static LRESULT MarkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Gives the first focus: to the first field, else the default button, else the first control that is no link.
    void FocusFirst();
    /// Disables the application's other shown windows for as long as the modal dialog stands.
    void HoldOtherWindows();
    bool OnKeyDown(WPARAM key);
    [[nodiscard]] bool FocusIsOnAMark() const;
    void PressDefault();
    void PressCancel();
    [[nodiscard]] lumoui::controls::Button* EscapeButton() const;
    /// The tree's content, whether it is shown whole or held in the scroller.
    [[nodiscard]] lumoui::ui::UI_Node* Content() const;
    /// Puts the content into the scroller, or takes it out again, keeping the focus where it is.
    void HoldInScroller(bool hold);
    /// Scrolls the content so that the focused control shows.
    void ScrollToFocus();

    HWND owner_;
    /// The window that was active as the dialog opened, and the one in it that had the keyboard: they take it back
    /// once the dialog goes.
    HWND activeBefore_;
    HWND focusBefore_;
    /// The application's other windows that a modal dialog holds disabled while it runs, as it holds its owner.
    std::vector<HWND> heldWindows_;
    HWND window_ = nullptr;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
    WNDPROC hostProcedure_ = nullptr;
    lumoui::controls::Button* defaultButton_ = nullptr;
    /// Where FocusFirst put the focus.
    lumoui::WeakPtr<lumoui::ui::UI_Node> firstFocus_;
    lumoui::controls::Button* cancelButton_ = nullptr;
    std::function<void(int32_t)> onEnd_;
    Mode mode_;
    bool running_ = false;
    bool ending_ = false; ///< Ended while its loop runs, until that loop returns.
    /// Once placed over its owner, the dialog stays where it is, or where the user moved it, as its content changes.
    bool placed_ = false;
    int32_t result_ = 0;
    /// Holds the content while it is larger than the screen lets the dialog be.
    lumoui::IntrusivePtr<lumoui::controls::ScrollView> scroller_;
};
