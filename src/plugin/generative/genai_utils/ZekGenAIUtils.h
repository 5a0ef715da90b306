#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <map>
#include <optional>

/// The native side of the generative-AI panel: it holds no state, and every request it takes becomes one command to
/// the panel's extension through the application's extension controller.
class ZekGenAIUtils final : public CZqUnknown<IZekGenAIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void AbortGenAIOperation() override;

    [[nodiscard]] bool IsGenAIRegionRestricted() const override;
    [[nodiscard]] bool IsGenerativeTextAvailable() const override;
    [[nodiscard]] bool IsGraphicEffectsAvailable() const;

    bool GetGenerativeEffectTarget(std::string* category) const override;
    bool GetTextEffectTarget(std::string* category) const override;

    GenAIError ShortenText(const std::string& prompt) override;
    GenAIError LengthenText(const std::string& prompt) override;
    GenAIError RephraseText(const std::string& prompt, const std::string& tone) override;

    void ShowGenAIPanel() override;
    void ShowWordLimitAlert() override;

private:
    using StringPairs = std::map<std::string, std::string>;

    static void SendCommand(const char* command, const std::optional<std::string>& payload);
    /// Shows the panel, then sends the pairs as one JSON object of strings.
    GenAIError SendPanelMessage(const char* command, const StringPairs& pairs);
    [[nodiscard]] bool IsSelectedShapeEligible() const;
};
