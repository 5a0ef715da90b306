/*
 * Checks how a row and a column measure and place their children, with no root or window. Each
 * test fills a box, sets its bounds and reads the children's bounds straight after, so it counts
 * on SetBounds laying the box out. Those bounds are relative to the box. On a grid step of 4, the
 * gap between children and a padding of 2 both come to 8.
 */
#include "platform/lumo/controls/Box.h"
#include "platform/lumo/controls/Button.h"
#include "platform/lumo/controls/Label.h"
#include "platform/lumo/controls/TextField.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

TEST(Box, ARowMeasuresItsChildrenSoThatALongerTitleMovesItsNeighbours)
{
    for (const std::u16string title : {u"OK", u"Anwenden und schlie\u00DFen"}) {
        auto row = MakeRef<Row>();
        auto first = MakeRef<Button>(title);
        auto second = MakeRef<Button>(u"Cancel");
        row->AddChild(first);
        row->AddChild(second);
        const SizeF size = row->GetPreferredSize();
        // At exactly the preferred size no room is spare or short, so the last child must end on
        // the row's right edge.
        row->SetBounds(RectF::At({}, size));
        EXPECT_GE(first->GetBounds().width, first->GetPreferredSize().width);
        EXPECT_EQ(second->GetBounds().x, first->GetBounds().Right() + 8) << "two grid steps apart";
        EXPECT_EQ(second->GetBounds().Right(), size.width);
        EXPECT_EQ(size.height, 24);
    }
}

TEST(Box, SpareRoomGoesToWhatStretchesAndPaddingSurroundsTheChildren)
{
    auto column = MakeRef<Column>();
    column->SetPadding(2);
    auto label = MakeRef<Label>(u"Name");
    auto field = MakeRef<TextField>();
    auto hidden = MakeRef<Button>(u"Hidden");
    hidden->SetVisible(false);
    auto row = MakeRef<Row>();
    row->SetStretch(false, true);
    auto spacer = MakeRef<Label>(u"a");
    auto grows = MakeRef<TextField>();
    row->AddChild(spacer);
    row->AddChild(grows);
    column->AddChild(label);
    column->AddChild(hidden);
    column->AddChild(field);
    column->AddChild(row);
    // The bounds come last, once the tree is complete: the row gets 400 less 8 on either side,
    // 384, and its field takes what the label leaves.
    column->SetBounds({0, 0, 400, 200});

    EXPECT_EQ(label->GetBounds().Origin().x, 8);
    EXPECT_EQ(label->GetBounds().y, 8);
    EXPECT_EQ(field->GetBounds().y, label->GetBounds().Bottom() + 8) << "the hidden button takes no room";
    EXPECT_EQ(row->GetBounds().width, 400 - 16) << "stretches across";
    EXPECT_EQ(grows->GetBounds().Right(), row->GetBounds().width) << "the field takes the spare room of its row";
    EXPECT_FALSE(label->GetBounds().Intersects(field->GetBounds()));
}

} // namespace
} // namespace lumoui::controls
