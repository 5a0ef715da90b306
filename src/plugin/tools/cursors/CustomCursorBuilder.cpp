/*
 * Builds a mouse cursor whose picture the cursor spec's callback paints at run time, with a
 * resource icon laid over it. Build has CreateBitmap fill pixels_, takes the hot spot from the
 * icon, and copies the pixels into a bitmap for the platform. CreateBitmap must run first: it
 * settles the size and moves the hot spot kept in icons_, which Build then reads. Icons stay in
 * icons_ between builds, while pixels_ is filled anew.
 */
#include "plugin/tools/cursors/CustomCursorBuilder.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Cursors.h"
#include "plugin/tools/cursors/CursorResources.h"

#include <cairo.h>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Must equal the constant of the same name in CursorResources.cpp: FindFile there finds nothing
// for any other nonzero plug-in ID.
constexpr std::uint32_t kOwnPluginID = 91137;

/// Packed 24-bit pixels, widened in place from the last to the first, so that none is overwritten before it is read.
void WidenToOpaque32(std::vector<std::uint32_t>& pixels, std::size_t count)
{
    auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    for (std::size_t i = count; i-- > 0;) {
        const std::uint8_t* rgb = bytes + i * 3;
        // With a count of 4, pixel 3 reads bytes 9 to 11 and writes 12 to 15, clear of the sources
        // still to be read. Bytes 0x10, 0x20, 0x30 become 0xFF102030.
        pixels[i] = 0xFF000000u | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
    }
}

display::Bitmap ToBitmap(const std::vector<std::uint32_t>& pixels, std::uint32_t width, std::uint32_t height)
{
    display::Bitmap image(static_cast<int>(width), static_cast<int>(height));
    cairo_surface_t* surface = image.Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copied row by row because the surface's stride may be longer than the width * 4 bytes of a
    // packed row.
    for (std::uint32_t row = 0; row < height; ++row)
        std::memcpy(data + static_cast<std::size_t>(row) * stride,
                    pixels.data() + static_cast<std::size_t>(row) * width, std::size_t{width} * 4);
    cairo_surface_mark_dirty(surface);
    return image;
}

/// The cursors of the group from 450 to 459, and their readouts 5000 above.
bool IsRightEdgeGroup(std::int32_t cursorID)
{
    const auto inGroup = [](std::int32_t id) { return id >= 450 && id <= 459; };
    // 5455 counts as 455 and is in the group; 460 and 5460 are not.
    return inGroup(cursorID) || inGroup(cursorID - 5000);
}

} // namespace

bool CustomCursorBuilder::IsRightAlignedCursor(const CursorSpec& spec)
{
    constexpr std::int32_t kRightAligned[] = {381, 382, 383, 388, 394, 395, 396, 399, 400};
    for (const std::int32_t id : kRightAligned) {
        if (spec.cursorID == id || spec.cursorID - 5000 == id)
            return true;
    }
    return false;
}

// The pointer leads into icons_, so a hot spot that CreateBitmap changes through it is what Build
// gets from its own call.
CustomCursorBuilder::Icon* CustomCursorBuilder::GetCursorIcon(std::uint32_t pluginID, std::int32_t cursorID)
{
    const IconKey key{pluginID, cursorID};
    if (const auto found = icons_.find(key); found != icons_.end())
        return &found->second;
    const CursorSpec spec{.cursorID = cursorID, .pluginID = pluginID};
    const double scale = CursorResources::CursorScaleFactor();
    // An icon that cannot be loaded is not kept: the next cursor that needs it tries again.
    auto image = CursorResources::LoadImageFor(spec, scale);
    if (!image)
        return nullptr;
    // An icon without a readable hot spot is still used, with its spot at the top left corner.
    const POINT loaded = CursorResources::LoadHotSpot(pluginID, cursorID).value_or(POINT{});
    const POINT hotSpot{static_cast<LONG>(std::ceil(scale * loaded.x)), static_cast<LONG>(std::ceil(scale * loaded.y))};
    return &icons_.insert_or_assign(key, Icon{*image, hotSpot, hotSpot}).first->second;
}

