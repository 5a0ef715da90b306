#include "platform/tarn/app/ApplicationContainer.h"

#include "platform/lumo/core/Trace.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace {

constexpr char16_t kClassName[] = u"TARNApplicationContainer";
constexpr char16_t kDefaultTitle[] = u"Tessary";
constexpr char16_t kHostViewClassName[] = u"TARNApplicationContainerHostView";
// Above the codes that the system itself passes to message filters.
constexpr int kMessageFilterCode = 0x5441;

// What the frame keeps; found through the window's user data.
struct ContainerState {
    HWND frameworkWindow = nullptr;
    /// Kept for the desktop's task bar, which on this system shows none.
    HICON icon = nullptr;
    bool menuActive = false;
    /// Pixels along the top of the client area that the application's menu bar takes.
    int menuBarHeight = 0;

    struct HostView {
        HWND window = nullptr;
        float width = 0;
        float height = 0;
    };
    /// By kind: host, search, home, workspace menu.
    HostView hostViews[4];
    bool workspaceMenuShown = true;
    std::shared_ptr<TARNMenu> workspaceMenu;
    /// The action of the workspace menu's selected item, 0 for none.
    std::int32_t workspaceSelection = 0;
    /// Pixels from the menu bar's left end that its titles take.
    int menuTitlesWidth = 0;
    /// The application bar's kind is put away: its host views take no room and are not seen.
    bool hostViewsSuppressed = false;
};

bool IsContainer(HWND window)
{
    char16_t name[64]{};
    return window && IsWindow(window) && GetClassNameW(window, name, 64) > 0 && std::u16string_view(name) == kClassName;
}

int SlotOf(std::int32_t kind)
{
    switch (kind) {
    case TARNViewKind_ApplicationContainerHost:
        return 0;
    case TARNViewKind_ApplicationContainerSearch:
        return 1;
    case TARNViewKind_ApplicationContainerHome:
        return 2;
    case TARNViewKind_ApplicationContainerWorkspaceMenu:
        return 3;
    default:
        return -1;
    }
}

ContainerState* StateOf(HWND container)
{
    return reinterpret_cast<ContainerState*>(GetWindowLongPtrW(container, GWLP_USERDATA));
}

void FitFrameworkWindow(HWND container, const ContainerState& state)
{
    if (!state.frameworkWindow || !IsWindow(state.frameworkWindow))
        return;
    RECT client{};
    GetClientRect(container, &client);
    const int top = std::min(state.menuBarHeight, static_cast<int>(client.bottom));
    MoveWindow(state.frameworkWindow, 0, top, client.right - client.left, client.bottom - top, TRUE);
}

void (*hostViewLayoutHook)(HWND) = nullptr;

float ScaleOf(HWND container)
{
    const UINT dpi = GetDpiForWindow(container);
    return dpi > 0 ? static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0f;
}

constexpr int kHomeSlot = 2;
constexpr int kWorkspaceMenuSlot = 3;

bool TakesRoom(const ContainerState& state, int slot)
{
    const ContainerState::HostView& view = state.hostViews[slot];
    if (slot == kWorkspaceMenuSlot && !state.workspaceMenuShown)
        return false;
    return view.window && IsWindowVisible(view.window) && view.height > 0;
}

/// The width a host view asks for in the row, in pixels; 0 while it takes no room.
int AskedPixels(HWND container, const ContainerState& state, int slot)
{
    return TakesRoom(state, slot) && !state.hostViewsSuppressed
               ? static_cast<int>(std::ceil(state.hostViews[slot].width * ScaleOf(container)))
               : 0;
}

