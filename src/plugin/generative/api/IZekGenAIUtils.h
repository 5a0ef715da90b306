#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <map>
#include <string>

/// The result of a generative request: code 0 with no message for success.
struct GenAIError {
    int32_t code = 0;
    std::string message;

    friend bool operator==(const GenAIError&, const GenAIError&) = default;
};

/// On the utilities boss: the native side of the generative-AI panel. It makes no request of its own: each request
/// becomes a command to the panel's extension, and the panel reports its own failures to the user.
class IZekGenAIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91294};

    using StringPairs = std::map<std::string, std::string>;

    // Image requests; the panel is not shown first.

    /// Refuses an empty prompt with code 1, "Prompt cannot be empty", and sends nothing then.
    virtual GenAIError GenerateImage(const std::string& prompt) = 0;
    /// Grows the selected image to its frame; an empty prompt is sent too.
    virtual GenAIError ExpandImage(const std::string& prompt) = 0;
    /// Fills the selected shape or text with an effect; the pairs travel as string members.
    virtual GenAIError GenerateEffect(const StringPairs& pairs) = 0;

    // Feedback on a generated variation, named by its image's URI.
    virtual void ReportVariation(const std::string& imageUri) = 0;
    virtual void LikeVariation(const std::string& imageUri) = 0;
    virtual void DislikeVariation(const std::string& imageUri) = 0;

    /// Whether the page item shows an image that the generative service made.
    [[nodiscard]] virtual bool IsGenAIPageItem(const UIDRef& item) const = 0;
    /// Cancels the request that is running.
    virtual void AbortGenAIOperation() = 0;
    /// The URI of the generated image of the one selected page item; empty when there is none.
    [[nodiscard]] virtual std::string GetSelectedGenAIAssetURI() const = 0;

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
    /// Whether the item shows a generated effect; `kInvalidUIDRef` stands for the one selected item.
    [[nodiscard]] virtual bool IsGenerativeEffectAsset(const UIDRef& item) const = 0;
    /// The page items that the active context's selection holds.
    [[nodiscard]] virtual UIDList GetSelectedPageItems() const = 0;
    /// Whether the selection is text that effects can take: the one selected frame's text, or selected text.
    /// `category`, when given and the answer is true, receives "TextFrame" or "TextSelection".
    virtual bool GetTextEffectTarget(std::string* category) const = 0;
    /// Whether exactly one page item is selected and an effect can take it as a shape.
    [[nodiscard]] virtual bool IsSelectedShapeEligible() const = 0;

    /// Whether generative text is offered at all, and with it the type tools that go with it.
    [[nodiscard]] virtual bool IsGenerativeTextAvailable() const = 0;

    // Text requests: the panel is shown first; "prompt" is always sent, "tone" only when it is not empty.
    virtual GenAIError GenerateText(const std::string& prompt) = 0;
    virtual GenAIError ShortenText(const std::string& prompt) = 0;
    virtual GenAIError LengthenText(const std::string& prompt) = 0;
    virtual GenAIError RephraseText(const std::string& prompt, const std::string& tone) = 0;

    /// Shows the generative-AI panel; nothing happens while its extension has no panel.
    virtual void ShowGenAIPanel() = 0;
    /// Opens the sample document of that name that shows off generative effects, as the start screen's "Try" offers
    /// do; an unknown name opens nothing.
    virtual void OpenGenEffectSample(const std::string& name) = 0;
    /// Logs a usage event of the generative panel, named by the panel's text, when the usage log is on.
    virtual void LogGenAIUsageEvent(const std::string& text) = 0;
    /// Tells the user that a text is too long to send.
    virtual void ShowWordLimitAlert() = 0;
};
