/*
 * Checks the list and tree views, whose rows are drawn on demand from items or from a TreeModel.
 * Keys and presses go through the harness's root, and the tests read back selection, scroll offset
 * and open state. A tree shares its model with the test, which holds references to the items and
 * sees them open and close. When items or row controls are added to a tree that already exists,
 * ItemsChanged has to follow before widths or bounds are read.
 */
#include "tests/platform/lumo/controls/ControlHarness.h"

#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

namespace keys = ui::keys;
// From row 0 this key goes to row 9, the last of the ten in view.
constexpr int kPageDown = 0x22;

std::vector<std::u16string> Numbered(int count)
{
    std::vector<std::u16string> items;
    for (int i = 0; i < count; ++i) {
        const std::string text = "Item " + std::to_string(i);
        // Widens char by char, which is right only because the text is plain ASCII.
        items.emplace_back(text.begin(), text.end());
    }
    return items;
}

TEST(ListView, KeysMoveTheSelectionWithinTheRowsAndScrollItIntoView)
{
    ControlHarness ui;
    auto list = ui.Add(MakeRef<ListView>(Numbered(50)));
    // Set after Add, which lays out the column and gives the list bounds of its own.
    list->SetBounds({0, 0, 200, 240}); // ten rows
    ui.Focus(*list);
    std::size_t chosen = 0;
    list->SetOnChoose([&](std::size_t row) { chosen = row; });

    struct Step {
        int key;
        std::size_t row;
    };
    // The first Down finds nothing selected and takes row 0. Up at row 0 and Down at row 49 stay
    // where they are; 0x23 goes to the last row and 0x24 to the first.
    const Step steps[] = {{keys::kDown, 0}, {keys::kDown, 1}, {keys::kUp, 0},    {keys::kUp, 0},
                          {kPageDown, 9},   {0x23, 49},       {keys::kDown, 49}, {0x24, 0}};
    for (const auto& [key, row] : steps) {
        ui.Key(key);
        EXPECT_EQ(list->GetSelectedRow(), row) << "key " << key;
        // The range is half open: end is one past the last visible row.
        const auto [first, end] = list->GetVisibleRows();
        EXPECT_TRUE(row >= first && row < end) << "in view";
    }
    // Moves to row 1 first, because chosen starts at 0 and a callback that never came would look
    // like row 0.
    ui.Key(keys::kDown);
    ui.Key(keys::kReturn);
    EXPECT_EQ(chosen, 1u);

    // Row 1 was selected and no longer exists, so the selection falls back to the last row left.
    list->SetItems(Numbered(1));
    EXPECT_EQ(list->GetSelectedRow(), 0u) << "held within the rows left";
}

TEST(ListView, DraggingTheScrollBarsThumbScrollsInProportion)
{
    ControlHarness ui;
    auto list = MakeRef<ListView>(Numbered(100));
    ui.root->AddChild(list);
    list->SetBounds({0, 0, 200, 240}); // a tenth of the rows in view
    // The middle of the bar, which is 6 wide and ends 2 short of the right edge.
    const float x = 200 - 2 - 3;
    ui.Press({x, 4});      // on the thumb, at its top
    ui.Move({x, 4 + 106}); // the thumb is a tenth of the 236-unit track: half its travel is 106
    // The thumb of 23.6 can travel 212.4, and 100 rows of 24 leave 2160 to scroll, so 106 gives
    // about 1078. The tolerance of half a row covers the rounding.
    EXPECT_NEAR(list->GetScrollOffset(), 1080, 12) << "half way down the track is half way down the rows";
    // The pointer leaves the list, but the drag goes on and is held at the largest offset, 2160.
    ui.Move({x, 400});
    ui.Release({x, 400});
    EXPECT_EQ(list->GetScrollOffset(), 100 * list->GetRowHeight() - 240) << "held to the end";
    EXPECT_FALSE(list->GetSelectedRow()) << "the press on the bar selects nothing";
}

