/*
 * Checks how rows and columns share out room: at their preferred size, with room to spare and with
 * too little. Children are added first and the bounds set afterwards, which places them; the
 * bounds read back are relative to the box. Spare room goes to children that stretch, and a
 * shortage is taken from those that SetShrinks allows to give way. Hidden children count for
 * nothing, not even a gap.
 */
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

TEST(Box, ARowMeasuresItsChildrenSoThatALongerTitleMovesItsNeighbours)
{
    // The longer title checks that widths are measured: a fixed width for buttons could pass with
    // the short one alone.
    for (const std::u16string title : {u"OK", u"Anwenden und schlie\u00DFen"}) {
        auto row = MakeRef<Row>();
        auto first = MakeRef<Button>(title);
        auto second = MakeRef<Button>(u"Cancel");
        row->AddChild(first);
        row->AddChild(second);
        const SizeF size = row->GetPreferredSize();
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
    // Padding counts in grid steps of 4, so 2 puts the first child at 8, 8 and leaves 384 of the
    // 400 across.
    column->SetPadding(2);
    auto label = MakeRef<Label>(u"Name");
    auto field = MakeRef<TextField>();
    auto hidden = MakeRef<Button>(u"Hidden");
    // The hidden button sits between label and field, so if it still took a place or a second gap,
    // the field would start lower than 8 below the label.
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
    column->SetBounds({0, 0, 400, 200});

    EXPECT_EQ(label->GetBounds().Origin().x, 8);
    EXPECT_EQ(label->GetBounds().y, 8);
    EXPECT_EQ(field->GetBounds().y, label->GetBounds().Bottom() + 8) << "the hidden button takes no room";
    EXPECT_EQ(row->GetBounds().width, 400 - 16) << "stretches across";
    EXPECT_EQ(grows->GetBounds().Right(), row->GetBounds().width) << "the field takes the spare room of its row";
    EXPECT_FALSE(label->GetBounds().Intersects(field->GetBounds()));
}

TEST(Box, ARowShortOfRoomShortensWhatMayShrinkSoTheRestStaysWholeAndInside)
{
    auto row = MakeRef<Row>();
    auto name = MakeRef<Label>(u"A task with a very long name that does not fit a narrow panel");
    name->SetShrinks(true);
    auto document = MakeRef<Label>(u"Brochure");
    document->SetShrinks(true);
    auto cancel = MakeRef<Button>(u"Cancel");
    row->AddChild(name);
    row->AddChild(document);
    row->AddChild(cancel);
    // Taken before any bounds are set: the sum of the full widths and gaps, from which each
    // shortage below is counted.
    const SizeF wanted = row->GetPreferredSize();

    // Three cases: nothing short, exactly 100 short, and a fixed narrow width at which both labels
    // have to give way a good deal.
    for (const float width : {wanted.width, wanted.width - 100, 160.f}) {
        SCOPED_TRACE(width);
        row->SetBounds({0, 0, width, wanted.height});
        EXPECT_EQ(cancel->GetBounds().width, cancel->GetPreferredSize().width) << "Cancel keeps its whole width";
        EXPECT_LE(cancel->GetBounds().Right(), width) << "and stays inside the row";
        // Together with the check above, this holds the right edge to within one unit of the
        // row's, which leaves room for rounding but not for shrinking too far.
        EXPECT_GT(cancel->GetBounds().Right(), width - 1) << "what shrinks gives up no more than is short";
        EXPECT_FALSE(name->GetBounds().Intersects(document->GetBounds()));
        EXPECT_FALSE(document->GetBounds().Intersects(cancel->GetBounds()));
        // The longer text gives up more of the room that is short.
        const float nameGiven = name->GetPreferredSize().width - name->GetBounds().width;
        // What a label gives is its preferred width less the width it got, so 0 means that it is
        // whole.
        const float documentGiven = document->GetPreferredSize().width - document->GetBounds().width;
        EXPECT_GE(nameGiven, documentGiven);
        // Comparing floats exactly is sound here, as the first width is a plain copy of
        // wanted.width.
        if (width == wanted.width)
            EXPECT_EQ(nameGiven, 0) << "with room enough nothing shrinks";
        else
            EXPECT_GT(nameGiven, 0);
    }

    // Without anything that may shrink, the row keeps the old behaviour and lets its last child run past its edge.
    name->SetShrinks(false);
    document->SetShrinks(false);
    // The row still has the 160 of the last pass. Its bounds do not change, so the layout is asked
    // for by hand to apply the new flags.
    row->Layout();
    EXPECT_EQ(name->GetBounds().width, name->GetPreferredSize().width);
    EXPECT_GT(cancel->GetBounds().Right(), 160);
}

TEST(Box, WhatShrinksAndStretchesTakesSpareRoomAndGivesUpShortRoom)
{
    auto row = MakeRef<Row>();
    auto label = MakeRef<Label>(u"Name");
    auto field = MakeRef<TextField>();
    // Shrinking has to be asked for, while the field stretches without being told, as the 50 spare
    // units below show.
    field->SetShrinks(true);
    row->AddChild(label);
    row->AddChild(field);
    const SizeF wanted = row->GetPreferredSize();
    // The label neither stretches nor shrinks, so the field alone takes the whole difference: 50
    // more here, 50 less in the next case.
    row->SetBounds({0, 0, wanted.width + 50, wanted.height});
    EXPECT_EQ(field->GetBounds().width, field->GetPreferredSize().width + 50);
    row->SetBounds({0, 0, wanted.width - 50, wanted.height});
    EXPECT_EQ(field->GetBounds().width, field->GetPreferredSize().width - 50);
    // The shortage is now greater than the field's whole width, so the width stops at 0 instead of
    // turning negative.
    row->SetBounds({0, 0, 10, wanted.height});
    EXPECT_EQ(field->GetBounds().width, 0) << "never below nothing";
}

} // namespace
} // namespace lumoui::controls
