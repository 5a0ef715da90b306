/*
 * Turns a panel's icon files or a numbered resource into a raster image, and hands such an image
 * to the palette library. Each loader keeps its images in a static map of its own, so that asking
 * again with the same key gives the same object. The loaders take darkness and scale from their
 * caller and do not read the brightness themselves; that comes from a replaceable source or from
 * the preferences.
 */
#include "plugin/panels/hosting/PaletteIcons.h"

#include "hostlib/base/Resources.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Supplier.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <map>
#include <string>
#include <tuple>

using lumoui::IntrusivePtr;
using lumoui::scrivet::RasterImage;

namespace {

enum class IconKind { kNone, kPNG, kSVG };

/// By the file's name, as icon sets are named: ".png" anywhere in it wins over ".svg".
IconKind KindOf(const TyFile& file)
{
    const ZqString name = file.GetFileName();
    if (name.Contains(ZqString::Literal(u".png")))
        return IconKind::kPNG;
    if (name.Contains(ZqString::Literal(u".svg")))
        return IconKind::kSVG;
    return IconKind::kNone;
}

// Both kinds are made for one scale, which is why the scale is part of the key in both caches.
IntrusivePtr<RasterImage> MakeImage(const std::string& bytes, IconKind kind, double scale)
{
    if (kind == IconKind::kPNG)
        return lumoui::scrivet::DecodeImage(bytes, float(scale));
    const auto svg = lumoui::MakeRef<lumoui::scrivet::SVGImage>(bytes);
    return svg->GetRaster(lumoui::scrivet::GetOSSupplier(), float(scale));
}

// Returns a reference, so that the setter and the reader share one object. As a local static it
// exists from its first use, whatever the order in which other statics are initialised.
std::function<double()>& BrightnessSource()
{
    static std::function<double()> source;
    return source;
}

} // namespace

void SetInterfaceBrightnessSource(std::function<double()> source)
{
    BrightnessSource() = std::move(source);
}

double CurrentInterfaceBrightness()
{
    // Calling an empty std::function throws, so it is tested first.
    if (BrightnessSource())
        return BrightnessSource()();
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    return preferences ? double(preferences->GetUIBrightness()) : kBrightnessThreshold;
}

std::vector<TyFile> IconFileCandidates(const IPanelIconProvider& icons, bool dark, double scale)
{
    // Every scale above 1.0 asks for the high resolution first, so 1.25 does as well as 2.0.
    const bool hiRes = scale > 1.0;
    std::vector<TyFile> files;
    // A dark interface at 2.0 gets dark high, dark standard, dark high, then light high, light
    // standard, light high. The repeated entry does no harm to a search that stops at the first
    // file that exists.
    if (dark)
        files = {hiRes ? icons.GetDarkHiResIconFile() : icons.GetDarkIconFile(), icons.GetDarkIconFile(),
                 icons.GetDarkHiResIconFile()};
    for (const TyFile& file :
         {hiRes ? icons.GetHiResIconFile() : icons.GetIconFile(), icons.GetIconFile(), icons.GetHiResIconFile()})
        files.push_back(file);
    return files;
}

IntrusivePtr<RasterImage> LoadPaletteIcon(const IPanelIconProvider& icons, bool dark, double scale)
{
    for (const TyFile& file : IconFileCandidates(icons, dark, scale)) {
        if (file.IsEmpty() || !file.Exists())
            continue;
        const IconKind kind = KindOf(file);
        if (kind == IconKind::kNone)
            return {};
        static std::map<std::pair<std::filesystem::path, double>, IntrusivePtr<RasterImage>> cache;
        auto& cached = cache[{file.GetPath(), scale}];
        // A failed read leaves a null entry in the map, which counts as not loaded, so the next
        // call tries again.
        if (!cached) {
            std::string bytes;
            if (StreamUtil::ReadFile(file, bytes) != kSuccess)
                return {};
            cached = MakeImage(bytes, kind, scale);
        }
        return cached;
    }
    return {};
}

IntrusivePtr<RasterImage> LoadResourceIcon(std::uint32_t resource, bool dark, double scale)
{
    // The dark flag is part of the key even where both variants end up with the same file; that
    // file then has two images.
    static std::map<std::tuple<std::uint32_t, bool, double>, IntrusivePtr<RasterImage>> cache;
    auto& cached = cache[{resource, dark, scale}];
    if (cached)
        return cached;
    const std::string number = std::to_string(resource);
    std::vector<TyFile> files = dark ? Resources::FindAll("/icons/" + number + "_D.svg") : std::vector<TyFile>{};
    // For resource 120 a dark interface looks for "/icons/120_D.svg" and then for
    // "/icons/120.svg".
    if (files.empty())
        files = Resources::FindAll("/icons/" + number + ".svg");
    const auto bytes = files.empty() ? std::nullopt : ReadIconFile(files.front());
    if (!bytes || bytes->empty())
        return {};
    cached = MakeImage(*bytes, IconKind::kSVG, scale);
    return cached;
}

void SetTarnPaletteIconFromImage(RasterImage* image, void* palette)
{
    // Having no image is an ordinary case and leaves the palette's icon as it was, while a handle
    // that is no palette is a caller's mistake and asserts.
    if (!image)
        return;
    if (!palette || !TarnIsPalette(palette)) {
        ASSERT_FAIL("what are we trying to set an icon for - not a palette!");
        return;
    }
    TARN_CHECKRESULT(TarnPaletteChangeIcon(palette, TarnPaletteIconType_Normal, image));
    TARN_CHECKRESULT(TarnPaletteChangeIcon(palette, TarnPaletteIconType_Rollover, image));
}