bool CustomCursorBuilder::CreateBitmap(const CursorSpec& spec, std::uint32_t& width, std::uint32_t& height)
{
    if (!spec.bitmapCreationProc) {
        ASSERT_MSG(false, "CCursorMgr::CreateBitmapForCustomCursor: CursorSpec does not contain a bitmapCreationProc.");
        return false;
    }
    std::uint32_t w = width;
    std::uint32_t h = height;
    const std::uint32_t h0 = h;
    try {
        // Zero is transparent, so whatever the callback leaves unpainted shows nothing, and no
        // pixels of an earlier build remain.
        pixels_.assign(std::size_t{w} * h, 0);
    } catch (const std::length_error&) {
        ASSERT_MSG(false, "CCursorMgr::CreateBitmapForCustomCursor: unable to allocate pixel buffer.");
        return false;
    } catch (const std::bad_alloc&) {
        ASSERT_MSG(false, "CCursorMgr::CreateBitmapForCustomCursor: unable to allocate pixel buffer.");
        return false;
    }
    bool is32 = false;
    spec.bitmapCreationProc(pixels_.data(), &w, &h, &is32, false);
    // The callback may only make the cursor smaller.
    if (w == 0 || h == 0 || w > width || h > height)
        return false;
    if (!is32)
        WidenToOpaque32(pixels_, std::size_t{w} * h);
    // Rows were painted w pixels apart: that is the buffer's width from here on.
    Icon* icon =
        GetCursorIcon(spec.pluginID ? spec.pluginID : kOwnPluginID, spec.cursorID ? spec.cursorID : kDefaultIcon);
    if (icon) {
        const double scale = CursorResources::CursorScaleFactor();
        bool shift = false;
        const LONG x0 = icon->loadedHotSpot.x;
        icon->hotSpot = icon->loadedHotSpot;
        // An icon whose hot spot lies at its right goes to the cursor's right edge, leaving the readout room on the
        // left; it is always worked out from the loaded spot, so that building again gives the same cursor.
        if (std::abs(scale - 1.0) < 1e-8 && x0 >= 17) {
            // With w = 48 the spot goes to x = 46, and the icon is drawn 48 - 32 = 16 pixels to
            // the right.
            icon->hotSpot.x = static_cast<std::int16_t>(w - 2);
            shift = true;
        } else if (scale > 1.00000001 && x0 >= 33) {
            const bool atRightEdge = IsRightEdgeGroup(spec.cursorID) || IsRightAlignedCursor(spec);
            // At a scale of 2 with w = 128 and x0 = 40, the spot is at 125 for a right-edge
            // cursor, else at 128 - 64 + 40 = 104, moved by the same 64 pixels as the icon.
            icon->hotSpot.x =
                static_cast<std::int16_t>(atRightEdge ? static_cast<LONG>(w) - 3 : static_cast<LONG>(w) - 64 + x0);
            shift = true;
        }
        // A callback that shrank the height may have left too little for the icon. The height
        // grows back no further than h0, for which the buffer was allocated; a taller icon is cut
        // off.
        const auto iconHeight = static_cast<std::uint32_t>(icon->image.Height());
        if (iconHeight > h && iconHeight <= h0)
            h = iconHeight;
        DrawIcon(*icon, w, h, shift ? (w / scale - 32.0) * scale : 0.0);
    }
    width = w;
    height = h;
    return true;
}

// Paints straight into pixels_, which the surface borrows, so the pixels must already be 32-bit
// and their rows width apart. The icon is blended over the picture, which shows through where the
// icon is transparent.
void CustomCursorBuilder::DrawIcon(const Icon& icon, std::uint32_t width, std::uint32_t height, double dx)
{
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> port(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32,
                                            static_cast<int>(width), static_cast<int>(height),
                                            static_cast<int>(width * 4)),
        cairo_surface_destroy);
    if (cairo_surface_status(port.get()) != CAIRO_STATUS_SUCCESS)
        return;
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(port.get()), cairo_destroy);
    cairo_translate(context.get(), dx, 0);
    cairo_set_source_surface(context.get(), icon.image.Surface(), 0, 0);
    cairo_paint(context.get());
    cairo_surface_flush(port.get());
}

HCURSOR CustomCursorBuilder::Build(const CursorSpec& spec)
{
    const auto side = static_cast<std::uint32_t>(CursorResources::CursorScaleFactor() * kSide);
    std::uint32_t width = side;
    std::uint32_t height = side;
    if (!CreateBitmap(spec, width, height))
        return nullptr;
    // The same defaults as in CreateBitmap; if they differed, the hot spot would belong to another
    // icon than the one drawn.
    const std::uint32_t pluginID = spec.pluginID ? spec.pluginID : kOwnPluginID;
    const std::int32_t cursorID = spec.cursorID ? spec.cursorID : kDefaultIcon;
    // Without an icon, the cursor's own hot spot, at the display's scale as an icon's would be.
    POINT hotSpot{};
    if (const Icon* icon = GetCursorIcon(pluginID, cursorID)) {
        hotSpot = icon->hotSpot;
    } else if (const auto loaded = CursorResources::LoadHotSpot(pluginID, cursorID)) {
        const double scale = CursorResources::CursorScaleFactor();
        hotSpot = {static_cast<LONG>(std::ceil(scale * loaded->x)), static_cast<LONG>(std::ceil(scale * loaded->y))};
    }
    return windows::CreateCursorFromBitmap(ToBitmap(pixels_, width, height), hotSpot);
}
