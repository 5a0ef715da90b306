/*
 * Turns a textual layout description into a tree of live controls and keeps those controls in step
 * with the cells of a sheet. Parsing gives a tree of declarations, a binder builds a matching tree
 * of items that pair each declaration with its node, and the root owns both trees. Layout works in
 * two recursive passes: measuring goes from the leaves up, placing goes from the top down. When
 * the user operates a control, its callback reaches the root, which either writes the bound cell
 * or raises an action and then refreshes the nodes from the sheet. Engine and layouts share one
 * context, which holds the expression machine, the sheet, the handlers and the icon sources.
 */
#include "libs/torv_layout/UI_Plim.h"

#include "libs/torv_layout/PlimControls.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/containers/Separator.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/touch/UI_TouchPopup.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/SVGImage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <sstream>

namespace lumotorvplim {

using corvane::any_regular_t;
using corvane::array_t;
using corvane::name_t;
using lumoui::RectF;
using lumoui::SizeF;
using lumoui::ui::UI_Node;
namespace controls = lumoui::controls;

/// What an engine shares with the layouts it made, which may outlive it.
struct PlimContext {
    // Its value stack is shared by every expression evaluated through this context, so an
    // evaluation must leave the stack at the height it found.
    corvane::virtual_machine_t machine;
    std::shared_ptr<corvane::sheet_t> sheet;
    PlimActionDispatcher actionHandler;
    PlimResourceProvider resourceProvider;
    PlimResourceManager* resourceManager = nullptr;

    /// The bytes of an icon that the layout names, or none, and the pixels they hold to the unit.
    struct Icon {
        std::vector<std::uint8_t> bytes;
        float scale = 1;
    };
    // The resource manager is asked first, but only if it handles the type named by the extension;
    // its answer is then final, even when it is empty. The provider gets the full name in the
    // remaining cases: no manager, another extension, or a type the manager does not handle.
    [[nodiscard]] Icon IconBytes(const std::string& name) const
    {
        Icon icon;
        for (const std::string_view type : {"png", "svg"}) {
            const std::string extension = "." + std::string(type);
            if (!resourceManager || !name.ends_with(extension))
                continue;
            const std::u16string wideType = lumocore::ToUTF16(type);
            if (resourceManager->HandlesResourceType(wideType)) {
                // The manager takes name and type apart, so "ok.png" is asked for as "ok" with
                // type "png", or as "ok@2x" for the double-size picture.
                const std::u16string stem = lumocore::ToUTF16(name.substr(0, name.size() - extension.size()));
                // Asked for, the double-size picture of a raster icon comes first; a drawing has no sizes.
                if (type == "png" && Load2xImages()) {
                    resourceManager->GetBinary(stem + u"@2x", wideType, icon.bytes);
                    // An empty answer means there is no double-size picture, and the lookup goes
                    // on to the plain name with the scale still at 1.
                    if (!icon.bytes.empty()) {
                        icon.scale = 2;
                        return icon;
                    }
                }
                resourceManager->GetBinary(stem, wideType, icon.bytes);
                return icon;
            }
        }
        if (resourceProvider)
            icon.bytes = resourceProvider(name);
        return icon;
    }
    [[nodiscard]] static bool Load2xImages()
    {
        const lumocore::config::CustomSettings* settings = lumocore::config::CustomSettings::Get();
        return settings && settings->GetBool(lumocore::config::kLoad2xImagesSetting);
    }

