#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

/// The extension that runs the generative features in its panel.
inline constexpr char kGenAIPanelExtension[] = "com.corvane.tessary.genaipanel";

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

    /// Cancels the request that is running.
    virtual void AbortGenAIOperation() = 0;

    /// Whether the generative features are withheld here, as in a region that may not offer them.
    [[nodiscard]] virtual bool IsGenAIRegionRestricted() const = 0;
    /// Whether generative text is offered at all, and with it the type tools that go with it.
    [[nodiscard]] virtual bool IsGenerativeTextAvailable() const = 0;

    /// Whether the selection can take a generative effect; `category`, when given, receives "Shape", "TextFrame" or
    /// "TextSelection" (a text category wins over "Shape"). A restricted session answers false and leaves it alone.
    virtual bool GetGenerativeEffectTarget(std::string* category) const = 0;
    /// Whether the selection is text that effects can take: the one selected frame's text, or selected text.
    /// `category`, when given and the answer is true, receives "TextFrame" or "TextSelection".
    virtual bool GetTextEffectTarget(std::string* category) const = 0;

    // Text requests: the panel is shown first; "prompt" is always sent, "tone" only when it is not empty.
    virtual GenAIError ShortenText(const std::string& prompt) = 0;
    virtual GenAIError LengthenText(const std::string& prompt) = 0;
    virtual GenAIError RephraseText(const std::string& prompt, const std::string& tone) = 0;

    /// Shows the generative-AI panel; nothing happens while its extension has no panel.
    virtual void ShowGenAIPanel() = 0;
    /// Tells the user that a text is too long to send.
    virtual void ShowWordLimitAlert() = 0;
};
