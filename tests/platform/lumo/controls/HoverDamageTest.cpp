/*
 * Checks that moving the pointer repaints the controls whose hover changes and nothing else.
 * Damage gathers in the root until TakeDamage hands it over and empties it, so each step moves
 * once and takes the damage once; what building the tree caused is thrown away first.
 */
#include "ControlHarness.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

RectF Bounding(const std::vector<RectF>& rects)
{
    // No rects give an empty rect. The first one replaces the empty start, so the result does not
    // rest on how United treats an empty rect.
    RectF all;
    for (const auto& rect : rects)
        all = all.IsEmpty() ? rect : all.United(rect);
    return all;
}

TEST(HoverDamage, MovingThePointerRepaintsTheControlsItEntersAndLeavesAlone)
{
    ControlHarness ui;
    ui.Add(MakeRef<Label>(u"Frame options"));
    auto row = ui.Add(MakeRef<Row>());
    auto ok = MakeRef<Button>(u"OK");
    auto cancel = MakeRef<Button>(u"Cancel");
    row->AddChild(ok);
    row->AddChild(cancel);
    auto box = ui.Add(MakeRef<CheckBox>(u"Auto-fit"));
    auto field = ui.Add(MakeRef<TextField>(u"12 pt"));
    (void)ui.root->TakeDamage();

    struct Step {
        const char* what;
        ui::UI_Node* into;
        std::vector<ui::UI_Node*> repainted;
    };
    const Step steps[] = {
        {"onto the OK button", ok.get(), {ok.get()}},
        {"within it", ok.get(), {}},
        {"to Cancel beside it", cancel.get(), {ok.get(), cancel.get()}},
        {"to the check box", box.get(), {cancel.get(), box.get()}},
        {"to the field", field.get(), {box.get(), field.get()}},
    };
    PointF previous;
    for (const auto& [what, into, repainted] : steps) {
        // The second step aims at the centre where the pointer already is, so it is shifted by 2
        // to be a real move within the button.
        PointF at = into->GetBoundsInRoot().Center();
        if (at.x == previous.x && at.y == previous.y)
            at.x += 2;
        ui.Move(at);
        previous = at;
        std::vector<RectF> expected;
        for (auto* node : repainted)
            expected.push_back(node->GetBoundsInRoot());
        const auto damage = ui.root->TakeDamage();
        EXPECT_EQ(Bounding(damage), Bounding(expected)) << what;
        // The bounding rect alone would miss a repaint of the gap: OK and Cancel lie 8 apart, and
        // one rect over both has the same bounds but a larger area. Equal sums rule that out.
        float area = 0;
        for (const auto& rect : damage)
            area += rect.width * rect.height;
        float wanted = 0;
        for (const auto& rect : expected)
            wanted += rect.width * rect.height;
        EXPECT_EQ(area, wanted) << what << ": nothing between them";
    }

    // A label and the row round the buttons show no hover: passing over them costs nothing.
    const RectF label = ui.column->GetChildren().front()->GetBoundsInRoot();
    // The pointer comes from the field, which loses its hover here. That damage is dropped, so
    // only the next move, within the label, is judged.
    ui.Move({label.Right() - 1, label.Center().y});
    (void)ui.root->TakeDamage();
    ui.Move({label.Right() - 3, label.Center().y});
    EXPECT_TRUE(ui.root->TakeDamage().empty());
}

} // namespace
} // namespace lumoui::controls
