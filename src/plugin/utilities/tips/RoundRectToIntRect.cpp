/*
 * Turns a fractional rectangle into a whole-pixel one by rounding its four edges and taking the
 * size from the rounded edges.
 */
#include "plugin/utilities/tips/api/RoundRectToIntRect.h"

#include <cmath>

namespace {

struct Edges {
    float left;
    float top;
    float right;
    float bottom;
};

/// A half rounds toward positive infinity, whatever the sign.
float RoundHalfUp(float value)
{
    // -2.5 gives floor(-2.0) = -2, where std::round would give -3.
    return std::floor(value + 0.5f);
}

Edges Round(const Edges& edges, float (*leading)(float), float (*trailing)(float))
{
    return {leading(edges.left), leading(edges.top), trailing(edges.right), trailing(edges.bottom)};
}

Edges RoundEdges(const Edges& edges, int32_t mode)
{
    switch (mode) {
    case kRoundNearest:
        return Round(edges, RoundHalfUp, RoundHalfUp);
    case kRoundInner:
        return Round(edges, std::ceil, std::floor);
    default:
        return Round(edges, std::floor, std::ceil);
    }
}

} // namespace

IntRect RoundRectToIntRect(const FloatRect& rect, int32_t mode)
{
    const Edges rounded = RoundEdges({rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}, mode);
    const auto left = static_cast<int32_t>(rounded.left);
    const auto top = static_cast<int32_t>(rounded.top);
    // Left 0.6 and width 1.0 put the edges at 0.6 and 1.6: nearest gives 1 to 2, width 1; outer 0
    // to 2, width 2; inner 1 to 1, width 0.
    return {left, top, static_cast<int32_t>(rounded.right) - left, static_cast<int32_t>(rounded.bottom) - top};
}
