/*
 * Turns the text of a view, one control a line, into a tree of controls, or into a message that
 * says where the text is broken. ParseTree drives it: it cuts the text into lines, has ReadLine
 * split each into depth, type and attributes, checks the attribute names, has MakeControl build
 * the node, and hangs that node under the box open one level up. The helpers throw Broken with
 * only a reason; ParseTree catches it and puts the name and line number in front. Parse,
 * ParseWidgets and both loading methods lead to ParseTree, so they accept the same text.
 */
#include "hostlib/dialogs/ViewResource.h"

#include "hostlib/base/ZqString.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/IconButton.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/containers/Separator.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

using namespace lumoui;
using namespace lumoui::controls;

namespace {

/// A broken line; the parser adds where it is.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kMostDecimals = 6;
// Upper bound, inclusive, for the rows of lists and trees; the messages in MakeControl are built
// from it and follow a change here.
constexpr int kMostListRows = 50;

using Attributes = std::map<std::string, std::string, std::less<>>;

// One control's line, split but not yet judged: ReadLine fills it without knowing which types or
// attributes exist.
struct Line {
    int depth = 0;
    std::string type;
    // An attribute written without = is held with an empty value, which is how flags such as
    // checked are stored.
    Attributes attributes;
};

std::string ReadQuoted(std::string_view& rest)
{
    std::string value;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() != '"') {
        if (rest.front() == '\\' && rest.size() > 1)
            rest.remove_prefix(1);
        value += rest.front();
        rest.remove_prefix(1);
    }
    if (rest.empty())
        throw Broken("a quoted text has no end");
    rest.remove_prefix(1);
    return value;
}

