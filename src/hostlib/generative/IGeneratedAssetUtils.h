#pragma once

#include "hostlib/database/UIDList.h"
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

/// The kinds of generated asset: an image made from a prompt, and a generative effect.
inline constexpr uint8_t kGeneratedImageKind = 1;
inline constexpr uint8_t kGeneratedEffectKind = 4;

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
    /// Whether `uri` names an image that the generative service made for the document of `database`; a picture
    /// generated in another document is none of this one's. A service that keeps one store for every document answers
    /// as `GetVariations` does, for any document.
    [[nodiscard]] virtual bool IsGeneratedAsset(const std::string& uri, IDataBase* database) const
    {
        return database && GetVariations(uri).has_value();
    }
    /// The kind of the generated asset of `uri`: `kGeneratedImageKind` or `kGeneratedEffectKind`; none when it is no
    /// generated asset.
    [[nodiscard]] virtual std::optional<uint8_t> GetAssetKind(const std::string& /*uri*/) const { return std::nullopt; }
    /// How many page items of the open documents show the image of `uri`; `items` receives them (of the document of
    /// the first).
    virtual int32_t CountPlacements(const std::string& /*uri*/, UIDList& items) const
    {
        items = UIDList();
        return 0;
    }
    /// Deletes the variation of `uri` from the variations it belongs to, undoably. When `placed`, the `items` that
    /// show it show another variation of theirs instead, or become empty frames when it was the last.
    virtual void DeleteVariation(const std::string& /*uri*/, const UIDList& /*items*/, bool /*placed*/) { }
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
