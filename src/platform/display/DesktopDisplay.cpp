#include "platform/display/DesktopDisplay.h"

#include "platform/lumo/core/Unicode.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

// Xlib's macros clash with names of ours.
#undef None
#undef Bool
#undef CursorShape

namespace display {
namespace {

constexpr long kNoPixmap = 0L; // Xlib's None

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

struct CursorFree {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using SdlCursor = std::unique_ptr<SDL_Cursor, CursorFree>;

struct WindowFree {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using SdlWindow = std::unique_ptr<SDL_Window, WindowFree>;

::Window X11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return 0;
    return info.info.x11.window;
}

::Display* X11DisplayOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

Uint32 WindowFlagsFor(SurfaceKind kind)
{
    switch (kind) {
    case SurfaceKind::Tool:
        return SDL_WINDOW_UTILITY | SDL_WINDOW_SKIP_TASKBAR;
    case SurfaceKind::Popup:
        // The window manager leaves these alone, and they never take the keyboard.
        return SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    case SurfaceKind::Main:
        break;
    }
    return 0;
}

enum class Axis { kHorizontal, kVertical };

/// A length on a display in millimetres, from the density that the display reports or else from the X screen's
/// size, which spans every monitor at one density; 0 when neither tells.
int Millimetres(::Display* x11, int pixels, int display, Axis axis)
{
    float horizontal = 0, vertical = 0;
    if (SDL_GetDisplayDPI(display, nullptr, &horizontal, &vertical) == 0) {
        const float density = axis == Axis::kHorizontal ? horizontal : vertical;
        if (density > 0)
            return static_cast<int>(std::lround(pixels * 25.4 / density));
    }
    const int screen = DefaultScreen(x11);
    const int screenPixels = axis == Axis::kHorizontal ? DisplayWidth(x11, screen) : DisplayHeight(x11, screen);
    const int screenMm = axis == Axis::kHorizontal ? DisplayWidthMM(x11, screen) : DisplayHeightMM(x11, screen);
    return screenPixels > 0 && screenMm > 0 ? static_cast<int>(std::lround(double(pixels) * screenMm / screenPixels))
                                            : 0;
}

Rect FromSdl(const SDL_Rect& rect)
{
    return {rect.x, rect.y, rect.w, rect.h};
}

/// The 32-bit items of a window's property, or none when it has no such property.
std::vector<long> LongsOf(::Display* x11, ::Window window, const char* name, Atom type, long most)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(x11, window, XInternAtom(x11, name, False), 0, most, False, type, &actualType, &format,
                           &count, &left, &data)
            == Success
        && data && format == 32)
        items.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data)
        XFree(data);
    return items;
}

