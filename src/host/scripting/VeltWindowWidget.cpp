/*
 * Puts a script's window element on the screen as a dialog window whose messages pass through this
 * widget first. Settings made before the window exists are remembered, and open applies them;
 * closeWindow takes the window away but keeps the content for the next show. Script code can run
 * inside a message and close the window or destroy the widget, so messages are counted per widget
 * and over all script windows, and destruction waits until the counts allow it. The map from
 * window handle to widget is how procedure learns whether its widget is still there. Frame offers
 * the library the window's own abilities and shares the widget's state.
 */
#include "host/scripting/VeltWindowWidget.h"

#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/VeltPlatformServices.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/VeltBase.h"
#include "libs/scripting_ui/WindowElement.h"

#include "platform/jq/Error.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using JqCore::Array;
using JqCore::String;
using JqCore::Variant;

// Empty until setOwner is called; owner() then asks the function anew on each call, so a changed
// application window is followed.
std::function<HWND()>& ownerWindow()
{
    static std::function<HWND()> owner;
    return owner;
}

/// The windows this widget class made, to find the widget from the window's messages.
std::unordered_map<HWND, VeltWindowWidget*>& openWindows()
{
    static std::unordered_map<HWND, VeltWindowWidget*> windows;
    return windows;
}

/// Windows whose widget went while their messages were being handled: they go once no script window's message is.
std::vector<std::unique_ptr<DialogWindow>>& orphanedWindows()
{
    static std::vector<std::unique_ptr<DialogWindow>> windows;
    return windows;
}

/// How many messages of the script windows are being handled now, one inside another.
int& windowDispatchDepth()
{
    static int depth = 0;
    return depth;
}

Velt::WindowElementBase* windowElementOf(Velt::ElementBase* element)
{
    return element ? static_cast<Velt::WindowElementBase*>(element->getAs(Velt::ElementTag::kWindow)) : nullptr;
}

// Null for no widget, for a widget of another class and for a control whose node is no button.
// Passing such a widget to the setters of Frame therefore clears the default or cancel button.
lumoui::controls::Button* buttonOf(Velt::UIWidget* widget)
{
    auto* control = dynamic_cast<VeltControlWidget*>(widget);
    return control ? dynamic_cast<lumoui::controls::Button*>(&control->node()) : nullptr;
}

/// While a dialog waits for the person, the script that showed it is not running: its time limit rests, and the
/// other script windows wait with the application.
class ModalRun {
public:
    // The limit found here is put back at the end, which also works for a dialog shown from a
    // dialog: the inner run finds 0 and restores 0, and the outer one restores the real limit. The
    // modal depth goes up and down by one in the same pairs.
    ModalRun()
    {
        if (MainScriptEngine* engine = MainScriptEngine::Get()) {
            limit_ = engine->TimeLimit();
            engine->SetTimeLimit(std::chrono::milliseconds(0));
        }
        if (Velt::VeltBase* global = Velt::VeltBase::getInstance())
            global->adjustModalDepth(1);
    }
    ~ModalRun()
    {
        if (Velt::VeltBase* global = Velt::VeltBase::getInstance())
            global->adjustModalDepth(-1);
        if (MainScriptEngine* engine = MainScriptEngine::Get())
            engine->SetTimeLimit(limit_);
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

private:
    // Stands in as the limit to restore when there was no engine at the start but there is one at
    // the end.
    std::chrono::milliseconds limit_{MainScriptEngine::kTimeLimit};
};

// A modifier pressed by itself is the beginning of a shortcut, so handleShortcut does not look one
// up for it.
bool IsModifierKey(WPARAM key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN || key == VK_RWIN;
}

} // namespace

/// The window capability of the widget: default and cancel buttons, the frame, states and closing.
class VeltWindowWidget::Frame : public Velt::UIWidgetWindowInterface {
public:
    explicit Frame(VeltWindowWidget* owner)
        : UIWidgetWindowInterface(owner)
        , widget_(owner)
    {
    }

