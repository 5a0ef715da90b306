#include "host/selection/FrameScrap.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/DocumentSwatches.h"
#include "host/documents/IPlacedPicture.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace {

/// Further than any pasteboard reaches.
constexpr ZqReal kMaxCoordinate = 1e7;

bool IsGroup(const UIDRef& item)
{
    return item.GetDataBase()->GetClass(item.GetUID()) == kGroupBoss;
}

ScrapItem TakeOne(const UIDRef& item, int32_t depth)
{
    ScrapItem taken;
    if (const InterfacePtr<IPageItemGeometry> geometry{item})
        taken.bounds = geometry->GetBoundingBox();
    if (IsGroup(item) && depth <= DocumentModel::kMaxGroupNesting) {
        taken.group = true;
        const InterfacePtr<IPageItemHierarchy> hierarchy(item);
        for (int32_t i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i)
            taken.children.push_back(TakeOne(UIDRef(item.GetDataBase(), hierarchy->GetChildUID(i)), depth + 1));
        return taken;
    }
    if (const InterfacePtr<IFrameContent> content{item}) {
        taken.kind = content->GetKind();
        taken.content = content->GetContent();
        if (const InterfacePtr<IFrameTextStyle> style(item); style)
            taken.style = style->GetStyle();
    }
    if (const InterfacePtr<IPlacedPicture> placed{item})
        taken.placedPicture = placed->GetBytes();
    if (const InterfacePtr<IFrameFitting> fitting{item})
        taken.fitting = fitting->GetFitting();
    if (const InterfacePtr<IFrameGraphicAttributes> attributes{item}; attributes)
        if (const UID fill = attributes->GetFillSwatch(); fill != kInvalidUID)
            if (const InterfacePtr<ISwatchColour> colour(UIDRef(item.GetDataBase(), fill)); colour)
                taken.fill = colour->GetColour();
    return taken;
}

/// Whether one of the item's groups is listed too.
bool HeldByListed(const UIDRef& item, const std::set<UID>& listed)
{
    UID at = item.GetUID();
    for (int32_t depth = 0; depth <= DocumentModel::kMaxGroupNesting + 1; ++depth) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(item.GetDataBase(), at));
        at = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
        if (at == kInvalidUID)
            return false;
        if (listed.contains(at))
            return true;
    }
    return false;
}

std::string Hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex == "-")
        return std::string();
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2)
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

void WriteOne(std::ostringstream& out, const ScrapItem& item)
{
    if (item.group) {
        out << "group " << item.children.size() << '\n';
        for (const ScrapItem& child : item.children)
            WriteOne(out, child);
        return;
    }
    const std::string content = item.content.GetUTF8String();
    out << "frame " << item.bounds.left << ' ' << item.bounds.top << ' ' << item.bounds.right << ' '
        << item.bounds.bottom << ' ' << static_cast<int32_t>(item.kind) << ' '
        << (content.empty() ? "-" : Hex(content));
    if (!item.style.IsDefault() || item.fill)
        out << ' ' << (item.style.IsDefault() ? std::string("-") : Hex(FormatTextStyle(item.style)));
    if (item.fill) {
        std::ostringstream fill;
        fill.precision(17);
        fill << item.fill->space;
        for (const ZqReal component : item.fill->components)
            fill << ' ' << component;
        out << ' ' << Hex(fill.str());
    }
    out << '\n';
}

/// Reads the lines of a scrap, trusting none of them.
class ScrapReader {
public:
    explicit ScrapReader(std::string_view text)
        : text_(text)
    {
    }

