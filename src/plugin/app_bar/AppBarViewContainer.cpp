/*
 * Gives a tree of nodes a platform window, sizes it, and settles which clicks and keys belong to
 * it. The constructor makes a hidden window with no place on the screen;
 * MakeAppBarContainerChildWindow then moves it into the host view, and FitWindowToBounds and
 * UI_Show give it size and visibility. A window property leads from the window back to its
 * container, which is how the window procedure answers hit tests. HandleAppBarHostEvent works in
 * the other direction: it records the width the library reports and has the bar laid out again
 * when the host view is.
 */
#include "plugin/app_bar/AppBarViewContainer.h"

#include "libs/torv_layout/PlimControls.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarViews.h"

#include <cmath>

namespace {

constexpr char16_t kClass[] = u"FrontisAppBarView";
constexpr char16_t kContainerProperty[] = u"FrontisAppBarViewContainer";

// Null for a null window and for one without the property. The latter happens for messages sent
// while the window is being created, before the constructor sets the property, and while it is
// being destroyed.
AppBarViewContainer* FromWindow(HWND window)
{
    return window ? static_cast<AppBarViewContainer*>(GetPropW(window, kContainerProperty)) : nullptr;
}

bool RegisterContainerClass(WNDPROC procedure)
{
    // The static makes the registration happen once, at the first container. Later calls get the
    // remembered result, a failure included, without trying again.
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{.lpfnWndProc = procedure, .lpszClassName = kClass};
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

// Pixels for each layout unit: 144 dpi gives 144 / 96 = 1.5. A null or invalid window gives 1.
float WindowScale(HWND window)
{
    const UINT dpi = window ? GetDpiForWindow(window) : 0;
    return dpi > 0 ? static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0f;
}

} // namespace

// When the class or the window cannot be made, window_ stays null. The object still exists, and
// the methods that show, size or focus the window test for that.
AppBarViewContainer::AppBarViewContainer(HWND hostWindow, bool passive)
    : hostWindow_(hostWindow)
    , passive_(passive)
{
    if (!RegisterContainerClass(&AppBarViewContainer::Procedure))
        return;
    // The window starts as a message-only one of no size, so nothing appears until it has been
    // given its host view as parent.
    window_ = CreateWindowExW(0, kClass, u"", WS_CHILD, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window_)
        return;
    // From here on the window procedure can find the container; earlier messages get the default
    // handling.
    SetPropW(window_, kContainerProperty, this);
    host_ = std::make_unique<lumoui::ui::UI_WindowHost>(window_, lumoui::IntrusivePtr<UI_RootNode>(this));
    if (auto* nodes = lumoui::ui::UI_NodeManager::Get(true))
        nodes->AddMouseEventFilterNode(this);
}

AppBarViewContainer::~AppBarViewContainer()
{
    // Without a window the constructor stopped before it added the mouse filter, so there is
    // nothing to undo.
    if (!window_)
        return;
    if (auto* nodes = lumoui::ui::UI_NodeManager::Get(false))
        nodes->RemoveMouseEventFilterNode(this);
    // window_ is cleared first, so that methods called during the teardown see no window. The
    // property goes before the window is destroyed, so that its last messages do not reach a
    // container half taken down, and the node host goes before the window it was built on.
    const HWND window = std::exchange(window_, nullptr);
    RemovePropW(window, kContainerProperty);
    host_.reset();
    DestroyWindow(window);
}

void AppBarViewContainer::UI_Show(bool show)
{
    SetVisible(show);
    // SW_SHOWNA shows the window without activating it, so the frame keeps its activation.
    if (window_)
        ShowWindow(window_, show ? SW_SHOWNA : SW_HIDE);
}

void AppBarViewContainer::FitWindowToBounds()
{
    if (!window_)
        return;
    // The scale is the host view's. Sizes are rounded up so that a part of a pixel is not cut off:
    // 41 units at 1.25 are 51.25 pixels and become 52.
    const float scale = WindowScale(hostWindow_);
    MoveWindow(window_, 0, 0, static_cast<int>(std::ceil(GetBounds().width * scale)),
               static_cast<int>(std::ceil(GetBounds().height * scale)), TRUE);
}

void AppBarViewContainer::InstallAppBarHostEventHandler()
{
    TarnHostEventTarget target = nullptr;
    static constexpr TarnHostEventType kKinds[] = {TarnHostEvent_WidgetBoundsChanged,
                                                   TarnHostEvent_HostViewPerformLayout};
    const TarnHostEventHandler handler{
        .userData = this,
        .procedure = &HandleAppBarHostEvent,
    };
    // The handler is installed only if the host view yields a target. The count of 2 must match
    // the entries of kKinds, and this container travels along as the user data that
    // HandleAppBarHostEvent casts back.
    if (::TARNWidgetGetHostEventTarget(hostWindow_, &target) != kTarnNoError
        || ::TARNHostEventInstallHandler(target, &handler, 2, kKinds) != kTarnNoError)
        ASSERT_FAIL("Unable to install event handler");
}

// Turns the screen point into layout units and looks for a control there. At a scale of 1.5, a
// point 60 pixels right and 30 down in the window is tested at 40, 20.
LRESULT AppBarViewContainer::HitTestScreen(int screenX, int screenY) const
{
    POINT point{screenX, screenY};
    ScreenToClient(window_, &point);
    const float scale = GetScale();
    const lumoui::PointF at{static_cast<float>(point.x) / scale, static_cast<float>(point.y) / scale};
    // Over a control the click is the bar's; elsewhere it goes to the window beneath.
    for (const lumoui::ui::UI_Node* node = const_cast<AppBarViewContainer*>(this)->UI_Node::HitTest(at); node;
         node = node->GetParent()) {
        // The walk goes from the node that was hit up through its parents, so a label inside a
        // button counts as the button. A PlimBox is a control too, but only arranges others, so
        // its empty space does not count.
        if (dynamic_cast<const lumoui::controls::Control*>(node) && !dynamic_cast<const lumotorvplim::PlimBox*>(node))
            return HTCLIENT;
    }
    return HTTRANSPARENT;
}

bool AppBarViewContainer::UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // The filter is registered with the node manager, so the ancestor test keeps presses in other
    // trees from moving the keyboard here.
    if (event.type == lumoui::ui::MouseEvent::Type::kPress && IsAncestorOf(target))
        TakeKeyboard();
    return false;
}

