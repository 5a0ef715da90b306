/*
 * Checks that floating a document gives it a dock, pane and group that it shares with no other
 * document, and that doing so leaves the other documents where they were. The tests note a
 * document's chain of parents before and after the call and compare the handles. They cover three
 * starting points: a tab among others, a document already floating alone, and a document alone in
 * its group but sharing the pane.
 */
#include "plugin/panels/documents/DocumentUtilities.h"
#include "tests/platform/tarn/api/TarnFixture.h"

#include <gtest/gtest.h>

namespace {

/// The palette library on a frame of its own, shown, where documents open as tabs of one group.
class FloatInOwnDockTest : public TarnFixture {
protected:
    void SetUp() override
    {
        // If the base set-up fails, this returns at once, so ShowWindow is not reached without a
        // frame.
        ASSERT_NO_FATAL_FAILURE(TarnFixture::SetUp());
        ShowWindow(frame, SW_SHOW);
    }

    static TarnLeafControlRef Open(const char16_t* title)
    {
        TarnLeafControlRef document = nullptr;
        EXPECT_EQ(TarnDocumentCreateTabbed(title, &document), kTarnNoError);
        return document;
    }
    static TarnControlRef Parent(TarnControlRef widget)
    {
        // The status is not looked at: a call that yields no parent leaves null, which then shows
        // up as a difference between places.
        TarnControlRef parent = nullptr;
        TarnWidgetGetParent(widget, &parent);
        return parent;
    }
    static std::uint32_t Children(TarnControlRef widget)
    {
        std::uint32_t count = 0;
        TarnWidgetGetChildCount(widget, &count);
        return count;
    }
    /// The document's group, pane and dock.
    struct Place {
        TarnControlRef group, pane, dock;
        // Compares the three handles, so one EXPECT_EQ tells whether the document kept its group,
        // its pane and its dock.
        bool operator==(const Place&) const = default;
    };
    static Place PlaceOf(TarnControlRef document)
    {
        // The library nests a document in a group, the group in a pane and the pane in a dock, so
        // three steps up give the whole place.
        const TarnControlRef group = Parent(document);
        const TarnControlRef pane = Parent(group);
        return {group, pane, Parent(pane)};
    }
};

TEST_F(FloatInOwnDockTest, ADocumentTabbedWithOthersGetsADockPaneAndGroupOfItsOwnInAWindowItFills)
{
    const TarnLeafControlRef first = Open(u"First");
    const TarnLeafControlRef second = Open(u"Second");
    const Place before = PlaceOf(first);
    // Both must start in the same place, or the differences found after floating would prove
    // nothing.
    ASSERT_EQ(PlaceOf(second), before);

    FloatDocumentInOwnDock(second);
    const Place after = PlaceOf(second);
    EXPECT_NE(after.group, before.group);
    EXPECT_NE(after.pane, before.pane);
    EXPECT_NE(after.dock, before.dock);
    // New handles alone would not rule out company; one child each shows that the document is by
    // itself in the group and the group in the pane.
    EXPECT_EQ(Children(after.group), 1u);
    EXPECT_EQ(Children(after.pane), 1u);
    EXPECT_TRUE(IsFloatingDocument(second));
    EXPECT_EQ(PlaceOf(first), before) << "the other document keeps its group, pane and dock";
    EXPECT_FALSE(IsFloatingDocument(first));
    TarnIntRect dock{};
    ASSERT_EQ(TarnWidgetGetGlobalBounds(after.dock, &dock), kTarnNoError);
    EXPECT_GT(dock.width, 0);
    EXPECT_GT(dock.height, 0);
    TarnIntRect shown{};
    ASSERT_EQ(TarnDocumentGetBounds(second, &shown), kTarnNoError);
    EXPECT_EQ(shown.width, dock.width) << "the document fills its window";
    HWND own = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(second, &own), kTarnNoError);
    // Floating has to give the document a system window other than the frame.
    EXPECT_NE(own, frame);
}

TEST_F(FloatInOwnDockTest, ADocumentThatFloatsAloneStaysInItsDockPaneAndGroup)
{
    Open(u"First");
    const TarnLeafControlRef second = Open(u"Second");
    FloatDocumentInOwnDock(second);
    const Place floating = PlaceOf(second);
    // The second call finds the document already alone in its dock, and must leave all three
    // handles as they are.
    FloatDocumentInOwnDock(second);
    EXPECT_EQ(PlaceOf(second), floating);
}

TEST_F(FloatInOwnDockTest, ADocumentAloneInItsGroupKeepsTheGroupWhichMovesIntoANewPaneOfANewDock)
{
    // A floating window of two groups in one pane, one document in each.
    TarnControlRef dock = nullptr, pane = nullptr, firstGroup = nullptr, group = nullptr;
    ASSERT_EQ(TarnDockCreate(TarnDockAnchor_None, TarnDockContent_Document, &dock), kTarnNoError);
    ASSERT_EQ(TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane), kTarnNoError);
    ASSERT_EQ(TarnTabGroupCreate(pane, nullptr, &firstGroup), kTarnNoError);
    ASSERT_EQ(TarnTabGroupCreate(pane, nullptr, &group), kTarnNoError);
    TarnLeafControlRef first = nullptr, second = nullptr;
    ASSERT_EQ(TarnDocumentCreate(firstGroup, u"First", &first), kTarnNoError);
    ASSERT_EQ(TarnDocumentCreate(group, u"Second", &second), kTarnNoError);
    const Place shared = PlaceOf(first);
    ASSERT_EQ(shared.pane, pane);
    // Two groups in the pane are what sets this case apart: the document is alone in its group,
    // yet not in its window.
    ASSERT_EQ(Children(pane), 2u);

    FloatDocumentInOwnDock(second);
    const Place after = PlaceOf(second);
    // The group handle survives because the group itself is moved; the pane and dock around it are
    // new.
    EXPECT_EQ(after.group, group);
    EXPECT_NE(after.pane, shared.pane);
    EXPECT_NE(after.dock, shared.dock);
    EXPECT_TRUE(IsFloatingDocument(second));
    EXPECT_EQ(PlaceOf(first), shared);
}

} // namespace