    std::optional<std::vector<ScrapItem>> ReadAll()
    {
        if (NextLine() != FrameScrap::kHeader)
            return std::nullopt;
        std::vector<ScrapItem> items;
        while (!AtEnd()) {
            if (Peek() == "end") {
                NextLine();
                // Nothing may follow the end but the line break that closed it.
                return AtEnd() && !items.empty() ? std::optional(std::move(items)) : std::nullopt;
            }
            auto item = ReadItem(0);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        }
        return std::nullopt; // A scrap cut short has no end line.
    }

private:
    std::optional<ScrapItem> ReadItem(int32_t depth)
    {
        if (++count_ > FrameScrap::kMaxItems || depth > DocumentModel::kMaxGroupNesting)
            return std::nullopt;
        std::istringstream line{std::string(NextLine())};
        std::string word;
        line >> word;
        if (word == "group")
            return ReadGroup(line, depth);
        if (word != "frame")
            return std::nullopt;
        ScrapItem frame;
        std::string numbers[4];
        int32_t kind = -1;
        std::string hex;
        std::string styleHex;
        std::string fillHex;
        std::string rest;
        line >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3] >> kind >> hex;
        const bool whole = static_cast<bool>(line);
        line >> styleHex >> fillHex;
        if (!whole || (line >> rest) || kind < 0 || kind > static_cast<int32_t>(IFrameContent::Kind::kPicture))
            return std::nullopt;
        ZqReal* sides[] = {&frame.bounds.left, &frame.bounds.top, &frame.bounds.right, &frame.bounds.bottom};
        for (int i = 0; i < 4; ++i) {
            if (!Coordinate(numbers[i], *sides[i]))
                return std::nullopt;
        }
        const auto content = FromHex(hex);
        if (!content || frame.bounds.IsEmpty())
            return std::nullopt;
        frame.kind = static_cast<IFrameContent::Kind>(kind);
        frame.content = ZqString::Literal(*content);
        if (!styleHex.empty()) {
            const auto style = FromHex(styleHex);
            if (!style)
                return std::nullopt;
            frame.style = ParseTextStyle(*style);
        }
        if (!fillHex.empty()) {
            const auto fill = FromHex(fillHex);
            frame.fill = fill ? Fill(*fill) : std::nullopt;
            if (!frame.fill)
                return std::nullopt;
        }
        return frame;
    }

    /// A colour space and its components, each from 0 to 1, in a count that the space takes.
    static std::optional<SwatchColour> Fill(const std::string& text)
    {
        std::istringstream words(text);
        std::string word;
        SwatchColour colour;
        if (!(words >> word)
            || std::from_chars(word.data(), word.data() + word.size(), colour.space).ptr != word.data() + word.size())
            return std::nullopt;
        while (words >> word) {
            ZqReal component = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), component);
            if (error != std::errc() || end != word.data() + word.size() || !(component >= 0 && component <= 1)
                || colour.components.size() >= 4)
                return std::nullopt;
            colour.components.push_back(component);
        }
        double screen[3];
        return colour.ToScreenRGB(screen) ? std::optional(colour) : std::nullopt;
    }

    std::optional<ScrapItem> ReadGroup(std::istringstream& line, int32_t depth)
    {
        int64_t count = 0;
        std::string rest;
        line >> count;
        // A count is never trusted: each member must be there, and a group holds at least one.
        if (!line || (line >> rest) || count < 1 || count > FrameScrap::kMaxItems)
            return std::nullopt;
        ScrapItem group{.group = true};
        for (int64_t i = 0; i < count; ++i) {
            if (AtEnd() || Peek() == "end")
                return std::nullopt;
            auto child = ReadItem(depth + 1);
            if (!child)
                return std::nullopt;
            group.bounds = i == 0 ? child->bounds : Union(group.bounds, child->bounds);
            group.children.push_back(std::move(*child));
        }
        return group;
    }

    static bool Coordinate(const std::string& text, ZqReal& value)
    {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && std::isfinite(value)
               && std::abs(value) <= kMaxCoordinate;
    }

    [[nodiscard]] bool AtEnd() const { return at_ >= text_.size(); }
    [[nodiscard]] std::string_view Peek() const
    {
        const size_t end = std::min(text_.find('\n', at_), text_.size());
        return text_.substr(at_, end - at_);
    }
    std::string_view NextLine()
    {
        const std::string_view line = Peek();
        at_ += line.size() + 1;
        return line;
    }

    std::string_view text_;
    size_t at_ = 0;
    int32_t count_ = 0;
};

UIDRef PlaceOne(const UIDRef& parent, const ScrapItem& item, ZqPoint offset)
{
    if (!item.group) {
        ZqRect bounds = item.bounds;
        bounds.MoveRel(offset);
        const UIDRef frame = DocumentModel::CreateFrame(parent, bounds, item.kind, item.content);
        if (const InterfacePtr<IFrameTextStyle> style(frame); style && !item.style.IsDefault())
            style->SetStyle(item.style);
        if (const InterfacePtr<IPlacedPicture> placed(frame); placed && !item.placedPicture.empty())
            placed->SetBytes(item.placedPicture);
        if (const InterfacePtr<IFrameFitting> fitting(frame);
            fitting && item.fitting != IFrameFitting::Fitting::kFillProportionally)
            fitting->SetFitting(item.fitting);
        if (const InterfacePtr<IFrameGraphicAttributes> attributes(frame); attributes && item.fill)
            if (const UIDRef swatch = FindOrMakeSwatch(*frame.GetDataBase(), *item.fill))
                attributes->SetFillSwatch(swatch.GetUID());
        return frame;
    }
    UIDList members(parent.GetDataBase());
    for (const ScrapItem& child : item.children) {
        if (const UIDRef placed = PlaceOne(parent, child, offset))
            members.Append(placed.GetUID());
    }
    if (members.Length() == 0)
        return {};
    return DocumentModel::GroupItems(members);
}

void CollectText(const std::vector<ScrapItem>& items, std::u16string& text)
{
    for (const ScrapItem& item : items) {
        CollectText(item.children, text);
        if (item.group || item.kind != IFrameContent::Kind::kText)
            continue;
        if (!text.empty())
            text += u'\n';
        text += item.content.GetWideString();
    }
}

} // namespace

namespace FrameScrap {

std::vector<ScrapItem> Take(const UIDList& items)
{
    std::set<UID> listed(items.begin(), items.end());
    std::set<UID> taken;
    std::vector<ScrapItem> scrap;
    for (int32_t i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        if (!item.GetDataBase()->IsValidUID(item.GetUID()) || HeldByListed(item, listed)
            || !taken.insert(item.GetUID()).second)
            continue;
        scrap.push_back(TakeOne(item, 0));
    }
    return scrap;
}

std::string Write(const std::vector<ScrapItem>& items)
{
    std::ostringstream out;
    out.precision(17);
    out << kHeader << '\n';
    for (const ScrapItem& item : items)
        WriteOne(out, item);
    out << "end\n";
    return out.str();
}

std::optional<std::vector<ScrapItem>> Read(std::string_view scrap)
{
    return ScrapReader(scrap).ReadAll();
}

UIDList Place(IDataBase& dataBase, const std::vector<ScrapItem>& items, ZqPoint offset)
{
    return PlaceOn(DocumentModel::TargetLayer(dataBase), items, offset);
}

UIDList PlaceOn(const UIDRef& layer, const std::vector<ScrapItem>& items, ZqPoint offset)
{
    UIDList placed(layer.GetDataBase());
    for (const ScrapItem& item : items) {
        if (const UIDRef made = PlaceOne(layer, item, offset))
            placed.Append(made.GetUID());
    }
    return placed;
}

std::u16string TextOf(const std::vector<ScrapItem>& items)
{
    std::u16string text;
    CollectText(items, text);
    return text;
}

} // namespace FrameScrap