    // A handler set on the engine replaces the global dispatch entirely; the two are never both
    // called.
    void Raise(name_t action, const any_regular_t& value) const
    {
        if (actionHandler)
            actionHandler(action, value);
        else
            DispatchPlimAction(action, value);
    }
};

/// A node of the description with the node made for it.
struct PlimItem {
    // Points into the declaration tree that the root owns, so that tree must stay where it is for
    // as long as the items exist.
    const PlimDeclaration* declared = nullptr;
    IntrusivePtr<UI_Node> node;
    /// The container's kind decides which way a separator runs and what a node's alignment means.
    PlimNodeKind parentKind = PlimNodeKind::kPanel;
    std::vector<PlimItem> children;
};

namespace {

// The message in PlimBinder::Build spells this number out, so both must change together.
constexpr std::size_t kMaxNodes = 10000;

// A panel lays out its children like a row; every other kind counts as vertical here.
bool RunsAlongRow(PlimNodeKind kind)
{
    return kind == PlimNodeKind::kRow || kind == PlimNodeKind::kPanel;
}

std::u16string Wide(const std::string& text)
{
    return lumocore::ToUTF16(text);
}

/// How a value reads in a field or a text.
std::string Display(const any_regular_t& value)
{
    if (value.holds<corvane::string_t>())
        return value.cast<corvane::string_t>().str();
    if (value.holds<double>()) {
        // Default stream formatting drops needless decimals and keeps six significant digits: 2.0
        // reads as "2" and 0.25 as "0.25".
        std::ostringstream text;
        text << value.cast<double>();
        return text.str();
    }
    if (value.holds<bool>())
        return value.cast<bool>() ? "true" : "false";
    if (value.holds<name_t>())
        return value.cast<name_t>().c_str();
    // A value of some other type, or an empty one, reads as empty text.
    return {};
}

/// A toggle with a value is on while its cell holds that value; one without is on while the cell holds true.
bool IsOn(const any_regular_t& cell, const std::optional<any_regular_t>& wanted)
{
    if (wanted)
        return cell == *wanted;
    return cell.holds<bool>() && cell.cast<bool>();
}

/// What choosing an item writes: its value, or its text.
any_regular_t ChoiceValue(const PlimDeclaration& declared, std::size_t index)
{
    // The list of values may be shorter than the list of items. With items "A", "B" and a single
    // value 7, index 0 gives 7 and index 1 gives the string "B"; an index past both lists gives an
    // empty value.
    if (index < declared.values.size())
        return declared.values[index];
    return index < declared.items.size() ? any_regular_t(corvane::string_t(declared.items[index])) : any_regular_t();
}

// A negative spacing means that none was declared, so an explicit 0 is kept and packs the children
// tightly.
float SpacingOf(const PlimDeclaration& declared)
{
    return declared.spacing >= 0 ? declared.spacing : lumoui::theme::CurrentTheme().GetMetrics().Spacing(1);
}

// As with spacing, a negative margin stands for undeclared. Only a group then takes the theme's
// padding; the other kinds get none.
float MarginOf(const PlimDeclaration& declared)
{
    if (declared.margin >= 0)
        return declared.margin;
    return declared.kind == PlimNodeKind::kGroup ? lumoui::theme::CurrentTheme().GetMetrics().padding : 0;
}

float TitleHeightOf(const PlimItem& item)
{
    const auto* box = dynamic_cast<const PlimBox*>(item.node.get());
    return box ? box->TitleHeight() : 0;
}

bool Stretches(const PlimItem& item)
{
    return item.declared->stretch || item.declared->kind == PlimNodeKind::kSpacer;
}

// Alignment applies to the axis the parent does not run along, hence vertical in a row or panel
// and horizontal otherwise. Without a declared alignment a separator fills that axis, other nodes
// are centred in a row and start at the left edge in a column.
PlimAlign CrossAlignment(const PlimItem& item)
{
    const bool inRow = RunsAlongRow(item.parentKind);
    const PlimAlign asked = inRow ? item.declared->vertical : item.declared->horizontal;
    if (asked != PlimAlign::kDefault)
        return asked;
    if (item.declared->kind == PlimNodeKind::kSeparator)
        return PlimAlign::kFill;
    return inRow ? PlimAlign::kCenter : PlimAlign::kStart;
}

// Declared ahead because Measure and MeasureBox call each other down the tree.
SizeF Measure(const PlimItem& item);

// Sums the children along the box's direction and takes the largest across it. For a column with
// children of 80x20 and 50x30, spacing 8, margin 10 and a title of 16, along is 20 + 30 + 8 = 58
// and across is 80, which gives 100 by 94.
SizeF MeasureBox(const PlimItem& item)
{
    const bool row = RunsAlongRow(item.declared->kind);
    float along = 0;
    float across = 0;
    int shown = 0;
    for (const PlimItem& child : item.children) {
        // Hidden children take neither room nor spacing, which is why a change of visibility calls
        // for a new layout. PlaceChildren must skip the same children, or the measured and the
        // placed sizes would disagree.
        if (!child.node->IsVisible())
            continue;
        const SizeF size = Measure(child);
        along += row ? size.width : size.height;
        across = std::max(across, row ? size.height : size.width);
        ++shown;
    }
    if (shown > 1)
        along += SpacingOf(*item.declared) * static_cast<float>(shown - 1);
    const float margin = 2 * MarginOf(*item.declared);
    const SizeF inner = row ? SizeF{along, across} : SizeF{across, along};
    return {inner.width + margin, inner.height + margin + TitleHeightOf(item)};
}

// The natural size of a node, before its parent stretches or shrinks it. Spacers and placeholders
// start from zero and get a size only from their declaration.
SizeF Measure(const PlimItem& item)
{
    const PlimDeclaration& declared = *item.declared;
    SizeF size;
    if (declared.IsContainer())
        size = MeasureBox(item);
    else if (declared.kind != PlimNodeKind::kSpacer && declared.kind != PlimNodeKind::kPlaceholder)
        size = controls::PreferredSizeOf(*item.node);
    // Width and height are overridden separately, so a node may fix one and keep its natural size
    // in the other. Zero or less means undeclared.
    if (declared.width > 0)
        size.width = declared.width;
    if (declared.height > 0)
        size.height = declared.height;
    return size;
}

// Declared ahead because PlaceChildren and Place call each other.
void Place(const PlimItem& item, const RectF& bounds);

/// Children side by side along the box: leftover room goes to those that stretch, and a shortfall comes out of them.
void PlaceChildren(const PlimItem& item, const RectF& inner)
{
    const bool row = RunsAlongRow(item.declared->kind);
    const float spacing = SpacingOf(*item.declared);
    std::vector<SizeF> sizes;
    float wanted = 0;
    float stretchable = 0;
    int stretchers = 0;
    int shown = 0;
    for (const PlimItem& child : item.children) {
        // Hidden children get an empty entry too, so that sizes[k] keeps matching children[k] in
        // the second loop.
        sizes.push_back(child.node->IsVisible() ? Measure(child) : SizeF{});
        if (!child.node->IsVisible())
            continue;
        const float along = row ? sizes.back().width : sizes.back().height;
        // The counter rises inside the condition: the first visible child adds no spacing, each
        // later one adds one.
        wanted += along + (shown++ > 0 ? spacing : 0);
        if (Stretches(child)) {
            ++stretchers;
            stretchable += along;
        }
    }
    const float room = row ? inner.width : inner.height;
    // Positive when room is left over, negative when the children want more than there is. The
    // sign picks the way the stretching children are resized below.
    const float extra = room - wanted;

    float at = row ? inner.x : inner.y;
    bool first = true;
    for (std::size_t k = 0; k < item.children.size(); ++k) {
        const PlimItem& child = item.children[k];
        if (!child.node->IsVisible())
            continue;
        if (!first)
            at += spacing;
        first = false;

        float along = row ? sizes[k].width : sizes[k].height;
        // Leftover room is split evenly, a shortfall in proportion to size. Take a row with
        // spacing 10, a fixed child of 50 and stretching ones of 60 and 30, wanting 160. In 200
        // there is 40 extra, so they become 80 and 50. In 130 the shortfall of 30 is spread over
        // 90, so they become 40 and 20. Without a stretching child, the fixed sizes stay and the
        // row may end short of the room or run past it.
        if (Stretches(child) && stretchers > 0) {
            if (extra >= 0)
                along += extra / static_cast<float>(stretchers);
            else if (stretchable > 0)
                along = std::max(0.0f, along + extra * along / stretchable);
        }
        const float thickness = row ? sizes[k].height : sizes[k].width;
        const float space = row ? inner.height : inner.width;
        const float start = row ? inner.y : inner.x;
        float offset = 0;
        // A child is never thicker than the box's inside, so the offsets computed below cannot be
        // negative while the inner size is not.
        float across = std::min(thickness, space);
        switch (CrossAlignment(child)) {
        case PlimAlign::kFill:
            across = space;
            break;
        case PlimAlign::kCenter:
            // Rounding down keeps the offset whole: a child of 21 in a space of 30 is moved by 4,
            // not 4.5.
            offset = std::floor((space - across) / 2);
            break;
        case PlimAlign::kEnd:
            offset = space - across;
            break;
        case PlimAlign::kStart:
        case PlimAlign::kDefault:
            break;
        }
        Place(child, row ? RectF{at, start + offset, along, across} : RectF{start + offset, at, across, along});
        at += along;
    }
}

// Gives the node its bounds, then lays out its children if it is a container. The sizes come from
// the caller; nothing here checks them against the measured ones.
void Place(const PlimItem& item, const RectF& bounds)
{
    item.node->SetBounds(bounds);
    if (!item.declared->IsContainer())
        return;
    const float margin = MarginOf(*item.declared);
    const float title = TitleHeightOf(item);
    // Children are placed relative to their own parent, so the box's position is left out. With
    // bounds of 100 by 94, margin 10 and title 16, the inside starts at (10, 26) and measures 80
    // by 58, matching what MeasureBox added up.
    const RectF local{0, 0, bounds.width, bounds.height};
    PlaceChildren(item, RectF{local.x + margin, local.y + margin + title, std::max(0.0f, local.width - 2 * margin),
                              std::max(0.0f, local.height - 2 * margin - title)});
}

// Visits the parent before its children, in declaration order. The tree must not be changed or
// released during the walk.
template <typename Visit>
void ForEachItem(const PlimItem& item, const Visit& visit)
{
    visit(item);
    for (const PlimItem& child : item.children)
        ForEachItem(child, visit);
}

[[noreturn]] void FailAt(const PlimDeclaration& declared, const std::string& sourceName, const std::string& message)
{
    corvane::line_position_t position{.line = declared.line,
                                      .column = declared.column,
                                      .source_name = std::make_shared<const std::string>(sourceName)};
    throw corvane::stream_error_t(sourceName + ":" + std::to_string(declared.line) + ":"
                                      + std::to_string(declared.column) + ": " + message,
                                  position);
}

} // namespace

/// Makes the nodes of a description and connects their controls to the root.
struct PlimBinder {
    // The binder is a local of ParsePlimScript, so the callbacks made in Connect capture the root
    // and not the binder.
    UI_LUMOPlimRoot& root;
    const std::string& sourceName;
    std::size_t count = 0;

