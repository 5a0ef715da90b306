/*
 * Serves two fixed lists of sample prompts with their identifiers, one for graphics and one for
 * text. Making the object runs MakeList on each constant table, which translates the keys and
 * splits the rows into two parallel vectors. The getters then pick a list by their flag and hand
 * out its count or references into it, with no further lookup. Nothing changes the lists after
 * construction, so an index keeps its meaning for the object's life.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"

#include <span>
#include <vector>

namespace {

struct Sample {
    const char* key;
    int32_t identifier;
};

// The keys are spelled as the string tables have them ("TGlass", "steel").
constexpr Sample kGraphicSamples[] = {
    {"kSampleGraphicEffectGraniteStr", 7057}, {"kSampleGraphicEffectTGlassStr", 7056},
    {"kSampleGraphicEffectWoodStr", 7062},    {"kSampleGraphicEffectCaramelStr", 7053},
    {"kSampleGraphicEffectNeonStr", 7060},    {"kSampleGraphicEffectBambooStr", 7050},
    {"kSampleGraphicEffectBalloonStr", 7049}, {"kSampleGraphicEffectMarbleStr", 7058},
    {"kSampleGraphicEffectFlowerStr", 7055},  {"kSampleGraphicEffectCactusStr", 7052},
    {"kSampleGraphicEffectBrassStr", 7051},   {"kSampleGraphicEffectWoolStr", 7063},
    {"kSampleGraphicEffectLeatherStr", 7054}, {"kSampleGraphicEffectSteelStr", 7064},
    {"kSampleGraphicEffectGrassStr", 7068},   {"kSampleGraphicEffectPlasticStr", 7069},
    {"kSampleGraphicEffectJuteStr", 7061},    {"kSampleGraphicEffectLightStr", 7059},
};

// Row order is the index order that callers see, and it differs from the graphics table: index 0
// is 7057 there and 7104 here, so an index is good only with the flag it was taken for.
constexpr Sample kTextSamples[] = {
    {"kSampleTextEffectBalloonStr", 7104},    {"kSampleTextEffectBambooStr", 7087},
    {"kSampleTextEffectCactusStr", 7088},     {"kSampleTextEffectCaramelStr", 7089},
    {"kSampleTextEffectEmbroideryStr", 7090}, {"kSampleTextEffectGlassStr", 7091},
    {"kSampleTextEffectGraniteStr", 7092},    {"kSampleTextEffectJellyStr", 7093},
    {"kSampleTextEffectJuteStr", 7094},       {"kSampleTextEffectLeatherStr", 7005},
    {"kSampleTextEffectLightStr", 7096},      {"kSampleTextEffectMarbleStr", 7097},
    {"kSampleTextEffectNeonStr", 7098},       {"kSampleTextEffectPaintingStr", 7099},
    {"kSampleTextEffectSmokeStr", 7100},      {"kSampleTextEffectWoodStr", 7101},
    {"kSampleTextEffectWoolStr", 7102},       {"kSampleTextEffectsteelStr", 7103},
};

// Two vectors, not one of pairs, because the getters return each whole column by reference. Entry
// i of one belongs to entry i of the other.
struct SampleList {
    std::vector<ZqString> prompts;
    std::vector<int32_t> identifiers;
};

SampleList MakeList(std::span<const Sample> samples)
{
    SampleList list;
    for (const Sample& sample : samples) {
        // Both pushes happen once for each sample, which keeps the vectors equally long;
        // GetSampleCount measures the prompts alone.
        list.prompts.push_back(ZqString::Key(sample.key).Translated());
        list.identifiers.push_back(sample.identifier);
    }
    return list;
}

/// The sample prompts that the context bar's sample-effects icon offers, as translated when the icon was made.
class GraphicEffectsData final : public CZqUnknown<IGraphicEffectsData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetSampleCount(bool text) const override { return int32_t(List(text).prompts.size()); }
    // The reference points into this object's own list, so it must not be used once the object is
    // gone.
    [[nodiscard]] const ZqString& GetSamplePrompt(int32_t index, bool text) const override
    {
        return List(text).prompts[std::size_t(index)];
    }
    [[nodiscard]] const int32_t& GetSampleIdentifier(int32_t index, bool text) const override
    {
        return List(text).identifiers[std::size_t(index)];
    }
    [[nodiscard]] const std::vector<ZqString>& GetSamplePrompts(bool text) const override { return List(text).prompts; }
    [[nodiscard]] const std::vector<int32_t>& GetSampleIdentifiers(bool text) const override
    {
        return List(text).identifiers;
    }

private:
    [[nodiscard]] const SampleList& List(bool text) const { return text ? text_ : graphic_; }

    SampleList graphic_ = MakeList(kGraphicSamples);
    SampleList text_ = MakeList(kTextSamples);
};

REGISTER_IMPLEMENTATION(GraphicEffectsData, kGraphicEffectsDataImpl);

} // namespace