    void setCancelElement(Velt::UIWidget* widget) override
    {
        // Remembered even without a window; open hands it to the dialog once there is one.
        cancel_ = buttonOf(widget);
        if (widget_->dialog_)
            widget_->dialog_->SetCancelButton(cancel_);
    }
    void setDefaultElement(Velt::UIWidget* widget) override
    {
        // The old button loses its default state before the new one gains it. In this order,
        // setting the same button again leaves it the default.
        if (auto* previous = defaultButton_)
            previous->SetDefault(false);
        defaultButton_ = buttonOf(widget);
        if (defaultButton_)
            defaultButton_->SetDefault(true);
        if (widget_->dialog_)
            widget_->dialog_->SetDefaultButton(defaultButton_);
    }
    void getFrameBounds(JqCore::Rect& bounds) override
    {
        RECT rect{};
        if (HWND window = widget_->window(); window && GetWindowRect(window, &rect)) {
            bounds = {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)};
            return;
        }
        // Not on the screen yet: the frame of the client area that was asked for.
        RECT client = widget_->clientInPixels();
        // Grows the client rectangle outward by the borders and the caption, so left and top
        // become smaller than the client's.
        AdjustWindowRectEx(&client, kFrameStyle, FALSE, 0);
        bounds = {double(client.left), double(client.top), double(client.right), double(client.bottom)};
    }
    void getFrameLocation(std::int32_t& x, std::int32_t& y) override
    {
        JqCore::Rect frame;
        getFrameBounds(frame);
        x = std::int32_t(frame.left);
        y = std::int32_t(frame.top);
    }
    void setFrameLocation(std::int32_t x, std::int32_t y) override
    {
        JqCore::Rect frame;
        getFrameBounds(frame);
        // The script places the frame, but the widget stores the client area's position, so the
        // thickness of the frame is added. With a client left of 100 and an outer left of 92, a
        // frame asked for at 300 puts the client at 308.
        RECT client = widget_->clientInPixels();
        RECT outer = client;
        AdjustWindowRectEx(&outer, kFrameStyle, FALSE, 0);
        widget_->setLocation(x + (client.left - outer.left), y + (client.top - outer.top));
    }
    bool isMaximized() override { return widget_->window() && IsZoomed(widget_->window()); }
    void setMaximized(bool maximized) override
    {
        // Without a window these state changes do nothing and are not remembered for a later show.
        if (HWND window = widget_->window())
            ShowWindow(window, maximized ? SW_MAXIMIZE : SW_RESTORE);
    }
    bool isMinimized() override { return widget_->window() && IsIconic(widget_->window()); }
    void setMinimized(bool minimized) override
    {
        if (HWND window = widget_->window())
            ShowWindow(window, minimized ? SW_MINIMIZE : SW_RESTORE);
    }
    double getOpacity() override { return widget_->opacity_; }
    void setOpacity(double opacity) override
    {
        // Kept in the widget, so that open can apply it to a window made later.
        widget_->opacity_ = opacity;
        widget_->applyOpacity();
    }
    void close() override { widget_->closeWindow(); }
    void hideDialog(int) override { widget_->closeWindow(); }
    void update() override
    {
        // Paints what is waiting to be painted at once, instead of when the message queue runs
        // empty.
        if (HWND window = widget_->window())
            UpdateWindow(window);
    }

    [[nodiscard]] lumoui::controls::Button* defaultButton() const { return defaultButton_; }
    [[nodiscard]] lumoui::controls::Button* cancelButton() const { return cancel_; }

    /// The style of the dialog windows, for the frame around a client area.
    static constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

private:
    // The widget owns this object through frame_, so the pointer back does not own.
    VeltWindowWidget* widget_;
    lumoui::controls::Button* defaultButton_ = nullptr;
    lumoui::controls::Button* cancel_ = nullptr;
};

VeltWindowWidget::VeltWindowWidget(Velt::ElementBase* element)
    : VeltControlWidget(element, Kind::kPanel)
    , root_(lumoui::MakeRef<lumoui::ui::UI_RootNode>())
    , frame_(std::make_unique<Frame>(this))
{
    // The root and the widget share the content node, so it can outlast a dialog window and be
    // shown in the next one.
    root_->AddChild(lumocore::IntrusivePtr<lumoui::ui::UI_Node>(&node()));
}

