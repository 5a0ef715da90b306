#pragma once

#include "hostlib/base/URI.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The result of a generative request: code 0 with no message for success.
struct GenAIError {
    int32_t code = 0;
    std::string message;

    friend bool operator==(const GenAIError&, const GenAIError&) = default;
};

/// One generated image as the host knows it.
struct GenAIAssetRecord {
    URI imageUri;
    ZqString modelHash;
};

/// On the utilities boss: the native side of the generative-AI panel. It makes no request of its own: each request
/// becomes a command to the panel's extension, and the panel reports its own failures to the user. Around that it
/// answers what the native interface asks before it offers a generative action, shows the feature's few native
/// dialogs and relays its usage events. Main thread only.
class IZekGenAIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91294};

    using StringPairs = std::map<std::string, std::string>;

    /// Refuses an empty prompt with code 1, "Prompt cannot be empty", and sends nothing then.
    virtual GenAIError GenerateImage(const std::string& prompt) = 0;
    /// Grows the selected image to its frame; an empty prompt is sent too.
    virtual GenAIError ExpandImage(const std::string& prompt) = 0;
    /// Fills the selected shape or text with an effect; the pairs travel as string members.
    virtual GenAIError GenerateEffect(const StringPairs& pairs) = 0;
    /// Has the panel's text-to-image view go to the image of that URI.
    virtual void NavigateTextToImage(const std::string& imageUri) = 0;

    // Feedback on a generated variation, named by its image's URI.
    virtual void ReportVariation(const std::string& imageUri) = 0;
    virtual void LikeVariation(const std::string& imageUri) = 0;
    virtual void DislikeVariation(const std::string& imageUri) = 0;

    /// A message dialog showing the text; it is not waited for.
    virtual void ShowGenAIMessageDialog(const std::string& text) = 0;
    // The progress dialog of a generative request, when it is the front dialog.
    virtual void CloseGenAIProgressDialog() = 0;
    /// Moves the bar on by one, and again every 300 ms up to 99.
    virtual void AdvanceGenAIProgress() = 0;
    virtual void DisableGenAIProgressButton() = 0;

    /// Tells the panel which generated images came and which went, in order.
    virtual void SyncGenAIAssets(const std::vector<GenAIAssetRecord>& created,
                                 const std::vector<GenAIAssetRecord>& deleted) = 0;
    /// Whether the page item shows an image that the generative service made.
    [[nodiscard]] virtual bool IsGenAIPageItem(const UIDRef& item) const = 0;
    /// Cancels the request that is running.
    virtual void AbortGenAIOperation() = 0;
    /// Deletes a variation; one that the document shows is deleted only when the user confirms.
    virtual void DeleteGenAIVariation(const URI& asset) = 0;
    /// Asks whether to delete a variation that the document shows; false when alerts are switched off.
    virtual bool ConfirmDeleteVariation() = 0;
    /// Tells the panel that a variation was deleted.
    virtual void NotifyVariationDeleted(const URI& asset, const ZqString& modelHash, bool deleteFromDocStorage) = 0;
    /// Logs a usage event that the panel describes as a JSON object.
    virtual void LogPanelUsageEvent(const std::string& eventJson) = 0;
    /// The URI of the generated image of the one selected page item; empty when there is none.
    [[nodiscard]] virtual std::string GetSelectedGenAIAssetURI() const = 0;
    /// Send the panel "refreshPanel", or "clearPanel", with no payload.
    virtual void RefreshGenAIPanel() = 0;
    virtual void ClearGenAIPanel() = 0;
    /// Whether the generative service can be used now.
    [[nodiscard]] virtual bool IsGenAIServiceAvailable() const = 0;

    /// A feature flag as {"featureMode": mode, "isEnabled": 0 or 1}.
    [[nodiscard]] virtual std::map<std::string, int32_t> GetFeatureFlagInfo(const std::string& feature) const = 0;
    /// The same as JSON text; the alt-text flag also names the model that the panel is to use.
    [[nodiscard]] virtual std::string GetFeatureFlagConfigJSON(const std::string& feature) const = 0;
    /// Has the panel keep the expansion it shows.
    virtual void CommitExpansion() = 0;
    /// Whether the flag is in force: enabled with a mode other than 0, with a few flags answered otherwise.
    virtual bool IsFeatureActive(const std::string& feature) = 0;
    /// Whether generative effects are offered at all: only in an English interface, unless switched off by its flag.
    /// The flag is read once and its answer kept.
    [[nodiscard]] virtual bool IsGraphicEffectsAvailable() const = 0;
    /// Whether the selection can take a generative effect; `category`, when given, receives "Shape", "TextFrame" or
    /// "TextSelection" (a text category wins over "Shape"). A restricted session answers false and leaves it alone.
    virtual bool GetGenerativeEffectTarget(std::string* category) const = 0;
    /// Shows the panel when it is hidden and opens its text-to-image dialog.
    virtual GenAIError InvokeTextToImageModal() = 0;
    /// Whether the generative features are withheld here, as in a region that may not offer them.
    [[nodiscard]] virtual bool IsGenAIRegionRestricted() const = 0;
    /// Whether the frame's content leaves part of the frame uncovered, into which its image can grow.
    [[nodiscard]] virtual bool FrameHasAreaToExpand(const UIDRef& frame, bool honourStroke) const = 0;
    /// Whether the item is an image frame that image requests take.
    [[nodiscard]] virtual bool IsImageEligibleForGenAI(const UIDRef& item) const = 0;
    /// Whether an effect can take the item as a shape.
    [[nodiscard]] virtual bool IsShapeEligibleForEffects(const UIDRef& item) const = 0;
    // The panel's switch of the host action that it drives.
    virtual void SetGenAIActionFlagOn() = 0;
    virtual void SetGenAIActionFlagOff() = 0;
    /// Opens the onboarding sample of that name: "TryGenEffect" the effects sample, any other the text-to-image one.
    virtual void OpenGenAIOnboardingSample(const std::string& name) = 0;
    /// Whether the item shows a generated effect; `kInvalidUIDRef` stands for the one selected item.
    [[nodiscard]] virtual bool IsGenerativeEffectAsset(const UIDRef& item) const = 0;
    /// Whether the one selected item is a graphic frame without content.
    [[nodiscard]] virtual bool IsSelectedEmptyGraphicFrame() const = 0;
    /// The page items that the active context's selection holds.
    [[nodiscard]] virtual UIDList GetSelectedPageItems() const = 0;
    /// Whether the selection is text that effects can take: the one selected frame's text, or selected text.
    /// `category`, when given and the answer is true, receives "TextFrame" or "TextSelection".
    virtual bool GetTextEffectTarget(std::string* category) const = 0;
    /// Whether exactly one page item is selected and an effect can take it as a shape.
    [[nodiscard]] virtual bool IsSelectedShapeEligible() const = 0;
    /// Logs that a generative fill rendered, with the selection's effect category.
    virtual void LogGenFillRenderEvent() = 0;
    /// Warns that the fill's outline cannot be used.
    virtual void ShowGenFillOutlineError() = 0;
    /// Hands the panel a usage event to report; the pairs travel as string members.
    virtual void SendAnalyticsEventToPanel(const StringPairs& pairs) = 0;
    /// Has the panel write alternative text for the selected images.
    virtual void GenerateAndApplyAltText() = 0;

    /// Whether generative text is offered at all, and with it the type tools that go with it.
    [[nodiscard]] virtual bool IsGenerativeTextAvailable() const = 0;

    // Text requests: the panel is shown first; "prompt" is always sent, "tone" only when it is not empty.
    virtual GenAIError GenerateText(const std::string& prompt) = 0;
    virtual GenAIError ShortenText(const std::string& prompt) = 0;
    virtual GenAIError LengthenText(const std::string& prompt) = 0;
    /// Fits the frame's text to what remains; each member is sent only when it is not empty.
    virtual GenAIError SendCopyFit(const std::string& textInFrame, const std::string& remainingChars,
                                   const std::string& remainingWords) = 0;
    virtual GenAIError RephraseText(const std::string& prompt, const std::string& tone) = 0;

    /// Shows the generative-AI panel; nothing happens while its extension has no panel.
    virtual void ShowGenAIPanel() = 0;
    /// Tells the user that a text is too long to send; it is not waited for.
    virtual void ShowWordLimitAlert() = 0;

    /// On lets the next two selection notifications pass without a panel refresh, as after a change that the panel
    /// made itself; off lets none.
    virtual void SetRefreshSuppression(bool on) = 0;
    /// True, once for each notification that is to pass, while any is; each answer counts one down.
    virtual bool ConsumeRefreshSuppression() = 0;
};
