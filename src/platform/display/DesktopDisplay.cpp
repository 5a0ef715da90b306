#include "platform/display/DesktopDisplay.h"

#include "platform/display/detail/DesktopDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace display::detail {
namespace {

/// Whether a window manager runs the screen, as one that follows the desktop's conventions says of itself.
bool WindowManagerRuns(::Display* x11)
{
    const auto check = LongsOf(x11, DefaultRootWindow(x11), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
    return !check.empty() && check[0] != 0;
}

/// Runs X calls about windows that may go at any moment, as a window manager's frames do: the server's complaint
/// about one that went is no fault of the program's.
template <typename Calls>
void Tolerating(::Display* x11, Calls&& calls)
{
    XSync(x11, False);
    auto* const previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    calls();
    XSync(x11, False);
    XSetErrorHandler(previous);
}

/// The window among the screen's own that holds a window: the frame that a window manager put it in, or itself.
::Window TopLevelOf(::Display* x11, ::Window window)
{
    const auto root = DefaultRootWindow(x11);
    for (;;) {
        ::Window rootOfTree = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x11, window, &rootOfTree, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

} // namespace

DesktopDisplay::DesktopDisplay(SdlWindow hiddenWindow, bool inputMethodHeldBack, double scale)
    : Display(scale)
    , hiddenWindow_(std::move(hiddenWindow))
    , x11_(X11DisplayOf(hiddenWindow_.get()))
    , inputMethod_(std::make_unique<InputMethod>(x11_, inputMethodHeldBack))
{
    SDL_StartTextInput();
    SDL_AddEventWatch(&WatchEvent, this);
    context_.x11 = x11_;
    context_.managed = WindowManagerRuns(x11_);
    // The window manager's title bar stands where the program leaves room for one at scale 1: at every other scale
    // the frame would otherwise open lower and shorter than it was left, below a strip of the desktop.
    if (context_.managed)
        KeepCaptionsUnscaled();
    context_.sharedImages = CanShareImages(x11_);
    // A press keeps the X server's own grab on the window pressed: SDL would move it to the window that has the
    // keyboard.
    if (FollowsPresses())
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    WatchScreen();
    frameExtents_ = XInternAtom(x11_, "_NET_FRAME_EXTENTS", False);
    wmState_ = XInternAtom(x11_, "WM_STATE", False);
}

DesktopDisplay::~DesktopDisplay()
{
    SDL_DelEventWatch(&WatchEvent, this);
    RemoveAllSurfaces();
    inputMethod_.reset();
    cursors_.clear();
    imageCursor_.reset();
    hiddenWindow_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Surface> DesktopDisplay::MakeSurface(SurfaceId id, const SurfaceOptions& options)
{
    const auto* owner = static_cast<DesktopSurface*>(FindSurface(options.owner));
    auto made = std::make_unique<DesktopSurface>(id, options, owner ? owner->Window() : nullptr, context_);
    // SDL chooses what it hears of the screen afresh with each window it makes.
    WatchScreen();
    return made;
}

void DesktopDisplay::ReadDevices()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event);
    InjectPendingText();
    if (context_.restack)
        StackPopups();
}

void DesktopDisplay::StackPopups()
{
    context_.restack = false;
    std::vector<DesktopSurface*> shown;
    for (const auto id : Stacking())
        if (auto* surface = static_cast<DesktopSurface*>(FindSurface(id)); surface->IsShown())
            shown.push_back(surface);
    const auto isPopup = [](const DesktopSurface* surface) { return surface->Kind() == SurfaceKind::Popup; };
    if (std::ranges::none_of(shown, isPopup))
        return;
    Tolerating(x11_, [&] {
        ::Window below = 0;
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            const auto window = (*it)->X11Window();
            if (!isPopup(*it)) {
                below = TopLevelOf(x11_, window);
                continue;
            }
            if (below && !std::all_of(std::next(it), shown.end(), isPopup)) {
                XWindowChanges changes{};
                changes.sibling = below;
                changes.stack_mode = Above;
                XConfigureWindow(x11_, window, CWSibling | CWStackMode, &changes);
            } else {
                XRaiseWindow(x11_, window);
            }
            below = window;
        }
    });
}

void DesktopDisplay::WatchScreen()
{
    const auto root = DefaultRootWindow(x11_);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x11_, root, &attributes) && !(attributes.your_event_mask & SubstructureNotifyMask))
        XSelectInput(x11_, root, attributes.your_event_mask | SubstructureNotifyMask);
}