/// A tree that counts the rows it draws.
class CountingTree : public TreeView {
public:
    using TreeView::TreeView;
    int rowsDrawn = 0;

protected:
    // Counts, then draws as usual, so the tree under test behaves like a plain one.
    void UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect) override
    {
        ++rowsDrawn;
        TreeView::UI_DrawRow(context, row, rect);
    }
};

// A hundred groups with 99 leaves each: 100 times 100 makes 10000 rows once all are open. The root
// has no row of its own.
std::shared_ptr<TreeModel> BigTree()
{
    auto model = std::make_shared<TreeModel>();
    for (int group = 0; group < 100; ++group) {
        auto& parent = model->AddItem(model->GetRoot(), u"Group");
        for (int leaf = 0; leaf < 99; ++leaf)
            model->AddItem(parent, u"Leaf");
    }
    model->ExpandAll();
    return model;
}

TEST(TreeView, TenThousandRowsScrollAtTheCostOfTheVisibleOnes)
{
    auto model = BigTree();
    ASSERT_EQ(model->GetRows().size(), 10000u);
    ControlHarness ui;
    auto tree = MakeRef<CountingTree>(model);
    ui.root->AddChild(tree);
    tree->SetBounds({0, 0, 300, 240});
    const auto visible = std::size_t(240 / tree->GetRowHeight());

    auto image = scrivet::RasterImage::Create(300, 240);
    // With rows of 24, offset 120000 starts exactly on row 5000 and shows ten rows. Offset 239000
    // starts 8 units into row 9958 and cuts a row at both ends, so eleven are drawn; hence the one
    // extra allowed.
    for (const float offset : {0.f, 120000.f, 239000.f}) {
        tree->ScrollTo(offset);
        // Reset after scrolling, so that only the rows of the paint below are counted.
        tree->rowsDrawn = 0;
        Scrivet context(*image);
        ui.root->Paint(context, ui.root->GetLocalBounds());
        EXPECT_GE(tree->rowsDrawn, int(visible));
        EXPECT_LE(tree->rowsDrawn, int(visible) + 1) << "at " << offset;
    }
}

TEST(TreeView, LeftAndRightOpenCloseAndWalkTheHierarchy)
{
    auto model = std::make_shared<TreeModel>();
    // The references are used after further AddItem calls, so the test relies on items staying
    // where they are in memory.
    auto& styles = model->AddItem(model->GetRoot(), u"Styles");
    auto& body = model->AddItem(styles, u"Body");
    model->AddItem(body, u"Body Bold");
    model->AddItem(model->GetRoot(), u"Swatches");
    ControlHarness ui;
    auto tree = ui.Add(MakeRef<TreeView>(model));
    ui.Focus(*tree);
    ui.Key(keys::kDown);
    ASSERT_EQ(tree->GetSelectedItem(), &styles);

    struct Step {
        int key;
        const char16_t* selected;
        std::size_t rows;
    };
    // Right opens a closed item, and on an open one goes to its first child. Left closes an open
    // item, and on a closed one or a leaf goes to its parent. A single stroke never does both,
    // which is why Body appears twice running with 3 rows and then 4.
    const Step steps[] = {
        {keys::kRight, u"Styles", 3},    {keys::kRight, u"Body", 3},  {keys::kRight, u"Body", 4},
        {keys::kRight, u"Body Bold", 4}, {keys::kLeft, u"Body", 4},   {keys::kLeft, u"Body", 3},
        {keys::kLeft, u"Styles", 3},     {keys::kLeft, u"Styles", 2}, {keys::kDown, u"Swatches", 2},
    };
    for (const auto& [key, selected, rows] : steps) {
        ui.Key(key);
        // Stops the test before the next line reads through a null selection.
        ASSERT_NE(tree->GetSelectedItem(), nullptr);
        EXPECT_EQ(tree->GetSelectedItem()->title, selected);
        EXPECT_EQ(tree->GetRowCount(), rows);
    }

    // Closing a parent moves the selection from its hidden child to it.
    tree->SetExpanded(styles, true);
    tree->SetExpanded(body, true);
    // The row is asked for only now that both parents are open, as it depends on what is shown:
    // Body Bold is row 2, after Styles and Body.
    tree->SelectRow(model->RowOf(*body.children.front()));
    tree->SetExpanded(styles, false);
    EXPECT_EQ(tree->GetSelectedItem(), &styles);
}

