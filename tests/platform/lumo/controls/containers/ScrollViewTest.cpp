#include "tests/platform/lumo/controls/ControlHarness.h"

#include "platform/lumo/controls/containers/ScrollView.h"
#include "platform/lumo/controls/text/Label.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

/// A view 200 by 100 over ten notes of 24, 240 in all: 140 to scroll.
class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest()
    {
        ui.root->AddChild(view);
        view->SetBounds({0, 0, 200, 100});
        notes->SetSpacing(0);
        for (int i = 0; i < 10; ++i)
            notes->AddChild(MakeRef<Label>(u"A note"));
        view->SetContent(notes);
    }

    ControlHarness ui;
    IntrusivePtr<ScrollView> view = MakeRef<ScrollView>();
    IntrusivePtr<Column> notes = MakeRef<Column>();
};

TEST_F(ScrollViewTest, TheWheelScrollsTheContentWithinItsLengthAndARectCanBeBroughtIntoView)
{
    ASSERT_EQ(notes->GetBounds().height, 240);
    EXPECT_EQ(notes->GetBounds().width, 200) << "widened to the view";

    const auto wheel = [&](float notches) {
        ui.root->DispatchMouseEvent({.type = ui::MouseEvent::Type::kWheel, .position = {100, 50}, .wheelY = notches});
    };
    wheel(-1);
    EXPECT_EQ(view->GetScrollOffset().y, 48);
    EXPECT_EQ(notes->GetBounds().y, -48);
    wheel(-10);
    EXPECT_EQ(view->GetScrollOffset().y, 140) << "no further than the end";
    wheel(10);
    EXPECT_EQ(view->GetScrollOffset().y, 0);

    view->ScrollIntoView({0, 200, 10, 24});
    EXPECT_EQ(view->GetScrollOffset().y, 124);
    view->ScrollIntoView({0, 130, 10, 24});
    EXPECT_EQ(view->GetScrollOffset().y, 124) << "already in view";
    view->ScrollIntoView({0, 24, 10, 24});
    EXPECT_EQ(view->GetScrollOffset().y, 24);

    // A short content does not scroll, and the wheel passes on to the view's parents.
    view->SetContent(MakeRef<Label>(u"Short"));
    wheel(-1);
    EXPECT_EQ(view->GetScrollOffset().y, 0);
}

TEST_F(ScrollViewTest, DraggingTheScrollBarsThumbScrollsInProportionAndAPressBesideItBringsItThere)
{
    ASSERT_EQ(notes->GetBounds().height, 240);

    // The 96-unit track holds a thumb of 40 for the 100 of 240 in view: its 56 units of travel cover 140 of offset.
    const float x = 200 - 2 - 3;
    ui.Press({x, 3}); // on the thumb, one unit below its top
    ui.Move({x, 3 + 28});
    EXPECT_EQ(view->GetScrollOffset().y, 70) << "half way down the track is half way down the content";
    EXPECT_EQ(notes->GetBounds().y, -70);
    ui.Move({x, 400});
    ui.Release({x, 400});
    EXPECT_EQ(view->GetScrollOffset().y, 140) << "held to the end";
    ui.Move({x, 200});
    EXPECT_EQ(view->GetScrollOffset().y, 140) << "the release ends the drag";

    ui.Press({x, 2 + 48});
    ui.Release({x, 2 + 48});
    EXPECT_EQ(view->GetScrollOffset().y, 70) << "the thumb's middle comes to a press beside it";
    // Away from the bar a press is the content's, and scrolls nothing.
    ui.Press({100, 90});
    ui.Move({100, 10});
    ui.Release({100, 10});
    EXPECT_EQ(view->GetScrollOffset().y, 70);
}

} // namespace
} // namespace lumoui::controls
