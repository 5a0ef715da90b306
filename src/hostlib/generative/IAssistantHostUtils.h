#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The extension that runs the AI assistant in its panel.
inline constexpr char kCreativeAssistantExtension[] = "com.corvane.tessary.creative-assistant";

/// On the utilities boss: the AI assistant's host side, which opens the assistant's panel for the interface.
class IAssistantHostUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143513};

    /// Where the user asked for the assistant from.
    enum class Source : std::int32_t { kContextBarUnselected = 1, kContextBarSelected = 2, kAppBar = 3 };

    /// Readies the assistant before it is opened.
    virtual void PrepareAssistant() = 0;
    /// Opens the assistant's panel next to `anchor`, a rectangle on the screen in pixels; empty when there is none.
    virtual void OpenAssistant(Source source, const ZqRect& anchor) = 0;
    /// Whether the assistant has been opened yet; a host without an assistant never opens it.
    [[nodiscard]] virtual bool WasAssistantOpened() const { return false; }
    /// Reports a usage event of the assistant, such as the user's feedback on it.
    virtual void LogAssistantEvent(const TySDMEvent& event) = 0;
};