VeltWindowWidget::~VeltWindowWidget()
{
    if (dispatching_ > 0 && dialog_) {
        // Going from within one of its window's messages: the window outlives the widget until that is handled.
        HWND window = dialog_->GetWindow();
        // Without its map entry the window is no longer led to this widget, and procedure sees
        // that the widget is gone. This and the restored procedure must come before ShowWindow,
        // which sends messages at once.
        openWindows().erase(window);
        if (window && dialogProcedure_)
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dialogProcedure_));
        ShowWindow(window, SW_HIDE);
        // The last procedure call to finish, of whichever script window, destroys it there.
        orphanedWindows().push_back(std::move(dialog_));
        return;
    }
    closeWindow(false);
}

Velt::UIWidget* VeltWindowWidget::create(Velt::ElementBase* element, int)
{
    return new VeltWindowWidget(element);
}

void VeltWindowWidget::setOwner(std::function<HWND()> owner)
{
    ownerWindow() = std::move(owner);
}

void VeltWindowWidget::buttonActivated(Velt::ElementBase& button)
{
    // A function in onClick takes the place of the automatic closing, so the script must close the
    // dialog itself.
    Variant onClick;
    if (button.get(String(u"onClick"), onClick, nullptr) == 0 && onClick.isFunction())
        return;
    Velt::ElementBase* top = button.getWindow(true);
    Velt::WindowElementBase* window = windowElementOf(top);
    if (!window || !window->isDialog())
        return;
    // Zero means that the button is neither. A button that is both default and cancel counts as
    // the default and closes with 1.
    int result = 0;
    if (window->getDefaultElement() == &button)
        result = 1;
    else if (window->getCancelElement() == &button)
        result = 2;
    if (result == 0)
        return;
    // Closes through the element's own close method with the result as argument, the way the close
    // box does in handle.
    Variant ignored;
    window->call(Velt::kVeProperty_Close, Array{Variant(result)}, ignored);
}

HWND VeltWindowWidget::owner()
{
    return ownerWindow() ? ownerWindow()() : nullptr;
}

HWND VeltWindowWidget::window() const
{
    return dialog_ ? dialog_->GetWindow() : nullptr;
}

bool VeltWindowWidget::isDialog() const
{
    Velt::WindowElementBase* window = windowElementOf(getElement());
    return window && window->isDialog();
}

float VeltWindowWidget::scale() const
{
    // Before the window stands on the screen, the screen's own scale.
    const UINT dpi = window() ? GetDpiForWindow(window()) : GetDpiForSystem();
    return dpi > 0 ? float(dpi) / float(USER_DEFAULT_SCREEN_DPI) : 1.F;
}

RECT VeltWindowWidget::clientInPixels() const
{
    // Only the size is scaled, since the position is already in pixels. At a scale of 1.5, a
    // client of 300 by 200 at (100, 50) reaches to (550, 350). Width and height are rounded apart
    // from the position, so moving the window cannot change its size.
    const float factor = scale();
    const auto left = LONG(std::lround(bounds_.left));
    const auto top = LONG(std::lround(bounds_.top));
    return {left, top, left + LONG(std::lround(bounds_.width() * factor)),
            top + LONG(std::lround(bounds_.height() * factor))};
}

void VeltWindowWidget::invalidate()
{
    // The element is going, so it is not told of the change, and the window is taken away before
    // the base class lets go.
    closeWindow(false);
    VeltControlWidget::invalidate();
}

void* VeltWindowWidget::getInterface(int kind)
{
    if (kind == Velt::UIWidgetWindowInterface::kKind)
        return frame_.get();
    return VeltControlWidget::getInterface(kind);
}

void VeltWindowWidget::getBounds(JqCore::Rect& bounds)
{
    bounds = bounds_;
}

void VeltWindowWidget::setBounds(const JqCore::Rect& bounds)
{
    bounds_ = bounds;
    located_ = true;
    sized_ = true;
    placeWindow();
}

