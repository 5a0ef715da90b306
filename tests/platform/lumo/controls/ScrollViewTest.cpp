/*
 * Checks a scroll view's offset under the wheel and under ScrollIntoView. The view is 100 high
 * over content of 240, so the offset runs from 0 to 140, and the content's y is the offset
 * negated.
 */
#include "ControlHarness.h"

#include "platform/lumo/controls/Label.h"
#include "platform/lumo/controls/ScrollView.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

TEST(ScrollView, TheWheelScrollsTheContentWithinItsLengthAndARectCanBeBroughtIntoView)
{
    ControlHarness ui;
    auto view = MakeRef<ScrollView>();
    ui.root->AddChild(view);
    view->SetBounds({0, 0, 200, 100});
    auto notes = MakeRef<Column>();
    // With the usual gap of 8 the ten labels would be 312 high, not 240.
    notes->SetSpacing(0);
    for (int i = 0; i < 10; ++i)
        notes->AddChild(MakeRef<Label>(u"A note"));
    view->SetContent(notes);
    ASSERT_EQ(notes->GetBounds().height, 240);
    EXPECT_EQ(notes->GetBounds().width, 200) << "widened to the view";

    const auto wheel = [&](float notches) {
        ui.root->DispatchMouseEvent({.type = ui::MouseEvent::Type::kWheel, .position = {100, 50}, .wheelY = notches});
    };
    wheel(-1);
    EXPECT_EQ(view->GetScrollOffset().y, 48);
    EXPECT_EQ(notes->GetBounds().y, -48);
    // One notch is 48, so ten from 48 would reach 528; the offset stops at 140.
    wheel(-10);
    EXPECT_EQ(view->GetScrollOffset().y, 140) << "no further than the end";
    wheel(10);
    EXPECT_EQ(view->GetScrollOffset().y, 0);

    // Rects are in the content's coordinates, and the view moves as little as it can: the bottom,
    // 224, less 100 gives 124. A rect above the view is aligned by its top instead, as with 24
    // below.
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

} // namespace
} // namespace lumoui::controls