void SetAtoms(::Display* x11, ::Window window, const char* name, const std::vector<Atom>& atoms)
{
    XChangeProperty(x11, window, XInternAtom(x11, name, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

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

/// What the windows of one desktop share.
struct DesktopContext {
    ::Display* x11 = nullptr;
    /// A window manager decorates, places and stacks the windows that are not pop-ups.
    bool managed = false;
    /// The pop-ups are to be stacked again among the other windows.
    bool restack = false;
};

// The hints that tell a window manager which boxes a title bar offers, as Motif defined them.
struct MotifHints {
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr unsigned long kMotifResize = 2, kMotifMove = 4, kMotifMinimize = 8, kMotifMaximize = 16, kMotifClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
                        kDecorMaximize = 64;

/// A real window of the desktop. Its pixels go to the window's own framebuffer, damaged rectangles only.
class DesktopSurface final : public Surface {
public:
    DesktopSurface(SurfaceId id, const SurfaceOptions& options, SDL_Window* owner, DesktopContext& context)
        : Surface(id, options)
        , window_(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | WindowFlagsFor(options.kind)))
        , context_(context)
    {
        if (!window_)
            throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
        if (owner)
            XSetTransientForHint(context_.x11, X11Window(), X11WindowOf(owner));
        if (options.kind != SurfaceKind::Popup)
            PlaceByClientArea();
    }

    [[nodiscard]] SDL_Window* Window() const { return window_.get(); }
    [[nodiscard]] ::Window X11Window() const { return X11WindowOf(window_.get()); }
    [[nodiscard]] bool IsShown() const { return shown_; }

    /// Keeps a framed window's frame inside the work area of its monitor, as a window manager's own placement would:
    /// its position moves, and a resizable window shrinks when the frame is too big for it.
    void FitToWorkArea()
    {
        const auto& properties = Properties();
        if (!context_.managed || Kind() != SurfaceKind::Main || !shown_ || !Decorated()
            || properties.state != SurfaceState::Normal)
            return;
        const auto extents = LongsOf(context_.x11, X11Window(), "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
        // The monitor of the place that the program gave the window: SDL learns of a move that it did not make only
        // once the desktop reports it.
        const SDL_Rect placed{properties.bounds.x, properties.bounds.y, properties.bounds.width,
                              properties.bounds.height};
        SDL_Rect usable;
        if (extents.size() != 4 || SDL_GetDisplayUsableBounds(SDL_GetRectDisplayIndex(&placed), &usable) != 0)
            return;
        const auto left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
        const auto top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
        const Rect room{usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
        auto fitted = properties.bounds;
        if (properties.resizable) {
            fitted.width = std::max(std::min(fitted.width, room.width), properties.minimumSize.x);
            fitted.height = std::max(std::min(fitted.height, room.height), properties.minimumSize.y);
        }
        fitted.x = std::clamp(fitted.x, room.x, std::max(room.x, room.Right() - fitted.width));
        fitted.y = std::clamp(fitted.y, room.y, std::max(room.y, room.Bottom() - fitted.height));
        if (fitted == properties.bounds)
            return;
        // The program learns of it as of a move by the user, once the desktop reports it.
        if (!fitted.HasSizeOf(properties.bounds))
            SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
        MoveTo(fitted.Origin());
    }
    [[nodiscard]] Uint32 WindowId() const { return SDL_GetWindowID(window_.get()); }

    /// Whether the window manager keeps the window as an icon. SDL takes every unmapping of a window for its
    /// minimizing, the program's own hiding of it too.
    [[nodiscard]] bool Iconified() const
    {
        const Atom type = XInternAtom(context_.x11, "WM_STATE", False);
        const auto state = LongsOf(context_.x11, X11Window(), "WM_STATE", type, 1);
        return !state.empty() && state[0] == IconicState;
    }

    /// A pop-up, which no window manager looks after, leaves the screen while the window manager keeps its owner as
    /// an icon, and comes back with it. The program's own showing and hiding of it stays as it was.
    void FollowOwner(bool ownerShown)
    {
        if (!shown_ || hiddenWithOwner_ == !ownerShown)
            return;
        hiddenWithOwner_ = !ownerShown;
        ownerShown ? Map() : Unmap();
    }

    /// Shows all the pixels again, as after the window was uncovered.
    void Repaint() { Upload(Region(Properties().bounds.MovedTo({}))); }

    /// Where the window is, as the desktop reports it.
    [[nodiscard]] Rect DesktopBounds() const
    {
        Rect bounds;
        SDL_GetWindowPosition(window_.get(), &bounds.x, &bounds.y);
        SDL_GetWindowSize(window_.get(), &bounds.width, &bounds.height);
        return bounds;
    }

    /// Whether the desktop's placement of the window is news to the program: neither what it last asked for nor what
    /// it last heard. Its properties alone do not say: the program learns of a placement without giving them back, and
    /// may give back the very properties that it had before.
    bool TakeNewPlacement(Rect bounds, SurfaceState state)
    {
        if (bounds == known_.bounds && state == known_.state)
            return false;
        known_ = {bounds, state};
        return true;
    }

    [[nodiscard]] SurfaceState DesktopState() const
    {
        const auto flags = SDL_GetWindowFlags(window_.get());
        if ((flags & SDL_WINDOW_MINIMIZED) && Iconified())
            return SurfaceState::Minimized;
        if (flags & SDL_WINDOW_MAXIMIZED)
            return SurfaceState::Maximized;
        return SurfaceState::Normal;
    }

protected:
    void OnPropertiesChanged(const SurfaceProperties& old) override
    {
        auto* window = window_.get();
        const auto& now = Properties();
        // The window is placed again wherever the desktop has it elsewhere, as far as the program knows: where it last
        // put it, or where the user did since.
        const Placement desktop = std::exchange(known_, {now.bounds, now.state});
        if (now.title != old.title)
            SDL_SetWindowTitle(window, lumocore::ToUTF8(now.title).c_str());
        if (now.captioned != old.captioned) {
            SDL_SetWindowBordered(window, now.captioned ? SDL_TRUE : SDL_FALSE);
            ApplyTitleBarHints();
        } else if (now.resizable != old.resizable || now.closable != old.closable || now.minimizable != old.minimizable
                   || now.maximizable != old.maximizable) {
            ApplyTitleBarHints();
        }
        if (now.resizable != old.resizable)
            SDL_SetWindowResizable(window, now.resizable ? SDL_TRUE : SDL_FALSE);
        if (now.minimumSize != old.minimumSize)
            SDL_SetWindowMinimumSize(window, std::max(1, now.minimumSize.x), std::max(1, now.minimumSize.y));
        if (!now.bounds.HasSizeOf(desktop.bounds) && !now.bounds.IsEmpty())
            SDL_SetWindowSize(window, now.bounds.width, now.bounds.height);
        if (now.bounds.Origin() != desktop.bounds.Origin())
            MoveTo(now.bounds.Origin());
        if (now.opacity != old.opacity)
            SDL_SetWindowOpacity(window, static_cast<float>(std::clamp(now.opacity, 0.0, 1.0)));
        if (now.shape != old.shape || now.takesMouse != old.takesMouse || !now.bounds.HasSizeOf(old.bounds))
            ApplyShape();
        ApplyVisibility();
        if (now.state != desktop.state)
            ApplyState();
        if (now.bounds != desktop.bounds)
            FitToWorkArea();
    }

    void OnPresent(const Region& damage) override { Upload(damage); }

    void OnRaised() override
    {
        if (auto* display = X11DisplayOf(window_.get()))
            XRaiseWindow(display, X11WindowOf(window_.get()));
    }

    // On a desktop with no window manager a tool window leaves the keyboard where it is, with the window the user
    // works in: the program still sends it the keys while it is active. Given the keyboard there, a floating palette
    // that the user pressed would have SDL follow the mouse in it, and keep the keyboard once the program's windows
    // took turns with it.
    void OnFocused() override
    {
        if (!shown_ || Kind() == SurfaceKind::Popup || (Kind() == SurfaceKind::Tool && !context_.managed))
            return;
        SDL_SetWindowInputFocus(window_.get());
    }

private:
    [[nodiscard]] bool Decorated() const { return !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_BORDERLESS); }

    /// A position for the window is that of its pixels, whatever frame a window manager puts around them.
    void PlaceByClientArea()
    {
        auto* hints = XAllocSizeHints();
        if (!hints)
            return;
        long supplied = 0;
        XGetWMNormalHints(context_.x11, X11Window(), hints, &supplied);
        hints->flags |= PWinGravity;
        hints->win_gravity = StaticGravity;
        XSetWMNormalHints(context_.x11, X11Window(), hints);
        XFree(hints);
    }

    /// What kind of window this is to a window manager, and whether it holds its owner. Set before it is mapped.
    void ApplyWindowManagerHints()
    {
        if (Kind() == SurfaceKind::Popup)
            return;
        auto* x11 = context_.x11;
        const auto type = [x11](const char* name) { return XInternAtom(x11, name, False); };
        if (Kind() == SurfaceKind::Main && Owner() != kNoSurface)
            SetAtoms(x11, X11Window(), "_NET_WM_WINDOW_TYPE", {type("_NET_WM_WINDOW_TYPE_DIALOG")});
        // A palette torn off the frame is a toolbar to a window manager, which offers neither box for one; a window
        // manager that knows no such kind takes it as a utility window.
        if (Kind() == SurfaceKind::Tool && !Properties().minimizable && !Properties().maximizable)
            SetAtoms(x11, X11Window(), "_NET_WM_WINDOW_TYPE",
                     {type("_NET_WM_WINDOW_TYPE_TOOLBAR"), type("_NET_WM_WINDOW_TYPE_UTILITY")});
        std::vector<Atom> states;
        for (const auto atom : LongsOf(x11, X11Window(), "_NET_WM_STATE", XA_ATOM, 32))
            states.push_back(static_cast<Atom>(atom));
        const auto modal = XInternAtom(x11, "_NET_WM_STATE_MODAL", False);
        std::erase(states, modal);
        if (Kind() == SurfaceKind::Main && Properties().modal)
            states.push_back(modal);
        SetAtoms(x11, X11Window(), "_NET_WM_STATE", states);
        ApplyTitleBarHints();
    }

    /// The boxes in the title bar that a window manager draws: only those that the window's style asks for.
    void ApplyTitleBarHints()
    {
        if (Kind() == SurfaceKind::Popup || !Decorated())
            return;
        const auto& properties = Properties();
        MotifHints hints{kMotifFunctions | kMotifDecorations, kMotifMove, kDecorBorder | kDecorTitle | kDecorMenu, 0,
                         0};
        if (properties.resizable) {
            hints.functions |= kMotifResize;
            hints.decorations |= kDecorResizeHandle;
        }
        if (properties.minimizable) {
            hints.functions |= kMotifMinimize;
            hints.decorations |= kDecorMinimize;
        }
        if (properties.maximizable) {
            hints.functions |= kMotifMaximize;
            hints.decorations |= kDecorMaximize;
        }
        if (properties.closable)
            hints.functions |= kMotifClose;
        const auto atom = XInternAtom(context_.x11, "_MOTIF_WM_HINTS", False);
        XChangeProperty(context_.x11, X11Window(), atom, atom, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&hints), 5);
        XFlush(context_.x11);
    }

    void ApplyVisibility()
    {
        const bool show = Properties().visible && !Properties().bounds.IsEmpty();
        if (show == shown_)
            return;
        shown_ = show;
        hiddenWithOwner_ = false;
        if (show) {
            Map();
            MoveTo(Properties().bounds.Origin());
        } else {
            Unmap();
        }
    }

    /// A pop-up, and on a desktop with no window manager a tool window too, is mapped here rather than by SDL, which
    /// gives the keyboard to each window that it shows there: the window that had the keyboard would lose it, and
    /// with it the pop-up it opened, or the frame its keys while a floating palette shows. A window that is to have
    /// the keyboard is given it as it is activated.
    [[nodiscard]] bool MapsItself() const
    {
        return Kind() == SurfaceKind::Popup || (Kind() == SurfaceKind::Tool && !context_.managed);
    }

    void Map()
    {
        ApplyWindowManagerHints();
        context_.restack = true;
        if (MapsItself()) {
            XMapRaised(context_.x11, X11Window());
            XFlush(context_.x11);
            return;
        }
        SDL_ShowWindow(window_.get());
    }

    void Unmap()
    {
        if (!MapsItself()) {
            SDL_HideWindow(window_.get());
            return;
        }
        XUnmapWindow(context_.x11, X11Window());
        XFlush(context_.x11);
    }

    /// A window manager is asked directly: SDL would move a framed window by its frame's size once more.
    void MoveTo(Point origin)
    {
        if (!context_.managed || Kind() == SurfaceKind::Popup) {
            SDL_SetWindowPosition(window_.get(), origin.x, origin.y);
            return;
        }
        XMoveWindow(context_.x11, X11Window(), origin.x, origin.y);
        XFlush(context_.x11);
    }

    void ApplyState()
    {
        switch (Properties().state) {
        case SurfaceState::Minimized:
            SDL_MinimizeWindow(window_.get());
            break;
        case SurfaceState::Maximized:
            SDL_MaximizeWindow(window_.get());
            break;
        case SurfaceState::Normal:
            SDL_RestoreWindow(window_.get());
            break;
        }
    }

    /// The shape and the input area, where the server has the extension for them.
    void ApplyShape()
    {
        auto* display = X11DisplayOf(window_.get());
        const auto window = X11WindowOf(window_.get());
        int event = 0, error = 0;
        if (!display || !XShapeQueryExtension(display, &event, &error))
            return;
        const auto& properties = Properties();
        if (properties.shape) {
            auto rects = XRectanglesOf(*properties.shape);
            XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, rects.data(), static_cast<int>(rects.size()),
                                    ShapeSet, Unsorted);
        } else {
            XShapeCombineMask(display, window, ShapeBounding, 0, 0, kNoPixmap, ShapeSet);
        }
        // The mouse passes through where the surface takes none, and outside its shape.
        if (!properties.takesMouse) {
            XShapeCombineRectangles(display, window, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
        } else if (properties.shape) {
            auto rects = XRectanglesOf(*properties.shape);
            XShapeCombineRectangles(display, window, ShapeInput, 0, 0, rects.data(), static_cast<int>(rects.size()),
                                    ShapeSet, Unsorted);
        } else {
            XShapeCombineMask(display, window, ShapeInput, 0, 0, kNoPixmap, ShapeSet);
        }
        XFlush(display);
    }

    static std::vector<XRectangle> XRectanglesOf(const Region& region)
    {
        std::vector<XRectangle> rects;
        for (const auto& rect : region.Rects())
            rects.push_back({static_cast<short>(rect.x), static_cast<short>(rect.y),
                             static_cast<unsigned short>(rect.width), static_cast<unsigned short>(rect.height)});
        return rects;
    }

    /// Copies damaged pixels to the window, opaque, and shows those rectangles only.
    void Upload(const Region& damage)
    {
        if (!shown_)
            return;
        SDL_Surface* target = SDL_GetWindowSurface(window_.get());
        if (!target || target->format->BytesPerPixel != 4)
            return;
        auto* source = Pixels().Surface();
        cairo_surface_flush(source);
        const auto* pixels = cairo_image_surface_get_data(source);
        const auto stride = cairo_image_surface_get_stride(source);
        auto visible = damage;
        visible &= Rect{0, 0, std::min(target->w, Pixels().Width()), std::min(target->h, Pixels().Height())};
        // X servers mostly take Cairo's layout as it is.
        const bool direct =
            target->format->format == SDL_PIXELFORMAT_RGB888 || target->format->format == SDL_PIXELFORMAT_ARGB8888;
        std::vector<SDL_Rect> rects;
        SDL_LockSurface(target);
        for (const auto& rect : visible.Rects()) {
            for (int y = rect.y; y < rect.Bottom(); ++y) {
                const auto* from = reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t{y} * stride) + rect.x;
                auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels)
                                                            + std::ptrdiff_t{y} * target->pitch)
                           + rect.x;
                if (direct) {
                    for (int x = 0; x < rect.width; ++x)
                        to[x] = from[x] | 0xFF000000;
                    continue;
                }
                for (int x = 0; x < rect.width; ++x)
                    to[x] = SDL_MapRGB(target->format, (from[x] >> 16) & 0xFF, (from[x] >> 8) & 0xFF, from[x] & 0xFF);
            }
            rects.push_back({rect.x, rect.y, rect.width, rect.height});
        }
        SDL_UnlockSurface(target);
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
    }

    SdlWindow window_;
    DesktopContext& context_;
    bool shown_ = false;
    bool hiddenWithOwner_ = false;
    struct Placement {
        Rect bounds;
        SurfaceState state = SurfaceState::Normal;
    } known_;
};

