/*
 * Chooses the mouse cursor from one boolean on the provider's own boss: the background-activity
 * cursor while it is true, the standard pointer otherwise.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"

namespace {

/// Shows the background-activity cursor while its boss's flag is set, and no cursor of its own otherwise.
class BGTaskSpinIconCursorProvider final : public CZqUnknown<ICursorProvider> {
public:
    using CZqUnknown::CZqUnknown;

    // The view, point and modifiers are ignored, since only the flag decides.
    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override
    {
        // A boss without the flag counts as not shown.
        const InterfacePtr<IBooleanValue> shown(this);
        return {.cursorID = shown && shown->Get() ? kBGTaskSpinIconCursor : CursorSpec::kStandardPointer};
    }
    bool LocationAffectsCursor(HRGN) override { return false; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec&) override { }
};

constexpr ImplementationOf<ICursorProvider> kBGTaskSpinIconCursorProviderImpl{137268};

} // namespace

REGISTER_IMPLEMENTATION(BGTaskSpinIconCursorProvider, kBGTaskSpinIconCursorProviderImpl);
// The plain boolean implementation sits beside the provider, so GetCursor finds it by a query on
// `this`. Whoever sets the flag must do so on this boss.
const BossClass kBGTaskSpinIconCursorProvider{kBGTaskSpinIconCursorProviderBoss,
                                              {kBGTaskSpinIconCursorProviderImpl, kBooleanValueImpl}};
