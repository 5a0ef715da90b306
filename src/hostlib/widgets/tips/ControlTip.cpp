#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/lumo/controls/Control.h"

namespace {

/// The tool tip of the widget, the same over all of it: the text registered with the session for its id, or else the
/// control's own.
class ControlTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        const InterfacePtr<IControlView> view(this);
        const auto service = FromSession<IToolTipService>();
        if (view && service) {
            if (auto registered = service->GetRegisteredTip(view->GetWidgetID()); !registered.IsEmpty())
                return registered;
        }
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        const auto* control = hosted ? hosted->GetControl<lumoui::controls::Control>() : nullptr;
        return control ? ZqString::Literal(control->GetToolTip()) : ZqString{};
    }
};

REGISTER_IMPLEMENTATION(ControlTip, kTipImpl);

} // namespace
