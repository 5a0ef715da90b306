#include "plugin/tools/cursors/CursorResources.h"

#include "hostlib/base/Resources.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/windows/input/Cursors.h"

#include <cairo.h>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace {

constexpr std::uint32_t kOwnPluginID = 91137;
constexpr std::string_view kFolder = "cursors";

/// The platform's cursor for a reserved id; none for resource cursors.
std::optional<StockCursor> StockCursorOf(std::int32_t cursorID)
{
    switch (cursorID) {
    case CursorSpec::kStandardPointer:
        return IDC_ARROW;
    case CursorSpec::kBusyCursor:
        return IDC_WAIT;
    case CursorSpec::kSizeNWSE:
        return IDC_SIZENWSE;
    case CursorSpec::kSizeNESW:
        return IDC_SIZENESW;
    case CursorSpec::kSizeWE:
        return IDC_SIZEWE;
    case CursorSpec::kSizeNS:
        return IDC_SIZENS;
    default:
        return std::nullopt;
    }
}

/// The folder's file for the cursor, when the cursor spec names one of this plug-in's cursors.
std::optional<TyFile> FindFile(const CursorSpec& spec, std::string_view extension, const char* refusal)
{
    if (spec.pluginID == 0 && !spec.file.IsEmpty()) {
        ASSERT_MSG(false, refusal);
        return std::nullopt;
    }
    // Other plug-ins bring no cursors of their own.
    if (spec.pluginID != 0 && spec.pluginID != kOwnPluginID)
        return std::nullopt;
    if (spec.cursorID < 0)
        return std::nullopt;
    return Resources::Find(kFolder, std::to_string(spec.cursorID) + std::string(extension));
}

std::optional<display::Bitmap> LoadPng(const TyFile& file)
{
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> png(
        cairo_image_surface_create_from_png(file.GetPath().c_str()), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    if (width <= 0 || height <= 0)
        return std::nullopt;
    display::Bitmap image(width, height);
    const auto context = image.Draw(display::Rect{0, 0, width, height});
    cairo_set_source_surface(context.get(), png.get(), 0, 0);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return image;
}

/// A drawing of a cursor, with `scale` device pixels to each of its units, so that it is sharp at every scale.
std::optional<display::Bitmap> LoadSvg(const TyFile& file, double scale)
{
    std::ifstream in(file.GetPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto image = lumoui::MakeRef<lumoui::scrivet::SVGImage>(text.str());
    const auto size = image->GetSize();
    const auto raster =
        image->GetRasterFor({static_cast<float>(size.width * scale), static_cast<float>(size.height * scale)});
    if (!raster)
        return std::nullopt;
    const auto pixels = raster->GetPixels();
    if (pixels.width <= 0 || pixels.height <= 0)
        return std::nullopt;
    display::Bitmap bitmap(pixels.width, pixels.height);
    cairo_surface_t* surface = bitmap.Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < pixels.height; ++row)
        std::memcpy(data + static_cast<std::size_t>(row) * stride,
                    pixels.pixels + static_cast<std::size_t>(row) * pixels.pixelsPerRow,
                    static_cast<std::size_t>(pixels.width) * 4);
    cairo_surface_mark_dirty(surface);
    return bitmap;
}

/// The cursor's drawing, where it has one; a cursor spec that names a file is refused with the image.
std::optional<TyFile> FindDrawing(const CursorSpec& spec)
{
    if (spec.pluginID == 0 && !spec.file.IsEmpty())
        return std::nullopt;
    return FindFile(spec, ".svg", "");
}

/// The variant of a cursor drawn for a scale of 2 or 1.5, which lies this far above it.
std::optional<std::int32_t> VariantOffset(double scale)
{
    if (scale == 2.0)
        return 3000;
    if (scale == 1.5)
        return 4000;
    return std::nullopt;
}

} // namespace

