/*
 * Feeds view texts to ViewResource and checks either half of its result, a variant that holds the
 * finished node tree or a message saying where the text is wrong. The tests of good texts find
 * controls by id and cast them to the class their word should give, then compare values, or lay
 * the tree out and compare edges. The tests of broken texts compare the whole message, so a change
 * of wording has to be made here too.
 */
#include "hostlib/dialogs/ViewResource.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/IconButton.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"
#include "platform/lumo/controls/values/Slider.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;

// The comment and the blank line are there to be skipped. Two more spaces put `width` and
// `portrait` into `sizes`, and the step back before `after` ends that row.
constexpr std::string_view kPreset = R"(# A page size.
column id=content spacing=2
  label id=caption text="$$$/Dialog/Cancel"
  textfield id=name placeholder="Letter"

  row id=sizes
    numberfield id=width min=1 max=5000 decimals=2 value=612
    checkbox id=portrait text="$$$/Dialog/DontShowAgain" checked
  label id=after
)";

TEST(ViewResourceTest, ControlsNestByIndentAndTakeTheirAttributes)
{
    auto result = ViewResource::Parse(kPreset, "preset.view");
    // The message is read only if the check fails, which is when the variant holds a string.
    ASSERT_TRUE(std::holds_alternative<IntrusivePtr<ui::UI_Node>>(result)) << std::get<std::string>(result);
    auto& view = *std::get<IntrusivePtr<ui::UI_Node>>(result);
    // The caption, the name, the row and the last label; what is in the row is counted there.
    EXPECT_EQ(view.GetChildren().size(), 4u);
    EXPECT_EQ(view.FindNode("sizes")->GetChildren().size(), 2u);
    EXPECT_EQ(view.FindNode("after")->GetParent(), &view);

    // Texts are keys, shown translated.
    EXPECT_EQ(dynamic_cast<Label*>(view.FindNode("caption"))->GetText(), u"Cancel");
    EXPECT_EQ(dynamic_cast<CheckBox*>(view.FindNode("portrait"))->GetTitle(), u"Don't show again");
    EXPECT_TRUE(dynamic_cast<CheckBox*>(view.FindNode("portrait"))->IsChecked());
    auto* width = dynamic_cast<NumberField*>(view.FindNode("width"));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetValue(), 612);
    EXPECT_EQ(width->GetMaximum(), 5000);
    EXPECT_NE(dynamic_cast<TextField*>(view.FindNode("name")), nullptr);
}

TEST(ViewResourceTest, DropDownsSlidersTreesIconsImagesLinksAndWrappingLabelsAreDeclaredAsTheOthers)
{
    // A bar parts the choices, and each part is looked up by itself: the key becomes "Cancel",
    // while "Picas", which is no key, is shown as it stands.
    constexpr std::string_view kPrefs = R"(column
  dropdown id=units items="$$$/Dialog/Cancel|Picas"
  dropdown id=bring title="$$$/Dialog/Cancel" items="Import|Draw"
  slider id=greeking min=0 max=2 value=1
  tree id=tasks rows=4
  iconbutton id=eye icon=check toggle checked
  image id=picture
  link id=help text="$$$/Dialog/Cancel"
  label id=note text="Long" wrap=120
  label id=counter text="1/3" room="88/88"
)";
    auto result = ViewResource::Parse(kPrefs, "prefs.view");
    ASSERT_TRUE(std::holds_alternative<IntrusivePtr<ui::UI_Node>>(result)) << std::get<std::string>(result);
    auto& view = *std::get<IntrusivePtr<ui::UI_Node>>(result);
    const auto* units = dynamic_cast<DropDown*>(view.FindNode("units"));
    ASSERT_TRUE(units);
    EXPECT_EQ(units->GetChoices(), (std::vector<std::u16string>{u"Cancel", u"Picas"}));
    // Without a title the first choice is chosen from the start, unlike the drop-down of actions
    // below.
    EXPECT_EQ(units->GetChosen(), 0u);
    // A drop-down of actions shows its title and chooses none, so that its first choice acts too.
    const auto* bring = dynamic_cast<DropDown*>(view.FindNode("bring"));
    ASSERT_TRUE(bring);
    EXPECT_EQ(bring->GetTitle(), u"Cancel");
    EXPECT_EQ(bring->GetChosen(), std::nullopt);
    const auto* greeking = dynamic_cast<Slider*>(view.FindNode("greeking"));
    ASSERT_TRUE(greeking);
    EXPECT_EQ(greeking->GetValue(), 1);
    EXPECT_EQ(greeking->GetMaximum(), 2);
    EXPECT_TRUE(dynamic_cast<TreeView*>(view.FindNode("tasks")));
    const auto* eye = dynamic_cast<IconButton*>(view.FindNode("eye"));
    ASSERT_TRUE(eye);
    EXPECT_TRUE(eye->IsToggle());
    // `checked` on an icon button that toggles means that it starts switched on.
    EXPECT_TRUE(eye->IsOn());
    EXPECT_TRUE(dynamic_cast<ImageView*>(view.FindNode("picture")));
    EXPECT_EQ(dynamic_cast<Link*>(view.FindNode("help"))->GetText(), u"Cancel");
    const auto* note = dynamic_cast<Label*>(view.FindNode("note"));
    ASSERT_TRUE(note);
    // `wrap` is an upper bound; a short text like this one may take less.
    EXPECT_LE(note->GetPreferredSize().width, 120);
    const auto* counter = dynamic_cast<Label*>(view.FindNode("counter"));
    ASSERT_TRUE(counter);
    // `room` keeps the width of the text it names, so "1/3" already takes as much as "88/88" and
    // its neighbours need not move as the count grows.
    EXPECT_EQ(counter->GetPreferredSize().width, Label(u"88/88").GetPreferredSize().width);
}

