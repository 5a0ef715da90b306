/*
 * Builds a page of sample controls in three columns and checks a laid-out tree for controls that
 * are cut short, overlap or leave the window. `BuildGallery` hands one `Builder` to three
 * functions in turn, and each fills its own column. The texts they show pass through the builder,
 * which collects them for the returned `Gallery`. Sizes are worked out only after the columns are
 * full. `FindLayoutProblems` changes nothing and reads the bounds which that layout left behind.
 */
#include "Gallery.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/IconButton.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/containers/ScrollView.h"
#include "platform/lumo/controls/containers/Separator.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/SVGImage.h"

#include <cmath>
#include <sstream>

namespace gallery {

using namespace lumoui;
using namespace lumoui::controls;

namespace {

// A small picture of our own: a page with a frame on it.
constexpr const char* kPicture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
<rect x="8" y="4" width="32" height="40" rx="2" fill="#f4f1ea" stroke="#8a8f98" stroke-width="1.5"/>
<rect x="13" y="10" width="22" height="12" fill="#4c8dff"/>
<path d="M13 27h22M13 31h22M13 35h14" stroke="#8a8f98" stroke-width="2"/></svg>)svg";

/// Builds the view and writes down each text it shows.
class Builder {
public:
    // Attaches the new node before returning it, so the setters that callers chain on the result
    // act on a node already in the tree.
    template <class T, class... Arguments>
    IntrusivePtr<T> Make(ui::UI_Node& parent, Arguments&&... arguments)
    {
        auto node = MakeRef<T>(std::forward<Arguments>(arguments)...);
        parent.AddChild(node);
        return node;
    }
    // Passes its argument through, so it can wrap a string right where a control takes it. A text
    // given to a control without it is missing from the list that main.cpp searches for raw keys.
    std::u16string Text(std::u16string text)
    {
        // The list gets a copy because the same string still has to go back to the caller.
        texts.push_back(text);
        return text;
    }
    IntrusivePtr<Row> MakeRow(ui::UI_Node& parent) { return Make<Row>(parent); }
    void Heading(ui::UI_Node& parent, std::u16string text)
    {
        Make<Label>(parent, Text(std::move(text)), theme::FontRole::kHeading);
    }

