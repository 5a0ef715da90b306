/*
 * Supplies the fonts, images and colours that scripts draw with, translated into those of the
 * platform framework. Theme colours travel as the integer index of their role and become real
 * colours only when asked for, so they follow the theme that is current at that moment. Images are
 * decoded on first use, state by state, and the outcome is kept, failure included. The script's
 * named fonts and default colours come from a setup step that reads the current theme once.
 */
#include "host/scripting/VeltDrawingResources.h"

#include "host/scripting/VeltResourceNames.h"

#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/ResourceNameService.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

namespace VeltDrawing {

namespace {

using JqCore::String;
using JqCore::Variant;
using lumoui::theme::ColorRole;

/// The theme colours as scripts name them, with the roles whose index they stand for.
struct NamedColor {
    const char16_t* name;
    ColorRole role;
};
// A name listed here becomes a default of both the brush and the pen group. The role's number is
// what gets stored, and themeColor turns the same number back into a colour.
constexpr NamedColor kThemeColors[] = {
    {u"background", ColorRole::kBackground},
    {u"fill", ColorRole::kFill},
    {u"hoverFill", ColorRole::kHoverFill},
    {u"pressedFill", ColorRole::kPressedFill},
    {u"checkedFill", ColorRole::kCheckedFill},
    {u"outline", ColorRole::kOutline},
    {u"text", ColorRole::kText},
    {u"disabledText", ColorRole::kDisabledText},
    {u"accent", ColorRole::kAccent},
    {u"focusRing", ColorRole::kFocusRing},
    {u"selection", ColorRole::kSelection},
    {u"recessedFill", ColorRole::kRecessedFill},
};

} // namespace

lumoui::scrivet::Font toFrameworkFont(const Velt::UIFont& font)
{
    // An empty family or a size that is not positive keeps the framework font's own default.
    lumoui::scrivet::Font out;
    if (!font.getFamily().isEmpty())
        out.family = font.getFamily().encode();
    // Points are drawing units: script sizes and our controls' text agree at every scale.
    if (font.getSize() > 0)
        out.size = float(font.getSize());
    // The style is a set of bits, so bold and italic are tested apart and may both hold.
    out.weight = (font.getStyle() & Velt::FontStyle::kBold) ? lumoui::scrivet::FontWeight::kBold
                                                            : lumoui::scrivet::FontWeight::kRegular;
    out.italic = (font.getStyle() & Velt::FontStyle::kItalic) != 0;
    return out;
}

lumoui::ColorRGBA themeColor(std::int32_t index)
{
    // An index outside the roles gives a fully transparent colour instead of reading past the
    // theme's colours. The sign is tested before the conversion to an unsigned type.
    if (index < 0 || std::size_t(index) >= lumoui::theme::kColorRoleCount)
        return {0, 0, 0, 0};
    return lumoui::theme::CurrentTheme().Color(ColorRole(index));
}

lumoui::ColorRGBA colorOf(bool hasColor, const float (&color)[4], std::int32_t themeIndex)
{
    // A colour the script gave itself wins; the theme index counts only without one.
    if (hasColor)
        return {color[0], color[1], color[2], color[3]};
    return themeColor(themeIndex);
}

void installDefaults(Velt::VeltBase& global)
{
    const auto& theme = lumoui::theme::CurrentTheme();
    for (const auto& [name, role] :
         {std::pair{u"dialog", lumoui::theme::FontRole::kBody}, std::pair{u"small", lumoui::theme::FontRole::kSmall}}) {
        const auto& font = theme.FontFor(role);
        // The specification has the form family:size with a whole size, so a size of 12.5 is
        // written as 12.
        const String spec = String::print("%s:%d", font.family, int(font.size));
        global.addApplicationFont(String(name), spec, nullptr);
    }
    for (const auto& color : kThemeColors) {
        for (const char16_t* group : {u"brush", u"pen"})
            global.setDefaultValue(String(group), String(color.name), Variant(int(color.role)));
    }
    // What a custom element's colours go back to when a script sets them to null.
    global.setDefaultValue(String(u"brush"), String(u"Custom.background"), Variant(int(ColorRole::kBackground)));
    global.setDefaultValue(String(u"pen"), String(u"Custom.foreground"), Variant(int(ColorRole::kText)));
}

} // namespace VeltDrawing

// --- fonts ---

VeltFont::VeltFont(const JqCore::Array& args)
    : UIFont(args)
{
    // The base class has already read the arguments, so family, size and style are ready to be
    // measured here.
    setPlatformValue(measureAscent(nullptr));
}

