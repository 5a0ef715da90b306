#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "tests/platform/lumo/controls/ControlHarness.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

constexpr std::u16string_view kLongText =
    u"Cannot write the file, as the folder that should hold it is missing, was moved elsewhere or was never made; "
    u"choose another folder, make this one again or ask whoever keeps the shared drive to look into it for you.";

/// A label that wraps at a narrow width shows no more lines than it is allowed, and offers the whole text as its tip
/// exactly when it shows less than the whole.
TEST(LabelTest, AWrappingLabelShowsAtMostItsLinesAndOffersTheRestAsItsTip)
{
    ControlHarness harness;
    auto unlimited = harness.Add(MakeRef<Label>(std::u16string(kLongText)));
    unlimited->SetWrapWidth(120);
    auto limited = harness.Add(MakeRef<Label>(std::u16string(kLongText)));
    limited->SetWrapWidth(120);
    limited->SetMaxLines(3);
    auto twoLines = harness.Add(MakeRef<Label>(u"Cannot write the file, as its folder is missing."));
    twoLines->SetWrapWidth(200);
    twoLines->SetMaxLines(3);
    harness.column->Layout();

    const auto heightWithLines = [](int lines) {
        Label label{std::u16string(kLongText)};
        label.SetWrapWidth(120);
        label.SetMaxLines(lines);
        return label.GetPreferredSize().height;
    };
    EXPECT_LT(heightWithLines(2), heightWithLines(3));
    EXPECT_EQ(limited->GetPreferredSize().height, heightWithLines(3));
    EXPECT_LT(heightWithLines(3), unlimited->GetPreferredSize().height) << "the text goes on past three lines";

    EXPECT_TRUE(limited->IsShortened());
    EXPECT_EQ(ToolTip::TextFor(*limited), kLongText);
    EXPECT_FALSE(twoLines->IsShortened());
    EXPECT_TRUE(ToolTip::TextFor(*twoLines).empty());
    EXPECT_FALSE(unlimited->IsShortened()) << "it shows all its lines";
}

/// A counter laid out while it read "1/3" keeps room for what it may read later, and is not cut short then.
TEST(LabelTest, ALabelKeepsRoomForTheTextItWillShow)
{
    ControlHarness harness;
    auto counter = harness.Add(MakeRef<Label>(u"1/3"));
    counter->SetRoomFor(u"88/88");
    auto bare = harness.Add(MakeRef<Label>(u"1/3"));
    harness.column->Layout();
    EXPECT_GT(counter->GetPreferredSize().width, bare->GetPreferredSize().width);
    EXPECT_EQ(counter->GetPreferredSize().width, Label(u"88/88").GetPreferredSize().width);

    counter->SetText(u"23/24");
    EXPECT_FALSE(counter->IsShortened()) << "the text it shows later fits the place it was laid out in";
    counter->SetText(u"a text longer than the room it keeps");
    EXPECT_GT(counter->GetPreferredSize().width, Label(u"88/88").GetPreferredSize().width);
}

} // namespace
} // namespace lumoui::controls