std::optional<Key> KeyOf(SDL_Keycode code)
{
    if (code >= 'a' && code <= 'z')
        return Key(code - 'a' + 'A');
    if (code > 0 && code < 0x7F && code != SDLK_DELETE) {
        if (const auto chord = ChordFor(static_cast<char16_t>(code)))
            return chord->back();
    }
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key(static_cast<int>(Key::F1) + (code - SDLK_F1));
    if (code >= SDLK_F13 && code <= SDLK_F24)
        return Key(static_cast<int>(Key::F1) + 12 + (code - SDLK_F13));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return Key(static_cast<int>(Key::Numpad0) + 1 + (code - SDLK_KP_1));
    // clang-format off
    static const std::map<SDL_Keycode, Key> kKeys{
        {SDLK_DELETE, Key::Delete}, {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
        {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LALT, Key::Alt}, {SDLK_RALT, Key::Alt},
        {SDLK_LGUI, Key::Super}, {SDLK_RGUI, Key::Super}, {SDLK_APPLICATION, Key::Menu}, {SDLK_MENU, Key::Menu},
        {SDLK_CAPSLOCK, Key::CapsLock}, {SDLK_PAUSE, Key::Pause}, {SDLK_KP_0, Key::Numpad0},
        {SDLK_KP_MULTIPLY, Key::Multiply}, {SDLK_KP_PLUS, Key::Add}, {SDLK_KP_MINUS, Key::Subtract},
        {SDLK_KP_PERIOD, Key::Decimal}, {SDLK_KP_DIVIDE, Key::Divide}, {SDLK_KP_ENTER, Key::Enter},
    };
    // clang-format on
    const auto found = kKeys.find(code);
    if (found == kKeys.end())
        return {};
    return found->second;
}

std::optional<MouseButton> ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return {};
    }
}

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