/// The views stand in the menu bar's row, above its rule, from its right end: the search area last, the workspace menu
/// before it, the bar before that and the home area before the bar, each as wide as it asks to be while the row has
/// room. The menus keep the row's left end.
void LayoutHostViews(HWND container, ContainerState& state)
{
    RECT client{};
    GetClientRect(container, &client);
    const auto pixels = [&](int slot) { return AskedPixels(container, state, slot); };
    // The views leave the bar's rule along its foot, a unit high, showing across the frame's width.
    const int rule = static_cast<int>(std::ceil(ScaleOf(container)));
    const int row = state.menuBarHeight > rule && !state.hostViewsSuppressed ? state.menuBarHeight - rule : 0;
    // The room right of the titles goes to the search area first, then to the bar and then, only when all of it fits,
    // to the workspace menu; the home area has what is left, also only when all of it fits: neither is ever cut.
    int room = std::max(0, static_cast<int>(client.right) - state.menuTitlesWidth);
    int widths[4]{};
    for (const int slot : {1, 0, kWorkspaceMenuSlot, kHomeSlot}) {
        const int wanted = pixels(slot);
        const bool whole = slot == kWorkspaceMenuSlot || slot == kHomeSlot;
        widths[slot] = whole && wanted > room ? 0 : std::min(wanted, room);
        room -= widths[slot];
    }
    int right = static_cast<int>(client.right);
    RECT places[4]{};
    for (const int slot : {1, kWorkspaceMenuSlot, 0, kHomeSlot}) {
        const int left = std::max(std::min(state.menuTitlesWidth, right), right - widths[slot]);
        places[slot] = {left, 0, right, row};
        right = left;
    }
    HWND moved[4]{};
    for (int slot = 0; slot < 4; ++slot) {
        const HWND window = state.hostViews[slot].window;
        if (!window)
            continue;
        RECT now{};
        GetWindowRect(window, &now);
        POINT origin{now.left, now.top};
        ScreenToClient(container, &origin);
        const RECT& place = places[slot];
        if (origin.x == place.left && origin.y == place.top && now.right - now.left == place.right - place.left
            && now.bottom - now.top == place.bottom - place.top)
            continue;
        MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
        moved[slot] = window;
    }
    // The owners hear of their views only once every view stands in its place: an owner that asks for another width
    // lays the row out again from within, and that layout must not be undone by the rest of this one.
    if (!hostViewLayoutHook)
        return;
    for (const HWND window : moved)
        if (window && IsWindow(window))
            hostViewLayoutHook(window);
}

void (*frameLayoutHook)(HWND) = nullptr;
bool (*frameEventHook)(HWND, TARNFrameEvent) = nullptr;

bool TellFrameEvent(HWND container, TARNFrameEvent event)
{
    return frameEventHook && frameEventHook(container, event);
}

/// What a host view shows where its owner's content does not reach: the menu bar's ground and its rule underneath.
void PaintHostView(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (cairo_t* cairo = windows::CairoOf(context)) {
        const auto& theme = lumoui::theme::CurrentTheme();
        const auto ground = theme.Color(lumoui::theme::ColorRole::kBackground);
        cairo_set_source_rgba(cairo, ground.red, ground.green, ground.blue, ground.alpha);
        cairo_paint(cairo);
        RECT client{};
        GetClientRect(window, &client);
        const auto rule = theme.Color(lumoui::theme::ColorRole::kOutline);
        const double scale = ScaleOf(window);
        cairo_set_source_rgba(cairo, rule.red, rule.green, rule.blue, rule.alpha);
        cairo_rectangle(cairo, 0, client.bottom - scale, client.right, scale);
        cairo_fill(cairo);
    }
    EndPaint(window, &paint);
}

LRESULT HostViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PaintHostView(window);
        return 0;
    }
    // A view shown or hidden gives the row room or takes it away, once its visibility has changed.
    if (message == WM_SHOWWINDOW)
        if (const HWND container = GetParent(window); IsContainer(container))
            PostMessageW(container, WM_SIZE, 0, 0);
    return DefWindowProcW(window, message, wParam, lParam);
}

/// What the frame shows where no dock, bar or document covers it: the ground of the current theme.
void PaintGround(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (cairo_t* cairo = windows::CairoOf(context)) {
        const auto ground = lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kBackground);
        cairo_set_source_rgba(cairo, ground.red, ground.green, ground.blue, ground.alpha);
        cairo_paint(cairo);
    }
    EndPaint(window, &paint);
}

