/*
 * Checks three small core services: trace sites with their sink, the exception for a missing
 * object, and matrix concatenation.
 */
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/core/Matrix.h"
#include "platform/lumo/core/Trace.h"

#include <gmock/gmock.h>

using namespace lumocore;

TEST(Trace, ASiteFollowsItsChannelsLevel)
{
    std::string written;
    debug::SetTraceSink([&](std::string_view, std::string_view message) { written += message; });
    const debug::TraceSite site("Draw", 6);
    for (const int level : {5, 6, 0}) {
        debug::SetTraceLevel("Draw", level);
        EXPECT_EQ(site.IsEnabled(), level == 6);
        site.Write(std::to_string(level));
    }
    // The sink refers to the local string, so it must be taken out before the string goes.
    debug::SetTraceSink({});
    EXPECT_EQ(written, "6");
}

TEST(Errors, AMissingObjectIsNamed)
{
    EXPECT_THAT([] { config::Require<debug::TraceSite>(nullptr); },
                testing::ThrowsMessage<config::NullPtrException>(testing::HasSubstr("lumocore::debug::TraceSite")));
}

TEST(Matrix, AppliesTheFirstThenTheSecond)
{
    auto matrix = geom::TranslationMatrix(-10, -20);
    geom::ConcatMatrix3x3(matrix, geom::ScalingMatrix(2, 3));
    // Moved first and then scaled, (11, 20) becomes (1, 0) and (2, 0), while (10, 22) becomes (0,
    // 2) and (0, 6). Scaling first would give (12, 40) for the first point.
    geom::PointF points[] = {{11, 20}, {10, 22}};
    geom::TransformPointsByMatrix(matrix, points);
    EXPECT_EQ(geom::ComputePointsBounds(points), (geom::RectF{0, 0, 2, 6}));
    EXPECT_EQ(geom::ComputePointsBounds({}), geom::RectF{});
}