    // Builds the node, then its children recursively, attaching each child's node to the parent's
    // as it goes. Items move while the vectors grow, so no pointer to a PlimItem may be kept until
    // the whole tree stands.
    PlimItem Build(const PlimDeclaration& declared, PlimNodeKind parentKind)
    {
        // The counter runs across the whole recursion, so the limit holds for the layout and not
        // for one container: node 10000 is still made, the next one throws.
        if (++count > kMaxNodes)
            FailAt(declared, sourceName, "the layout has more than 10000 nodes");
        PlimItem item{.declared = &declared, .node = MakeNode(declared, parentKind), .parentKind = parentKind};
        item.node->SetNodeId(declared.id);
        for (const PlimDeclaration& child : declared.children) {
            item.children.push_back(Build(child, declared.kind));
            item.node->AddChild(item.children.back().node);
        }
        return item;
    }

    // The parent's kind matters for a separator alone, which needs to know the direction of the
    // box it divides.
    IntrusivePtr<UI_Node> MakeNode(const PlimDeclaration& declared, PlimNodeKind parentKind)
    {
        const std::u16string title = Wide(declared.title);
        switch (declared.kind) {
        case PlimNodeKind::kRow:
        case PlimNodeKind::kColumn:
        case PlimNodeKind::kGroup:
        case PlimNodeKind::kPanel:
            return MakeRef<PlimBox>(declared.kind, title);
        case PlimNodeKind::kButton:
            return WithToolTip(declared, MakeRef<controls::Button>(title));
        case PlimNodeKind::kIconButton:
        case PlimNodeKind::kToggle:
            return MakeIconButton(declared, title);
        case PlimNodeKind::kCheckBox:
            return WithToolTip(declared, MakeRef<controls::CheckBox>(title));
        case PlimNodeKind::kPopup: {
            std::vector<std::u16string> choices;
            for (const std::string& text : declared.items)
                choices.push_back(Wide(text));
            return WithToolTip(declared, MakeRef<controls::DropDown>(std::move(choices)));
        }
        case PlimNodeKind::kTouchPopup:
        case PlimNodeKind::kTouchMenu: {
            // Filled and heard by whoever shows the layout: neither writes a cell nor raises an action.
            IntrusivePtr<controls::UI_Popup> popup;
            if (declared.kind == PlimNodeKind::kTouchMenu)
                popup = MakeRef<controls::UI_TouchMenu>(title);
            else
                popup = MakeRef<controls::UI_TouchPopup>();
            for (const std::string& text : declared.items)
                popup->AddItem(Wide(text));
            // A touch popup starts on its first item, while a touch menu is given no choice. The
            // check for items keeps index 0 from being set on an empty list.
            if (declared.kind == PlimNodeKind::kTouchPopup && !declared.items.empty())
                popup->SetValue(0);
            return WithToolTip(declared, popup);
        }
        case PlimNodeKind::kEdit: {
            auto field = MakeRef<controls::TextField>();
            field->SetPlaceholder(title);
            return WithToolTip(declared, field);
        }
        case PlimNodeKind::kText:
            return MakeRef<controls::Label>(title);
        case PlimNodeKind::kSeparator:
            return MakeRef<controls::Separator>(RunsAlongRow(parentKind));
        case PlimNodeKind::kSpacer:
        case PlimNodeKind::kPlaceholder:
            break;
        }
        // Spacers and placeholders are plain nodes: they only take part in layout, and whoever
        // shows the layout can find a placeholder by its id.
        return MakeRef<UI_Node>();
    }

