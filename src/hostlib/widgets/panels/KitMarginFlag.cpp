#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

namespace {

/// Whether a kit view's first and last control set keep their distance from its ends.
class KitMarginFlag final : public CZqUnknown<IKitMarginFlag> {
public:
    using CZqUnknown::CZqUnknown;

    void SetHasMargins(bool margins) override { margins_ = margins; }
    [[nodiscard]] bool HasMargins() const override { return margins_; }

private:
    bool margins_ = false;
};

REGISTER_IMPLEMENTATION(KitMarginFlag, kKitMarginFlagImpl);

} // namespace