// Takes characters up to a space, a tab or =, which stays in rest for the caller to look at. The
// word is empty when rest begins with one of these.
std::string ReadWord(std::string_view& rest)
{
    const auto end = rest.find_first_of(" \t=");
    std::string word(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return word;
}

void SkipBlanks(std::string_view& rest)
{
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
}

// Needs a text with at least one character that is no space; ParseTree skips other lines first,
// since find_first_not_of would answer npos for them.
Line ReadLine(std::string_view text)
{
    const auto indent = text.find_first_not_of(' ');
    // Four spaces make depth 2, three are refused.
    if (indent % 2 != 0)
        throw Broken("indent by two spaces for each level");
    Line line{.depth = int(indent / 2)};
    std::string_view rest = text.substr(indent);
    line.type = ReadWord(rest);
    for (SkipBlanks(rest); !rest.empty(); SkipBlanks(rest)) {
        std::string key = ReadWord(rest);
        // An unquoted value ends at =, so min=1=2 reads as min with the value 1 and then an
        // attribute without a name, which stops here.
        if (key.empty())
            throw Broken("an attribute has no name");
        std::string value;
        if (!rest.empty() && rest.front() == '=') {
            rest.remove_prefix(1);
            value = !rest.empty() && rest.front() == '"' ? ReadQuoted(rest) : ReadWord(rest);
        }
        // emplace does not overwrite an existing key; its false answer is what reveals the
        // duplicate.
        if (!line.attributes.emplace(std::move(key), std::move(value)).second)
            throw Broken("an attribute is given twice");
    }
    return line;
}

// Gives the fallback only when the key is absent. A key that is there must hold a finite number
// through its last character: 12px, inf and a bare key without a value are refused, not replaced
// by the fallback.
double Number(const Attributes& attributes, std::string_view key, double fallback)
{
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return fallback;
    double value = 0;
    const auto& text = found->second;
    // from_chars ignores the locale, so 2.5 reads the same whatever decimal sign the user's system
    // prefers.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw Broken("\"" + std::string(key) + "\" is no number: " + text);
    return value;
}

/// The text of a key; texts in a view are always keys, so that each can be translated.
std::u16string Text(const Attributes& attributes, std::string_view key)
{
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return {};
    ZqString text;
    text.SetUTF8String(found->second);
    return ZqString::Key(text.GetWideString()).Translated().GetWideString();
}

/// The keys of a list of choices, separated by "|", each translated.
std::vector<std::u16string> Texts(const Attributes& attributes, std::string_view key)
{
    std::vector<std::u16string> texts;
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return texts;
    std::string_view rest = found->second;
    // Traced for "A|B|": A, then B, then rest is empty and the loop ends, so a bar at the end adds
    // no choice, while "A||B" adds an entry for the empty text between the bars.
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        ZqString text;
        text.SetUTF8String(rest.substr(0, bar));
        texts.push_back(ZqString::Key(text.GetWideString()).Translated().GetWideString());
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    return texts;
}

ControlIcon Icon(const Attributes& attributes)
{
    // Only the icons listed here can be named in a view; a new one must be added before a resource
    // can use it.
    static constexpr ControlIcon kIcons[] = {
        ControlIcon::kCheck,        ControlIcon::kMixed,     ControlIcon::kRadioDot, ControlIcon::kChevronDown,
        ControlIcon::kChevronRight, ControlIcon::kChevronUp, ControlIcon::kGear};
    const auto found = attributes.find("icon");
    if (found == attributes.end())
        throw Broken("an icon button has no \"icon\"");
    for (const auto icon : kIcons) {
        if (ControlIconName(icon) == found->second)
            return icon;
    }
    throw Broken("no icon is called \"" + found->second + "\"");
}

IntrusivePtr<Box> MakeBox(const Line& line)
{
    // Both branches need one common type, hence the explicit pointer on the first. A dialog and a
    // column both become a Column.
    IntrusivePtr<Box> box = line.type == "row" ? IntrusivePtr<Box>(MakeRef<Row>()) : MakeRef<Column>();
    if (line.type == "dialog")
        box->SetStretch(true, true);
    // Without the attribute the box keeps the spacing it was made with, whereas padding is set to
    // 0 below when it is not given.
    if (line.attributes.contains("spacing"))
        box->SetSpacing(float(Number(line.attributes, "spacing", 0)));
    box->SetPadding(float(Number(line.attributes, "padding", 0)));
    if (const auto align = line.attributes.find("align"); align != line.attributes.end()) {
        static const std::map<std::string, Box::CrossAlignment, std::less<>> alignments{
            {"start", Box::CrossAlignment::kStart},
            {"center", Box::CrossAlignment::kCenter},
            {"end", Box::CrossAlignment::kEnd},
            {"stretch", Box::CrossAlignment::kStretch}};
        const auto found = alignments.find(align->second);
        if (found == alignments.end())
            throw Broken("\"align\" is start, center, end or stretch, not " + align->second);
        box->SetCrossAlignment(found->second);
    }
    if (const auto fill = line.attributes.find("fill"); fill != line.attributes.end()) {
        if (fill->second != "across" && fill->second != "along" && fill->second != "both")
            throw Broken("\"fill\" is across, along or both, not " + fill->second);
        // The first flag stands for along, the second for across: fill=across gives false and
        // true, fill=both gives true twice. This runs after the dialog's own stretch and so
        // replaces it.
        box->SetStretch(fill->second != "across", fill->second != "along");
    }
    return box;
}

/// The radio buttons of one view that share a group name are one choice.
using RadioGroups = std::map<std::string, std::shared_ptr<RadioGroup>, std::less<>>;

// Builds the node for one line with the attributes that belong to its type; those that do not
// depend on it, such as id, tip and hidden, are left to ParseTree. The groups argument carries the
// radio groups from line to line.
IntrusivePtr<ui::UI_Node> MakeControl(const Line& line, RadioGroups& groups)
{
    const auto& a = line.attributes;
    if (line.type == "row" || line.type == "column" || line.type == "dialog")
        return MakeBox(line);
    if (line.type == "label") {
        auto label = MakeRef<Label>(Text(a, "text"));
        if (a.contains("wrap")) {
            const double width = Number(a, "wrap", 0);
            if (width <= 0)
                throw Broken("\"wrap\" is a width above 0");
            label->SetWrapWidth(float(width));
            label->SetMaxLines(int(Number(a, "lines", 0)));
        } else if (a.contains("lines")) {
            throw Broken("\"lines\" counts the lines of a label that wraps");
        }
        if (a.contains("room")) {
            if (a.contains("wrap"))
                throw Broken("\"room\" is kept by a label of one line");
            label->SetRoomFor(Text(a, "room"));
        }
        return label;
    }
    if (line.type == "link")
        return MakeRef<Link>(Text(a, "text"));
    if (line.type == "dropdown") {
        auto dropDown = MakeRef<DropDown>(Texts(a, "items"));
        // A drop-down of actions shows its title and chooses none; any other shows its first choice.
        if (a.contains("title")) {
            dropDown->SetTitle(Text(a, "title"));
            dropDown->Choose(std::nullopt);
        }
        return dropDown;
    }
    if (line.type == "slider") {
        // The defaults take part in the check below: min=200 without a max is compared with 100
        // and refused. Equal bounds pass.
        const double minimum = Number(a, "min", 0);
        const double maximum = Number(a, "max", 100);
        if (minimum > maximum)
            throw Broken("\"min\" is above \"max\"");
        auto slider = MakeRef<Slider>(minimum, maximum);
        slider->SetValue(Number(a, "value", minimum));
        return slider;
    }
    if (line.type == "iconbutton") {
        auto button = MakeRef<IconButton>(Icon(a));
        // Presence alone counts for a flag, so toggle=0 turns it on just as a bare toggle does.
        button->SetToggle(a.contains("toggle"));
        button->SetOn(a.contains("checked"));
        return button;
    }
    if (line.type == "image")
        return MakeRef<ImageView>();
    if (line.type == "tree") {
        auto tree = MakeRef<TreeView>(std::make_shared<TreeModel>());
        const double rows = Number(a, "rows", 6);
        // Tested as a double, before the cast, because converting a value that int cannot hold is
        // undefined. A fraction is then cut off: 6.7 gives 6 rows, while 50.5 is refused.
        if (rows < 1 || rows > kMostListRows)
            throw Broken("\"rows\" lies outside 1 to " + std::to_string(kMostListRows));
        tree->SetVisibleRowCount(int(rows));
        return tree;
    }
    if (line.type == "combobox") {
        auto combo = MakeRef<ComboBox>(Texts(a, "items"));
        combo->SetPlaceholder(Text(a, "placeholder"));
        combo->SetText(Text(a, "text"));
        return combo;
    }
    if (line.type == "textfield") {
        auto field = MakeRef<TextField>();
        field->SetPlaceholder(Text(a, "placeholder"));
        return field;
    }
    if (line.type == "numberfield") {
        const double minimum = Number(a, "min", 0);
        const double maximum = Number(a, "max", 100);
        if (minimum > maximum)
            throw Broken("\"min\" is above \"max\"");
        const double decimals = Number(a, "decimals", 0);
        if (decimals < 0 || decimals > kMostDecimals)
            throw Broken("\"decimals\" lies outside 0 to " + std::to_string(kMostDecimals));
        auto field = MakeRef<NumberField>(minimum, maximum, int(decimals));
        field->SetValue(Number(a, "value", minimum));
        return field;
    }
    if (line.type == "checkbox") {
        auto box = MakeRef<CheckBox>(Text(a, "text"));
        box->SetChecked(a.contains("checked"));
        return box;
    }
    if (line.type == "button") {
        auto button = MakeRef<Button>(Text(a, "text"));
        button->SetDefault(a.contains("default"));
        button->SetEscape(a.contains("escape"));
        return button;
    }
    if (line.type == "separator")
        return MakeRef<Separator>();
    if (line.type == "list") {
        auto list = MakeRef<ListView>();
        const double rows = Number(a, "rows", 6);
        if (rows < 1 || rows > kMostListRows)
            throw Broken("\"rows\" lies outside 1 to " + std::to_string(kMostListRows));
        list->SetVisibleRowCount(int(rows));
        return list;
    }
    if (line.type == "progressbar")
        return MakeRef<ProgressBar>();
    if (line.type == "radio") {
        const auto name = a.find("group");
        if (name == a.end() || name->second.empty())
            throw Broken("a radio button has no \"group\"");
        // The first radio button with this name creates an empty entry, which the next step fills;
        // later ones find the group there and share it.
        auto& group = groups[name->second];
        if (!group)
            group = RadioGroup::Create();
        auto button = MakeRef<RadioButton>(Text(a, "text"), group);
        // Chooses the last index, which relies on the button having joined the group as it was
        // constructed: for the second button the size is 2 and the index 1.
        if (a.contains("checked"))
            group->Choose(group->GetSize() - 1);
        return button;
    }
    throw Broken("no control is called \"" + line.type + "\"");
}

// Checks names only, against one list for all types; whether a type makes use of an attribute is
// not asked here. An attribute newly read by the parser must be added to the list, or a line that
// has it is refused before its control is built.
void CheckAttributes(const Line& line)
{
    static const std::vector<std::string_view> known{
        "id",      "text", "placeholder", "spacing", "padding", "min",  "max",    "decimals", "value",  "checked",
        "default", "rows", "class",       "title",   "group",   "tip",  "align",  "fill",     "items",  "icon",
        "toggle",  "wrap", "shrink",      "escape",  "lines",   "room", "lineup", "hidden",   "picture"};
    for (const auto& [key, value] : line.attributes) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw Broken("no attribute is called \"" + key + "\"");
    }
}

} // namespace