    // In call order, with duplicates kept. `BuildGallery` moves it out at the end, when the
    // builder is no longer needed.
    std::vector<std::u16string> texts;
};

void AddButtons(Builder& b, Column& column)
{
    b.Heading(column, u"Buttons");
    auto actions = b.MakeRow(column);
    // `PutInUse` in main.cpp looks up "cancel", "gear" and "focused" to place the mouse, the tool
    // tip and the keyboard focus. It skips an id that it cannot find without a message, so a
    // renamed id must change there too.
    b.Make<Button>(*actions, b.Text(u"Cancel"))->SetNodeId("cancel");
    b.Make<Button>(*actions, b.Text(u"OK"))->SetDefault(true);
    auto more = b.MakeRow(column);
    b.Make<Button>(*more, b.Text(u"Disabled"))->UI_SetDisabled(true);
    auto gear = b.Make<IconButton>(*more, ControlIcon::kGear);
    gear->SetToolTip(b.Text(u"Frame options"));
    gear->SetNodeId("gear");
    auto toggle = b.Make<IconButton>(*more, ControlIcon::kGear);
    toggle->SetToggle(true);
    toggle->SetOn(true);
    b.Make<Link>(*more, b.Text(u"Learn about styles"));

    b.Make<Separator>(column);
    b.Heading(column, u"Choices");
    b.Make<CheckBox>(column, b.Text(u"Hyphenate"))->SetChecked(true);
    b.Make<CheckBox>(column, b.Text(u"Keep with next paragraph"));
    b.Make<CheckBox>(column, b.Text(u"Mixed across the selection"))->SetState(CheckBox::State::kMixed);
    auto off = b.Make<CheckBox>(column, b.Text(u"Locked by the template"));
    off->SetChecked(true);
    off->UI_SetDisabled(true);
    // The group exists before the buttons because each one takes it when made; the choice waits
    // until all three have it.
    auto group = RadioGroup::Create();
    auto alignment = b.MakeRow(column);
    for (const auto* title : {u"Left", u"Centre", u"Right"})
        b.Make<RadioButton>(*alignment, b.Text(title), group);
    group->Choose(1);

    b.Make<Separator>(column);
    b.Heading(column, u"Ranges");
    b.Make<ProgressBar>(column)->SetValue(0.6f);
    auto tint = b.MakeRow(column);
    b.Make<Label>(*tint, b.Text(u"Tint"));
    auto slider = b.Make<Slider>(*tint, 0, 100, 5);
    slider->SetValue(35);
    slider->SetNodeId("slider");
}

void AddFields(Builder& b, Column& column)
{
    b.Heading(column, u"Fields");
    auto name = b.Make<TextField>(column);
    name->SetPlaceholder(b.Text(u"Name of the style"));
    // Accented Latin, an arrow and Hebrew letters put left-to-right and right-to-left text into
    // one field.
    auto text = b.Make<TextField>(column, b.Text(u"Caf\u00E9 na\u00EFve \u2192 \u05E9\u05DC\u05D5\u05DD"));
    text->SetNodeId("focused");
    auto size = b.MakeRow(column);
    b.Make<Label>(*size, b.Text(u"Width"));
    b.Make<NumberField>(*size, 1, 5000, 1)->SetValue(210);
    b.Make<Label>(*size, b.Text(u"mm"))->SetSecondary(true);
    auto disabled = b.Make<TextField>(column, b.Text(u"Read only"));
    disabled->UI_SetDisabled(true);

    b.Heading(column, u"Menus");
    std::vector<std::u16string> units{u"Points", u"Picas", u"Millimetres", u"Inches"};
    // The menu takes the whole vector at once, so its entries are written down separately here.
    for (const auto& unit : units)
        b.Text(unit);
    b.Make<DropDown>(column, units)->Choose(2);
    auto font = b.Make<ComboBox>(column, std::vector<std::u16string>{u"Inter", u"Noto Serif"});
    font->SetText(b.Text(u"Inter"));

    b.Heading(column, u"Picture");
    b.Make<ImageView>(column, MakeRef<scrivet::SVGImage>(kPicture));
}

void AddViews(Builder& b, Column& column)
{
    b.Heading(column, u"List");
    std::vector<std::u16string> swatches;
    for (const auto* swatch : {u"Paper", u"Black", u"Registration", u"Cyan", u"Magenta", u"Yellow", u"Spot Blue",
                               u"Spot Green", u"Pale Sand"})
        swatches.push_back(b.Text(swatch));
    auto list = b.Make<ListView>(column, swatches);
    // Fewer rows than the nine swatches, so four of them do not fit in the view.
    list->SetVisibleRowCount(5);
    list->SelectRow(1);

    b.Heading(column, u"Tree");
    auto model = std::make_shared<TreeModel>();
    // `styles` and `body` stay in use while further items are added, so this relies on `AddItem`
    // leaving earlier items where they are.
    auto& styles = model->AddItem(model->GetRoot(), b.Text(u"Paragraph styles"));
    auto& body = model->AddItem(styles, b.Text(u"Body"));
    model->AddItem(body, b.Text(u"Body first line"));
    model->AddItem(styles, b.Text(u"Headings"));
    model->AddItem(model->GetRoot(), b.Text(u"Character styles"));
    // With both parents open, none of the five items added is hidden inside a closed one, which
    // matches the five visible rows asked for below.
    model->SetExpanded(styles, true);
    model->SetExpanded(body, true);
    auto tree = b.Make<TreeView>(column, model);
    tree->SetVisibleRowCount(5);
    tree->SelectRow(1);

    b.Heading(column, u"Scroll view");
    auto scroll = b.Make<ScrollView>(column);
    scroll->SetPreferredSize({192, 72});
    auto notes = MakeRef<Column>();
    notes->SetPadding(2);
    notes->SetSpacing(0);
    for (const auto* note : {u"Notes scroll when they are", u"longer than the view", u"that holds them:",
                             u"a thin bar shows", u"where they are."})
        notes->AddChild(MakeRef<Label>(b.Text(note)));
    scroll->SetContent(notes);
}

// Checks one node, then its children against each other, then goes down into each child. Findings
// are appended to `problems`, and one control can add several.
void CheckNode(const ui::UI_Node& node, const RectF& window, std::vector<std::string>& problems)
{
    // The rectangle reported is always that of `node`; for an overlap this is the parent of the
    // two controls, not either of them.
    const auto where = [&](const char* what) {
        std::ostringstream text;
        const RectF r = node.GetBoundsInRoot();
        text << what << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        problems.push_back(text.str());
    };
    // The parent test leaves out the top of the tree, and nodes that are not controls are only
    // searched for children.
    if (const auto* control = dynamic_cast<const Control*>(&node); control && node.GetParent()) {
        const SizeF wanted = control->GetPreferredSize();
        const RectF bounds = node.GetBounds();
        // Half a unit of slack absorbs rounding: a control that wants 100 passes with 99.6 but is
        // reported with 99.4.
        if (wanted.width > bounds.width + 0.5f || wanted.height > bounds.height + 0.5f)
            where("a control cut short");
        const RectF inRoot = node.GetBoundsInRoot();
        // Cutting a rectangle to the window leaves it unchanged only if it lies wholly inside. In
        // a window 600 wide, a control from 590 to 610 shrinks from 20 to 10 and is reported.
        if (inRoot.Intersected(window) != inRoot)
            where("a control outside the window");
    }
    const auto& children = node.GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Starting after `i` compares each pair once: for three children, 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (children[i]->GetBounds().Intersects(children[j]->GetBounds())
                && !dynamic_cast<const ToolTip*>(children[j].get()))
                where("controls that overlap");
        }
        // A scroll view's content is meant to run past it.
        if (!dynamic_cast<const ScrollView*>(&node))
            CheckNode(*children[i], window, problems);
    }
}

} // namespace