void VeltWindowWidget::getLocation(std::int32_t& x, std::int32_t& y)
{
    x = std::int32_t(bounds_.left);
    y = std::int32_t(bounds_.top);
}

void VeltWindowWidget::setLocation(std::int32_t x, std::int32_t y)
{
    // The far edges move along, so the size stays. Until a size has been set too, placeWindow
    // leaves the window where it is.
    bounds_ = {double(x), double(y), x + bounds_.width(), y + bounds_.height()};
    located_ = true;
    placeWindow();
}

void VeltWindowWidget::getSize(std::uint32_t& width, std::uint32_t& height)
{
    width = std::uint32_t(std::lround(bounds_.width()));
    height = std::uint32_t(std::lround(bounds_.height()));
}

void VeltWindowWidget::setSize(std::uint32_t width, std::uint32_t height)
{
    // Right and bottom follow from the present corner. The position does not count as chosen by
    // this, so a window that has none stays over its owner.
    bounds_.right = bounds_.left + double(width);
    bounds_.bottom = bounds_.top + double(height);
    sized_ = true;
    placeWindow();
}

void VeltWindowWidget::getPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    // The size already set, in layout units; nothing is measured here.
    width = std::uint32_t(std::lround(bounds_.width()));
    height = std::uint32_t(std::lround(bounds_.height()));
}

void VeltWindowWidget::getWindowRelativeBounds(JqCore::Rect& bounds)
{
    bounds = {0, 0, bounds_.width(), bounds_.height()};
}

bool VeltWindowWidget::isEnabled()
{
    return enabled_;
}

void VeltWindowWidget::setEnabled(bool enabled)
{
    // Remembered for open, which disables a new window when this is false.
    enabled_ = enabled;
    if (HWND window = this->window())
        EnableWindow(window, enabled ? TRUE : FALSE);
}

String& VeltWindowWidget::getText(String& out)
{
    return out = title_;
}

void VeltWindowWidget::setText(const String& text)
{
    title_ = text;
    // The string holds UTF-16 units, and wchar_t on Windows has the same width, so the pointer can
    // be passed on as it is.
    if (HWND window = this->window())
        SetWindowTextW(window, reinterpret_cast<LPCWSTR>(title_.c_str()));
}

String& VeltWindowWidget::getTitle(String& out)
{
    return getText(out);
}

void VeltWindowWidget::setTitle(const String& title)
{
    setText(title);
}

bool VeltWindowWidget::isVisible()
{
    // A window whose close is waiting is already hidden and counts as not visible, although
    // dialog_ still exists.
    return window() && IsWindowVisible(window());
}

bool VeltWindowWidget::isActive()
{
    return window() && GetActiveWindow() == window();
}

void VeltWindowWidget::setActive(bool active)
{
    // Asking for inactive does nothing, since a window loses activation by another one gaining it.
    if (HWND window = this->window(); window && active)
        SetActiveWindow(window);
}

void VeltWindowWidget::setVisible(bool visible)
{
    if (!visible) {
        closeWindow();
        return;
    }
    if (closing_) {
        // Shown again before its close ended: the same window comes back.
        closing_ = false;
        ShowWindow(window(), SW_SHOW);
    }
    if (!dialog_)
        open();
    // Stops here when no window could be made, when the window is no dialog and simply stays open,
    // or when the dialog's loop already runs and must not be started a second time.
    if (!dialog_ || !isDialog() || running_)
        return;
    // Lives to the end of the function, so the time limit comes back only after the window has
    // been closed.
    const ModalRun modal;
    running_ = true;
    (void)dialog_->RunModal();
    // Must be cleared before closeWindow, which would otherwise ask the ended loop to end again
    // and leave the window standing.
    running_ = false;
    closeWindow();
}

