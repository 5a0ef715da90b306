/*
 * Drives DocumentTabDrag through presses, moves and releases on a real tree, then checks both the
 * drop it announces and the tree it leaves. Desk holds the tree and the drag, and its helpers take
 * tab positions from DocumentTabsView, so the tests aim at what the view reports, not at fixed
 * coordinates. A drag left unreleased lets a test read CurrentDrop before anything is committed. A
 * drop can move tabs and remove groups or windows, so positions are measured again after each drop
 * that matters to the next step.
 */
#include "platform/tarn/drag/DocumentTabDrag.h"

#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/tarn/view/DocumentTabsView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tarn::Bounds;
using tarn::DocumentArrangement;
using tarn::DocumentTabDrag;
using tarn::DocumentTabsView;
using tarn::Point;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;
using Kind = DocumentTabDrag::Drop::Kind;

// A 1000 by 700 frame whose document area holds one group of three documents, A, B and C, A shown.
struct Desk {
    // Runs after all members are built, so `drag` is constructed on a tree without documents and
    // meets them only through the later calls.
    Desk()
    {
        tree.PerformLayout({0, 0, 1000, 700});
        Widget& group = DocumentArrangement(tree).DocumentGroup();
        for (const char16_t* title : {u"A", u"B", u"C"}) {
            Widget* document = tree.Create(WidgetKind::kDocument, group);
            document->title = title;
        }
        tree.PerformLayout();
    }

    // Finds floating documents as well as docked ones, so tests can go on using titles after a
    // document has left the frame. The cast is there because DocumentArrangement takes a tree it
    // may change. For an unknown title the test is marked as failed and the root is returned, as a
    // reference has to refer to something.
    [[nodiscard]] Widget& Document(const char16_t* title) const
    {
        for (Widget* document : DocumentArrangement(const_cast<Tree&>(tree)).Documents())
            if (document->title == title)
                return *document;
        ADD_FAILURE() << "no document";
        return const_cast<Tree&>(tree).Root();
    }

    /// The tab of a document where the mouse finds it: in the document area, or in the floating window `dock`.
    [[nodiscard]] DocumentTabsView::Tab TabOf(const Widget& document, const Widget* dock = nullptr) const
    {
        for (const DocumentTabsView::Tab& tab : DocumentTabsView(tree, theme, nullptr, dock).Tabs())
            if (tab.document == &document)
                return tab;
        ADD_FAILURE() << "no tab";
        return {};
    }

    [[nodiscard]] static Point Middle(const DocumentTabsView::Tab& tab)
    {
        return {tab.tab.x + tab.tab.width / 2, tab.tab.y + tab.tab.height / 2};
    }

    /// The documents of a group by their titles, in tab order.
    [[nodiscard]] static std::u16string Titles(const Widget& group)
    {
        std::u16string titles;
        for (const Widget* child : group.children)
            titles += child->title;
        return titles;
    }

