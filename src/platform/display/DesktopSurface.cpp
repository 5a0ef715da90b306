#include "platform/display/detail/DesktopSurface.h"

#include "platform/lumo/core/Unicode.h"

#include <algorithm>
#include <bit>
#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <utility>

namespace display::detail {
namespace {

constexpr long kNoPixmap = 0L; // Xlib's None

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

void SetAtoms(::Display* x11, ::Window window, const char* name, const std::vector<Atom>& atoms)
{
    XChangeProperty(x11, window, XInternAtom(x11, name, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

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

/// A row of Cairo's pixels, with full alpha. Apart, the two rows let the compiler copy many pixels at a time.
void OpaqueRow(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count)
{
    for (int x = 0; x < count; ++x)
        to[x] = from[x] | 0xFF000000;
}

/// A row of Cairo's pixels in a window's layout of its own.
void MapRow(const SDL_PixelFormat& format, const std::uint32_t* from, std::uint32_t* to, int count)
{
    for (int x = 0; x < count; ++x)
        to[x] = SDL_MapRGB(&format, (from[x] >> 16) & 0xFF, (from[x] >> 8) & 0xFF, from[x] & 0xFF);
}

/// Runs X calls and says whether the server took them without complaint.
template <typename Calls>
bool ServerTakes(::Display* x11, Calls&& calls)
{
    static bool complained;
    complained = false;
    XSync(x11, False);
    auto* const previous = XSetErrorHandler([](::Display*, XErrorEvent*) {
        complained = true;
        return 0;
    });
    calls();
    XSync(x11, False);
    XSetErrorHandler(previous);
    return !complained;
}

const cairo_user_data_key_t kSharedMemory{};

} // namespace

bool CanShareImages(::Display* x11)
{
    // Memory is shared only with a server on this machine; a number for it means nothing to one elsewhere.
    const std::string_view name = XDisplayString(x11);
    const bool local = name.starts_with(':') || name.starts_with("unix:");
    const int ours = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return local && XShmQueryExtension(x11) && ImageByteOrder(x11) == ours;
}

/// A window's pixels in a segment of shared memory that the server has attached. The program's mapping of the segment
/// goes with the last of the pixels that Cairo holds over it; the server's, with this.
struct DesktopSurface::SharedImage {
    ::Display* x11;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool attached = false;

    explicit SharedImage(::Display* x11)
        : x11(x11)
    {
        segment.shmid = -1;
    }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;
    ~SharedImage()
    {
        if (attached)
            XShmDetach(x11, &segment);
        if (image) {
            image->data = nullptr;
            XDestroyImage(image);
        }
    }
};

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

DesktopSurface::DesktopSurface(SurfaceId id, const SurfaceOptions& options, SDL_Window* owner, DesktopContext& context)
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

DesktopSurface::~DesktopSurface()
{
    image_.reset();
    if (gc_)
        XFreeGC(context_.x11, gc_);
}

void DesktopSurface::FitToWorkArea()
{
    const auto& properties = Properties();
    if (!context_.managed || Kind() != SurfaceKind::Main || !shown_ || !Decorated()
        || properties.state != SurfaceState::Normal)
        return;
    const auto extents = LongsOf(context_.x11, X11Window(), "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    // The monitor of the place that the program gave the window: SDL learns of a move that it did not make only
    // once the desktop reports it.
    const SDL_Rect placed{properties.bounds.x, properties.bounds.y, properties.bounds.width, properties.bounds.height};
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

bool DesktopSurface::Iconified() const
{
    const Atom type = XInternAtom(context_.x11, "WM_STATE", False);
    const auto state = LongsOf(context_.x11, X11Window(), "WM_STATE", type, 1);
    return !state.empty() && state[0] == IconicState;
}

void DesktopSurface::FollowOwner(bool ownerShown)
{
    ownerAway_ = !ownerShown;
    if (!shown_ || hiddenWithOwner_ == ownerAway_)
        return;
    hiddenWithOwner_ = ownerAway_;
    ownerShown ? Map() : Unmap();
}

Rect DesktopSurface::DesktopBounds() const
{
    Rect bounds;
    SDL_GetWindowPosition(window_.get(), &bounds.x, &bounds.y);
    SDL_GetWindowSize(window_.get(), &bounds.width, &bounds.height);
    return bounds;
}

bool DesktopSurface::TakeNewPlacement(Rect bounds, SurfaceState state)
{
    if (bounds == known_.bounds && state == known_.state)
        return false;
    known_ = {bounds, state};
    return true;
}

SurfaceState DesktopSurface::DesktopState() const
{
    const auto flags = SDL_GetWindowFlags(window_.get());
    if ((flags & SDL_WINDOW_MINIMIZED) && Iconified())
        return SurfaceState::Minimized;
    if (flags & SDL_WINDOW_MAXIMIZED)
        return SurfaceState::Maximized;
    return SurfaceState::Normal;
}

void DesktopSurface::OnPropertiesChanged(const SurfaceProperties& old)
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

void DesktopSurface::OnRaised()
{
    if (auto* display = X11DisplayOf(window_.get()))
        XRaiseWindow(display, X11WindowOf(window_.get()));
}

void DesktopSurface::OnFocused()
{
    if (!shown_ || Kind() == SurfaceKind::Popup || (Kind() == SurfaceKind::Tool && !context_.managed))
        return;
    SDL_SetWindowInputFocus(window_.get());
}

void DesktopSurface::PlaceByClientArea()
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

void DesktopSurface::ApplyWindowManagerHints()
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

void DesktopSurface::ApplyTitleBarHints()
{
    if (Kind() == SurfaceKind::Popup || !Decorated())
        return;
    const auto& properties = Properties();
    MotifHints hints{kMotifFunctions | kMotifDecorations, kMotifMove, kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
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

void DesktopSurface::ApplyVisibility()
{
    const bool show = Properties().visible && !Properties().bounds.IsEmpty();
    if (show == shown_)
        return;
    shown_ = show;
    // Shown while its owner is an icon, it comes with the owner.
    hiddenWithOwner_ = show && ownerAway_;
    if (hiddenWithOwner_)
        return;
    if (show) {
        Map();
        MoveTo(Properties().bounds.Origin());
    } else {
        Unmap();
    }
}

bool DesktopSurface::MapsItself() const
{
    return Kind() == SurfaceKind::Popup || (Kind() == SurfaceKind::Tool && !context_.managed);
}

void DesktopSurface::Map()
{
    freshlyMapped_ = true;
    ApplyWindowManagerHints();
    context_.restack = true;
    if (MapsItself()) {
        XMapRaised(context_.x11, X11Window());
        XFlush(context_.x11);
        return;
    }
    SDL_ShowWindow(window_.get());
}

void DesktopSurface::Unmap()
{
    if (!MapsItself()) {
        SDL_HideWindow(window_.get());
        return;
    }
    XUnmapWindow(context_.x11, X11Window());
    XFlush(context_.x11);
}

void DesktopSurface::MoveTo(Point origin)
{
    if (!context_.managed || Kind() == SurfaceKind::Popup) {
        SDL_SetWindowPosition(window_.get(), origin.x, origin.y);
        return;
    }
    XMoveWindow(context_.x11, X11Window(), origin.x, origin.y);
    XFlush(context_.x11);
}

void DesktopSurface::ApplyState()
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

void DesktopSurface::ApplyShape()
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

std::vector<XRectangle> DesktopSurface::XRectanglesOf(const Region& region)
{
    std::vector<XRectangle> rects;
    for (const auto& rect : region.Rects())
        rects.push_back({static_cast<short>(rect.x), static_cast<short>(rect.y),
                         static_cast<unsigned short>(rect.width), static_cast<unsigned short>(rect.height)});
    return rects;
}

Bitmap DesktopSurface::MakePixels(int width, int height)
{
    // The old image goes before the new one is made: the server never holds both.
    image_.reset();
    if (width > 0 && height > 0)
        image_ = MakeSharedImage(width, height);
    if (!image_)
        return Bitmap(width, height);
    auto* data = reinterpret_cast<unsigned char*>(image_->segment.shmaddr);
    auto* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, image_->image->bytes_per_line);
    if (cairo_surface_set_user_data(surface, &kSharedMemory, data, [](void* memory) { shmdt(memory); })
        != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        shmdt(data);
        image_.reset();
        return Bitmap(width, height);
    }
    return Bitmap(surface);
}

std::unique_ptr<DesktopSurface::SharedImage> DesktopSurface::MakeSharedImage(int width, int height)
{
    auto* x11 = context_.x11;
    if (!context_.sharedImages)
        return nullptr;
    XWindowAttributes attributes;
    if (!takesCairoPixels_) {
        // A window of 24 bits of colour, red above green above blue, in 32 bits to a pixel, shows Cairo's pixels as
        // they are: the top byte, alpha, goes unread. SDL gives a window of direct colour a ramp that leaves each
        // value as it is.
        const auto kind = XGetWindowAttributes(x11, X11Window(), &attributes) ? attributes.visual->c_class : -1;
        takesCairoPixels_ = (kind == TrueColor || kind == DirectColor) && attributes.depth == 24
                            && attributes.visual->red_mask == 0xFF0000 && attributes.visual->green_mask == 0xFF00
                            && attributes.visual->blue_mask == 0xFF;
        if (*takesCairoPixels_)
            visual_ = attributes.visual;
    }
    if (!*takesCairoPixels_)
        return nullptr;
    auto made = std::make_unique<SharedImage>(x11);
    made->image = XShmCreateImage(x11, visual_, 24, ZPixmap, nullptr, &made->segment, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height));
    if (!made->image || made->image->bits_per_pixel != 32
        || made->image->bytes_per_line != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width))
        return nullptr;
    const auto bytes = static_cast<std::size_t>(made->image->bytes_per_line) * static_cast<std::size_t>(height);
    made->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (made->segment.shmid < 0)
        return nullptr;
    void* memory = shmat(made->segment.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(made->segment.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    made->segment.shmaddr = made->image->data = static_cast<char*>(memory);
    made->segment.readOnly = False;
    made->attached = ServerTakes(x11, [&] { XShmAttach(x11, &made->segment); });
    // Marked for removal once both have attached it, the segment goes when both have let it go, however the
    // program ends.
    shmctl(made->segment.shmid, IPC_RMID, nullptr);
    if (!made->attached) {
        // The server would take no segment of ours: none is offered again.
        context_.sharedImages = false;
        shmdt(memory);
        return nullptr;
    }
    return made;
}

void DesktopSurface::Upload(const Region& damage)
{
    if (!shown_)
        return;
    if (!image_) {
        CopyToFramebuffer(damage);
        return;
    }
    cairo_surface_flush(Pixels().Surface());
    auto visible = damage;
    visible &= Rect{0, 0, Pixels().Width(), Pixels().Height()};
    if (visible.IsEmpty())
        return;
    if (!gc_)
        gc_ = XCreateGC(context_.x11, X11Window(), 0, nullptr);
    for (const auto& rect : visible.Rects())
        XShmPutImage(context_.x11, X11Window(), gc_, image_->image, rect.x, rect.y, rect.x, rect.y,
                     static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height), False);
    // The server has read the pixels before the program draws the next ones there.
    XSync(context_.x11, False);
}

void DesktopSurface::CopyToFramebuffer(const Region& damage)
{
    // SDL drops and makes anew the window's framebuffer (a whole window of shared memory, which the server attaches
    // too) when it hears of the window's placement after mapping. Heard first, it is made once.
    if (std::exchange(freshlyMapped_, false)) {
        XSync(context_.x11, False);
        SDL_PumpEvents();
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    if (!target || target->format->BytesPerPixel != 4)
        return;
    auto* source = Pixels().Surface();
    cairo_surface_flush(source);
    const auto* pixels = cairo_image_surface_get_data(source);
    const auto stride = cairo_image_surface_get_stride(source);
    auto visible = damage;
    visible &= Rect{0, 0, std::min(target->w, Pixels().Width()), std::min(target->h, Pixels().Height())};
    // X servers mostly take Cairo's layout as it is. A window without an alpha channel ignores the top byte, so
    // its rows go across as they stand; one with alpha is shown opaque.
    const auto format = target->format->format;
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    const bool opaque = format == SDL_PIXELFORMAT_ARGB8888;
    auto* const targetPixels = static_cast<std::uint8_t*>(target->pixels);
    std::vector<SDL_Rect> rects;
    SDL_LockSurface(target);
    for (const auto& rect : visible.Rects()) {
        rects.push_back({rect.x, rect.y, rect.width, rect.height});
        const auto rowBytes = static_cast<std::size_t>(rect.width) * sizeof(std::uint32_t);
        const auto* from = pixels + std::ptrdiff_t{rect.y} * stride + std::ptrdiff_t{rect.x} * 4;
        auto* to = targetPixels + std::ptrdiff_t{rect.y} * target->pitch + std::ptrdiff_t{rect.x} * 4;
        if (direct && !opaque && stride == target->pitch && rowBytes == static_cast<std::size_t>(stride)) {
            std::memcpy(to, from, rowBytes * static_cast<std::size_t>(rect.height));
            continue;
        }
        for (int y = 0; y < rect.height; ++y, from += stride, to += target->pitch) {
            if (!direct)
                MapRow(*target->format, reinterpret_cast<const std::uint32_t*>(from),
                       reinterpret_cast<std::uint32_t*>(to), rect.width);
            else if (opaque)
                OpaqueRow(reinterpret_cast<const std::uint32_t*>(from), reinterpret_cast<std::uint32_t*>(to),
                          rect.width);
            else
                std::memcpy(to, from, rowBytes);
        }
    }
    SDL_UnlockSurface(target);
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

} // namespace display::detail