    template <typename Control>
    IntrusivePtr<UI_Node> WithToolTip(const PlimDeclaration& declared, IntrusivePtr<Control> control)
    {
        if (!declared.tooltip.empty())
            control->SetToolTip(Wide(declared.tooltip));
        return control;
    }

    // A built-in icon wins over the icon sources, which are then not asked. When no bytes are
    // found, the button is made with a null image and still has its title.
    IntrusivePtr<UI_Node> MakeIconButton(const PlimDeclaration& declared, const std::u16string& title)
    {
        const auto builtIn = FindControlIcon(declared.icon);
        IntrusivePtr<lumoui::scrivet::ImageInterface> image;
        if (!builtIn && !declared.icon.empty()) {
            const PlimContext::Icon icon = root.context_->IconBytes(declared.icon);
            // This only views the bytes, so it must not outlive icon; the SVG image is given its
            // own string.
            const std::string_view text(reinterpret_cast<const char*>(icon.bytes.data()), icon.bytes.size());
            // The content decides the format and not the name: text that begins with '<' is taken
            // as a drawing, anything else goes to the raster decoder with the scale found above.
            if (text.starts_with('<'))
                image = MakeRef<lumoui::scrivet::SVGImage>(std::string(text));
            else if (!text.empty())
                image = lumoui::scrivet::DecodeImage(text, icon.scale);
        }
        auto button = MakeRef<PlimIconButton>(builtIn, image, title);
        button->SetToggle(declared.kind == PlimNodeKind::kToggle);
        // The picture alone does not say what the button does.
        button->SetToolTip(Wide(declared.tooltip.empty() ? declared.title : declared.tooltip));
        return button;
    }

