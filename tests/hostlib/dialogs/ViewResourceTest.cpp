#include "hostlib/dialogs/ViewResource.h"
#include "platform/lumo/controls/Box.h"
#include "platform/lumo/controls/CheckBox.h"
#include "platform/lumo/controls/Label.h"
#include "platform/lumo/controls/NumberField.h"
#include "platform/lumo/controls/TextField.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;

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
    ASSERT_TRUE(std::holds_alternative<IntrusivePtr<ui::UI_Node>>(result)) << std::get<std::string>(result);
    auto& view = *std::get<IntrusivePtr<ui::UI_Node>>(result);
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

TEST(ViewResourceTest, ABrokenResourceNamesItsFileAndLine)
{
    const struct {
        std::string_view text;
        std::string message;
    } cases[] = {
        {"column\n  slider id=x\n", "v.view:2: no control is called \"slider\""},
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
    EXPECT_EQ(std::get<std::string>(result), broken.string() + ":3: no control is called \"dial\"");

    const auto missing = ViewResource::Load(TyFile(folder / "Missing.view"));
    EXPECT_EQ(std::get<std::string>(missing), (folder / "Missing.view").string() + ": cannot be read");
}

} // namespace