    /// Presses the document's tab, moves in a few steps to `to` and, unless told otherwise, releases there.
    void DragTab(Widget& document, Point to, bool release = true, const Widget* dock = nullptr)
    {
        // The tab is looked up before the press, where the document lies now. With `dock` null it
        // is sought in the document area, so a document in a floating window needs its dock passed
        // here.
        const DocumentTabsView::Tab tab = TabOf(document, dock);
        const Point from = Middle(tab);
        drag.Press(document, {tab.tab.x, tab.tab.y, tab.tab.width, tab.tab.height}, from);
        // Four equal steps: from x 100 to x 500 the moves land on 200, 300, 400 and 500. The last
        // one reaches `to` itself, so CurrentDrop describes that point even when the drag is not
        // released.
        for (int step = 1; step <= 4; ++step)
            drag.Move({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
        if (release)
            drag.Release(to);
    }

    // Only groups directly under the root count, which are those of the document area; the group
    // in a floating window lies below its dock. EXPECT_LT merely records a bad index, while at()
    // throws and so keeps the test from reading past the end.
    [[nodiscard]] Widget& AreaGroup(std::size_t index) const
    {
        std::vector<Widget*> groups;
        for (Widget* child : tree.Root().children)
            if (child->Is(WidgetKind::kTabGroup))
                groups.push_back(child);
        EXPECT_LT(index, groups.size());
        return *groups.at(index);
    }

    [[nodiscard]] std::vector<Widget*> FloatingDocks() const
    {
        std::vector<Widget*> docks;
        for (Widget* child : tree.Root().children)
            if (child->Is(WidgetKind::kDock) && child->location == tarn::DockLocation::kFloating)
                docks.push_back(child);
        return docks;
    }

    // Members are built in the order they are declared, and `drag` takes the other three, so it
    // has to stay last.
    Tree tree;
    const lumoui::theme::Theme& theme = lumoui::theme::Theme::Dark();
    DocumentTabDrag::Host host;
    DocumentTabDrag drag{tree, theme, host};
};

// Desk is kept apart from testing::Test, which is abstract, so that a test can also create further
// desks of its own.
class DocumentTabDragTest : public testing::Test, public Desk { };

TEST_F(DocumentTabDragTest, ATabDraggedAlongItsStripGoesWhereTheMouseLetsGo)
{
    struct Case {
        const char16_t* dragged;
        const char16_t* over;
        float share; // of the tab it is dropped over, from its left edge
        std::u16string order;
    };
    // The half of the tab under the mouse decides the side. A over C at 0.75 is past the middle
    // and goes after it, BCA; at 0.25 it goes before it, BAC. B at 0.75 of A, or at 0.25 of C,
    // lands where it already was, so the order stays ABC.
    const Case cases[] = {
        {u"A", u"C", 0.75f, u"BCA"}, {u"A", u"C", 0.25f, u"BAC"}, {u"C", u"A", 0.25f, u"CAB"},
        {u"B", u"A", 0.75f, u"ABC"}, {u"B", u"C", 0.25f, u"ABC"}, {u"C", u"B", 0.4f, u"ACB"},
    };
    for (const Case& c : cases) {
        // Each case needs the order ABC to start from, and a drop changes it.
        Desk fresh;
        const DocumentTabsView::Tab over = fresh.TabOf(fresh.Document(c.over));
        fresh.DragTab(fresh.Document(c.dragged),
                      {over.tab.x + over.tab.width * c.share, over.tab.y + over.tab.height / 2});
        Widget& group = fresh.AreaGroup(0);
        EXPECT_EQ(Titles(group), c.order) << "dragging " << std::string(c.dragged, c.dragged + 1);
        EXPECT_EQ(group.selected, &fresh.Document(c.dragged));
        EXPECT_TRUE(fresh.FloatingDocks().empty());
    }
}

TEST_F(DocumentTabDragTest, ABarShowsWhereTheTabWouldGoAndAPressWithoutAMoveDragsNothing)
{
    Widget& a = Document(u"A");
    const DocumentTabsView::Tab c = TabOf(Document(u"C"));
    DragTab(a, {c.tab.Right() - 2, c.tab.y + 4}, false);
    ASSERT_EQ(drag.CurrentDrop().kind, Kind::kInsert);
    // No document follows the drop: two units inside C's right edge is past its middle, so A would
    // go to the end. The bar is centred on that edge.
    EXPECT_EQ(drag.CurrentDrop().before, nullptr);
    EXPECT_NEAR(drag.CurrentDrop().mark.left + drag.CurrentDrop().mark.width / 2, c.tab.Right(), 0.01);
    EXPECT_FALSE(drag.TakeDamage().IsEmpty());
    drag.Release({c.tab.Right() - 2, c.tab.y + 4});

    // A press that moves less than the threshold is a click: the tab stays.
    const DocumentTabsView::Tab b = TabOf(Document(u"B"));
    // B has been the first tab since the drop above, which is why it was measured again. Move
    // answers false below the threshold, yet Release answers true, because there was a press to
    // end; after a Cancel it answers false.
    drag.Press(Document(u"B"), {b.tab.x, b.tab.y, b.tab.width, b.tab.height}, Middle(b));
    EXPECT_FALSE(drag.Move({Middle(b).x + 2, Middle(b).y + 1}));
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_TRUE(drag.Release({Middle(b).x + 2, Middle(b).y + 1}));
    EXPECT_EQ(Titles(AreaGroup(0)), u"BCA");
}

TEST_F(DocumentTabDragTest, ATabDroppedOnAnotherGroupsStripMovesThereAndItsOwnGroupKeepsTheRest)
{
    ASSERT_TRUE(DocumentArrangement(tree).ApplyLayout(5)); // two up: A; then B and C
    Widget& first = AreaGroup(0);
    Widget& second = AreaGroup(1);
    ASSERT_EQ(Titles(second), u"BC");
    const DocumentTabsView::Tab c = TabOf(Document(u"C"));
    // The strip takes a drop beyond its last tab too, and puts the document at the end: BC becomes
    // CB.
    DragTab(Document(u"B"), {c.tab.Right() + 40, c.tab.y + 4});
    EXPECT_EQ(Titles(second), u"CB");

    // The last document of a group dragged into another leaves no empty group behind.
    const DocumentTabsView::Tab b = TabOf(Document(u"B"));
    // Five units into B's tab is before its middle, so A goes in front of B: CB becomes CAB.
    DragTab(Document(u"A"), {b.tab.x + 5, b.tab.y + 4});
    // From here on only the address of `first` is used. Once it is gone, the group that was second
    // is AreaGroup(0).
    ASSERT_FALSE(tree.Contains(&first));
    EXPECT_EQ(Titles(AreaGroup(0)), u"CAB");
    EXPECT_EQ(AreaGroup(0).selected, &Document(u"A"));
}

TEST_F(DocumentTabDragTest, ATabDroppedAwayFromEveryStripFloatsWithItsTabUnderTheMouse)
{
    Widget& b = Document(u"B");
    const DocumentTabsView::Tab tab = TabOf(b);
    // How far into the tab it is held. For a tab 100 by 20 this is {50, 10}, so with the mouse at
    // {500, 400} the window's corner would be at {450, 390}.
    const Point grab{Middle(tab).x - tab.tab.x, Middle(tab).y - tab.tab.y};
    const Point to{500, 400};
    DragTab(b, to, false);
    ASSERT_EQ(drag.CurrentDrop().kind, Kind::kFloat);
    const Bounds shown = drag.CurrentDrop().mark;
    EXPECT_FLOAT_EQ(shown.left, to.x - grab.x);
    EXPECT_FLOAT_EQ(shown.top, to.y - grab.y);
    // Must be read before the release, while B's parent is still the group in the document area; a
    // group 1000 wide gives a window 700 wide.
    EXPECT_FLOAT_EQ(shown.width, b.parent->bounds.width * 0.7f);
    // The tab's image shows where the window's tab would be; nothing moves before the release.
    EXPECT_EQ(drag.FloatingTab(), (Bounds{shown.left, shown.top, tab.tab.width, tab.tab.height}));
    EXPECT_TRUE(FloatingDocks().empty());
    drag.Release(to);
    EXPECT_TRUE(drag.FloatingTab().IsEmpty());

    ASSERT_EQ(FloatingDocks().size(), 1u);
    EXPECT_EQ(FloatingDocks()[0]->bounds, shown);
    EXPECT_EQ(Tree::Enclosing(b, WidgetKind::kDock), FloatingDocks()[0]);
    EXPECT_EQ(Titles(AreaGroup(0)), u"AC");
    EXPECT_TRUE(tree.IsEffectivelyVisible(b));
    EXPECT_FALSE(b.bounds.IsEmpty());
}

TEST_F(DocumentTabDragTest, AWindowFloatedFarOffTheFrameKeepsItsStripInIt)
{
    DragTab(Document(u"A"), {1400, 1000}, false);
    const Bounds shown = drag.CurrentDrop().mark;
    // The window is held back so that 100 units of its width and the whole height of its strip
    // stay in the frame.
    EXPECT_FLOAT_EQ(shown.left, 1000 - 100);
    EXPECT_FLOAT_EQ(shown.top, 700 - tree.TabHeight());
    // The drag before was neither released nor cancelled; a new press simply starts over, and A's
    // tab is still in its place. On the left, the last 100 units of the window stay in view. At
    // the top the limit is 0, since the strip is the window's upper edge.
    DragTab(Document(u"A"), {-900, -300}, false);
    EXPECT_FLOAT_EQ(drag.CurrentDrop().mark.Right(), 100);
    EXPECT_FLOAT_EQ(drag.CurrentDrop().mark.top, 0);
}

TEST_F(DocumentTabDragTest, CancelLeavesEveryTabAndWindowWhereItWas)
{
    DragTab(Document(u"A"), {500, 400}, false);
    ASSERT_TRUE(drag.IsDragging());
    EXPECT_TRUE(drag.Cancel());
    EXPECT_FALSE(drag.IsActive());
    EXPECT_FALSE(drag.Release({500, 400}));
    EXPECT_EQ(Titles(AreaGroup(0)), u"ABC");
    EXPECT_TRUE(FloatingDocks().empty());

    // A window that follows the mouse goes back to where it was.
    DocumentArrangement(tree).FloatAt(Document(u"C"), {600, 300, 300, 200});
    Widget* dock = FloatingDocks().at(0);
    DragTab(Document(u"C"), {100, 500}, false, dock);
    // Unlike a tab pulled out of a group, a window with a single document really moves during the
    // drag, so Cancel has bounds to restore.
    EXPECT_NE(dock->bounds, (Bounds{600, 300, 300, 200}));
    EXPECT_TRUE(drag.Cancel());
    EXPECT_EQ(dock->bounds, (Bounds{600, 300, 300, 200}));
}

TEST_F(DocumentTabDragTest, AWindowWithOneDocumentFollowsItsTabAndDocksOnAStrip)
{
    DocumentArrangement(tree).FloatAt(Document(u"C"), {600, 300, 300, 200});
    Widget* dock = FloatingDocks().at(0);
    const Point from = Middle(TabOf(Document(u"C"), dock));
    DragTab(Document(u"C"), {from.x - 200, from.y + 100}, true, dock);
    // The window moves by as much as the mouse, from {600, 300} by {-200, 100} to {400, 400}, and
    // keeps its size.
    EXPECT_EQ(dock->bounds, (Bounds{400, 400, 300, 200}));
    EXPECT_EQ(Tree::Enclosing(Document(u"C"), WidgetKind::kDock), dock);

    // Its own window lies under the mouse all the way; the strip it is dropped over is the frame's.
    const DocumentTabsView::Tab a = TabOf(Document(u"A"));
    DragTab(Document(u"C"), {a.tab.x + 3, a.tab.y + 4}, true, dock);
    EXPECT_FALSE(tree.Contains(dock));
    EXPECT_EQ(Titles(AreaGroup(0)), u"CAB");
}

TEST_F(DocumentTabDragTest, AWindowDroppedWhereTheEmptyDocumentAreasStripWouldBeDocksThere)
{
    DocumentArrangement(tree).FloatAll();
    ASSERT_EQ(FloatingDocks().size(), 3u);
    Widget* dock = Tree::Enclosing(Document(u"C"), WidgetKind::kDock);
    const Bounds area = tree.DocumentArea();
    // With every document floating, the area has no group and thus no strip to ask the view for;
    // the point is taken from where one would be, half a tab height below the area's top.
    const Point strip{area.left + 200, area.top + tree.TabHeight() / 2};

    // Below the strip, the window only moves.
    DragTab(Document(u"C"), {strip.x, area.top + 3 * tree.TabHeight()}, true, dock);
    EXPECT_TRUE(tree.Contains(dock));

    DragTab(Document(u"C"), strip, false, dock);
    ASSERT_EQ(drag.CurrentDrop().kind, Kind::kDocumentArea);
    EXPECT_FLOAT_EQ(drag.CurrentDrop().mark.top, area.top);
    drag.Release(strip);
    EXPECT_FALSE(tree.Contains(dock));
    EXPECT_EQ(Titles(AreaGroup(0)), u"C");
    EXPECT_TRUE(tree.IsEffectivelyVisible(Document(u"C")));
    EXPECT_FALSE(Document(u"C").bounds.IsEmpty());

    // With a strip there again, a drop on it goes between its tabs as before.
    DragTab(Document(u"B"), {strip.x, strip.y}, true, Tree::Enclosing(Document(u"B"), WidgetKind::kDock));
    // The point 200 units into the strip is past the middle of C's tab, so B goes after it.
    EXPECT_EQ(Titles(AreaGroup(0)), u"CB");
}

TEST_F(DocumentTabDragTest, ATabDroppedOnAFloatingWindowsStripJoinsThatWindow)
{
    DocumentArrangement(tree).FloatAt(Document(u"C"), {600, 300, 300, 200});
    Widget* dock = FloatingDocks().at(0);
    // The window lies in front of the document area where it is.
    DocumentTabDrag withWindows(tree, theme, {[dock](Point point, const Widget* except) {
                                    // This optional is set and holds a null pointer, which is not
                                    // the same as an empty one: the host does answer, and the
                                    // answer is that no window lies there. Leaving out `except`
                                    // lets a point be looked up as if that window were not in the
                                    // way.
                                    std::optional<const Widget*> under = nullptr;
                                    if (dock != except && dock->bounds.Contains(point))
                                        under = dock;
                                    return under;
                                }});
    const DocumentTabsView::Tab c = TabOf(Document(u"C"), dock);
    const DocumentTabsView::Tab a = TabOf(Document(u"A"));
    withWindows.Press(Document(u"A"), {a.tab.x, a.tab.y, a.tab.width, a.tab.height}, Middle(a));
    withWindows.Move({Middle(c).x + 30, Middle(c).y});
    withWindows.Move({c.tab.Right() - 2, Middle(c).y});
    withWindows.Release({c.tab.Right() - 2, Middle(c).y});
    EXPECT_EQ(Tree::Enclosing(Document(u"A"), WidgetKind::kDock), dock);
    EXPECT_EQ(Document(u"A").parent->selected, &Document(u"A"));
    EXPECT_EQ(Titles(*Document(u"A").parent), u"CA");
    EXPECT_EQ(Titles(AreaGroup(0)), u"B");

    // The window's first document taken back to the document area leaves the newcomer filling the window.
    const DocumentTabsView::Tab b = TabOf(Document(u"B"));
    // A now shares the strip with C, so C's tab is measured anew. As the window holds two
    // documents, dragging C takes only C out of it, and the window stays with A in it.
    const DocumentTabsView::Tab again = TabOf(Document(u"C"), dock);
    withWindows.Press(Document(u"C"), {again.tab.x, again.tab.y, again.tab.width, again.tab.height}, Middle(again));
    withWindows.Move({Middle(b).x + 30, Middle(b).y});
    withWindows.Release({Middle(b).x + 30, Middle(b).y});
    EXPECT_EQ(Titles(AreaGroup(0)), u"BC");
    ASSERT_TRUE(tree.Contains(dock));
    EXPECT_EQ(dock->bounds, (Bounds{600, 300, 300, 200}));
    EXPECT_TRUE(tree.IsEffectivelyVisible(Document(u"A")));
    EXPECT_FALSE(Document(u"A").bounds.IsEmpty());
    EXPECT_FALSE(TabOf(Document(u"A"), dock).tab.IsEmpty());
}

} // namespace