void VeltWindowWidget::open()
{
    const auto mode = isDialog() ? DialogWindow::Mode::kModal : DialogWindow::Mode::kModeless;
    dialog_ = std::make_unique<DialogWindow>(owner(), title_.text(), root_, mode);
    HWND window = dialog_->GetWindow();
    // Without a window the dialog object is dropped, so that dialog_ being set means there is a
    // window to work with, and a later show tries again.
    if (!window) {
        dialog_.reset();
        return;
    }
    // The entry comes before the procedure is replaced, because procedure finds its widget through
    // it. The procedure that was there is kept, as handle passes on to it what it does not
    // consume.
    openWindows()[window] = this;
    dialogProcedure_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure)));
    // From here on, the new window is given what was set while there was none: buttons, enabled
    // state, opacity and place.
    dialog_->SetDefaultButton(frame_->defaultButton());
    dialog_->SetCancelButton(frame_->cancelButton());
    if (!enabled_)
        EnableWindow(window, FALSE);
    applyOpacity();
    placeWindow();
}

void VeltWindowWidget::closeWindow(bool tellElement)
{
    // Three ways lead on from here. A running dialog only has its loop ended, and setVisible
    // closes it afterwards; a window in the midst of a message is hidden and marked; any other is
    // destroyed at once.
    if (!dialog_)
        return;
    if (running_) {
        // The loop ends first; the window goes once it has returned.
        dialog_->EndModal(0);
        return;
    }
    HWND window = dialog_->GetWindow();
    if (dispatching_ > 0) {
        ShowWindow(window, SW_HIDE);
        closing_ = true;
        // The element hears of it now, while the window is only hidden, so finishClose later
        // closes without telling it again.
        if (tellElement && getElement())
            markPropertyChanged(Velt::kVeProperty_Visible);
        return;
    }
    closing_ = false;
    // Unhooked before the dialog is destroyed: destruction sends further messages, and these then
    // go straight to the dialog's own procedure and not to this widget.
    openWindows().erase(window);
    if (window && dialogProcedure_)
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dialogProcedure_));
    dialogProcedure_ = nullptr;
    // The window goes; the content stays with this widget for the next show.
    dialog_.reset();
    // If the root has lost its content along with the window, the node is put back, so that the
    // next show is not empty.
    if (root_->GetChildren().empty())
        root_->AddChild(lumocore::IntrusivePtr<lumoui::ui::UI_Node>(&node()));
    if (tellElement && getElement())
        markPropertyChanged(Velt::kVeProperty_Visible);
}

void VeltWindowWidget::finishClose()
{
    // Waits for the outermost message: when a nested one ends and the count falls from 2 to 1, the
    // window stays, and at 0 it goes.
    if (closing_ && dispatching_ == 0)
        closeWindow(false);
}

void VeltWindowWidget::placeWindow()
{
    // The content is laid out from its own origin in layout units, even before there is a window;
    // only the window's frame below is in pixels.
    if (sized_)
        node().SetBounds(lumoui::RectF{0, 0, float(bounds_.width()), float(bounds_.height())});
    HWND window = this->window();
    if (!window || !sized_)
        return;
    // The size asked for is that of the client area, while SetWindowPos takes the outer frame, so
    // borders and caption are added first.
    RECT frame = clientInPixels();
    AdjustWindowRectEx(&frame, Frame::kFrameStyle, FALSE, 0);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    // Without a position of its own the window keeps the one it was given over its owner.
    if (!located_)
        flags |= SWP_NOMOVE;
    SetWindowPos(window, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, flags);
}

void VeltWindowWidget::applyOpacity()
{
    HWND window = this->window();
    if (!window)
        return;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // The layered style must be set before the alpha is, or the call fails. It is added to the
    // styles already there, so they are kept.
    SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    // Clamped to fit into a byte: 0.5 gives 127.5, rounded to 128, and anything above 1 gives 255.
    SetLayeredWindowAttributes(window, 0, BYTE(std::lround(std::clamp(opacity_, 0.0, 1.0) * 255)), LWA_ALPHA);
}