/// With `LUMO_TRACE=Tarn.FrameLayout=1`, each layout of the frame says how long it took, everything that it lays out
/// at once included (the bars in their host views, the docks and what listens to the frame): what a resize costs
/// before the frame is painted again.
const lumocore::debug::TraceSite layoutTrace{"Tarn.FrameLayout", 1};

void TraceLayout(HWND window, std::chrono::steady_clock::duration took)
{
    RECT client{};
    GetClientRect(window, &client);
    char text[96];
    std::snprintf(text, sizeof text, "frame laid out at %ldx%ld in %.3f ms", static_cast<long>(client.right),
                  static_cast<long>(client.bottom), std::chrono::duration<double, std::milli>(took).count());
    layoutTrace.Write(text);
}

void LayOutFrame(HWND window, ContainerState* state)
{
    if (state) {
        LayoutHostViews(window, *state);
        FitFrameworkWindow(window, *state);
    }
    if (frameLayoutHook)
        frameLayoutHook(window);
    TellFrameEvent(window, TARNFrameEvent::kLaidOut);
}

LRESULT ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ContainerState* state = StateOf(window);
    switch (message) {
    case WM_PAINT:
        PaintGround(window);
        return 0;
    case WM_SIZE: {
        const auto started = std::chrono::steady_clock::now();
        LayOutFrame(window, state);
        if (layoutTrace.IsEnabled())
            TraceLayout(window, std::chrono::steady_clock::now() - started);
        return 0;
    }
    case WM_MOVE:
        TellFrameEvent(window, TARNFrameEvent::kLaidOut);
        return 0;
    case WM_CLOSE:
        // Closing the frame is its application's to decide; with no one to ask, the window goes.
        if (TellFrameEvent(window, TARNFrameEvent::kCloseRequested))
            return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
        TellFrameEvent(window, TARNFrameEvent::kDestroyed);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_ACTIVATE:
    case WM_ENABLE:
        if ((message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) || (message == WM_ENABLE && !wParam))
            TellFrameEvent(window, TARNFrameEvent::kLeft);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        if (state)
            state->menuActive = message == WM_ENTERMENULOOP;
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete state;
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void RegisterContainerClass()
{
    WNDCLASSW windowClass;
    if (GetClassInfoW(nullptr, kClassName, &windowClass))
        return;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ContainerProcedure;
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);

    WNDCLASSW hostViewClass{};
    hostViewClass.lpfnWndProc = HostViewProcedure;
    hostViewClass.lpszClassName = kHostViewClassName;
    RegisterClassW(&hostViewClass);
}

bool IsHostView(HWND window)
{
    char16_t name[64]{};
    return window && IsWindow(window) && GetClassNameW(window, name, 64) > 0
           && std::u16string_view(name) == kHostViewClassName;
}

} // namespace

TARNResult TARNWin32ApplicationContainerCreate(HWND owner, HWND frameworkWindow, HICON icon, const RECT* bounds,
                                               HWND* container)
{
    if (!container)
        return kTARNBadParameter;
    *container = nullptr;
    RegisterContainerClass();

    const int x = bounds ? bounds->left : CW_USEDEFAULT;
    const int y = bounds ? bounds->top : CW_USEDEFAULT;
    const int width = bounds ? bounds->right - bounds->left : CW_USEDEFAULT;
    const int height = bounds ? bounds->bottom - bounds->top : CW_USEDEFAULT;
    const HWND frame =
        CreateWindowExW(WS_EX_ACCEPTFILES, kClassName, kDefaultTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y,
                        width, height, owner, nullptr, nullptr, nullptr);
    if (!frame)
        return kTARNCannotCreate;

    auto* state = new ContainerState{frameworkWindow};
    SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    for (auto& view : state->hostViews)
        view.window = CreateWindowExW(0, kHostViewClassName, u"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, frame,
                                      nullptr, nullptr, nullptr);
    if (frameworkWindow && IsWindow(frameworkWindow)) {
        SetParent(frameworkWindow, frame);
        FitFrameworkWindow(frame, *state);
    }
    if (icon)
        TARNApplicationContainerChangeIcon(frame, icon);
    *container = frame;
    return kTARNNoError;
}