namespace {

/// A number stands for itself; a name for the stable id of that name.
ClassID ClassFromName(const std::string& name)
{
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (name.empty())
        throw Broken("\"class\" names no class");
    // Digits alone make a number. With 12abc the conversion stops early, so the whole text is
    // taken as a name.
    if (error == std::errc() && end == name.data() + name.size())
        return ClassID{number};
    return IdFromName<ClassID>(name);
}

/// A push button's icon resource: a number above nothing.
ResourceID PictureOf(const Line& line, const std::string& number)
{
    if (line.type != "button")
        throw Broken("\"picture\" gives a push button its icon");
    std::uint32_t resource = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), resource);
    // Digits followed by other text are an error here, unlike in ClassFromName, which falls back
    // to a name.
    if (error != std::errc() || end != number.data() + number.size() || resource == 0)
        throw Broken("\"picture\" is no resource number");
    return ResourceID{resource};
}

// Reads the lines in order and returns either the whole view or the message for the first broken
// line. A partly built tree is let go on failure, so callers do not see one.
std::variant<ViewResource::Widgets, std::string> ParseTree(std::string_view text, const std::string& name)
{
    ViewResource::Widgets widgets;
    RadioGroups groups;
    // The rows whose first controls line up, by the name they share.
    std::map<std::string, std::vector<Box*>, std::less<>> lineups;
    IntrusivePtr<ui::UI_Node> top;
    // The row or column open at each depth.
    std::vector<IntrusivePtr<ui::UI_Node>> open;
    std::istringstream lines{std::string(text)};
    std::string raw;
    // Counts blank and comment lines too, so that a message gives the line as an editor shows it.
    int number = 0;
    try {
        while (std::getline(lines, raw)) {
            ++number;
            // Files are read in binary, so a line that ends in CR LF still has its CR here. Left
            // in place it would join the last word, and max=5 would be no number.
            if (!raw.empty() && raw.back() == '\r')
                raw.pop_back();
            const auto first = raw.find_first_not_of(' ');
            // A # starts a comment only as the first character after the spaces; behind a control
            // it is read as an attribute and refused.
            if (first == std::string::npos || raw[first] == '#')
                continue;
            const Line line = ReadLine(raw);
            CheckAttributes(line);
            auto node = MakeControl(line, groups);
            // A tip or shrink needs a Control; on another kind of node it has no effect.
            if (auto* control = dynamic_cast<Control*>(node.get()); control && line.attributes.contains("tip"))
                control->SetToolTip(Text(line.attributes, "tip"));
            if (auto* control = dynamic_cast<Control*>(node.get()); control && line.attributes.contains("shrink"))
                control->SetShrinks(true);
            if (const auto id = line.attributes.find("id"); id != line.attributes.end())
                node->SetNodeId(id->second);
            if (line.attributes.contains("hidden"))
                node->SetVisible(false);
            if (const auto lineup = line.attributes.find("lineup"); lineup != line.attributes.end()) {
                if (line.type != "row")
                    throw Broken("\"lineup\" lines up the first controls of rows");
                // The cast holds because MakeControl makes a Box for a row and the test above lets
                // only rows through. The row has no children yet, as they stand on later lines.
                lineups[lineup->second].push_back(static_cast<Box*>(node.get()));
            }
            // Both maps are keyed by bare pointers, which stay valid only while something, such as
            // widgets.top, keeps the tree alive.
            if (const auto bossClass = line.attributes.find("class"); bossClass != line.attributes.end())
                widgets.classes[node.get()] = ClassFromName(bossClass->second);
            if (const auto picture = line.attributes.find("picture"); picture != line.attributes.end())
                widgets.pictures[node.get()] = PictureOf(line, picture->second);
            if (line.type == "dialog" && top)
                throw Broken("only the top control is a dialog");
            if (!top) {
                if (line.depth != 0)
                    throw Broken("the first control is indented");
                top = node;
                widgets.title = Text(line.attributes, "title");
            } else {
                if (line.depth == 0)
                    throw Broken("a view has one control at the top");
                // The stack has one entry for each level down to the previous control, so a line
                // may go at most one level deeper than that control.
                if (std::size_t(line.depth) > open.size())
                    throw Broken("indented deeper than the row or column above");
                // Closes the levels from this depth down, which leaves the parent last. After
                // controls at depths 0, 1 and 2, a line at depth 1 cuts three entries to one, the
                // top control. The depth is at least 1 here, so there is a last entry.
                open.resize(std::size_t(line.depth));
                if (!open.back())
                    throw Broken("only a row or a column holds controls");
                open.back()->AddChild(node);
            }
            open.resize(std::size_t(line.depth));
            // A control that is no box leaves a null entry, so that a line indented below it meets
            // the message about rows and columns.
            open.push_back(dynamic_cast<Box*>(node.get()) ? node : nullptr);
        }
    } catch (const Broken& broken) {
        // For a bad third line in a view named panel this gives "panel:3: " and the reason. Only
        // Broken is caught; other exceptions pass on to the caller.
        return name + ":" + std::to_string(number) + ": " + broken.what();
    }
    if (!top)
        return name + ": the view is empty";
    // Waits until the last line is read, because only then does each row have its first control.
    for (const auto& [lineup, rows] : lineups)
        LineUpLeadingControls(rows);
    widgets.top = top;
    return widgets;
}

