/*
 * Turns a panel view that a script declared as JSON into a tree of controls, or into a short
 * reason why it was refused. Build runs one Builder, whose Make and MakeBox call each other down
 * the tree; a broken rule throws Broken, which Build catches, so a view is made whole or not at
 * all. Controls with an id report through the sink, their values as JSON text. KeepTypedText then
 * works on two built trees, FocusedId on the declaration itself.
 */
#include "plugin/extensions/PanelView.h"

#include "hostlib/base/ZqString.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/containers/Separator.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/SVGImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace PanelView {

namespace {

using lumoui::IntrusivePtr;
using lumoui::MakeRef;
using lumoui::ui::UI_Node;
using nlohmann::json;
namespace controls = lumoui::controls;
namespace fs = std::filesystem;

// A script declares what a panel needs, not a document: these bound what one declaration may cost.
constexpr int kDeepestNesting = 12;
constexpr int kMostControls = 400;
// In bytes of UTF-8, not characters, and for one string: 4000 ASCII letters fit, but only 2000
// letters of two bytes each.
constexpr std::size_t kLongestText = 4000;
constexpr std::size_t kMostListItems = 500;
constexpr std::uintmax_t kLargestImage = 512 * 1024;
constexpr int kMostListRows = 20;
constexpr double kMostSpacing = 8;

// Thrown from any depth of the recursion; nodes made so far are released as their IntrusivePtr
// holders unwind.
struct Broken {
    std::string reason;
};

/// A field that may leave its text unconfirmed when the focus goes, so that "commit" means Enter (or Tab), as a
/// prompt field that sends what it holds needs.
class PanelTextField final : public controls::TextField {
public:
    explicit PanelTextField(bool commitsOnFocusLoss)
        : commitsOnFocusLoss_(commitsOnFocusLoss)
    {
    }

protected:
    [[nodiscard]] bool CommitsOnFocusLoss() const override { return commitsOnFocusLoss_; }

private:
    bool commitsOnFocusLoss_;
};

// Lives for one Build call, from whose arguments it borrows both references. It has no private
// data, which keeps it an aggregate that Build can fill as {folder, sink}.
struct Builder {
    const fs::path& folder;
    const EventSink& sink;
    // Runs on over the whole tree, rows and columns included: the 400th control is made, the 401st
    // refuses the view.
    int controls = 0;