Gallery BuildGallery()
{
    Builder b;
    auto root = MakeRef<ui::UI_RootNode>();
    auto page = MakeRef<Row>();
    page->SetPadding(4);
    page->SetSpacing(8);
    page->SetCrossAlignment(Box::CrossAlignment::kStart);
    root->AddChild(page);
    // The list compiles because the three functions share one signature; another column needs a
    // function of the same form.
    for (const auto add : {&AddButtons, &AddFields, &AddViews}) {
        auto column = MakeRef<Column>();
        column->SetSpacing(2);
        column->SetCrossAlignment(Box::CrossAlignment::kStretch);
        page->AddChild(column);
        add(b, *column);
    }
    // Asked for only now, since the size depends on what the columns hold. Rounding up keeps the
    // root at least as large as the page wants: 611.3 becomes 612.
    const SizeF size = page->GetPreferredSize();
    // Room below for the tool tip of the last row's buttons.
    root->SetBounds({0, 0, std::ceil(size.width), std::ceil(size.height)});
    page->SetBounds(root->GetLocalBounds());
    // Must follow `SetBounds`, as it shares out the space given there.
    page->Layout();
    return {root, std::move(b.texts)};
}

// Expects a tree that has been laid out, as `BuildGallery` returns it. The root's own bounds serve
// as the window, and an empty result means that nothing was found.
std::vector<std::string> FindLayoutProblems(const ui::UI_RootNode& root)
{
    std::vector<std::string> problems;
    CheckNode(root, root.GetLocalBounds(), problems);
    return problems;
}

} // namespace gallery