std::string ReadAll(const TyFile& file, bool& read)
{
    std::ifstream input(file.GetPath(), std::ios::binary);
    // Tells a file that cannot be opened from an empty one, which comes back as an empty text and
    // is then reported by ParseTree as an empty view.
    read = bool(input);
    std::ostringstream text;
    if (read)
        text << input.rdbuf();
    return text.str();
}

} // namespace

// Runs the full parse and keeps only the tree, so a wrong class or picture fails here too,
// although neither is returned.
ViewResource::Result ViewResource::Parse(std::string_view text, const std::string& name)
{
    auto parsed = ParseTree(text, name);
    if (auto* broken = std::get_if<std::string>(&parsed))
        return std::move(*broken);
    return std::get<Widgets>(parsed).top;
}

ViewResource::WidgetsResult ViewResource::ParseWidgets(std::string_view text, const std::string& name)
{
    return ParseTree(text, name);
}

ViewResource::WidgetsResult ViewResource::LoadWidgets(const TyFile& file)
{
    bool read = false;
    const std::string text = ReadAll(file, read);
    if (!read)
        return file.GetPath().string() + ": cannot be read";
    // The path serves as the name, so messages about the content begin with it just as the one
    // above does.
    return ParseWidgets(text, file.GetPath().string());
}

ViewResource::Result ViewResource::Load(const TyFile& file)
{
    bool read = false;
    const std::string text = ReadAll(file, read);
    if (!read)
        return file.GetPath().string() + ": cannot be read";
    return Parse(text, file.GetPath().string());
}