namespace CursorResources {

/// The cursor's image in device pixels: its variant drawn for the scale where there is one, else the plain image
/// scaled.
std::optional<display::Bitmap> LoadImageFor(const CursorSpec& spec, double scale)
{
    if (StockCursorOf(spec.cursorID))
        return std::nullopt;
    // A drawing that cannot be drawn leaves the image to stand for it.
    if (const auto drawing = FindDrawing(spec))
        if (auto drawn = LoadSvg(*drawing, scale))
            return drawn;
    auto plain = LoadImage(spec);
    if (scale == 1.0)
        return plain;
    std::optional<display::Bitmap> variantImage;
    if (const auto offset = VariantOffset(scale)) {
        CursorSpec variant = spec;
        variant.cursorID += *offset;
        variantImage = LoadImage(variant);
    }
    // A cursor drawn only for this scale is shown as it is drawn.
    if (!plain)
        return variantImage;
    const int width = static_cast<int>(std::lround(plain->Width() * scale));
    const int height = static_cast<int>(std::lround(plain->Height() * scale));
    // A variant of another size would put the hot spot in the wrong place.
    if (variantImage && variantImage->Width() == width && variantImage->Height() == height)
        return variantImage;
    display::Bitmap scaled(width, height);
    const auto context = scaled.Draw(display::Rect{0, 0, width, height});
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), plain->Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return scaled;
}

HCURSOR Load(const CursorSpec& spec)
{
    if (const auto stock = StockCursorOf(spec.cursorID))
        return LoadCursorW(nullptr, *stock);
    const double scale = CursorScaleFactor();
    const auto image = LoadImageFor(spec, scale);
    if (!image)
        return nullptr;
    const auto hotSpot = LoadHotSpot(spec.pluginID, spec.cursorID);
    if (!hotSpot)
        return nullptr;
    // The display's cursors are in device pixels, as is the hot spot.
    const POINT scaledHotSpot{static_cast<LONG>(std::ceil(scale * hotSpot->x)),
                              static_cast<LONG>(std::ceil(scale * hotSpot->y))};
    return windows::CreateCursorFromBitmap(*image, scaledHotSpot);
}

std::optional<display::Bitmap> LoadImage(const CursorSpec& spec)
{
    if (StockCursorOf(spec.cursorID))
        return std::nullopt;
    if (const auto drawing = FindDrawing(spec))
        if (auto drawn = LoadSvg(*drawing, 1.0))
            return drawn;
    const auto file = FindFile(spec, ".png", "CCursorMgr::Platform_LoadCursor: CursorSpec with a resource file found");
    return file ? LoadPng(*file) : std::nullopt;
}

double CursorScaleFactor()
{
    const auto* display = display::Display::Current();
    return display ? display->Scale() : 1.0;
}

bool Exists(const CursorSpec& spec)
{
    if (StockCursorOf(spec.cursorID))
        return true;
    // Only the image counts: a cursor that has a drawing and no image is not taken to exist.
    return FindFile(spec, ".png", "CCursorMgr::Platform_TestCursor: CursorSpec with a resource file found").has_value();
}

std::optional<POINT> LoadHotSpot(std::uint32_t pluginID, std::int32_t cursorID)
{
    const auto file = FindFile(CursorSpec{.cursorID = cursorID, .pluginID = pluginID}, ".hot", "");
    if (!file) {
        ASSERT_MSG(false, "Failed to find hotspot info.");
        return std::nullopt;
    }
    std::ifstream in(file->GetPath());
    const auto hotSpot = ReadHotSpot(in);
    if (!hotSpot)
        ASSERT_MSG(false, "CCursorMgr couldn't get resource for this resource id");
    return hotSpot;
}

std::optional<POINT> ReadHotSpot(std::istream& in)
{
    long x = 0;
    long y = 0;
    constexpr long kMin = std::numeric_limits<std::int16_t>::min();
    constexpr long kMax = std::numeric_limits<std::int16_t>::max();
    if (!(in >> x >> y) || x < kMin || y < kMin || x > kMax || y > kMax)
        return std::nullopt;
    return POINT{static_cast<LONG>(x), static_cast<LONG>(y)};
}

} // namespace CursorResources
