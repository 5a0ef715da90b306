/*
 * Answers whether an action is hidden by comparing it with one of two fixed lists, chosen by the
 * country code of the session. The resulting state is held in one variable for the whole process,
 * shared by the instances of the service. It is worked out on demand, so a code that arrives late
 * is still picked up.
 */
#include "plugin/workspaces/suppression/SuppressedUIForChinaRegion.h"

#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/workspaces/suppression/api/SuppressedUIIds.h"

#include <algorithm>
#include <array>

namespace {

constexpr ImplementationOf<ISuppressedUI> kSuppressedUIForChinaRegionImpl{137352};
constexpr auto kRegionalSuppressionBoss = IdFromName<ClassID>("RegionalSuppressedUIBoss");
constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};

/// Offered everywhere but in the region.
constexpr ActionID kOutsideRegionOnly{38661};
/// Not offered in the region.
constexpr std::array kNotInRegion{
    ActionID{298},    ActionID{11400},  ActionID{36609},  ActionID{38657},  ActionID{38659},
    ActionID{38660},  ActionID{44293},  ActionID{91171},  ActionID{113416}, ActionID{113430},
    ActionID{137304}, ActionID{137306}, ActionID{149097},
};

// Starts as undetermined, which is the one value that makes GetRegionState ask the session.
SuppressedUIForChinaRegion::RegionState gRegionState = SuppressedUIForChinaRegion::kUndetermined;

} // namespace

REGISTER_IMPLEMENTATION(SuppressedUIForChinaRegion, kSuppressedUIForChinaRegionImpl);
const BossClass kRegionalSuppression{kRegionalSuppressionBoss,
                                     {kSuppressedUIForChinaRegionImpl, Provides<kSuppressedUIService>()}};

SuppressedUIForChinaRegion::SuppressedUIForChinaRegion(IZqUnknown* boss)
    : CZqUnknown(boss)
{
    (void)GetRegionState();
}

// The comparison is case-sensitive: "CN" gives kInRegion, "cn" gives kOutsideRegion, and an empty
// code gives kUndetermined.
SuppressedUIForChinaRegion::RegionState SuppressedUIForChinaRegion::RegionOf(const std::string& countryCode)
{
    if (countryCode == "CN")
        return kInRegion;
    return countryCode.empty() ? kUndetermined : kOutsideRegion;
}

SuppressedUIForChinaRegion::RegionState SuppressedUIForChinaRegion::GetRegionState()
{
    // An empty code leaves the state undetermined, so the next call asks again. After a known
    // answer, a later change of the code has no effect.
    if (gRegionState == kUndetermined)
        gRegionState = RegionOf(GetSessionStringValue(kCountryCodeKey));
    return gRegionState;
}

// An undetermined region counts as outside, so 38661 is hidden until "CN" is known; from then on
// 38661 is shown and 298, for one, is hidden.
bool SuppressedUIForChinaRegion::IsActionHidden(ActionID action)
{
    // The host's feature gate, availability check and extension panels are not part of this program, so their rules
    // hide nothing here; only the regional lists decide.
    if (GetRegionState() != kInRegion)
        return action == kOutsideRegionOnly;
    return std::ranges::find(kNotInRegion, action) != kNotInRegion.end();
}
