#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

/// Generative support that offers nothing and sends nothing: a test overrides only what it asks.
class StubZekGenAIUtils : public CZqUnknown<IZekGenAIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    GenAIError GenerateImage(const std::string&) override { return {}; }
    GenAIError ExpandImage(const std::string&) override { return {}; }
    GenAIError GenerateEffect(const StringPairs&) override { return {}; }
    void ReportVariation(const std::string&) override { }
    void LikeVariation(const std::string&) override { }
    void DislikeVariation(const std::string&) override { }
    [[nodiscard]] bool IsGenAIPageItem(const UIDRef&) const override { return false; }
    void AbortGenAIOperation() override { }
    [[nodiscard]] std::string GetSelectedGenAIAssetURI() const override { return {}; }
    [[nodiscard]] bool IsGraphicEffectsAvailable() const override { return false; }
    bool GetGenerativeEffectTarget(std::string*) const override { return false; }
    GenAIError InvokeTextToImageModal() override { return {}; }
    [[nodiscard]] bool IsGenAIRegionRestricted() const override { return true; }
    [[nodiscard]] bool FrameHasAreaToExpand(const UIDRef&, bool) const override { return false; }
    [[nodiscard]] bool IsImageEligibleForGenAI(const UIDRef&) const override { return false; }
    [[nodiscard]] bool IsShapeEligibleForEffects(const UIDRef&) const override { return false; }
    [[nodiscard]] bool IsGenerativeEffectAsset(const UIDRef&) const override { return false; }
    [[nodiscard]] UIDList GetSelectedPageItems() const override { return {}; }
    bool GetTextEffectTarget(std::string*) const override { return false; }
    [[nodiscard]] bool IsSelectedShapeEligible() const override { return false; }
    [[nodiscard]] bool IsGenerativeTextAvailable() const override { return false; }
    GenAIError GenerateText(const std::string&) override { return {}; }
    GenAIError ShortenText(const std::string&) override { return {}; }
    GenAIError LengthenText(const std::string&) override { return {}; }
    GenAIError RephraseText(const std::string&, const std::string&) override { return {}; }
    void ShowGenAIPanel() override { }
    void OpenGenEffectSample(const std::string&) override { }
    void LogGenAIUsageEvent(const std::string&) override { }
    void ShowWordLimitAlert() override { }
};