/// A window that is never shown: it gives the X connection before any surface exists.
SdlWindow OpenDesktop()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Pixels go straight to the window: a GL framebuffer would make SDL replace the window behind our back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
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
    return hiddenWindow;
}

class DesktopDisplay final : public Display {
public:
    DesktopDisplay(SdlWindow hiddenWindow, double scale)
        : Display(scale)
        , hiddenWindow_(std::move(hiddenWindow))
        , x11_(X11DisplayOf(hiddenWindow_.get()))
    {
        SDL_StartTextInput();
        context_.x11 = x11_;
        context_.managed = WindowManagerRuns(x11_);
        // A press keeps the X server's own grab on the window pressed: SDL would move it to the window that has the
        // keyboard.
        if (FollowsPresses())
            SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        WatchScreen();
        frameExtents_ = XInternAtom(x11_, "_NET_FRAME_EXTENTS", False);
    }

    ~DesktopDisplay() override
    {
        RemoveAllSurfaces();
        cursors_.clear();
        imageCursor_.reset();
        hiddenWindow_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    [[nodiscard]] std::vector<Monitor> Monitors() const override
    {
        std::vector<Monitor> monitors;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds, usable;
            if (SDL_GetDisplayBounds(i, &bounds) != 0)
                continue;
            if (SDL_GetDisplayUsableBounds(i, &usable) != 0)
                usable = bounds;
            monitors.push_back({FromSdl(bounds), FromSdl(usable), Millimetres(x11_, bounds.w, i, Axis::kHorizontal),
                                Millimetres(x11_, bounds.h, i, Axis::kVertical)});
        }
        return monitors;
    }