TARNResult TARNApplicationContainerChangeIcon(HWND container, HICON icon)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state)
        return kTARNBadParameter;
    state->icon = icon;
    return kTARNNoError;
}

TARNResult TARNApplicationContainerCallDefaultProc(HWND window, WNDPROC defaultProcedure, UINT message, WPARAM wParam,
                                                   LPARAM lParam, LRESULT* result)
{
    if (!IsContainer(window) || !defaultProcedure || !result)
        return kTARNBadParameter;
    // The library's own handling first; the rest goes to the caller's procedure.
    if (message == WM_CLOSE) {
        if (!TellFrameEvent(window, TARNFrameEvent::kCloseRequested))
            return kTARNNotHandled;
        *result = 0;
        return kTARNNoError;
    }
    switch (message) {
    case WM_SIZE:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        *result = ContainerProcedure(window, message, wParam, lParam);
        return kTARNNoError;
    default:
        return kTARNNotHandled;
    }
}

TARNResult TARNApplicationContainerChangePreferredBounds(HWND container, float left, float top, float right,
                                                         float bottom)
{
    if (!IsContainer(container) || !(right >= left) || !(bottom >= top))
        return kTARNBadParameter;
    const auto x = static_cast<int>(std::lround(left));
    const auto y = static_cast<int>(std::lround(top));
    MoveWindow(container, x, y, static_cast<int>(std::lround(right)) - x, static_cast<int>(std::lround(bottom)) - y,
               TRUE);
    return kTARNNoError;
}

TARNResult TARNApplicationContainerSuppressHostViews(HWND container, bool suppressed)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state)
        return kTARNBadParameter;
    if (state->hostViewsSuppressed == suppressed)
        return kTARNNoError;
    state->hostViewsSuppressed = suppressed;
    LayoutHostViews(container, *state);
    return kTARNNoError;
}

TARNResult TARNApplicationContainerSetMenuBarHeight(HWND container, int height)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state || height < 0)
        return kTARNBadParameter;
    if (state->menuBarHeight == height)
        return kTARNNoError;
    state->menuBarHeight = height;
    LayoutHostViews(container, *state);
    FitFrameworkWindow(container, *state);
    // The docks lie below the menu bar: a bar that grows or shrinks moves them as a change of the frame's size does.
    if (frameLayoutHook)
        frameLayoutHook(container);
    return kTARNNoError;
}

TARNResult TARNApplicationContainerSetMenuTitlesWidth(HWND container, int width)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state || width < 0)
        return kTARNBadParameter;
    if (state->menuTitlesWidth != width) {
        state->menuTitlesWidth = width;
        LayoutHostViews(container, *state);
    }
    return kTARNNoError;
}

TARNResult TARNApplicationContainerGetContentRect(HWND container, RECT* content)
{
    const ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state || !content)
        return kTARNBadParameter;
    GetClientRect(container, content);
    content->top = std::min(state->menuBarHeight, static_cast<int>(content->bottom));
    return kTARNNoError;
}

TARNResult TARNApplicationContainerGetHostView(HWND container, std::int32_t kind, HWND* hostView)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    const int slot = SlotOf(kind);
    if (!hostView)
        return kTARNBadParameter;
    *hostView = nullptr;
    if (!state || slot < 0 || !state->hostViews[slot].window)
        return kTARNBadParameter;
    *hostView = state->hostViews[slot].window;
    return kTARNNoError;
}

TARNResult TARNApplicationContainerChangeHostViewPreferredSize(HWND container, std::int32_t kind, float width,
                                                               float height)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    const int slot = SlotOf(kind);
    if (!state || slot < 0 || !(width >= 0) || !(height >= 0))
        return kTARNBadParameter;
    state->hostViews[slot].width = width;
    state->hostViews[slot].height = height;
    LayoutHostViews(container, *state);
    return kTARNNoError;
}