bool VeltWindowWidget::handleShortcut(WPARAM key)
{
    Velt::ElementBase* element = getElement();
    if (!element || IsModifierKey(key))
        return false;
    // Shift is left out of the test below, so a capital letter in a text field is typing too,
    // while the same key with Ctrl is looked up as a shortcut.
    const std::uint32_t modifiers = VeltPlatformServices::heldModifiers();
    // Without Ctrl, Alt or the command key, a key that types in an edit field is typing, not a shortcut.
    const bool typing = (modifiers & ~Velt::kModifierShift) == 0 && Velt::charOfKeyCode(std::uint32_t(key)) != 0
                        && dynamic_cast<const lumoui::controls::TextField*>(root_->GetFocusedNode()) != nullptr;
    if (typing)
        return false;
    // A shortcut may run script code that drops the element, so a reference holds it until both
    // attempts are over.
    const JqCore::RefPtr<JqCore::LiveObject> keep(element);
    const auto code = std::uint32_t(key);
    // The full combination goes first. With Alt+A, a shortcut on Alt+A wins, and only when nothing
    // took it is A tried as a mnemonic.
    if (element->handleShortcutKey(Velt::KeyState(code, 0, modifiers, 0, 0, 0)))
        return true;
    // A mnemonic ("&Apply") is the key alone; Alt reaches it from anywhere in the window, even from a field.
    return modifiers == Velt::kModifierAlt && element->handleShortcutKey(Velt::KeyState(code, 0, 0, 0, 0, 0));
}

LRESULT VeltWindowWidget::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window without an entry belongs to no widget any more and gets the system's default
    // handling.
    const auto found = openWindows().find(window);
    if (found == openWindows().end())
        return DefWindowProcW(window, message, wParam, lParam);
    VeltWindowWidget* self = found->second;
    // Both counts go up before any work. The widget's own makes closeWindow hide instead of
    // destroy; the common one holds back orphaned windows, and it lives outside the widget because
    // the widget may be gone when the work returns.
    ++self->dispatching_;
    ++windowDispatchDepth();
    const LRESULT result = handle(self, window, message, wParam, lParam);
    --windowDispatchDepth();
    // What the message ran may have closed the window, or let its widget go with the element.
    if (const auto still = openWindows().find(window); still != openWindows().end() && still->second == self) {
        // Reached only when the map still leads from this window to this widget; self must not be
        // touched before that check, as handle may have deleted it.
        --self->dispatching_;
        self->finishClose();
    }
    // Depth zero means that no script window is in a message, so nothing further up the stack
    // still uses an orphaned window.
    if (windowDispatchDepth() == 0 && !orphanedWindows().empty()) {
        // Moved to a local list first, so the shared one is already empty when the windows are
        // destroyed at the end of this block, and messages sent by that find nothing to destroy
        // twice.
        auto orphans = std::move(orphanedWindows());
        orphanedWindows().clear();
    }
    return result;
}

LRESULT VeltWindowWidget::handle(VeltWindowWidget* self, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Copied before any script code runs, because self may be deleted by then; the last line of
    // this function uses only local values.
    const WNDPROC next = self->dialogProcedure_;
    Velt::ElementBase* element = self->getElement();
    if (message == WM_ACTIVATE && element) {
        // Holds the element while its handlers run, as they may let go of it. The message then
        // still goes on to the dialog's procedure.
        const JqCore::RefPtr<JqCore::LiveObject> keep(element);
        element->notifyActivation(LOWORD(wParam) != WA_INACTIVE);
    }
    // The controls' shortcut keys and mnemonics come before the keys' own work in the window.
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && self->handleShortcut(wParam))
        return 0;
    // A dialog with a cancel button is left out here, so its close box goes on to the dialog's own
    // procedure, which knows that button.
    if (message == WM_CLOSE && element && !(self->isDialog() && self->frame_->cancelButton())) {
        // The close box of a palette, or of a dialog without cancel button: the window's close, as a script's.
        const JqCore::RefPtr<JqCore::LiveObject> keep(element);
        Variant ignored;
        // Closes with 2, the same result as a cancel button gives. The message ends here, so the
        // dialog's procedure does not act on it as well.
        element->call(Velt::kVeProperty_Close, Array{Variant(2)}, ignored);
        return 0;
    }
    return CallWindowProcW(next, window, message, wParam, lParam);
}