TEST(ViewResourceTest, OnlyWhatSaysShrinkGivesUpRoomInARowShortOfIt)
{
    // The word is given to the row as well as to one label in it; the second label and the button
    // go without.
    constexpr std::string_view kRow = R"(row id=row shrink
  label id=name text="A name long enough to give up some of its room" shrink
  label id=state text="Queued"
  button id=cancel text="Cancel"
)";
    auto result = ViewResource::Parse(kRow, "row.view");
    ASSERT_TRUE(std::holds_alternative<IntrusivePtr<ui::UI_Node>>(result)) << std::get<std::string>(result);
    auto& row = *std::get<IntrusivePtr<ui::UI_Node>>(result);
    EXPECT_TRUE(dynamic_cast<Control&>(row).Shrinks());
    const auto* name = dynamic_cast<Control*>(row.FindNode("name"));
    const auto* state = dynamic_cast<Control*>(row.FindNode("state"));
    const auto* cancel = dynamic_cast<Control*>(row.FindNode("cancel"));
    // Stops here if a control is missing, as the lines below follow all three pointers.
    ASSERT_TRUE(name && state && cancel);
    EXPECT_FALSE(state->Shrinks());

    const SizeF wanted = PreferredSizeOf(row);
    // The row gets 60 less than it wants, and the whole shortage has to fall on `name`. With
    // `state` at its full width and the button ending exactly at the row's new edge, nothing is
    // cut off or pushed out.
    row.SetBounds({0, 0, wanted.width - 60, wanted.height});
    EXPECT_EQ(name->GetBounds().width, name->GetPreferredSize().width - 60);
    EXPECT_EQ(state->GetBounds().width, state->GetPreferredSize().width);
    EXPECT_EQ(cancel->GetBounds().Right(), wanted.width - 60);
}

// Rows of one lineup start their fields at one edge whatever their labels say; a row of another lineup, or of none,
// keeps its own label's width.
TEST(ViewResourceTest, RowsOfOneLineupStartTheirFieldsAtOneEdge)
{
    // "Cancel" is the shorter label and "Don't show again" the longer. In the lineup the longer
    // one sets where both fields start; the third row has the short label again but no lineup, so
    // its field starts further left.
    constexpr std::string_view kForm = R"(column
  row lineup=fields
    label id=short text="$$$/Dialog/Cancel"
    textfield id=first
  row lineup=fields
    label id=long text="$$$/Dialog/DontShowAgain"
    dropdown id=second items="$$$/Dialog/Cancel"
  row
    label id=alone text="$$$/Dialog/Cancel"
    textfield id=third
)";
    auto result = ViewResource::Parse(kForm, "form.view");
    ASSERT_TRUE(std::holds_alternative<IntrusivePtr<ui::UI_Node>>(result)) << std::get<std::string>(result);
    auto& view = *std::get<IntrusivePtr<ui::UI_Node>>(result);
    const SizeF wanted = PreferredSizeOf(view);
    // Controls have no places until the view is given its bounds, so this comes before the edges
    // are read.
    view.SetBounds({0, 0, wanted.width, wanted.height});
    // Fields lie in different rows, and only bounds in the root can be compared across them.
    const auto x = [&](const char* id) { return view.FindNode(id)->GetBoundsInRoot().x; };
    EXPECT_EQ(x("first"), x("second"));
    EXPECT_GE(x("first"), view.FindNode("long")->GetBoundsInRoot().Right());
    EXPECT_LT(x("third"), x("first"));

    // A lineup belongs to rows, so the same attribute on a column is an error and not passed over.
    const auto broken = ViewResource::Parse("column lineup=fields\n", "v.view");
    ASSERT_TRUE(std::holds_alternative<std::string>(broken));
    EXPECT_EQ(std::get<std::string>(broken), "v.view:1: \"lineup\" lines up the first controls of rows");
}

