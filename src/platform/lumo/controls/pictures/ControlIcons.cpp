/*
 * Draws an icon by finding its SVG text by name in an external table, building an image from it on
 * first use and tinting that image on each draw. The images are kept in a function-local static,
 * one slot per icon, for all callers.
 */
#include "platform/lumo/controls/pictures/ControlIcons.h"

#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <array>
#include <utility>

namespace lumoui::controls {

extern const std::pair<std::string_view, std::string_view> kControlIconTexts[];
extern const std::size_t kControlIconCount;

namespace {

// Indexed by the value of ControlIcon, so both must keep the same order: kChevronRight is 4 and
// gives "chevron-right".
constexpr std::array<std::string_view, 7> kNames{"check",         "mixed",      "radio-dot", "chevron-down",
                                                 "chevron-right", "chevron-up", "gear"};

std::string_view TextOf(ControlIcon icon)
{
    const auto name = ControlIconName(icon);
    for (std::size_t i = 0; i < kControlIconCount; ++i) {
        if (kControlIconTexts[i].first == name)
            return kControlIconTexts[i].second;
    }
    return {};
}

scrivet::SVGImage* ImageOf(ControlIcon icon)
{
    static std::array<IntrusivePtr<scrivet::SVGImage>, kNames.size()> images;
    auto& image = images[static_cast<std::size_t>(icon)];
    // A missing text leaves the slot null, so the table is searched again on the next call and
    // DrawControlIcon draws nothing.
    if (!image) {
        const auto text = TextOf(icon);
        if (text.empty())
            return nullptr;
        image = MakeRef<scrivet::SVGImage>(std::string(text));
    }
    return image.get();
}

} // namespace

std::string_view ControlIconName(ControlIcon icon)
{
    return kNames[static_cast<std::size_t>(icon)];
}

bool HasControlIcon(ControlIcon icon)
{
    return !TextOf(icon).empty();
}

void DrawControlIcon(Scrivet& context, ControlIcon icon, const RectF& box, ColorRGBA color)
{
    if (auto* image = ImageOf(icon))
        context.DrawTintedImage(*image, box, color);
}

} // namespace lumoui::controls
