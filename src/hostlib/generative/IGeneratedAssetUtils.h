#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The images generated from one prompt, of which a page item shows one.
struct GeneratedVariations {
    struct Variation {
        int32_t id = 0;
        std::string uri;
    };
    std::string prompt;
    std::vector<Variation> variations;
    /// The id of the variation shown.
    int32_t currentId = 0;
};

/// On the utilities boss: the host's generative service, as the native interface sees it.
class IGeneratedAssetUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148737};

    /// Where the text-to-copy control stands: 0 and 1 leave it inert; 2 to 4 offer fit, shorten, lengthen, refine.
    [[nodiscard]] virtual uint32_t GetTextToCopyState() const = 0;
    /// Reports a usage event of the generative features.
    virtual void LogAnalyticsEvent(TySDMEvent event) = 0;
    /// Whether the service can be reached now; one that cannot takes no requests.
    [[nodiscard]] virtual bool IsServiceReachable() const { return false; }

    // What the generative panels hand the service. A service that takes nothing from them answers false.

    /// Runs a command of a generative panel; `output` receives its answer, or why it failed.
    virtual bool RunPanelCommand(const std::string& /*command*/, std::string& output)
    {
        output.clear();
        return false;
    }
    /// Two texts that a panel hands on together, in the order it gives them.
    virtual void ReceivePanelTexts(const std::string& /*first*/, const std::string& /*second*/) { }

    // The variations of generated images. A service that knows of no generated image answers none, as the ones
    // below do unless overridden.

    /// The URI of the generated image that the page item's link places; empty when it places none.
    [[nodiscard]] virtual std::string GetLinkURI(const UIDRef& /*item*/) const { return {}; }
    /// The variations that the image of `uri` belongs to; none when it is no generated image.
    [[nodiscard]] virtual std::optional<GeneratedVariations> GetVariations(const std::string& /*uri*/) const
    {
        return std::nullopt;
    }
    /// The URI of the variation after (or before) the one of `uri`; none at the end of the list.
    [[nodiscard]] virtual std::optional<std::string> GetAdjacentVariation(const std::string& /*uri*/,
                                                                          bool /*next*/) const
    {
        return std::nullopt;
    }
    /// Places the image of `uri` into the page item in place of the one it shows, undoably; the placed image, or
    /// `kInvalidUIDRef` when it could not be loaded, and nothing changed then.
    virtual UIDRef PlaceVariation(const UIDRef& /*item*/, const std::string& /*uri*/) { return kInvalidUIDRef; }
};
