#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/Control.h"

namespace {

/// The tool tip that the control shows, the same over all of it.
class ControlTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        const auto* control = hosted ? hosted->GetControl<lumoui::controls::Control>() : nullptr;
        return control ? ZqString::Literal(control->GetToolTip()) : ZqString{};
    }
};

REGISTER_IMPLEMENTATION(ControlTip, kTipImpl);

} // namespace
