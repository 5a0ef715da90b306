#pragma once

#include "platform/display/Surface.h"

// Every SDL and X header that the desktop's files use comes in here, before the macros of Xlib that clash with names
// of ours are taken away.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>
#include <memory>
#include <optional>
#include <vector>

#undef None
#undef Bool
#undef CursorShape

/// What the desktop display and its windows share: the X connection behind SDL, and the windows themselves.
namespace display::detail {

struct WindowFree {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using SdlWindow = std::unique_ptr<SDL_Window, WindowFree>;

::Window X11WindowOf(SDL_Window* window);
::Display* X11DisplayOf(SDL_Window* window);

/// The 32-bit items of a window's property, or none when it has no such property.
std::vector<long> LongsOf(::Display* x11, ::Window window, const char* name, Atom type, long most);

/// What the windows of one desktop share.
struct DesktopContext {
    ::Display* x11 = nullptr;
    /// A window manager decorates, places and stacks the windows that are not pop-ups.
    bool managed = false;
    /// The pop-ups are to be stacked again among the other windows.
    bool restack = false;
    /// The server and the program share memory: a window's pixels can be drawn where the server reads them.
    bool sharedImages = false;
};

/// Whether the server can read a window's pixels from memory that it shares with the program: it has the extension
/// for it and runs on this machine, and takes images in the byte order of this machine's.
bool CanShareImages(::Display* x11);

/// A real window of the desktop. Its damaged rectangles only go to the window. Where the server can, it reads them from
/// the very pixels that the program draws, in memory that the two share; elsewhere they are copied to the window's own
/// framebuffer first.
class DesktopSurface final : public Surface {
public:
    DesktopSurface(SurfaceId id, const SurfaceOptions& options, SDL_Window* owner, DesktopContext& context);
    ~DesktopSurface() override;
    DesktopSurface(const DesktopSurface&) = delete;
    DesktopSurface& operator=(const DesktopSurface&) = delete;

    [[nodiscard]] SDL_Window* Window() const { return window_.get(); }
    [[nodiscard]] ::Window X11Window() const { return X11WindowOf(window_.get()); }
    [[nodiscard]] bool IsShown() const { return shown_; }

    /// Keeps a framed window's frame inside the work area of its monitor, as a window manager's own placement would:
    /// its position moves, and a resizable window shrinks when the frame is too big for it.
    void FitToWorkArea();
    [[nodiscard]] Uint32 WindowId() const { return SDL_GetWindowID(window_.get()); }

    /// Whether the window manager keeps the window as an icon. SDL takes every unmapping of a window for its
    /// minimizing, the program's own hiding of it too.
    [[nodiscard]] bool Iconified() const;

    /// A pop-up, which no window manager looks after, leaves the screen while the window manager keeps its owner as
    /// an icon, and comes back with it. The program's own showing and hiding of it stays as it was.
    void FollowOwner(bool ownerShown);

    /// Shows all the pixels again, as after the window was uncovered.
    void Repaint() { Upload(Region(Properties().bounds.MovedTo({}))); }

    /// Where the window is, as the desktop reports it.
    [[nodiscard]] Rect DesktopBounds() const;

    [[nodiscard]] SurfaceState DesktopState() const;

    /// Whether the desktop's placement of the window is news to the program: neither what it last asked for nor what
    /// it last heard. Its properties alone do not say: the program learns of a placement without giving them back, and
    /// may give back the very properties that it had before.
    bool TakeNewPlacement(Rect bounds, SurfaceState state);

protected:
    void OnPropertiesChanged(const SurfaceProperties& old) override;

    void OnPresent(const Region& damage) override { Upload(damage); }

    void OnRaised() override;

    // On a desktop with no window manager a tool window leaves the keyboard where it is, with the window the user
    // works in: the program still sends it the keys while it is active. Given the keyboard there, a floating palette
    // that the user pressed would have SDL follow the mouse in it, and keep the keyboard once the program's windows
    // took turns with it.
    void OnFocused() override;

    Bitmap MakePixels(int width, int height) override;

private:
    struct SharedImage;

    /// Pixels in memory that the server reads them from, or none where it cannot.
    [[nodiscard]] std::unique_ptr<SharedImage> MakeSharedImage(int width, int height);

    [[nodiscard]] bool Decorated() const { return !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_BORDERLESS); }

    /// A position for the window is that of its pixels, whatever frame a window manager puts around them.
    void PlaceByClientArea();

    /// What kind of window this is to a window manager, and whether it holds its owner. Set before it is mapped.
    void ApplyWindowManagerHints();

    /// The boxes in the title bar that a window manager draws: only those that the window's style asks for.
    void ApplyTitleBarHints();

    void ApplyVisibility();

    /// A pop-up, and on a desktop with no window manager a tool window too, is mapped here rather than by SDL, which
    /// gives the keyboard to each window that it shows there: the window that had the keyboard would lose it, and
    /// with it the pop-up it opened, or the frame its keys while a floating palette shows. A window that is to have
    /// the keyboard is given it as it is activated.
    [[nodiscard]] bool MapsItself() const;

    void Map();

    void Unmap();

    /// A window manager is asked directly: SDL would move a framed window by its frame's size once more.
    void MoveTo(Point origin);

    void ApplyState();

    /// The shape and the input area, where the server has the extension for them.
    void ApplyShape();

    static std::vector<XRectangle> XRectanglesOf(const Region& region);

    /// Shows the damaged rectangles of the pixels in the window, opaque.
    void Upload(const Region& damage);

    /// Copies damaged pixels to the window's framebuffer, for a server that cannot read them where they are.
    void CopyToFramebuffer(const Region& damage);

    SdlWindow window_;
    DesktopContext& context_;
    bool shown_ = false;
    // Mapped and not drawn to since: the desktop's answer to the mapping is taken in before the first pixels go.
    bool freshlyMapped_ = false;
    bool hiddenWithOwner_ = false;
    /// The window manager keeps the owner as an icon.
    bool ownerAway_ = false;
    struct Placement {
        Rect bounds;
        SurfaceState state = SurfaceState::Normal;
    } known_;
    /// Where the pixels are: while there is one, Pixels() are the image's own.
    std::unique_ptr<SharedImage> image_;
    GC gc_ = nullptr;
    /// Whether the window's visual takes Cairo's pixels as they stand; asked of the server once.
    std::optional<bool> takesCairoPixels_;
    Visual* visual_ = nullptr;
};

} // namespace display::detail
