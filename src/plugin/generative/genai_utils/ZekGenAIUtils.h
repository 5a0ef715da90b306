#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <optional>

/// The native side of the generative-AI panel: it holds no state, and every request it takes becomes one command to
/// the panel's extension through the application's extension controller. Its answers about the selection come from
/// the document model as it is at the time of the call.
class ZekGenAIUtils final : public CZqUnknown<IZekGenAIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    GenAIError GenerateImage(const std::string& prompt) override;
    GenAIError ExpandImage(const std::string& prompt) override;
    GenAIError GenerateEffect(const StringPairs& pairs) override;
    void ReportVariation(const std::string& imageUri) override;
    void LikeVariation(const std::string& imageUri) override;
    void DislikeVariation(const std::string& imageUri) override;
    [[nodiscard]] bool IsGenAIPageItem(const UIDRef& item) const override;
    void AbortGenAIOperation() override;
    [[nodiscard]] std::string GetSelectedGenAIAssetURI() const override;
    [[nodiscard]] bool IsGraphicEffectsAvailable() const override;
    bool GetGenerativeEffectTarget(std::string* category) const override;
    GenAIError InvokeTextToImageModal() override;
    [[nodiscard]] bool IsGenAIRegionRestricted() const override;
    [[nodiscard]] bool FrameHasAreaToExpand(const UIDRef& frame, bool honourStroke) const override;
    [[nodiscard]] bool IsImageEligibleForGenAI(const UIDRef& item) const override;
    [[nodiscard]] bool IsShapeEligibleForEffects(const UIDRef& item) const override;
    [[nodiscard]] bool IsGenerativeEffectAsset(const UIDRef& item) const override;
    [[nodiscard]] UIDList GetSelectedPageItems() const override;
    bool GetTextEffectTarget(std::string* category) const override;
    [[nodiscard]] bool IsSelectedShapeEligible() const override;
    [[nodiscard]] bool IsGenerativeTextAvailable() const override;

    GenAIError GenerateText(const std::string& prompt) override;
    GenAIError ShortenText(const std::string& prompt) override;
    GenAIError LengthenText(const std::string& prompt) override;
    GenAIError RephraseText(const std::string& prompt, const std::string& tone) override;

    void ShowGenAIPanel() override;
    void OpenGenEffectSample(const std::string& name) override;
    void LogGenAIUsageEvent(const std::string& text) override;
    void ShowWordLimitAlert() override;

private:
    static void SendCommand(const char* command, const std::optional<std::string>& payload);
    /// Sends the pairs as one JSON object of strings.
    static void SendPairs(const char* command, const StringPairs& pairs);
    /// Shows the panel, then sends the pairs.
    GenAIError SendPanelMessage(const char* command, const StringPairs& pairs);
};
