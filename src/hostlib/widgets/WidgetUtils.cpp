#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/IWidgetUtils.h"

namespace {

/// The widget helpers of the utilities boss.
class WidgetUtils final : public CZqUnknown<IWidgetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<IControlView> FindRelatedWidget(const IZqUnknown* from, WidgetID widget) const override
    {
        InterfacePtr<IControlView> view(from);
        if (!view)
            return {};
        if (view->GetWidgetID() == widget)
            return view;
        // Each step up searches the widget just left a second time; a tree of widgets is shallow.
        for (const IZqUnknown* level = view.get(); level;) {
            if (const InterfacePtr<IPanelControlData> panel{level}) {
                if (auto found = panel->FindWidget(widget, kSearchAllLevels))
                    return found;
            }
            const InterfacePtr<IWidgetParent> parent(level);
            level = parent ? parent->GetParent() : nullptr;
        }
        return {};
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<WidgetUtils>()}};

} // namespace