void VeltFont::measureText(Velt::UIWidget*, const JqCore::String& text, double& width, double& height, bool wrap)
{
    // The width is input and output: with wrapping, an incoming 120 is the width to break lines
    // at, and is then replaced by the measured one. Without wrapping the incoming value is
    // ignored.
    const std::optional<float> wrapWidth = wrap ? std::optional<float>(float(width)) : std::nullopt;
    const lumoui::SizeF size =
        lumoui::scrivet::MeasureText(text.text(), VeltDrawing::toFrameworkFont(*this), wrapWidth);
    width = size.width;
    height = size.height;
}

double VeltFont::measureAscent(Velt::UIWidget*)
{
    // The ascent is the distance from the top of a one-line layout to its baseline.
    return lumoui::scrivet::TextLayout(u"X", VeltDrawing::toFrameworkFont(*this)).GetBaseline();
}

// --- images ---

VeltImage::VeltImage(const JqCore::Array& args)
    : UIImage(args)
{
}

lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> VeltImage::picture(std::uint32_t state)
{
    if (state >= kStateCount)
        return nullptr;
    // A separate flag tells "not tried yet" from "tried and failed", as both have a null picture.
    // A failed state is not tried again.
    if (decoded_[state])
        return pictures_[state];
    // Set before any work, since an image object may lead back here. If A stands for B and B for
    // A, the second request to A finds the flag set and returns null, which ends the recursion.
    decoded_[state] = true;
    if (getKind(state) == Velt::ImageKind::kObject) {
        // An image object stands for the picture of the image it is.
        JqCore::LiveObject* object = getImageObject(state);
        auto* image = object ? static_cast<Velt::UIImage*>(object->getAs(Velt::UIImage::kTag)) : nullptr;
        auto* ours = dynamic_cast<VeltImage*>(image);
        // The other image always gives its state 0, whichever state is asked for here. An image
        // that refers to itself gets no picture.
        if (ours && ours != this)
            pictures_[state] = ours->picture(0);
        return pictures_[state];
    }
    if (getKind(state) == Velt::ImageKind::kResource) {
        pictures_[state] = resourcePicture(getName(state));
        return pictures_[state];
    }
    if (getKind(state) == Velt::ImageKind::kFile) {
        // A file is read only when it begins as a picture does.
        try {
            detectFormat(state);
        } catch (const Velt::RuntimeError&) {
            // The flag is already set, so later requests return null without touching the file
            // again.
            return nullptr;
        }
    }
    std::size_t length = 0;
    // The bytes are owned here and live until decoding is done, as the view passed to the decoder
    // only points at them.
    const std::unique_ptr<std::uint8_t[]> bytes = getData(state, length);
    if (bytes)
        pictures_[state] =
            lumoui::scrivet::DecodeImage(std::string_view(reinterpret_cast<const char*>(bytes.get()), length));
    return pictures_[state];
}

lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> VeltImage::resourcePicture(const JqCore::String& name)
{
    // Each step may come up empty: no factory, no service, an unknown name or no picture file all
    // give null.
    const Velt::Factory* factory = Velt::Factory::getFactory();
    const Velt::ResourceNameService* service = factory ? factory->getResourceNameService() : nullptr;
    Velt::ResourceLocation where;
    if (!service || !service->findResource(name, where))
        return nullptr;
    const std::optional<TyFile> file = VeltResourceNames::pictureFile(where);
    if (!file)
        return nullptr;
    // Binary mode keeps the bytes as they are, with no line-end conversion. A file that cannot be
    // opened yields an empty string for the decoder.
    std::ifstream in(file->GetPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return lumoui::scrivet::DecodeImage(bytes);
}

void VeltImage::getSize(std::uint32_t& width, std::uint32_t& height, std::uint32_t state)
{
    // Zeroed first, so a state without a picture reports 0 by 0. Otherwise this may cause the
    // first decoding, and fractions of the size are cut off.
    width = height = 0;
    if (const auto image = picture(state)) {
        const lumoui::SizeF size = image->GetSize();
        width = std::uint32_t(size.width);
        height = std::uint32_t(size.height);
    }
}

// --- graphics states ---

void VeltGState::resolveBackgroundColor(std::int32_t index, Velt::Rgba& rgba)
{
    // An index outside the theme's roles comes out as transparent, with an alpha of 0.
    const lumoui::ColorRGBA color = VeltDrawing::themeColor(index);
    rgba = {color.red, color.green, color.blue, color.alpha};
}

void VeltGState::resolveForegroundColor(std::int32_t index, Velt::Rgba& rgba)
{
    // Foreground and background share one set of role indices, so the same lookup serves both.
    resolveBackgroundColor(index, rgba);
}