    IntrusivePtr<UI_Node> Make(const json& node, int depth);

private:
    IntrusivePtr<UI_Node> MakeBox(const json& node, const std::string& type, int depth);
    IntrusivePtr<UI_Node> MakeImage(const json& node) const;
    static IntrusivePtr<lumoui::scrivet::RasterImage> MakePixels(const json& pixels);
    void Connect(UI_Node& node, const std::string& type, const std::string& id) const;
};

std::string TextOf(const json& node, std::string_view key)
{
    const auto found = node.find(key);
    if (found == node.end())
        return {};
    if (!found->is_string())
        throw Broken{"\"" + std::string(key) + "\" is not text"};
    const auto& text = found->get_ref<const std::string&>();
    if (text.size() > kLongestText)
        throw Broken{"a \"" + std::string(key) + "\" is longer than " + std::to_string(kLongestText) + " bytes"};
    return text;
}

std::u16string Wide(const std::string& utf8)
{
    return ZqString::Literal(utf8).GetWideString();
}

std::string Narrow(const std::u16string& wide)
{
    return ZqString::Literal(wide).GetUTF8String();
}

// A number outside the range is pulled to its nearer end, not refused: a spacing of 20 becomes 8.
// The fallback is returned unclamped, so callers pass one within their range.
double NumberOf(const json& node, std::string_view key, double fallback, double low, double high)
{
    const auto found = node.find(key);
    if (found == node.end())
        return fallback;
    if (!found->is_number())
        throw Broken{"\"" + std::string(key) + "\" is not a number"};
    return std::clamp(found->get<double>(), low, high);
}

std::vector<std::u16string> ItemsOf(const json& node)
{
    const auto found = node.find("items");
    if (found == node.end())
        return {};
    if (!found->is_array())
        throw Broken{"\"items\" is not a list"};
    if (found->size() > kMostListItems)
        throw Broken{"a list holds more than " + std::to_string(kMostListItems) + " items"};
    std::vector<std::u16string> items;
    for (const json& item : *found) {
        if (!item.is_string() || item.get_ref<const std::string&>().size() > kLongestText)
            throw Broken{"an item of a list is not a short text"};
        items.push_back(Wide(item.get<std::string>()));
    }
    return items;
}

// Depth counts from 0 at the root and MakeBox passes depth + 1 to its children, so controls may
// stand at depths 0 to 12. Both limits are tested before anything is made.
IntrusivePtr<UI_Node> Builder::Make(const json& node, int depth)
{
    if (depth > kDeepestNesting)
        throw Broken{"rows and columns nest deeper than " + std::to_string(kDeepestNesting)};
    if (++controls > kMostControls)
        throw Broken{"it has more than " + std::to_string(kMostControls) + " controls"};
    if (!node.is_object())
        throw Broken{"a control is not an object"};
    const std::string type = TextOf(node, "type");
    IntrusivePtr<UI_Node> made;
    if (type == "row" || type == "column") {
        made = MakeBox(node, type, depth);
    } else if (type == "label") {
        auto label = MakeRef<controls::Label>(Wide(TextOf(node, "text")));
        if (node.contains("wrap"))
            label->SetWrapWidth(float(NumberOf(node, "wrap", 200, 40, 2000)));
        label->SetSecondary(node.value("secondary", false));
        made = label;
    } else if (type == "button") {
        auto button = MakeRef<controls::Button>(Wide(TextOf(node, "text")));
        button->SetDefault(node.value("default", false));
        made = button;
    } else if (type == "textfield") {
        // value() takes an absent key as true; a value that is no boolean makes it throw a json
        // exception, which Build turns into a refusal.
        auto field = MakeRef<PanelTextField>(node.value("commitOnFocusLoss", true));
        field->SetPlaceholder(Wide(TextOf(node, "placeholder")));
        field->SetText(Wide(TextOf(node, "value")));
        made = field;
    } else if (type == "list") {
        auto list = MakeRef<controls::ListView>(ItemsOf(node));
        list->SetVisibleRowCount(int(NumberOf(node, "rows", 6, 1, kMostListRows)));
        made = list;
    } else if (type == "image") {
        made = MakeImage(node);
    } else if (type == "separator") {
        made = MakeRef<controls::Separator>();
    } else {
        throw Broken{"no control is called \"" + type + "\""};
    }
    const std::string id = TextOf(node, "id");
    // Connected only after the branch above has set the declared text, so filling the field does
    // not reach the sink. A control without an id gets no callbacks, and KeepTypedText cannot find
    // it.
    if (!id.empty()) {
        made->SetNodeId(id);
        Connect(*made, type, id);
    }
    if (node.value("disabled", false))
        made->UI_SetDisabled(true);
    return made;
}

IntrusivePtr<UI_Node> Builder::MakeBox(const json& node, const std::string& type, int depth)
{
    IntrusivePtr<controls::Box> box;
    if (type == "row")
        box = MakeRef<controls::Row>();
    else
        box = MakeRef<controls::Column>();
    box->SetSpacing(float(NumberOf(node, "spacing", 2, 0, kMostSpacing)));
    box->SetPadding(float(NumberOf(node, "padding", 0, 0, kMostSpacing)));
    if (node.value("fill", false))
        box->SetStretch(false, true);
    const auto children = node.find("children");
    if (children != node.end()) {
        if (!children->is_array())
            throw Broken{"\"children\" is not a list"};
        for (const json& child : *children)
            box->AddChild(Make(child, depth + 1));
    }
    return box;
}

/// A small picture that the script drew: {"width", "height", "argb": one number for each pixel, row by row}, each
/// number 0xAARRGGBB. The picture is drawn at one pixel to the unit.
IntrusivePtr<lumoui::scrivet::RasterImage> Builder::MakePixels(const json& pixels)
{
    constexpr int kLongestSide = 256;
    if (!pixels.is_object())
        throw Broken{"\"pixels\" is not an object"};
    const int width = int(NumberOf(pixels, "width", 0, 0, kLongestSide));
    const int height = int(NumberOf(pixels, "height", 0, 0, kLongestSide));
    const auto argb = pixels.find("argb");
    // The exact match keeps the loop below within width times height. A width of 0 leaves it no
    // element, so the divisions by width are not reached.
    if (argb == pixels.end() || !argb->is_array() || argb->size() != std::size_t(width) * std::size_t(height))
        throw Broken{"\"pixels\" does not hold one number for each of its pixels"};
    auto raster = lumoui::scrivet::RasterImage::Create(width, height);
    if (!raster)
        throw Broken{"\"pixels\" holds no picture"};
    const auto view = raster->GetPixels();
    std::size_t index = 0;
    for (const json& value : *argb) {
        // A negative number, a fraction or a value that is no number counts as 0, a fully
        // transparent pixel.
        const auto number = value.is_number_unsigned() ? value.get<std::uint64_t>() : 0;
        const std::uint32_t pixel = std::uint32_t(number & 0xFFFFFFFF);
        // Premultiplied, as the surfaces keep their pixels.
        const std::uint32_t alpha = pixel >> 24;
        // Adding 127 before the division rounds to the nearest: 0x80FF0000 has alpha 128, so red
        // becomes (255 * 128 + 127) / 255 = 128 and the stored pixel is 0x80800000.
        const auto channel = [&](int shift) { return (((pixel >> shift) & 0xFF) * alpha + 127) / 255 << shift; };
        view.pixels[(index / std::size_t(width)) * std::size_t(view.pixelsPerRow) + index % std::size_t(width)] =
            (alpha << 24) | channel(16) | channel(8) | channel(0);
        ++index;
    }
    return raster;
}

/// An SVG file of the extension's folder; a picture that cannot be read shows as an empty one.
IntrusivePtr<UI_Node> Builder::MakeImage(const json& node) const
{
    auto image = MakeRef<controls::ImageView>();
    // Drawn pixels win: when they are given, "src" is not read.
    if (const auto pixels = node.find("pixels"); pixels != node.end()) {
        image->SetImage(MakePixels(*pixels));
        return image;
    }
    const std::string source = TextOf(node, "src");
    if (source.empty())
        return image;
    const fs::path relative(source);
    std::error_code error;
    const auto root = fs::canonical(folder, error);
    // When the folder itself does not resolve, the second call is skipped, as its success would
    // clear the error. Canonical paths have links and ".." resolved, so the comparison below sees
    // where the file really lies.
    const auto file = error ? fs::path() : fs::canonical(folder / relative, error);
    // Compares by path component, not by character: with the root /ext/a, the file /ext/ab/x.svg
    // parts from it at "ab", which leaves rootEnd short of the end and refuses the image.
    const auto [rootEnd, at] = std::ranges::mismatch(root, file);
    if (error || relative.is_absolute() || rootEnd != root.end() || file.extension() != ".svg")
        throw Broken{"the image \"" + source + "\" is no SVG file inside the extension's folder"};
    // On failure file_size returns the largest uintmax_t, so a size that cannot be read is refused
    // like one above the limit.
    if (fs::file_size(file, error) > kLargestImage || error)
        throw Broken{"the image \"" + source + "\" is too large"};
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    image->SetImage(MakeRef<lumoui::scrivet::SVGImage>(text.str()));
    return image;
}

// The casts are unchecked: they hold because Make passes the same type string that chose the
// control's class, so the two chains of names must change together.
void Builder::Connect(UI_Node& node, const std::string& type, const std::string& id) const
{
    // A copy, because the callbacks live on with their controls after the Builder is gone, while
    // its sink member only refers to an argument of Build.
    const EventSink report = sink;
    if (type == "button") {
        static_cast<controls::Button&>(node).SetOnActivate([report, id] { report(id, "click", "null"); });
    } else if (type == "textfield") {
        auto& field = static_cast<controls::TextField&>(node);
        // The field holds these callbacks, so the reference to it in them cannot dangle.
        field.SetOnChange([report, id, &field] { report(id, "change", json(Narrow(field.GetText())).dump()); });
        field.SetOnCommit([report, id, &field] { report(id, "commit", json(Narrow(field.GetText())).dump()); });
    } else if (type == "list") {
        auto& list = static_cast<controls::ListView&>(node);
        list.SetOnSelect([report, id, &list] {
            const auto row = list.GetSelectedRow();
            // Row 3 goes out as "3", and a list with no row selected as "null".
            report(id, "select", row ? json(*row).dump() : "null");
        });
    }
}

} // namespace