TEST(TreeView, AClickOnTheArrowOpensWithoutSelecting)
{
    auto model = std::make_shared<TreeModel>();
    auto& styles = model->AddItem(model->GetRoot(), u"Styles");
    model->AddItem(styles, u"Body");
    ControlHarness ui;
    auto tree = MakeRef<TreeView>(model);
    ui.root->AddChild(tree);
    tree->SetBounds({0, 0, 200, 100});
    const float middle = tree->GetRowHeight() / 2;
    // At x 12 the press falls on the arrow of a top-level row. The item opens on the press itself,
    // before the release.
    ui.Press({4 + 8, middle});
    EXPECT_TRUE(styles.expanded);
    EXPECT_FALSE(tree->GetSelectedRow());
    ui.Release({12, middle});
    // Well to the right of the arrow the same row is selected, again on the press.
    ui.Press({120, middle});
    EXPECT_EQ(tree->GetSelectedItem(), &styles);
}

TEST(TreeView, TheWidthForItsRowsShowsTheLongestWholeAtItsDepth)
{
    auto model = std::make_shared<TreeModel>();
    auto& task = model->AddItem(model->GetRoot(), u"Export");
    // The title is empty because a label set as row content shows the text instead. The item is
    // one level down, so its indent counts towards the width.
    auto& alert = model->AddItem(task, {});
    model->ExpandAll();
    auto tree = MakeRef<TreeView>(model);
    auto text = MakeRef<Label>(u"Short");
    tree->SetRowContent(alert, text);
    tree->ItemsChanged();
    EXPECT_EQ(tree->GetWidthForRows(), tree->GetPreferredSize().width) << "short rows leave the usual width";

    text->SetText(std::u16string(120, u'w'));
    // No ItemsChanged comes between, so the width must be measured from the label as it is now.
    const float wide = tree->GetWidthForRows();
    EXPECT_GT(wide, tree->GetPreferredSize().width);
    // Given just that width, the tree must leave the label its full preferred width after the
    // indent.
    tree->SetBounds({0, 0, wide, 100});
    EXPECT_TRUE(text->IsVisible());
    EXPECT_GE(text->GetBounds().width, text->GetPreferredSize().width) << "the indented row shows its text whole";
}

TEST(TreeView, RowControlsEndClearOfTheScrollBar)
{
    auto model = std::make_shared<TreeModel>();
    auto tree = MakeRef<TreeView>(model);
    std::vector<IntrusivePtr<Label>> texts;
    for (const auto& title : Numbered(40)) {
        // The test keeps its own reference to each label, so that it can read the bounds the tree
        // gives it.
        texts.push_back(MakeRef<Label>(title));
        tree->SetRowContent(model->AddItem(model->GetRoot(), {}), texts.back());
    }
    tree->ItemsChanged();
    // Forty rows in a view of a few: the bar is there, along the right edge, and the controls stop short of it.
    tree->SetBounds({0, 0, 300, 100});
    // The bar's left edge: 300 less its width of 6 and its margin of 2, which is 292 on a grid
    // step of 4.
    const float bar = 300 - theme::CurrentTheme().GetMetrics().Spacing(1.5f) - 2;
    ASSERT_TRUE(texts[0]->IsVisible());
    EXPECT_LT(texts[0]->GetBounds().Right(), bar);
}

} // namespace
} // namespace lumoui::controls
