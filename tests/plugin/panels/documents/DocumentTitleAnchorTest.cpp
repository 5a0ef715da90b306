/*
 * Checks where the title of the target document is anchored on the screen, and how the enclosing
 * dock and tab group of a widget are found. The fixture starts the library on a real frame with
 * two tabbed documents; each test then activates, floats or drops documents and compares the
 * utility's answer with bounds asked of the library itself.
 */
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentIconUtils.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

namespace {

/// The library started on a frame 1200 by 800 on the screen, with two documents as tabs of the document area.
class DocumentTitleAnchorTest : public testing::Test {
protected:
    DocumentTitleAnchorTest()
    {
        const RECT bounds{0, 0, 1200, 800};
        TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame);
        TarnInitParameters parameters;
        parameters.applicationFrame = frame;
        TarnInitialize(&parameters);
        TarnDocumentCreateTabbed(u"First", &first);
        TarnDocumentCreateTabbed(u"Second", &second);
    }
    ~DocumentTitleAnchorTest() override
    {
        // The reverse of the constructor: the library goes first, while the frame it was started
        // on still exists.
        TarnTerminate();
        TARNWidgetDestroy(frame);
    }

    // Comes before the other members, so it is in place when the constructor's body creates the
    // frame.
    display::OffscreenDisplay display;
    ExecutionContext context;
    HWND frame = nullptr;
    void* first = nullptr;
    void* second = nullptr;
    Utils<ITarnHostedDocumentIconUtils> utils;
};

TEST_F(DocumentTitleAnchorTest, ATabbedDocumentsTitleIsTheMiddleOfItsTab)
{
    ASSERT_TRUE(utils);
    // The anchor point is that of the target document, so the document must be activated before
    // its tab is measured.
    ASSERT_EQ(TarnDocumentActivate(second), kTarnNoError);
    void* group = utils->FindEnclosingTabGroup(second);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, utils->FindEnclosingTabGroup(first)) << "the two tabs share the document area's group";
    EXPECT_FALSE(utils->IsAnchoredDock(utils->FindEnclosingDock(second)));

    TarnIntRect tab{};
    ASSERT_EQ(TarnTabGroupGetGlobalPartBounds(group, second, 1, &tab), kTarnNoError);
    ASSERT_GT(tab.width, 0);
    // The halving is done in whole numbers before the conversion: a tab at x 100 with width 75
    // gives 137, not 137.5.
    EXPECT_EQ(utils->GetDocumentTitleAnchorPoint(),
              (ZqPoint{ZqReal(tab.x + tab.width / 2), ZqReal(tab.y + tab.height / 2)}));
}

TEST_F(DocumentTitleAnchorTest, ADocumentFloatingAloneHasItsTitleAtTheTopMiddleOfItsWindow)
{
    ASSERT_EQ(TarnDocumentFloatInOwnDock(second), kTarnNoError);
    // Activated again after floating, so that the target is certain to be the floating document
    // when the anchor is asked for.
    ASSERT_EQ(TarnDocumentActivate(second), kTarnNoError);
    void* dock = utils->FindEnclosingDock(second);
    ASSERT_TRUE(TarnIsDock(dock));
    EXPECT_TRUE(utils->IsAnchoredDock(dock));
    EXPECT_EQ(utils->FindEnclosingDock(dock), dock) << "a dock encloses itself";

    TarnIntRect bounds{};
    ASSERT_EQ(TarnWidgetGetGlobalBounds(dock, &bounds), kTarnNoError);
    EXPECT_EQ(utils->GetDocumentTitleAnchorPoint(), (ZqPoint{ZqReal(bounds.x + bounds.width / 2), ZqReal(bounds.y)}));

    // The other document stays a tab of the frame's document area, which no floating dock holds.
    EXPECT_EQ(utils->FindEnclosingDock(first), nullptr);
}

TEST_F(DocumentTitleAnchorTest, WithoutATargetDocumentOrOutsideTheLibraryThereIsNoTitle)
{
    // Restarting the library on the same frame leaves it without documents, and so without a
    // target. The destructor's terminate then ends this second run.
    TarnTerminate();
    TarnInitParameters parameters;
    parameters.applicationFrame = frame;
    TarnInitialize(&parameters);
    EXPECT_EQ(utils->GetDocumentTitleAnchorPoint(), (ZqPoint{0, 0}));
    // The address of a plain integer, which the library has not handed out: the lookups must
    // answer null or false for it.
    int notAWidget = 0;
    EXPECT_EQ(utils->FindEnclosingDock(&notAWidget), nullptr);
    EXPECT_EQ(utils->FindEnclosingTabGroup(nullptr), nullptr);
    EXPECT_FALSE(utils->IsAnchoredDock(&notAWidget));
}

} // namespace
