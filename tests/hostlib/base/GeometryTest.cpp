/*
 * Checks matrix, rectangle and integer conversion arithmetic on small values that can be worked
 * out by hand. Conversions that leave the int32 range must both clamp and report, so that test
 * lists the expected messages first.
 */
#include "hostlib/base/ZqMatrix.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

TEST(Geometry, MatricesApplyLeftToRightAndInvert)
{
    // Followed by hand: (1, 1) is scaled to (2, 3), turned by 90 degrees to (-3, 2), then moved to
    // (7, 22). Another order of factors gives another point.
    const ZqMatrix matrix = ZqMatrix::Scaling(2, 3) * ZqMatrix::Rotation(90) * ZqMatrix::Translation({10, 20});
    const ZqPoint moved = matrix.Transform(ZqPoint{1, 1});
    EXPECT_NEAR(moved.x, 7, kRealTolerance);
    EXPECT_NEAR(moved.y, 22, kRealTolerance);

    const ZqPoint back = matrix.Inverse()->Transform(moved);
    EXPECT_NEAR(back.x, 1, kRealTolerance);
    EXPECT_NEAR(back.y, 1, kRealTolerance);
    // Scaling x by 0 loses it for good, so there is no inverse to return.
    EXPECT_FALSE(ZqMatrix::Scaling(0, 1).Inverse());
    // Mirroring turns x from 1..3 into -1..-3; the result is put back in order, with the smaller x
    // on the left.
    EXPECT_EQ(ZqMatrix::Scaling(-1, 2).Transform(ZqRect{1, 1, 3, 2}), (ZqRect{-3, 2, -1, 4}));
}

TEST(Geometry, RectanglesCombine)
{
    const ZqRect rect{0, 0, 10, 20};
    // The second rectangle has no width, yet still stretches the union to 30 and 40.
    EXPECT_EQ(Union(rect, {30, 5, 30, 40}), (ZqRect{0, 0, 30, 40}));
    EXPECT_EQ(Intersection(rect, {5, 5, 30, 40}), (ZqRect{5, 5, 10, 20}));
    EXPECT_EQ(Intersection(rect, {11, 0, 30, 40}), kEmptyRect);
    EXPECT_EQ(rect.GetPoint(ZqRect::kRightMiddle), (ZqPoint{10, 10}));
}

TEST(Geometry, IntegersSaturate)
{
    EXPECT_EQ(ToInt32(-2.5), -3);
    EXPECT_EQ(TruncateZqRealToInt32(-7.9), -7);
    // The two limits themselves convert exactly and raise no report.
    EXPECT_EQ(TruncateZqRealToInt32(2147483647.0), INT32_MAX);
    EXPECT_EQ(TruncateZqRealToInt32(-2147483648.0), INT32_MIN);
}

TEST(Geometry, IntegersOutOfRangeAreReported)
{
    const ExpectedAssertions expected{"Value 3000000000.0000 is too large to convert to int32",
                                      "Value -1000000000000000019884624838656.0000 is too small to convert to int32",
                                      "Value  nan is too small to convert to int32",
                                      "Value  nan is too large to convert to int32"};
    EXPECT_EQ(TruncateZqRealToInt32(3e9), INT32_MAX);
    EXPECT_EQ(TruncateZqRealToInt32(-1e30), INT32_MIN);
    // NaN fails both range checks, which is why one call accounts for two of the messages, and the
    // answer is 0.
    EXPECT_EQ(TruncateZqRealToInt32(NAN), 0);
}
