/*
 * Hosts a tree of nodes in a child window that can be moved into a palette's window, and passes
 * visibility, enabling, activation and deferred fits on to its owner. A window property leads from
 * the window back to the container, which is how the static window procedure reaches the object.
 * CreatePlatformWindow sets up the window, the property, the host and the mouse filter, and Unbind
 * takes them down. A request for the keyboard waits with a deadline and is tried again when the
 * content is drawn.
 */
#include "plugin/panels/hosting/Tarn_OS_ViewContainer.h"

#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnTheme.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/hosting/ViewContainerOwner.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <charconv>
#include <string_view>
#include <utility>

using lumoui::scrivet::ColorRGBA;

namespace {

constexpr char16_t kClass[] = u"FrontisPaletteView";
constexpr char16_t kContainerProperty[] = u"FrontisPaletteViewContainer";

// The class is registered on the first call, and the outcome, failure included, is kept for later
// calls.
bool RegisterContainerClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{.lpfnWndProc = procedure, .lpszClassName = kClass};
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

/// "color:#rrggbb", as the library's brushes write a colour.
std::optional<ColorRGBA> ParseBrushColor(std::string_view value)
{
    constexpr std::string_view kPrefix = "color:#";
    // Exactly six digits must follow the prefix: "color:#1e1e1e" passes, while a short form or one
    // with an alpha value does not.
    if (!value.starts_with(kPrefix) || value.size() != kPrefix.size() + 6)
        return {};
    std::uint32_t rgb = 0;
    const auto digits = value.substr(kPrefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    // from_chars stops without an error at the first character that is no hex digit, so "12345g"
    // is caught only by comparing the end.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return {};
    return ColorRGBA::FromHex(rgb);
}

bool IsKeyboardMessage(UINT message)
{
    // The range takes in the system key messages that come with Alt, as well as plain key and
    // character messages.
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

} // namespace

Tarn_OS_ViewContainer::Tarn_OS_ViewContainer(ViewContainerOwner* owner)
    : owner_(owner)
{
    CreatePlatformWindow();
    ASSERT_MSG(window_, "Tarn_OS_ViewContainer: constructor has failed to create the platformView!");
}

Tarn_OS_ViewContainer::~Tarn_OS_ViewContainer()
{
    Unbind();
}

void Tarn_OS_ViewContainer::DestroyPlatformWindow()
{
    const lumoui::IntrusivePtr<UI_RootNode> keep(this); // The window's host may hold the last reference.
    Unbind();
}

void Tarn_OS_ViewContainer::Unbind()
{
    // Makes a second call harmless, as when the destructor runs after DestroyPlatformWindow.
    if (!window_)
        return;
    if (auto* nodes = lumoui::ui::UI_NodeManager::Get(false))
        nodes->RemoveMouseEventFilterNode(this);
    // The member and the property are cleared before DestroyWindow, because that sends messages to
    // the window while it runs; they then find no container and get the default handling.
    const HWND window = std::exchange(window_, nullptr);
    RemovePropW(window, kContainerProperty);
    host_.reset();
    DestroyWindow(window);
}

HWND Tarn_OS_ViewContainer::GetPlatformWindow(bool create)
{
    // A container whose window was destroyed can get a new one this way.
    if (!window_ && create)
        CreatePlatformWindow();
    return window_;
}

Tarn_OS_ViewContainer* Tarn_OS_ViewContainer::FromWindow(HWND window)
{
    return window ? static_cast<Tarn_OS_ViewContainer*>(GetPropW(window, kContainerProperty)) : nullptr;
}

void Tarn_OS_ViewContainer::CreatePlatformWindow()
{
    if (!RegisterContainerClass(&Tarn_OS_ViewContainer::Procedure))
        return;
    // A message-only child until it is embedded: it needs no display, and its parent's move carries it along later.
    window_ = CreateWindowExW(0, kClass, u"", WS_CHILD, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window_)
        return;
    SetPropW(window_, kContainerProperty, this);
    // The host gets a counted reference to the container that owns it. DestroyPlatformWindow
    // breaks that ring by resetting the host.
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(window_, lumoui::IntrusivePtr<UI_RootNode>(this));
    if (auto* nodes = lumoui::ui::UI_NodeManager::Get(true))
        nodes->AddMouseEventFilterNode(this);
}

void Tarn_OS_ViewContainer::UI_Show(bool show)
{
    // Hiding gives up a pending request, so that content shown again later does not take the
    // keyboard unasked.
    if (!show)
        keyboardWantedUntil_.reset();
    SetVisible(show);
    // SW_SHOWNA shows the window without activating it, so the active window stays as it is.
    if (window_)
        ShowWindow(window_, show ? SW_SHOWNA : SW_HIDE);
    if (owner_)
        owner_->ParentsVisibleStateChanged(show);
}

void Tarn_OS_ViewContainer::UI_SetDisabled(bool disabled)
{
    UI_RootNode::UI_SetDisabled(disabled);
    if (owner_)
        owner_->ParentsEnableStateChanged(!disabled, true);
}

void Tarn_OS_ViewContainer::UI_ActivationChanged(int state)
{
    if (!owner_)
        return;
    if (state == 2)
        owner_->WindowDeactivated();
    else
        owner_->WindowActivated();
}

ColorRGBA Tarn_OS_ViewContainer::GetPaletteBackgroundColor() const
{
    TarnBrushDefinition brush;
    // The theme's fill colour stands in both when the library has no such brush and when its value
    // is not in the form that ParseBrushColor reads.
    if (TarnThemeGetBrushDefinition("brush:palette.background", &brush) == kTARNNoError && brush.value)
        if (const auto color = ParseBrushColor(brush.value))
            return *color;
    return lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kFill);
}

void Tarn_OS_ViewContainer::UI_DrawContent(lumoui::scrivet::Scrivet& context)
{
    context.FillRect(GetLocalBounds(), GetPaletteBackgroundColor());
    // A view that came after the keyboard was asked for is drawn once it is in place.
    TakeWantedKeyboard();
}

void Tarn_OS_ViewContainer::TakeKeyboard()
{
    // Long enough for a panel's script to start and declare its view; a control focused later takes no keyboard.
    constexpr auto kWaitForView = std::chrono::seconds(3);
    // A further request starts the wait anew.
    keyboardWantedUntil_ = std::chrono::steady_clock::now() + kWaitForView;
    TakeWantedKeyboard();
}

// Ends the request when the keyboard is taken or the time is up. While there is no focused node or
// the container is hidden, the request stands for the next draw to try.
void Tarn_OS_ViewContainer::TakeWantedKeyboard()
{
    if (!keyboardWantedUntil_ || !window_)
        return;
    if (std::chrono::steady_clock::now() > *keyboardWantedUntil_) {
        keyboardWantedUntil_.reset();
        return;
    }
    if (!GetFocusedNode() || !IsVisible())
        return;
    // Cleared before SetFocus, which sends messages before it returns: a call that they lead to
    // finds nothing pending.
    keyboardWantedUntil_.reset();
    if (GetFocus() != window_)
        SetFocus(window_);
}

bool Tarn_OS_ViewContainer::TypedIntoField(UINT message, WPARAM key) const
{
    const auto* focused = GetFocusedNode();
    // The cast of a null pointer is null, so having no focused node also answers false.
    if (!dynamic_cast<const lumoui::controls::TextField*>(focused))
        return false;
    // As the menu bar keeps its shortcuts from the focused node: plain keys are typing, function keys and chords with
    // Control or Alt are commands, and Escape is the application's to cancel with.
    if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_CHAR)
        return false;
    // The high bit of the key state says that the key is down.
    if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000))
        return false;
    // 0x70 to 0x87 are the key codes of F1 to F24. WM_CHAR carries a character instead, and there
    // 0x70 is the letter "p", so without the first test typing "p" would count as a function key.
    const bool functionKey = message != WM_CHAR && key >= 0x70 && key <= 0x87;
    return !functionKey && key != VK_ESCAPE;
}

