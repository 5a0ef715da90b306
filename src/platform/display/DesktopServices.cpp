/*
 * Answers the desktop's questions and requests through SDL and Xlib: which monitors there are,
 * what text the clipboard holds, which cursor to show and when to beep. Monitors are queried
 * afresh on each call, with physical sizes worked out from pixels. A cursor change tries the
 * cursor's own image first, turned from Cairo's pixels into an SDL cursor, and falls back to a
 * system shape. System shapes are made at first use and kept in cursors_, while imageCursor_ holds
 * just the latest image.
 */
#include "platform/display/detail/DesktopDisplay.h"

#include "platform/lumo/core/Unicode.h"

#include <cairo.h>
#include <cmath>

namespace display::detail {
namespace {

enum class Axis { kHorizontal, kVertical };

/// A length on a display in millimetres, from the density that the display reports or else from the X screen's
/// size, which spans every monitor at one density; 0 when neither tells.
int Millimetres(::Display* x11, int pixels, int display, Axis axis)
{
    float horizontal = 0, vertical = 0;
    if (SDL_GetDisplayDPI(display, nullptr, &horizontal, &vertical) == 0) {
        const float density = axis == Axis::kHorizontal ? horizontal : vertical;
        // A density is in dots per inch and an inch has 25.4 mm: 1920 pixels at 96 give 1920 *
        // 25.4 / 96 = 508 mm.
        if (density > 0)
            return static_cast<int>(std::lround(pixels * 25.4 / density));
    }
    const int screen = DefaultScreen(x11);
    const int screenPixels = axis == Axis::kHorizontal ? DisplayWidth(x11, screen) : DisplayHeight(x11, screen);
    const int screenMm = axis == Axis::kHorizontal ? DisplayWidthMM(x11, screen) : DisplayHeightMM(x11, screen);
    // The product is taken in double, so large sizes cannot overflow an int before the division.
    return screenPixels > 0 && screenMm > 0 ? static_cast<int>(std::lround(double(pixels) * screenMm / screenPixels))
                                            : 0;
}

Rect FromSdl(const SDL_Rect& rect)
{
    return {rect.x, rect.y, rect.w, rect.h};
}

} // namespace

std::vector<Monitor> DesktopDisplay::Monitors() const
{
    std::vector<Monitor> monitors;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, usable;
        // A display without bounds is left out, so a place in the result need not equal SDL's
        // display index.
        if (SDL_GetDisplayBounds(i, &bounds) != 0)
            continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0)
            usable = bounds;
        monitors.push_back({FromSdl(bounds), FromSdl(usable), Millimetres(x11_, bounds.w, i, Axis::kHorizontal),
                            Millimetres(x11_, bounds.h, i, Axis::kVertical)});
    }
    return monitors;
}

std::u16string DesktopDisplay::ClipboardText() const
{
    // SDL hands over a string that the caller must free, hence the owning pointer.
    const std::unique_ptr<char, SdlFree> text(SDL_GetClipboardText());
    return text ? lumocore::ToUTF16(text.get()) : std::u16string();
}

// No current cursor means a hidden pointer. An image that cannot be made into a cursor leads on to
// the system shape.
void DesktopDisplay::OnCursorChanged()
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
    // A shape that failed to be made stays empty in the map and is tried again next time.
    if (!shape)
        shape.reset(SDL_CreateSystemCursor(SystemCursorOf(cursor->shape)));
    if (shape)
        SDL_SetCursor(shape.get());
}

void DesktopDisplay::OnBeep()
{
    XBell(x11_, 0);
    // Xlib buffers requests; without the flush the bell could sound late.
    XFlush(x11_);
}

SDL_SystemCursor DesktopDisplay::SystemCursorOf(CursorShape shape)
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
    // Reached just by a value outside the enumerators above.
    return SDL_SYSTEM_CURSOR_ARROW;
}

SdlCursor DesktopDisplay::MakeImageCursor(const Cursor& cursor)
{
    const auto& image = *cursor.image;
    auto* pixels = image.Surface();
    // Cairo may still hold drawing back; the flush completes it before the pixels are read.
    cairo_surface_flush(pixels);
    // Cairo's ARGB32 is premultiplied, as SDL's colour cursors are not.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return {};
    for (int y = 0; y < image.Height(); ++y) {
        // The pitch is in bytes and may exceed four times the width, so each row's start is
        // computed from it.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels)
                                                     + std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < image.Width(); ++x) {
            const auto pixel = image.PixelAt({x, y});
            const auto alpha = pixel >> 24;
            // With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. Zero alpha gives 0 instead
            // of a division by zero, and the cap keeps a channel larger than its alpha from
            // spilling into its neighbour.
            const auto unpremultiply = [alpha](std::uint32_t c) { return alpha ? std::min(255u, c * 255 / alpha) : 0; };
            row[x] = alpha << 24 | unpremultiply((pixel >> 16) & 0xFF) << 16 | unpremultiply((pixel >> 8) & 0xFF) << 8
                     | unpremultiply(pixel & 0xFF);
        }
    }
    // SDL refuses a hot spot outside the image; the result is then empty, and the surface is freed
    // either way.
    SdlCursor made(SDL_CreateColorCursor(surface, cursor.hotSpot.x, cursor.hotSpot.y));
    SDL_FreeSurface(surface);
    return made;
}

} // namespace display::detail
