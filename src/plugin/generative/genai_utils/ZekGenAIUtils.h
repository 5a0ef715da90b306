#pragma once

#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <optional>

/// The native side of the generative-AI panel. It holds no state: every request it takes becomes one command to the
/// panel's extension through the application's extension controller, and its answers about the selection come from
/// the document model as it is at the time of the call. The count of selection notifications that pass without a
/// refresh, and whether effects are offered, are kept once for the module.
class ZekGenAIUtils final : public CZqUnknown<IZekGenAIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    GenAIError GenerateImage(const std::string& prompt) override;
    GenAIError ExpandImage(const std::string& prompt) override;
    GenAIError GenerateEffect(const StringPairs& pairs) override;
    void NavigateTextToImage(const std::string& imageUri) override;
    void ReportVariation(const std::string& imageUri) override;
    void LikeVariation(const std::string& imageUri) override;
    void DislikeVariation(const std::string& imageUri) override;
    void ShowGenAIMessageDialog(const std::string& text) override;
    void CloseGenAIProgressDialog() override;
    void AdvanceGenAIProgress() override;
    void DisableGenAIProgressButton() override;
    void SyncGenAIAssets(const std::vector<GenAIAssetRecord>& created,
                         const std::vector<GenAIAssetRecord>& deleted) override;
    [[nodiscard]] bool IsGenAIPageItem(const UIDRef& item) const override;
    void AbortGenAIOperation() override;
    void DeleteGenAIVariation(const URI& asset) override;
    bool ConfirmDeleteVariation() override;
    void NotifyVariationDeleted(const URI& asset, const ZqString& modelHash, bool deleteFromDocStorage) override;
    void LogPanelUsageEvent(const std::string& eventJson) override;
    [[nodiscard]] std::string GetSelectedGenAIAssetURI() const override;
    void RefreshGenAIPanel() override;
    void ClearGenAIPanel() override;
    [[nodiscard]] bool IsGenAIServiceAvailable() const override;
    [[nodiscard]] std::map<std::string, int32_t> GetFeatureFlagInfo(const std::string& feature) const override;
    [[nodiscard]] std::string GetFeatureFlagConfigJSON(const std::string& feature) const override;
    void CommitExpansion() override;
    bool IsFeatureActive(const std::string& feature) override;
    [[nodiscard]] bool IsGraphicEffectsAvailable() const override;
    bool GetGenerativeEffectTarget(std::string* category) const override;
    GenAIError InvokeTextToImageModal() override;
    [[nodiscard]] bool IsGenAIRegionRestricted() const override;
    [[nodiscard]] bool FrameHasAreaToExpand(const UIDRef& frame, bool honourStroke) const override;
    [[nodiscard]] bool IsImageEligibleForGenAI(const UIDRef& item) const override;
    [[nodiscard]] bool IsShapeEligibleForEffects(const UIDRef& item) const override;
    void SetGenAIActionFlagOn() override;
    void SetGenAIActionFlagOff() override;
    void OpenGenAIOnboardingSample(const std::string& name) override;
    [[nodiscard]] bool IsGenerativeEffectAsset(const UIDRef& item) const override;
    [[nodiscard]] bool IsSelectedEmptyGraphicFrame() const override;
    [[nodiscard]] UIDList GetSelectedPageItems() const override;
    bool GetTextEffectTarget(std::string* category) const override;
    [[nodiscard]] bool IsSelectedShapeEligible() const override;
    void LogGenFillRenderEvent() override;
    void ShowGenFillOutlineError() override;
    void SendAnalyticsEventToPanel(const StringPairs& pairs) override;
    void GenerateAndApplyAltText() override;
    [[nodiscard]] bool IsGenerativeTextAvailable() const override;
    GenAIError GenerateText(const std::string& prompt) override;
    GenAIError ShortenText(const std::string& prompt) override;
    GenAIError LengthenText(const std::string& prompt) override;
    GenAIError SendCopyFit(const std::string& textInFrame, const std::string& remainingChars,
                           const std::string& remainingWords) override;
    GenAIError RephraseText(const std::string& prompt, const std::string& tone) override;
    void ShowGenAIPanel() override;
    void ShowWordLimitAlert() override;
    void SetRefreshSuppression(bool on) override;
    bool ConsumeRefreshSuppression() override;

    /// The usage event that a panel's JSON describes: its four names, then its other string and number members in
    /// the order of their keys. Text that is no JSON object gives an event of four empty names.
    [[nodiscard]] static TySDMEvent ParsePanelUsageEvent(const std::string& text);

private:
    static void SendCommand(const char* command, const std::optional<std::string>& payload);
    /// Sends the pairs as one JSON object of strings.
    static void SendPairs(const char* command, const StringPairs& pairs);
    /// Shows the panel, then sends the pairs.
    GenAIError SendPanelMessage(const char* command, const StringPairs& pairs);
    static void SendPanelEvent(const char* type);
    /// Tells the host's generative side that a text request goes out.
    static void NoteTextRequest();
};
