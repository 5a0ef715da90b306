#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "tests/platform/tarn/api/TarnFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <array>

namespace {

/// Three document tabs, A, B and C, in one tab group.
class DocumentUIUtilsTest : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        TarnLeafControlRef made = nullptr;
        for (const char16_t* title : {u"A", u"B", u"C"})
            ASSERT_EQ(TarnDocumentCreateTabbed(title, &made), kTarnNoError);
        // In the order of the group's children.
        TarnControlRef group = nullptr;
        ASSERT_EQ(TarnWidgetGetParent(made, &group), kTarnNoError);
        for (std::uint32_t i = 0; i < tabs.size(); ++i)
            ASSERT_EQ(TarnWidgetGetChild(group, i, &tabs[i]), kTarnNoError);
        ASSERT_TRUE(utils);
    }

    void Close(std::size_t tab) { ASSERT_EQ(TarnWidgetChangeIsClosed(tabs[tab], true), kTarnNoError); }

    [[nodiscard]] TarnControlRef Next(std::size_t from, bool wrap, bool includeHidden)
    {
        return utils->GetNextDocumentPresentationSibling(tabs[from], wrap, includeHidden);
    }

    ExecutionContext context;
    Utils<IDocumentUIUtils> utils;
    std::array<TarnControlRef, 3> tabs{};
};

TEST_F(DocumentUIUtilsTest, TheNextTabFollowsAndWrapsOnlyWhenAsked)
{
    EXPECT_EQ(Next(0, false, true), tabs[1]);
    EXPECT_EQ(Next(2, false, true), nullptr);
    EXPECT_EQ(Next(2, true, true), tabs[0]);
}

// Of a tab group only the chosen tab is seen; the others, and closed ones, count as hidden.
TEST_F(DocumentUIUtilsTest, HiddenTabsArePassedOverUnlessWanted)
{
    ASSERT_EQ(TarnDocumentActivate(tabs[2]), kTarnNoError);
    EXPECT_EQ(Next(0, false, false), tabs[2]);
    EXPECT_EQ(Next(1, true, false), tabs[2]);
    // From the last tab the walk wraps past the hidden first one to the seen one.
    ASSERT_EQ(TarnDocumentActivate(tabs[1]), kTarnNoError);
    EXPECT_EQ(Next(2, true, false), tabs[1]);
    Close(1);
    EXPECT_EQ(Next(0, false, true), tabs[1]);
}

TEST_F(DocumentUIUtilsTest, WhenEveryOtherTabIsHiddenThereIsNoNext)
{
    ASSERT_EQ(TarnDocumentActivate(tabs[2]), kTarnNoError);
    // Not the last hidden tab that was looked at.
    EXPECT_EQ(Next(2, true, false), nullptr);
    EXPECT_EQ(Next(2, false, false), nullptr);
}

TEST_F(DocumentUIUtilsTest, NoDocumentHasNoNext)
{
    const ExpectedAssertions expected{"presentation is nil"};
    EXPECT_EQ(utils->GetNextDocumentPresentationSibling(nullptr, true, true), nullptr);
}

TEST_F(DocumentUIUtilsTest, TilingSuspendsTheLayoutOnlyWhenItWasNotSuspended)
{
    bool suspended = true;
    utils->TileDocumentWindows();
    ASSERT_EQ(TarnWorkspaceIsLayoutSuspended(&suspended), kTarnNoError);
    EXPECT_FALSE(suspended);

    ASSERT_EQ(TarnWorkspaceSuspendResumeLayout(true, false), kTarnNoError);
    utils->TileDocumentWindows();
    ASSERT_EQ(TarnWorkspaceIsLayoutSuspended(&suspended), kTarnNoError);
    EXPECT_TRUE(suspended);
    ASSERT_EQ(TarnWorkspaceSuspendResumeLayout(false, true), kTarnNoError);
}

TEST_F(DocumentUIUtilsTest, ResumingTheConsistencyCheckMoreThanSuspendingAsserts)
{
    utils->SuspendActivePresentationConsistencyCheck(true);
    utils->SuspendActivePresentationConsistencyCheck(false);
    {
        const ExpectedAssertions expected{"state count already zero."};
        utils->SuspendActivePresentationConsistencyCheck(false);
    }
    // The count stayed at zero: one suspension is resumed once without a complaint.
    utils->SuspendActivePresentationConsistencyCheck(true);
    utils->SuspendActivePresentationConsistencyCheck(false);
}

} // namespace