// Watches presses, including those on other trees, to settle where the keyboard belongs. It
// returns false on every path, so the press goes on to its target.
bool Tarn_OS_ViewContainer::UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    if (event.type != lumoui::ui::MouseEvent::Type::kPress || !window_)
        return false;
    // The user turned elsewhere: the keyboard that was asked for is theirs to place.
    keyboardWantedUntil_.reset();
    bool onTextField = false;
    if (target.GetRootNode() == this) {
        // The press may land on a node inside a field, so the ancestors are searched too. A
        // disabled field does not count.
        for (const UI_Node* node = &target; node && !onTextField; node = node->GetParent())
            onTextField = dynamic_cast<const lumoui::controls::TextField*>(node) && node->IsEnabledInTree();
    }
    if (onTextField) {
        if (GetFocus() != window_)
            SetFocus(window_);
    } else if (target.GetRootNode() != this && GetFocus() == window_) {
        // A press in another tree hands the keyboard back to the top-level window. A press in this
        // tree beside any field leaves the keyboard where it is.
        if (const HWND application = GetAncestor(window_, GA_ROOT); application && application != window_)
            SetFocus(application);
    }
    return false;
}

LRESULT Tarn_OS_ViewContainer::HandleOSEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == GetDeferFitPaletteToPanelMessage()) {
        if (owner_)
            owner_->HandleDeferredFit(WidgetID{static_cast<std::uint32_t>(lParam)});
        return 1;
    }
    // A floating palette is resized by its edge, which this content covers: the press goes through to the palette.
    if (message == WM_NCHITTEST
        && TarnWorkspaceIsOnResizeEdge(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))))
        return HTTRANSPARENT;
    if (IsKeyboardMessage(message) && !TypedIntoField(message, wParam)) {
        const HWND application = GetAncestor(window, GA_ROOT);
        // A window that is its own root is left out, as it would send the message to itself
        // without end.
        if (application && application != window)
            return SendMessageW(application, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Tarn_OS_ViewContainer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages sent while CreateWindowExW is still running come before the property is set, and so
    // get the default handling.
    if (auto* container = FromWindow(window))
        return container->HandleOSEvent(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}