DesktopSurface* DesktopDisplay::SurfaceOfX11Window(::Window window) const
{
    for (const auto id : Stacking()) {
        auto* surface = static_cast<DesktopSurface*>(FindSurface(id));
        if (surface->X11Window() == window)
            return surface;
    }
    return nullptr;
}

void DesktopDisplay::TranslateX11(const XEvent& event)
{
    switch (event.type) {
    case ConfigureNotify:
    case MapNotify:
        if (event.xany.window == DefaultRootWindow(x11_)) {
            const auto* surface =
                SurfaceOfX11Window(event.type == MapNotify ? event.xmap.window : event.xconfigure.window);
            if (!surface || surface->Kind() != SurfaceKind::Popup)
                context_.restack = true;
        }
        break;
    case MotionNotify:
        TranslateMotionWhilePressed(event.xmotion);
        break;
    case ButtonRelease:
        TranslateButtonUp(event.xbutton);
        break;
    case KeyPress:
        TakeKeyPress(event.xkey);
        break;
    case FocusIn:
    case FocusOut:
        inputMethod_->OnFocus(event.xfocus.window, event.type == FocusIn);
        break;
    case DestroyNotify:
        inputMethod_->Forget(event.xdestroywindow.window);
        break;
    case PropertyNotify:
        if (auto* surface = SurfaceOfX11Window(event.xproperty.window)) {
            if (event.xproperty.atom == frameExtents_) {
                surface->FitToWorkArea();
            } else if (event.xproperty.atom == wmState_ && surface->DesktopState() == SurfaceState::Minimized) {
                // The window manager may mark a window iconic only after the desktop has said it was minimized, when
                // the window could not yet be told from one that the program hid.
                PopupsFollow(*surface, false);
                ReportPlacement(*surface);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace display::detail

namespace display {
namespace {

using detail::SdlWindow;
using detail::X11DisplayOf;

std::optional<double> DesktopScale(::Display* display)
{
    if (!display)
        return {};
    const char* dpi = XGetDefault(display, "Xft", "dpi");
    if (!dpi)
        return {};
    const auto value = std::strtod(dpi, nullptr);
    if (!(value >= 48 && value <= 960))
        return {};
    // Quarter steps, as desktops offer them.
    return std::round(value / 96 * 4) / 4;
}

/// A window that is never shown: it gives the X connection before any surface exists. Whether SDL was kept from
/// opening an input method goes with it.
std::pair<SdlWindow, bool> OpenDesktop()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Pixels go straight to the window: a GL framebuffer would make SDL replace the window behind our back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    int started = 0;
    const bool heldBack =
        detail::InputMethod::HoldBackWhile([&] { started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); });
    if (started != 0) {
        const char* display = std::getenv("DISPLAY");
        throw std::runtime_error(display && *display
                                     ? std::string("Cannot open the desktop ") + display + ": " + SDL_GetError()
                                     : std::string("There is no desktop: DISPLAY is not set"));
    }
    SdlWindow hiddenWindow(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (!hiddenWindow || !X11DisplayOf(hiddenWindow.get())) {
        const std::string error = SDL_GetError();
        hiddenWindow.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open the desktop: " + error);
    }
    return {std::move(hiddenWindow), heldBack};
}

} // namespace

std::unique_ptr<Display> OpenDesktopDisplay(std::optional<double> scale)
{
    auto [hiddenWindow, inputMethodHeldBack] = OpenDesktop();
    const auto desktopScale = DesktopScale(X11DisplayOf(hiddenWindow.get()));
    return std::make_unique<detail::DesktopDisplay>(std::move(hiddenWindow), inputMethodHeldBack,
                                                    scale.value_or(desktopScale.value_or(1.0)));
}

} // namespace display
