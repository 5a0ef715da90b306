#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/SwatchColour.h"
#include "hostlib/document/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IDataBase;

/// One page item as the clipboard keeps it: a frame with its bounds and content, or a group of such items.
struct ScrapItem {
    bool group = false;
    ZqRect bounds;
    IFrameContent::Kind kind = IFrameContent::Kind::kEmpty;
    ZqString content;
    TextStyle style;
    std::vector<ScrapItem> children;
    /// Kept while the items stay in this program, as the place gun keeps them; the clipboard's text has neither.
    std::string placedPicture;
    IFrameFitting::Fitting fitting = IFrameFitting::Fitting::kFillProportionally;
    /// The colour of the swatch that fills the frame: placed in another document, the frame takes that document's
    /// swatch of the colour, made when it has none.
    std::optional<SwatchColour> fill;
};

/// The clipboard's scrap of page items: a short text with a header and a version, one line to an item, that a
/// reader takes whole or not at all. Contents are written in hexadecimal so that no text can break a line; a frame
/// whose text has a style of its own has it after the content, in the same way, and a filled frame then has the
/// fill's colour space and components ("-" standing for the default style before it).
namespace FrameScrap {

/// What the first line holds.
inline constexpr std::string_view kHeader = "tessary-scrap 1";
/// A scrap holds no more items than this, so that a pasted one cannot fill memory.
inline constexpr int32_t kMaxItems = 100000;

/// The items, each once: a member listed beside its group goes with the group.
[[nodiscard]] std::vector<ScrapItem> Take(const UIDList& items);
[[nodiscard]] std::string Write(const std::vector<ScrapItem>& items);
/// Empty when the text is not a whole scrap of this version.
[[nodiscard]] std::optional<std::vector<ScrapItem>> Read(std::string_view scrap);
/// Adds the items in front of the document's target layer, offset by `offset`, and answers them. Call inside a
/// command.
UIDList Place(IDataBase& dataBase, const std::vector<ScrapItem>& items, ZqPoint offset = {});
/// The same, in front of the layer given.
UIDList PlaceOn(const UIDRef& layer, const std::vector<ScrapItem>& items, ZqPoint offset = {});
/// The text of the text frames among them, one line to a frame, for the desktop's clipboard.
[[nodiscard]] std::u16string TextOf(const std::vector<ScrapItem>& items);

} // namespace FrameScrap
