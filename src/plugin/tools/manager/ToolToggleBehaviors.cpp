// The two answers to the host's question of how a tool toggles, for the tools that the host gives them to.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/tools/ToolMarkers.h"

namespace {

template <bool kStandard>
class ToolToggleBehavior final : public CZqUnknown<IToolToggleBehavior> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsStandardToggle() const override { return kStandard; }
};

using ToolToggleBehaviorStandard = ToolToggleBehavior<true>;
using ToolToggleBehavNonStandard = ToolToggleBehavior<false>;

} // namespace

constexpr ImplementationOf<IToolToggleBehavior> kToolToggleBehaviorStandardImpl{91267};
REGISTER_IMPLEMENTATION(ToolToggleBehaviorStandard, kToolToggleBehaviorStandardImpl);
constexpr ImplementationOf<IToolToggleBehavior> kToolToggleBehavNonStandardImpl{91371};
REGISTER_IMPLEMENTATION(ToolToggleBehavNonStandard, kToolToggleBehavNonStandardImpl);