std::variant<IntrusivePtr<UI_Node>, std::string> Build(const json& declaration, const fs::path& folder,
                                                       const EventSink& sink)
{
    try {
        Builder builder{folder, sink};
        return builder.Make(declaration, 0);
    } catch (const Broken& broken) {
        return broken.reason;
    } catch (const json::exception&) {
        return std::string("it holds a value of the wrong kind");
    }
}

// Say the script declared a field with "ab" while the user typed on to "abc": the new field takes
// "abc". Fields that are not named keep their declared text, so a script can still clear one.
void KeepTypedText(const UI_Node& before, UI_Node& after, const std::vector<std::string>& typedSince)
{
    for (const std::string& id : typedSince) {
        // The const_cast serves FindNode only; the old tree is just read. dynamic_cast gives null
        // for an id that is not found and for one that names another kind of control, and such an
        // id is skipped.
        const auto* old = dynamic_cast<const controls::TextField*>(const_cast<UI_Node&>(before).FindNode(id));
        auto* field = dynamic_cast<controls::TextField*>(after.FindNode(id));
        if (old && field && old->GetText() != field->GetText())
            field->SetText(old->GetText());
    }
}

// Searches in the declaration's order, a control before its children, and stops at the first
// match. A marked control without a text id is passed over and the search goes on below it.
std::string FocusedId(const json& declaration)
{
    if (!declaration.is_object())
        return {};
    const auto id = declaration.find("id");
    if (declaration.value("focus", false) && id != declaration.end() && id->is_string())
        return id->get<std::string>();
    const auto children = declaration.find("children");
    if (children == declaration.end() || !children->is_array())
        return {};
    for (const json& child : *children) {
        if (std::string found = FocusedId(child); !found.empty())
            return found;
    }
    return {};
}

} // namespace PanelView