    /// The controls tell the root when the user operates them.
    void Connect(const PlimItem& item)
    {
        // The callbacks hold plain pointers to the root, the item and the control, so they own
        // nothing and form no reference cycle. They are valid only until Release, which clears
        // them before it frees the items.
        UI_LUMOPlimRoot* const owner = &root;
        const PlimItem* const target = &item;
        UI_Node* node = item.node.get();

        if (auto* box = dynamic_cast<controls::CheckBox*>(node)) {
            box->SetOnActivate([owner, target, box] { owner->Operate(*target, any_regular_t(box->IsChecked())); });
        } else if (auto* toggle = dynamic_cast<PlimIconButton*>(node)) {
            toggle->SetOnActivate([owner, target, toggle] {
                // A toggle with a declared value sends that value on each press, so pressing it
                // while on leaves it on, and several toggles bound to one cell act as a set of
                // choices. A toggle without a value sends the opposite of its present state, and a
                // plain icon button without one sends nothing.
                std::optional<any_regular_t> value = target->declared->value;
                if (!value && toggle->IsToggle())
                    value = !toggle->IsOn();
                owner->Operate(*target, value);
            });
        } else if (auto* button = dynamic_cast<controls::ButtonBase*>(node);
                   button && item.declared->kind == PlimNodeKind::kButton) {
            button->SetOnActivate([owner, target] { owner->Operate(*target, target->declared->value); });
        } else if (auto* dropDown = dynamic_cast<controls::DropDown*>(node)) {
            dropDown->SetOnChange([owner, target, dropDown] {
                if (const auto chosen = dropDown->GetChosen())
                    owner->Operate(*target, ChoiceValue(*target->declared, *chosen));
            });
        } else if (auto* field = dynamic_cast<controls::TextField*>(node)) {
            field->SetOnCommit([owner, target, field] {
                const std::string text = lumocore::ToUTF8(field->GetText());
                any_regular_t value = corvane::string_t(text);
                // A cell that holds a number keeps holding one when the text is a number.
                if (const auto& sheet = owner->GetSheet(); sheet && target->declared->bind.c_str()[0]) {
                    double number = 0;
                    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
                    // The whole text has to be consumed: "12.5" becomes the number 12.5, while "12
                    // mm" stops early and is kept as a string. A cell that holds no number always
                    // gets the string, even for "12".
                    if ((*sheet)[target->declared->bind].holds<double>() && error == std::errc()
                        && last == text.data() + text.size())
                        value = number;
                }
                owner->Operate(*target, value);
            });
        }
    }
};

namespace {

/// Brings one node in line with the sheet; answers whether its visibility changed.
bool Refresh(PlimContext& context, const PlimItem& item)
{
    const PlimDeclaration& declared = *item.declared;
    // Runs an expression on the shared stack and takes the top value it left. Everything above the
    // earlier height is then popped, so values beneath belong to others and stay untouched.
    const auto evaluate = [&](const array_t& expression) {
        const std::size_t before = context.machine.size();
        context.machine.evaluate(expression);
        if (context.machine.size() <= before)
            throw std::logic_error("the expression gives no value");
        any_regular_t result = std::move(context.machine.back());
        while (context.machine.size() > before)
            context.machine.pop_back();
        return result;
    };

    UI_Node& node = *item.node;
    // An empty expression leaves the state as it is; nodes without one are never enabled or
    // disabled from here.
    if (!declared.enabled.empty())
        node.UI_SetDisabled(!evaluate(declared.enabled).cast<bool>());
    bool visibilityChanged = false;
    if (!declared.visible.empty()) {
        const bool visible = evaluate(declared.visible).cast<bool>();
        visibilityChanged = visible != node.IsVisible();
        node.SetVisible(visible);
    }
    // Expressions above are applied even to a node without a cell; only the part that shows a
    // value needs a binding and a sheet.
    if (!declared.bind.c_str()[0] || !context.sheet)
        return visibilityChanged;

    const any_regular_t value = context.sheet->get(declared.bind);
    if (auto* box = dynamic_cast<controls::CheckBox*>(&node)) {
        box->SetChecked(IsOn(value, declared.value));
    } else if (auto* toggle = dynamic_cast<PlimIconButton*>(&node)) {
        toggle->SetOn(IsOn(value, declared.value));
    } else if (auto* dropDown = dynamic_cast<controls::DropDown*>(&node)) {
        std::optional<std::size_t> chosen;
        // The search ends at the first match, so of two items with equal values the earlier one is
        // shown. When nothing matches, the choice is passed on as empty.
        for (std::size_t k = 0; k < declared.items.size() && !chosen; ++k) {
            if (ChoiceValue(declared, k) == value)
                chosen = k;
        }
        dropDown->Choose(chosen);
    } else if (auto* field = dynamic_cast<controls::TextField*>(&node)) {
        // What the user is typing stays until they confirm it.
        if (!field->HasKeyboardFocus())
            field->SetText(Wide(Display(value)));
    } else if (auto* label = dynamic_cast<controls::Label*>(&node)) {
        label->SetText(Wide(Display(value)));
    }
    return visibilityChanged;
}

} // namespace

UI_LUMOPlimRoot::UI_LUMOPlimRoot(std::shared_ptr<PlimContext> context, PlimDeclaration declared)
    : context_(std::move(context))
    , declaration_(std::move(declared))
{
}

UI_LUMOPlimRoot::~UI_LUMOPlimRoot()
{
    Release();
}

// Returns a reference into the shared context, and the pointer is null if the layout was parsed
// without a sheet.
const std::shared_ptr<corvane::sheet_t>& UI_LUMOPlimRoot::GetSheet() const
{
    return context_->sheet;
}

SizeF UI_LUMOPlimRoot::GetPreferredSize() const
{
    return items_ ? Measure(*items_) : SizeF{};
}

void UI_LUMOPlimRoot::Place(const RectF& bounds)
{
    if (items_)
        lumotorvplim::Place(*items_, bounds);
}

// A width or height of zero or less asks for the natural size on that axis. The top node keeps its
// position.
void UI_LUMOPlimRoot::PLIMAdjust(int evaluateOption, int width, int height, bool redraw)
{
    if (!items_)
        return;
    if (evaluateOption != 0)
        RunRootBehavior();
    const SizeF natural = GetPreferredSize();
    const RectF at = top_->GetBounds();
    Place({at.x, at.y, width > 0 ? static_cast<float>(width) : natural.width,
           height > 0 ? static_cast<float>(height) : natural.height});
    if (redraw)
        top_->Invalidate();
}

// Refreshes all nodes and lays them out again only if some visibility changed, within the bounds
// the top already has. The flag stops a control that calls back during the refresh from starting a
// second one.
void UI_LUMOPlimRoot::RunRootBehavior()
{
    if (!items_ || running_)
        return;
    running_ = true;
    bool relayout = false;
    ForEachItem(*items_, [&](const PlimItem& item) {
        // Caught for each item, so one failing expression does not keep the remaining nodes from
        // being refreshed.
        try {
            relayout |= Refresh(*context_, item);
        } catch (const std::exception& error) {
            ASSERT_FAIL(std::string("The layout could not show its cells: ") + error.what());
        }
    });
    running_ = false;
    if (relayout)
        Place(top_->GetBounds());
    top_->Invalidate();
}

// The single way in for user operations. The value is absent when a button has nothing to write,
// in which case no cell changes but the nodes are still refreshed.
void UI_LUMOPlimRoot::Operate(const PlimItem& item, std::optional<any_regular_t> value)
{
    // An action's handler may drop the last outside reference to this root, which would otherwise
    // be destroyed while the call is still running.
    const IntrusivePtr<UI_LUMOPlimRoot> keepAlive(this);
    const PlimDeclaration& declared = *item.declared;
    try {
        // A control with an action leaves its cell to the action's handler.
        if (!declared.action.c_str()[0]) {
            if (value && declared.bind.c_str()[0] && context_->sheet) {
                // The cell is set first and the sheet updated after, so that cells depending on it
                // are current when the nodes read them.
                SetSheetCellValue(*context_->sheet, declared.bind, *value);
                UpdateSheet(*context_->sheet);
            }
            RunRootBehavior();
            return;
        }
        context_->Raise(declared.action, value.value_or(any_regular_t()));
        // Whatever the handler did, the control shows what its cell holds.
        RunRootBehavior();
    } catch (const std::exception& error) {
        ASSERT_FAIL(std::string("A control of the layout failed: ") + error.what());
    }
}

// Can be called more than once, since a second call finds no items. Callbacks go first because
// nodes may be held elsewhere and outlive the items their callbacks point to. The top is detached
// last, which works after the items are gone because top_ holds its own reference.
void UI_LUMOPlimRoot::Release()
{
    if (!items_)
        return;
    ForEachItem(*items_, [](const PlimItem& item) {
        UI_Node* node = item.node.get();
        if (auto* button = dynamic_cast<controls::ButtonBase*>(node))
            button->SetOnActivate({});
        if (auto* dropDown = dynamic_cast<controls::DropDown*>(node))
            dropDown->SetOnChange({});
        if (auto* field = dynamic_cast<controls::TextField*>(node))
            field->SetOnCommit({});
    });
    items_.reset();
    if (top_)
        top_->RemoveFromParent();
    top_ = nullptr;
}

UI_Plim::UI_Plim()
    : context_(std::make_shared<PlimContext>())
{
}

UI_Plim::~UI_Plim() = default;

void UI_Plim::SetResourceProvider(PlimResourceProvider provider)
{
    context_->resourceProvider = std::move(provider);
}

// The pointer is not owned, so the manager must live as long as the engine and the layouts that
// share the context.
void UI_Plim::SetResourceManager(PlimResourceManager* manager)
{
    context_->resourceManager = manager;
}

void UI_Plim::SetActionHandler(PlimActionDispatcher handler)
{
    context_->actionHandler = std::move(handler);
}

corvane::virtual_machine_t& UI_Plim::GetLayoutEngineVM()
{
    return context_->machine;
}

// Throws when the description does not fit together: a failed expression or a binding without a
// sheet is reported with its place in the source. Later refreshes report the same kind of failure
// as an assertion instead.
IntrusivePtr<UI_LUMOPlimRoot> UI_Plim::ParsePlimScript(std::istream& stream, std::shared_ptr<corvane::sheet_t> sheet,
                                                       const std::string& sourceName)
{
    PlimDeclaration declared = ParsePlimDescription(stream, sourceName);
    context_->sheet = sheet;
    // The machine's lookup holds the sheet weakly and so does not extend its life. Without a sheet
    // the lock fails, and an expression that names a cell throws.
    std::weak_ptr<corvane::sheet_t> weakSheet = sheet;
    context_->machine.set_variable_lookup([weakSheet](name_t name) {
        const auto held = weakSheet.lock();
        if (!held)
            throw std::logic_error(std::string("the layout has no sheet for ") + name.c_str());
        return held->get(name);
    });

    IntrusivePtr<UI_LUMOPlimRoot> root(new UI_LUMOPlimRoot(context_, std::move(declared)));
    PlimBinder binder{.root = *root, .sourceName = sourceName};
    // The declarations must already be in the root, since the items point into root->declaration_.
    // The top has no parent, so its own kind stands in for one.
    root->items_ = std::make_unique<PlimItem>(binder.Build(root->declaration_, root->declaration_.kind));
    root->top_ = root->items_->node;

    ForEachItem(*root->items_, [&](const PlimItem& item) {
        const PlimDeclaration& node = *item.declared;
        if (node.bind.c_str()[0] && !sheet)
            FailAt(node, sourceName, std::string("the layout binds '") + node.bind.c_str() + "' but has no sheet");
        try {
            // Each node gets its first values before it is connected, so filling a control cannot
            // be taken for an operation by the user.
            Refresh(*context_, item);
        } catch (const std::exception& error) {
            FailAt(node, sourceName, error.what());
        }
        binder.Connect(item);
    });
    // Gives the layout its natural size. The cells were just shown, so evaluation is left out, and
    // nothing is redrawn.
    root->PLIMAdjust(0, 0, 0, false);
    return root;
}

// Searches level by level, so of several nodes with the same id the one nearest the root is found,
// and on one level the earlier one. A null root or an unknown id gives null.
IntrusivePtr<UI_Node> FindPlimNodeByID(const IntrusivePtr<UI_Node>& root, std::string_view id)
{
    // Plain pointers are enough while searching, since the root is held by the caller and the
    // children by their parents.
    std::deque<UI_Node*> queue;
    if (root)
        queue.push_back(root.get());
    while (!queue.empty()) {
        UI_Node* node = queue.front();
        queue.pop_front();
        if (node->GetNodeId() == id)
            return IntrusivePtr<UI_Node>(node);
        for (const IntrusivePtr<UI_Node>& child : node->GetChildren())
            queue.push_back(child.get());
    }
    return nullptr;
}

} // namespace lumotorvplim
