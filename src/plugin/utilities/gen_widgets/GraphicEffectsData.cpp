#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"

#include <array>
#include <string>
#include <vector>

namespace {

/// The sample effects, by the word that their string keys share; both lists hold them in this order.
constexpr std::array<const char*, 18> kEffectWords{"Granite", "Marble",   "Watercolor", "Neon",  "Origami", "Chrome",
                                                   "Wood",    "Glass",    "Embroidery", "Pixel", "Clay",    "Ink",
                                                   "Mosaic",  "PaperCut", "GoldLeaf",   "Moss",  "Frost",   "Denim"};
/// The pictures of the graphic effects are icons 3600 on, those of the text effects 3620 on.
constexpr int32_t kFirstGraphicImage = 3600;
constexpr int32_t kFirstTextImage = 3620;

struct EffectList {
    std::vector<ZqString> names;
    std::vector<int32_t> images;
};

EffectList MakeList(const char* kind, int32_t firstImage)
{
    EffectList list;
    for (std::size_t index = 0; index < kEffectWords.size(); ++index) {
        list.names.push_back(
            ZqString::Key(std::string("kSample") + kind + "Effect" + kEffectWords[index] + "Str").Translated());
        list.images.push_back(firstImage + int32_t(index));
    }
    return list;
}

/// The sample effects that the context bar's sample-effects icon offers, as translated when the icon was made.
class GraphicEffectsData final : public CZqUnknown<IGraphicEffectsData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetEffectCount(bool text) const override { return int32_t(List(text).names.size()); }
    [[nodiscard]] const ZqString& GetEffectName(int32_t index, bool text) const override
    {
        return List(text).names[std::size_t(index)];
    }
    [[nodiscard]] int32_t GetEffectImageId(int32_t index, bool text) const override
    {
        return List(text).images[std::size_t(index)];
    }

private:
    [[nodiscard]] const EffectList& List(bool text) const { return text ? text_ : graphic_; }

    EffectList graphic_ = MakeList("Graphic", kFirstGraphicImage);
    EffectList text_ = MakeList("Text", kFirstTextImage);
};

REGISTER_IMPLEMENTATION(GraphicEffectsData, kGraphicEffectsDataImpl);

} // namespace
