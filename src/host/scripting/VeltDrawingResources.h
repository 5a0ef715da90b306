#pragma once

#include "libs/scripting_ui/UIBrushPen.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIImage.h"
#include "libs/scripting_ui/UIWidgetGState.h"

#include "platform/lumo/scrivet/Font.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Types.h"

#include <array>

namespace Velt {
class VeltBase;
}

/// The reference host's fonts, images, brushes and pens for scripts: fonts measure through our text layout, images
/// decode PNG and JPEG bytes, and theme colours are the current theme's colour roles, by index.
namespace VeltDrawing {

/// Our framework's font of a script font: its family, its size in points as drawing units, bold and italic.
[[nodiscard]] lumoui::scrivet::Font toFrameworkFont(const Velt::UIFont& font);
/// The colour of a theme colour index of the current theme; none outside the roles.
[[nodiscard]] lumoui::ColorRGBA themeColor(std::int32_t index);
/// A brush's or pen's colour: its own, else its theme colour.
[[nodiscard]] lumoui::ColorRGBA colorOf(bool hasColor, const float (&color)[4], std::int32_t themeIndex);

/// The application's defaults: the fonts "dialog" (the theme's body font) and "small", the theme colours by name
/// for brushes and pens, and the background and foreground of custom elements.
void installDefaults(Velt::VeltBase& global);

} // namespace VeltDrawing

class VeltFont : public Velt::UIFont {
public:
    explicit VeltFont(const JqCore::Array& args);

    void measureText(Velt::UIWidget* widget, const JqCore::String& text, double& width, double& height,
                     bool wrap) override;
    [[nodiscard]] double measureAscent(Velt::UIWidget* widget) override;
};

/// Each state's picture is decoded once, when its size or pixels are first asked for.
class VeltImage : public Velt::UIImage {
public:
    explicit VeltImage(const JqCore::Array& args);

    void getSize(std::uint32_t& width, std::uint32_t& height, std::uint32_t state) override;
    [[nodiscard]] void* getPlatformImage() override { return picture(0).get(); }
    /// The decoded picture of a state; null for one that has none or whose bytes are damaged.
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> picture(std::uint32_t state);

private:
    /// A picture that the resource-name service names: one of the host's own files.
    [[nodiscard]] static lumocore::IntrusivePtr<lumoui::scrivet::RasterImage>
    resourcePicture(const JqCore::String& name);

    std::array<lumocore::IntrusivePtr<lumoui::scrivet::RasterImage>, kStateCount> pictures_;
    std::array<bool, kStateCount> decoded_{};
};

class VeltBrush : public Velt::UIBrush {
public:
    explicit VeltBrush(const JqCore::Array& args)
        : UIBrush(args)
    {
    }
    [[nodiscard]] void* getPlatformBrush() override { return this; }
};

class VeltPen : public Velt::UIPen {
public:
    explicit VeltPen(const JqCore::Array& args)
        : UIPen(args)
    {
    }
    [[nodiscard]] void* getPlatformPen() override { return this; }
};

/// The graphics state of a widget of ours: theme colour indices are the current theme's colour roles.
class VeltGState : public Velt::UIWidgetGState {
public:
    using UIWidgetGState::UIWidgetGState;
    void resolveBackgroundColor(std::int32_t index, Velt::Rgba& rgba) override;
    void resolveForegroundColor(std::int32_t index, Velt::Rgba& rgba) override;
};