TEST(ViewResourceTest, ABrokenResourceNamesItsFileAndLine)
{
    const struct {
        std::string_view text;
        std::string message;
    } cases[] = {
        {"column\n  dial id=x\n", "v.view:2: no control is called \"dial\""},
        {"column\n  slider min=3 max=2\n", "v.view:2: \"min\" is above \"max\""},
        {"column\n  iconbutton\n", "v.view:2: an icon button has no \"icon\""},
        {"column\n  iconbutton icon=eye\n", "v.view:2: no icon is called \"eye\""},
        {"column\n  label wrap=0\n", "v.view:2: \"wrap\" is a width above 0"},
        {"column\n  label picture=7065\n", "v.view:2: \"picture\" gives a push button its icon"},
        {"column\n  button picture=gear\n", "v.view:2: \"picture\" is no resource number"},
        {"column\n  button picture=0\n", "v.view:2: \"picture\" is no resource number"},
        {"column\n  label wrap=90 room=88\n", "v.view:2: \"room\" is kept by a label of one line"},
        {"column\n  tree rows=0\n", "v.view:2: \"rows\" lies outside 1 to 50"},
        {"column\n  label colour=red\n", "v.view:2: no attribute is called \"colour\""},
        {"column\n\n   label\n", "v.view:3: indent by two spaces for each level"},
        {"column\n  label\n      label\n", "v.view:3: indented deeper than the row or column above"},
        {"column\n  label\n    label\n", "v.view:3: only a row or a column holds controls"},
        {"column\nrow\n", "v.view:2: a view has one control at the top"},
        {"  column\n", "v.view:1: the first control is indented"},
        {"column\n  numberfield max=ten\n", "v.view:2: \"max\" is no number: ten"},
        {"column\n  numberfield max=nan\n", "v.view:2: \"max\" is no number: nan"},
        {"column\n  numberfield decimals=1e300\n", "v.view:2: \"decimals\" lies outside 0 to 6"},
        {"column\n  numberfield min=5 max=1\n", "v.view:2: \"min\" is above \"max\""},
        {"column\n  label text=\"open\n", "v.view:2: a quoted text has no end"},
        {"column id=a id=b\n", "v.view:1: an attribute is given twice"},
        {"# nothing\n", "v.view: the view is empty"},
    };
    // Some cases differ only in the rule they meet first. Under a label, four spaces are one level
    // deeper but a label holds nothing; six spaces skip a level. "nan" is refused as no number,
    // while 1e300 is a number and fails on its range. A text with nothing but a comment has no
    // line to blame, so its message has none.
    for (const auto& [text, message] : cases) {
        const auto result = ViewResource::Parse(text, "v.view");
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
        EXPECT_EQ(std::get<std::string>(result), message);
    }
}

TEST(ViewResourceTest, AFileIsNamedByItsPath)
{
    const TempFolder folder;
    const auto broken = folder.Write("Broken.view", "column\n  label\n  dial\n");
    const auto result = ViewResource::Load(TyFile(broken));
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    // Load names the file by its full path, where Parse uses whatever name it is handed.
    EXPECT_EQ(std::get<std::string>(result), broken.string() + ":3: no control is called \"dial\"");

    const auto missing = ViewResource::Load(TyFile(folder / "Missing.view"));
    // Nothing was read, so there is no line number. If the result held a tree instead, std::get
    // would throw and the test fail.
    EXPECT_EQ(std::get<std::string>(missing), (folder / "Missing.view").string() + ": cannot be read");
}

} // namespace
