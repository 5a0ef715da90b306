#include "plugin/context_bar/hud/ContextBarHUDPositioningHelper.h"

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

namespace {

const auto kHelperBoss = IdFromName<ClassID>("TestPositioningHelperBoss");
const BossClass kHelper{kHelperBoss, {kContextBarHUDPositioningHelperImpl}};

/// A 120 by 36 bar over a view from 0,0 to 1000,800, at scale 1.
class ContextBarPlacementTest : public testing::Test {
protected:
    ContextBarPlacementTest()
    {
        helper_->SetSurroundings({
            .windowFrame =
                [] {
                    return ZqRect{0, 0, 120, 36};
                },
            .pinnedPosition = [this] { return pinned_; },
            .viewBounds =
                [] {
                    return ZqRect{0, 0, 1000, 800};
                },
            .scale = [this] { return scale_; },
        });
    }

    std::vector<ZqPoint> Candidates(const ZqRect& anchor, std::vector<bool>* more = nullptr)
    {
        helper_->InitPositions(anchor);
        std::vector<ZqPoint> points;
        for (int i = 0; i < 7; ++i) {
            ZqPoint point;
            const bool next = helper_->GetNextPosition(point);
            points.push_back(point);
            if (more)
                more->push_back(next);
        }
        return points;
    }

    ExecutionContext context_;
    InterfacePtr<ContextBarHUDPositioningHelper> helper_ =
        CreateObject<ContextBarHUDPositioningHelper>(kHelperBoss, IPositioningHelper::kIID);
    std::optional<ZqPoint> pinned_;
    ZqReal scale_ = 1;
};

TEST_F(ContextBarPlacementTest, OffersBelowThenAboveCentredOnTheAnchor)
{
    std::vector<bool> more;
    const auto points = Candidates({100, 300, 300, 400}, &more);
    // Centred: 100 + 100 - 60.
    EXPECT_EQ(points[0], (ZqPoint{140, 424}));
    EXPECT_EQ(points[3], (ZqPoint{140, 300 - 24 - 36}));
    // Inside the view the pulled-back candidates stay centred.
    EXPECT_EQ(points[1], points[0]);
    EXPECT_EQ(points[5], points[3]);
    EXPECT_EQ(more, (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(points[6], points[5]);
}

TEST_F(ContextBarPlacementTest, PullsTheBarBackInsideTheViewAtItsEdges)
{
    // Centred, the bar would end half a pixel past the right edge.
    auto points = Candidates({880.5, 100, 1000, 200});
    EXPECT_EQ(points[0].x, 880.5 + 59.75 - 60);
    EXPECT_EQ(points[1].x, 1000 - 120 - 5);
    EXPECT_EQ(points[2].x, points[0].x);
    // Ending exactly on the edge is inside.
    points = Candidates({880, 100, 1000, 200});
    EXPECT_EQ(points[1].x, 880);
    // Past the left edge the third candidate starts a margin inside.
    points = Candidates({-100, 100, 0, 200});
    EXPECT_EQ(points[2].x, 5);
    EXPECT_EQ(points[1].x, -110);
}

TEST_F(ContextBarPlacementTest, ScalesTheGapAndTheMargin)
{
    scale_ = 2;
    const auto points = Candidates({880.5, 100, 1000, 200});
    EXPECT_EQ(points[0].y, 248);
    EXPECT_EQ(points[1].x, 1000 - 120 - 10);
}

TEST_F(ContextBarPlacementTest, APinnedBarHasOnlyItsStoredPlace)
{
    pinned_ = ZqPoint{33, 44};
    std::vector<bool> more;
    const auto points = Candidates({100, 300, 300, 400}, &more);
    EXPECT_EQ(points[0], (ZqPoint{33, 44}));
    EXPECT_FALSE(more[0]);
    EXPECT_EQ(ChoosePlacement(*helper_, {100, 300, 300, 400}, {120, 36}, {0, 0, 1000, 800}), (ZqPoint{33, 44}));
    // Even outside the room.
    pinned_ = ZqPoint{-500, 2000};
    EXPECT_EQ(ChoosePlacement(*helper_, {100, 300, 300, 400}, {120, 36}, {0, 0, 1000, 800}), (ZqPoint{-500, 2000}));
}

TEST_F(ContextBarPlacementTest, ChoosesTheFirstPlaceThatFitsOrWaitsAtTheNearestEdge)
{
    const ZqRect room{0, 0, 1000, 800};
    const ZqPoint size{120, 36};
    // Room below.
    EXPECT_EQ(ChoosePlacement(*helper_, {100, 300, 300, 400}, size, room), (ZqPoint{140, 424}));
    // None below: above.
    EXPECT_EQ(ChoosePlacement(*helper_, {100, 600, 300, 760}, size, room), (ZqPoint{140, 540}));
    // Near the right edge below: pulled back.
    EXPECT_EQ(ChoosePlacement(*helper_, {900, 300, 1000, 400}, size, room), (ZqPoint{875, 424}));
    // The anchor has left the view: the bar stays inside, nearest where it would go.
    EXPECT_EQ(ChoosePlacement(*helper_, {100, 900, 300, 1000}, size, room), (ZqPoint{140, 764}));
}

} // namespace