    [[nodiscard]] std::u16string ClipboardText() const override
    {
        const std::unique_ptr<char, SdlFree> text(SDL_GetClipboardText());
        return text ? lumocore::ToUTF16(text.get()) : std::u16string();
    }

    void SetClipboardText(std::u16string_view text) override { SDL_SetClipboardText(lumocore::ToUTF8(text).c_str()); }

    [[nodiscard]] int EventDescriptor() const override { return ConnectionNumber(x11_); }

protected:
    std::unique_ptr<Surface> MakeSurface(SurfaceId id, const SurfaceOptions& options) override
    {
        const auto* owner = static_cast<DesktopSurface*>(FindSurface(options.owner));
        auto made = std::make_unique<DesktopSurface>(id, options, owner ? owner->Window() : nullptr, context_);
        // SDL chooses what it hears of the screen afresh with each window it makes.
        WatchScreen();
        return made;
    }

    void ReadDevices() override
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Translate(event);
        if (context_.restack)
            StackPopups();
    }

    void OnRestacked() override { context_.restack = true; }

    void OnCursorChanged() override
    {
        const auto* cursor = CurrentCursor();
        if (!cursor) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_ShowCursor(SDL_ENABLE);
        if (cursor->image) {
            imageCursor_ = MakeImageCursor(*cursor);
            if (imageCursor_) {
                SDL_SetCursor(imageCursor_.get());
                return;
            }
        }
        auto& shape = cursors_[cursor->shape];
        if (!shape)
            shape.reset(SDL_CreateSystemCursor(SystemCursorOf(cursor->shape)));
        if (shape)
            SDL_SetCursor(shape.get());
    }

    void OnBeep() override
    {
        XBell(x11_, 0);
        XFlush(x11_);
    }

    bool OnWarpMouse(Point position) override
    {
        SDL_WarpMouseGlobal(position.x, position.y);
        return true;
    }

