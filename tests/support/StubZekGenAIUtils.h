/*
 * Presents generative features as unavailable: the service, text, graphic effects and eligibility
 * queries give false, and the region query says restricted. Requests return a value-initialised
 * GenAIError at once and start no work, so no progress, variation or asset follows from them.
 * Commands and log calls are dropped without being counted, so a test that wants to see them must
 * record them in its override. As the queries are independent, enabling a feature for a caller can
 * take several overrides, for example both the service and the region answers.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

/// Generative support that offers nothing and sends nothing: a test overrides only what it asks.
class StubZekGenAIUtils : public CZqUnknown<IZekGenAIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // The prompt is not examined, so an empty string gets the same value-initialised result as any
    // other.
    GenAIError GenerateImage(const std::string&) override { return {}; }
    GenAIError ExpandImage(const std::string&) override { return {}; }
    GenAIError GenerateEffect(const StringPairs&) override { return {}; }
    void NavigateTextToImage(const std::string&) override { }
    void ReportVariation(const std::string&) override { }
    void LikeVariation(const std::string&) override { }
    void DislikeVariation(const std::string&) override { }
    void ShowGenAIMessageDialog(const std::string&) override { }
    void CloseGenAIProgressDialog() override { }
    void AdvanceGenAIProgress() override { }
    void DisableGenAIProgressButton() override { }
    void SyncGenAIAssets(const std::vector<GenAIAssetRecord>&, const std::vector<GenAIAssetRecord>&) override { }
    [[nodiscard]] bool IsGenAIPageItem(const UIDRef&) const override { return false; }
    void AbortGenAIOperation() override { }
    void DeleteGenAIVariation(const URI&) override { }
    // Answers as if the user declined, so a caller that asks first doesn't go on to delete.
    bool ConfirmDeleteVariation() override { return false; }
    void NotifyVariationDeleted(const URI&, const ZqString&, bool) override { }
    void LogPanelUsageEvent(const std::string&) override { }
    [[nodiscard]] std::string GetSelectedGenAIAssetURI() const override { return {}; }
    void RefreshGenAIPanel() override { }
    void ClearGenAIPanel() override { }
    [[nodiscard]] bool IsGenAIServiceAvailable() const override { return false; }
    // An empty map, so looking up any flag finds no entry; callers must use find or count rather
    // than at, which would throw.
    [[nodiscard]] std::map<std::string, int32_t> GetFeatureFlagInfo(const std::string&) const override { return {}; }
    [[nodiscard]] std::string GetFeatureFlagConfigJSON(const std::string&) const override { return {}; }
    void CommitExpansion() override { }
    bool IsFeatureActive(const std::string&) override { return false; }
    [[nodiscard]] bool IsGraphicEffectsAvailable() const override { return false; }
    // The string is not written when the answer is false, so a caller must check the result before
    // it reads the target. GetTextEffectTarget behaves the same way.
    bool GetGenerativeEffectTarget(std::string*) const override { return false; }
    GenAIError InvokeTextToImageModal() override { return {}; }
    // True is the unavailable answer here, unlike the queries around it, where false is.
    [[nodiscard]] bool IsGenAIRegionRestricted() const override { return true; }
    [[nodiscard]] bool FrameHasAreaToExpand(const UIDRef&, bool) const override { return false; }
    [[nodiscard]] bool IsImageEligibleForGenAI(const UIDRef&) const override { return false; }
    [[nodiscard]] bool IsShapeEligibleForEffects(const UIDRef&) const override { return false; }
    void SetGenAIActionFlagOn() override { }
    void SetGenAIActionFlagOff() override { }
    void OpenGenAIOnboardingSample(const std::string&) override { }
    [[nodiscard]] bool IsGenerativeEffectAsset(const UIDRef&) const override { return false; }
    [[nodiscard]] bool IsSelectedEmptyGraphicFrame() const override { return false; }
    [[nodiscard]] UIDList GetSelectedPageItems() const override { return {}; }
    bool GetTextEffectTarget(std::string*) const override { return false; }
    [[nodiscard]] bool IsSelectedShapeEligible() const override { return false; }
    void LogGenFillRenderEvent() override { }
    void ShowGenFillOutlineError() override { }
    void SendAnalyticsEventToPanel(const StringPairs&) override { }
    void GenerateAndApplyAltText() override { }
    [[nodiscard]] bool IsGenerativeTextAvailable() const override { return false; }
    GenAIError GenerateText(const std::string&) override { return {}; }
    GenAIError ShortenText(const std::string&) override { return {}; }
    GenAIError LengthenText(const std::string&) override { return {}; }
    GenAIError SendCopyFit(const std::string&, const std::string&, const std::string&) override { return {}; }
    GenAIError RephraseText(const std::string&, const std::string&) override { return {}; }
    void ShowGenAIPanel() override { }
    void ShowWordLimitAlert() override { }
    void SetRefreshSuppression(bool) override { }
    // Stays false even after SetRefreshSuppression(true), because that call stores nothing.
    bool ConsumeRefreshSuppression() override { return false; }
};
