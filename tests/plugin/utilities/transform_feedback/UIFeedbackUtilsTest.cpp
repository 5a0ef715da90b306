#include "plugin/utilities/transform_feedback/UIFeedbackUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

namespace {

class UIFeedbackUtilsTest : public testing::Test {
protected:
    ExecutionContext context;
    Utils<IUIFeedbackUtils> feedback;
};

TEST_F(UIFeedbackUtilsTest, WithTheMouseTheBoxStepsFromItsMinimumInSixteens)
{
    ASSERT_TRUE(feedback);
    ASSERT_EQ(feedback->GetMinimumFeedbackWidth(), 96u);
    struct Case {
        ZqReal text;
        uint32_t right;
    };
    for (const auto& [text, right] : {Case{0, 96}, Case{82, 96}, Case{82.9, 96}, Case{83, 112}, Case{90, 112},
                                      Case{98, 112}, Case{99, 128}, Case{400, 128}})
        EXPECT_EQ(feedback->GetFeedbackWidth(text, 14, true), right) << text;
}

TEST_F(UIFeedbackUtilsTest, TheMinimumFollowsTheLocaleAndTouch)
{
    EXPECT_EQ(UIFeedbackUtils::MinimumWidthFor(0x0100, true), 96u);
    EXPECT_EQ(UIFeedbackUtils::MinimumWidthFor(0x0001, true), 128u);
    EXPECT_EQ(UIFeedbackUtils::MinimumWidthFor(0x0001, false), 84u);
}

TEST_F(UIFeedbackUtilsTest, TheReadoutSquareTakesTheFirstPlaceRoundTheCursorThatFits)
{
    const ZqRect bounds{0, 0, 400, 300};
    struct Case {
        ZqPoint cursor;
        ZqPoint place;
    };
    for (const auto& [cursor, place] : {
             Case{{100, 150}, {150, 75}},  // above and to the right
             Case{{380, 150}, {280, 75}},  // near the right edge: above and to the left
             Case{{100, 20}, {175, 70}},   // near the top: below and to the right
             Case{{380, 20}, {255, 70}},   // near the top right corner
             Case{{390, 290}, {265, 340}}, // nowhere fits: the last place all the same
         })
        EXPECT_EQ(feedback->GetFeedbackPosition(cursor, bounds), place) << cursor.x << "," << cursor.y;
}

} // namespace
