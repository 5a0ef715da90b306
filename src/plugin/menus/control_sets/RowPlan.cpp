/*
 * Computes the left edges of a kit's row in a single pass, keeping a running right edge x and a
 * flag that hides what follows the first set that does not fit.
 */
#include "plugin/menus/control_sets/RowPlan.h"

namespace {

constexpr double kTolerance = 1e-8;
constexpr ZqReal kGap = 11;
constexpr ZqReal kMargin = 5;

} // namespace

RowPlan RowPlan::Make(const Input& input)
{
    RowPlan plan;
    ZqReal x = 0;
    bool wrapped = false;
    // Three sets 50 wide, a button of 20, 160 available, no margins: the first needs 50 + 31 = 81
    // and goes to 0, the second needs 111 + 31 = 142 and goes to 61, the third needs 172 and is
    // hidden. The end is 111.
    for (std::size_t k = 0; k < input.listed.size(); ++k) {
        const Entry& entry = input.listed[k];
        ZqReal newRight = (plan.placedAny ? x + kGap : x) + entry.width;
        // Room for the button behind it while more sets may follow; 11 units stay free even without one.
        if (std::int32_t(k) < input.controlSetCount - 1 && !entry.isMenuWidget)
            newRight += input.menuWidth + kGap;
        if ((wrapped || newRight > input.available + kTolerance) && !entry.isMenuWidget) {
            wrapped = true;
            plan.left.emplace_back();
            continue;
        }
        x += plan.placedAny ? kGap : (input.margins ? kMargin : 0);
        plan.left.emplace_back(x);
        plan.placedAny = true;
        x += entry.width;
    }
    plan.end = plan.placedAny && input.margins ? x + kMargin : x;
    return plan;
}