TARNResult TARNApplicationContainerGetHostViewRoom(HWND container, std::int32_t kind, float* width)
{
    const ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    const int slot = SlotOf(kind);
    if (!width)
        return kTARNBadParameter;
    *width = 0;
    if (!state || slot < 0)
        return kTARNBadParameter;
    RECT client{};
    GetClientRect(container, &client);
    int room = static_cast<int>(client.right) - state->menuTitlesWidth;
    for (int other = 0; other < 4; ++other)
        if (other != slot)
            room -= AskedPixels(container, *state, other);
    *width = static_cast<float>(std::max(0, room)) / ScaleOf(container);
    return kTARNNoError;
}

TARNResult TARNApplicationContainerShowWorkspaceMenu(HWND container, bool show)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state)
        return kTARNBadParameter;
    if (state->workspaceMenuShown != show) {
        state->workspaceMenuShown = show;
        LayoutHostViews(container, *state);
    }
    return kTARNNoError;
}

bool TARNApplicationContainerIsWorkspaceMenuShown(HWND container)
{
    const ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    return state && state->workspaceMenuShown;
}

TARNResult TARNApplicationContainerGetWorkspaceMenu(HWND container, std::shared_ptr<TARNMenu>* menu)
{
    const ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state || !menu)
        return kTARNBadParameter;
    *menu = state->workspaceMenu;
    return kTARNNoError;
}

TARNResult TARNApplicationContainerChangeWorkspaceMenu(HWND container, std::shared_ptr<TARNMenu> menu)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state)
        return kTARNBadParameter;
    if (state->workspaceMenu != menu)
        state->workspaceSelection = 0;
    state->workspaceMenu = std::move(menu);
    return kTARNNoError;
}

TARNResult TARNApplicationContainerChangeWorkspaceMenuSelection(HWND container, std::int32_t action)
{
    ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state || !state->workspaceMenu || action == 0)
        return kTARNBadParameter;
    const auto& items = state->workspaceMenu->items;
    if (std::ranges::none_of(items, [action](const TARNMenuItem& item) { return item.action == action; }))
        return kTARNBadParameter;
    state->workspaceSelection = action;
    return kTARNNoError;
}

TARNResult TARNApplicationContainerGetWorkspaceMenuSelection(HWND container, const TARNMenuItem** item)
{
    const ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    if (!state || !item)
        return kTARNBadParameter;
    *item = nullptr;
    if (state->workspaceMenu && state->workspaceSelection != 0)
        for (const TARNMenuItem& each : state->workspaceMenu->items)
            if (each.action == state->workspaceSelection)
                *item = &each;
    return kTARNNoError;
}

bool TARNIsApplicationContainer(HWND window)
{
    return IsContainer(window);
}

HWND TARNApplicationContainerOfHostView(HWND window)
{
    if (!IsHostView(window))
        return nullptr;
    const HWND parent = GetParent(window);
    return IsContainer(parent) ? parent : nullptr;
}

void TARNSetHostViewLayoutHook(void (*layout)(HWND hostView))
{
    hostViewLayoutHook = layout;
}

int TARNApplicationContainerIsApplicationMenuActive(HWND container)
{
    const ContainerState* state = IsContainer(container) ? StateOf(container) : nullptr;
    return state && state->menuActive ? 1 : 0;
}

namespace {

TARNResult (*widgetDestroyer)(void*) = nullptr;

} // namespace

void TARNSetFrameLayoutHook(void (*layout)(HWND container))
{
    frameLayoutHook = layout;
}

void TARNSetFrameEventHook(bool (*tell)(HWND container, TARNFrameEvent event))
{
    frameEventHook = tell;
}

void TARNSetWidgetDestroyer(TARNResult (*destroyer)(void* widget))
{
    widgetDestroyer = destroyer;
}

TARNResult TARNWidgetDestroy(void* widget)
{
    // A frame is a window of the system; only live windows are asked whether they are one.
    const auto container = static_cast<HWND>(widget);
    if (widget && IsWindow(container) && IsContainer(container)) {
        DestroyWindow(container);
        return kTARNNoError;
    }
    return widgetDestroyer && widget ? widgetDestroyer(widget) : kTARNBadParameter;
}

int TARNGetMessageFilterCode()
{
    return kMessageFilterCode;
}