private:
    static SDL_SystemCursor SystemCursorOf(CursorShape shape)
    {
        switch (shape) {
        case CursorShape::Arrow:
            return SDL_SYSTEM_CURSOR_ARROW;
        case CursorShape::IBeam:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case CursorShape::Wait:
            return SDL_SYSTEM_CURSOR_WAIT;
        case CursorShape::Busy:
            return SDL_SYSTEM_CURSOR_WAITARROW;
        case CursorShape::Cross:
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case CursorShape::Hand:
            return SDL_SYSTEM_CURSOR_HAND;
        case CursorShape::No:
            return SDL_SYSTEM_CURSOR_NO;
        case CursorShape::SizeAll:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case CursorShape::SizeWE:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case CursorShape::SizeNS:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case CursorShape::SizeNWSE:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case CursorShape::SizeNESW:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        }
        return SDL_SYSTEM_CURSOR_ARROW;
    }

    static SdlCursor MakeImageCursor(const Cursor& cursor)
    {
        const auto& image = *cursor.image;
        auto* pixels = image.Surface();
        cairo_surface_flush(pixels);
        // Cairo's ARGB32 is premultiplied, as SDL's colour cursors are not.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface)
            return {};
        for (int y = 0; y < image.Height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels)
                                                         + std::ptrdiff_t{y} * surface->pitch);
            for (int x = 0; x < image.Width(); ++x) {
                const auto pixel = image.PixelAt({x, y});
                const auto alpha = pixel >> 24;
                const auto unpremultiply = [alpha](std::uint32_t c) {
                    return alpha ? std::min(255u, c * 255 / alpha) : 0;
                };
                row[x] = alpha << 24 | unpremultiply((pixel >> 16) & 0xFF) << 16
                         | unpremultiply((pixel >> 8) & 0xFF) << 8 | unpremultiply(pixel & 0xFF);
            }
        }
        SdlCursor made(SDL_CreateColorCursor(surface, cursor.hotSpot.x, cursor.hotSpot.y));
        SDL_FreeSurface(surface);
        return made;
    }

    /// A pop-up stands right above the window below it in the program's order, the frame of its owner say, while any
    /// other window of the program stands in front of it, as a dialog does: a window manager stacks the others, and
    /// would otherwise see the pop-up over them all. One with none in front of it comes to the front of the screen.
    void StackPopups()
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

    /// The window manager's restacking shows on the screen's own windows; the pop-ups follow it.
    void WatchScreen()
    {
        const auto root = DefaultRootWindow(x11_);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x11_, root, &attributes) && !(attributes.your_event_mask & SubstructureNotifyMask))
            XSelectInput(x11_, root, attributes.your_event_mask | SubstructureNotifyMask);
    }

    DesktopSurface* SurfaceOfX11Window(::Window window) const
    {
        for (const auto id : Stacking()) {
            auto* surface = static_cast<DesktopSurface*>(FindSurface(id));
            if (surface->X11Window() == window)
                return surface;
        }
        return nullptr;
    }

    /// What SDL does not tell: the screen's windows restacked, and the frames that a window manager put around ours.
    void TranslateX11(const XEvent& event)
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
        case PropertyNotify:
            if (event.xproperty.atom == frameExtents_)
                if (auto* surface = SurfaceOfX11Window(event.xproperty.window))
                    surface->FitToWorkArea();
            break;
        default:
            break;
        }
    }

    DesktopSurface* SurfaceOfWindow(Uint32 windowId) const
    {
        auto* window = SDL_GetWindowFromID(windowId);
        if (!window)
            return nullptr;
        for (const auto id : Stacking()) {
            auto* surface = static_cast<DesktopSurface*>(FindSurface(id));
            if (surface->Window() == window)
                return surface;
        }
        return nullptr;
    }

    SurfaceId IdOf(Uint32 windowId) const
    {
        const auto* surface = SurfaceOfWindow(windowId);
        return surface ? surface->Id() : kNoSurface;
    }

    /// SDL tells positions inside a window; the display's are on the screen.
    Point OnScreen(Uint32 windowId, int x, int y) const
    {
        Point origin;
        if (auto* window = SDL_GetWindowFromID(windowId))
            SDL_GetWindowPosition(window, &origin.x, &origin.y);
        return origin + Point{x, y};
    }

    static Point GlobalMouse()
    {
        Point position;
        SDL_GetGlobalMouseState(&position.x, &position.y);
        return position;
    }

    void Translate(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!FollowsPresses() || pressed_ == kNoSurface)
                Inject(MouseMoved{IdOf(event.motion.windowID),
                                  OnScreen(event.motion.windowID, event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
            TranslateButtonDown(event.button);
            break;
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button); button && !FollowsPresses())
                Inject(MouseButtonChanged{IdOf(event.button.windowID),
                                          OnScreen(event.button.windowID, event.button.x, event.button.y), *button,
                                          false});
            break;
        case SDL_MOUSEWHEEL: {
            const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            Inject(WheelTurned{IdOf(event.wheel.windowID), GlobalMouse(), flip * event.wheel.preciseX,
                               flip * event.wheel.preciseY});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key);
            break;
        case SDL_TEXTINPUT:
            // Text that no key event carried, as from an input method.
            Inject(KeyChanged{Key::Text, true, lumocore::ToUTF16(event.text.text)});
            Inject(KeyChanged{Key::Text, false, {}});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window);
            break;
        case SDL_DROPBEGIN:
            drop_ = FilesDropped{IdOf(event.drop.windowID), GlobalMouse(), {}};
            break;
        case SDL_DROPFILE: {
            const std::unique_ptr<char, SdlFree> file(event.drop.file);
            if (!drop_)
                drop_ = FilesDropped{IdOf(event.drop.windowID), GlobalMouse(), {}};
            if (file)
                drop_->files.emplace_back(file.get());
            break;
        }
        case SDL_DROPCOMPLETE:
            if (drop_ && !drop_->files.empty())
                Inject(std::move(*drop_));
            drop_.reset();
            break;
        case SDL_CLIPBOARDUPDATE:
            Inject(ClipboardChanged{});
            break;
        case SDL_DISPLAYEVENT:
            Inject(MonitorsChanged{});
            break;
        case SDL_SYSWMEVENT:
            if (event.syswm.msg && event.syswm.msg->subsystem == SDL_SYSWM_X11)
                TranslateX11(event.syswm.msg->msg.x11.event);
            break;
        default:
            break;
        }
    }

    // On a desktop with no window manager the window that a press went to keeps the mouse until every button is up,
    // as the X server's own grab gives it to that window, and the display reports the motion and the release from the
    // server's events meanwhile: SDL follows the mouse in the window that has the keyboard, which need not be the one
    // pressed, as a floating palette there never is, and then loses the release. A window manager gives the keyboard
    // to the window pressed, and SDL follows it there.
    [[nodiscard]] bool FollowsPresses() const { return !context_.managed; }

    void TranslateButtonDown(const SDL_MouseButtonEvent& event)
    {
        const auto button = ButtonOf(event.button);
        if (!button)
            return;
        if (!FollowsPresses()) {
            Inject(MouseButtonChanged{IdOf(event.windowID), OnScreen(event.windowID, event.x, event.y), *button, true});
            return;
        }
        if (buttonsDown_ == 0 || !FindSurface(pressed_))
            pressed_ = IdOf(event.windowID);
        buttonsDown_ |= SDL_BUTTON(event.button);
        Inject(MouseButtonChanged{pressed_, OnScreen(event.windowID, event.x, event.y), *button, true});
    }

    void TranslateButtonUp(const XButtonEvent& event)
    {
        const auto button = ButtonOf(static_cast<Uint8>(event.button));
        if (!button || !FollowsPresses())
            return;
        const auto* released = SurfaceOfX11Window(event.window);
        const SurfaceId surface = FindSurface(pressed_) ? pressed_ : released ? released->Id() : kNoSurface;
        buttonsDown_ &= ~SDL_BUTTON(event.button);
        if (buttonsDown_ == 0)
            pressed_ = kNoSurface;
        Inject(MouseButtonChanged{surface, {event.x_root, event.y_root}, *button, false});
    }

    void TranslateMotionWhilePressed(const XMotionEvent& event)
    {
        if (FollowsPresses() && pressed_ != kNoSurface && FindSurface(pressed_))
            Inject(MouseMoved{pressed_, {event.x_root, event.y_root}});
    }

    void TranslateKey(const SDL_KeyboardEvent& key)
    {
        const auto mapped = KeyOf(key.keysym.sym);
        if (!mapped)
            return;
        std::u16string text;
        // SDL reports the text that a key types right behind the key.
        SDL_Event typed;
        if (key.type == SDL_KEYDOWN && SDL_PeepEvents(&typed, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1
            && typed.type == SDL_TEXTINPUT) {
            SDL_PeepEvents(&typed, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            text = lumocore::ToUTF16(typed.text.text);
        }
        Inject(KeyChanged{*mapped, key.type == SDL_KEYDOWN, std::move(text)});
    }

    void TranslateWindowEvent(const SDL_WindowEvent& window)
    {
        auto* surface = SurfaceOfWindow(window.windowID);
        if (!surface)
            return;
        switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Inject(FocusChanged{surface->Id()});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Inject(FocusChanged{kNoSurface});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Inject(CloseRequested{surface->Id()});
            break;
        case SDL_WINDOWEVENT_LEAVE:
            Inject(MouseLeft{});
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            surface->Repaint();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Hidden by the program, the window was not minimized, and SDL may not know yet where the program put it.
            if (surface->DesktopState() == SurfaceState::Minimized) {
                PopupsFollow(*surface, false);
                ReportPlacement(*surface);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            PopupsFollow(*surface, true);
            ReportPlacement(*surface);
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            ReportPlacement(*surface);
            break;
        default:
            break;
        }
    }

    void PopupsFollow(const DesktopSurface& owner, bool ownerShown)
    {
        for (const auto id : Stacking())
            if (auto* surface = static_cast<DesktopSurface*>(FindSurface(id));
                surface->Kind() == SurfaceKind::Popup && surface->Owner() == owner.Id())
                surface->FollowOwner(ownerShown);
    }

    /// Only what the user changed: the echo of the program's own placement, or of one it heard of, is not news.
    void ReportPlacement(DesktopSurface& surface)
    {
        const auto bounds = surface.DesktopBounds();
        const auto state = surface.DesktopState();
        if (surface.TakeNewPlacement(bounds, state))
            Inject(SurfacePlaced{surface.Id(), bounds, state});
    }

    SdlWindow hiddenWindow_;
    ::Display* x11_;
    DesktopContext context_;
    Atom frameExtents_ = 0;
    std::map<CursorShape, SdlCursor> cursors_;
    SdlCursor imageCursor_;
    std::optional<FilesDropped> drop_;
    /// The window that the first of the buttons now down was pressed on, and those buttons.
    SurfaceId pressed_ = kNoSurface;
    Uint32 buttonsDown_ = 0;
};

} // namespace

std::unique_ptr<Display> OpenDesktopDisplay(std::optional<double> scale)
{
    auto hiddenWindow = OpenDesktop();
    const auto desktopScale = DesktopScale(X11DisplayOf(hiddenWindow.get()));
    return std::make_unique<DesktopDisplay>(std::move(hiddenWindow), scale.value_or(desktopScale.value_or(1.0)));
}

} // namespace display