void AppBarViewContainer::TakeKeyboard()
{
    if (window_ && GetFocus() != window_)
        SetFocus(window_);
}

void AppBarViewContainer::ReturnKeyboardToFrame()
{
    // The keyboard is given back only if this window still has it; focus that has already moved
    // elsewhere stays there.
    if (window_ && GetFocus() == window_)
        SetFocus(GetAncestor(hostWindow_, GA_ROOT));
}

void AppBarViewContainer::UI_DrawContent(lumoui::Scrivet& context)
{
    // The bar stands on the menu bar's ground; the host view draws the rule beneath both.
    context.FillRect(GetLocalBounds(), lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kBackground));
}

LRESULT AppBarViewContainer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCHITTEST)
        if (const AppBarViewContainer* container = FromWindow(window))
            return container->HitTestScreen(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    return DefWindowProcW(window, message, wParam, lParam);
}

void MakeAppBarContainerChildWindow(AppBarViewContainer& container)
{
    const HWND window = container.GetPlatformWindow();
    if (!window)
        return;
    SetParent(window, container.GetHostWindow());
    // SetParent does not change the style, so the child bit is set and the popup bit cleared here.
    // A window made by the constructor already has WS_CHILD, and then nothing is written.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR child = (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_CHILD;
    if (child != style)
        SetWindowLongPtrW(window, GWL_STYLE, child);
}

// Returns kTarnEventNotHandled even after acting on an event; 1 stands for a missing container or
// an exception.
std::int32_t HandleAppBarHostEvent(TarnHostEventType kind, void*, void* user, TarnDictionary arguments)
{
    auto* container = static_cast<AppBarViewContainer*>(user);
    if (!container)
        return 1;
    if (!container->GetHostWindow())
        return kTarnEventNotHandled;
    // Exceptions are stopped here, so that none passes into the library that made the call.
    try {
        if (kind == TarnHostEvent_WidgetBoundsChanged) {
            void* leaf = nullptr;
            TARN_CHECKRESULT(::TARNDictionaryGetValue(arguments, TarnEventParam_DirectObject,
                                                      TarnDataTypeID_TarnLeafControlRef, sizeof(leaf), nullptr, &leaf));
            // Without a control, or if its window cannot be measured, the width counts as 0.
            RECT bounds{};
            const float pixels = leaf && GetWindowRect(static_cast<HWND>(leaf), &bounds)
                                     ? static_cast<float>(bounds.right - bounds.left)
                                     : 0.0f;
            // Pixels become layout units before the comparison: 1800 pixels at a scale of 1.5 are
            // 1200. A width below the bar's natural width is not stored, and the last one stays.
            const float width = pixels / container->GetScale();
            if (width >= container->GetNaturalWidth())
                container->SetAvailableWidth(width);
        } else if (kind == TarnHostEvent_HostViewPerformLayout) {
            // The row may have grown or shrunk with the frame: the bar asks again for what it can have.
            UpdateAppBarHostViewSize();
            // The fit comes after the size update, which may hide or show groups and so change
            // what has to be placed.
            FitAppBarLayoutToContainer(0);
        } else {
            ASSERT_FAIL("[AppBarViewContainer] This Event should not be passed to host");
        }
    } catch (...) {
        ASSERT_FAIL("[AppBarViewContainer] Invalid Host");
        return 1;
    }
    return kTarnEventNotHandled;
}
