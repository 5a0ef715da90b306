#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

/// On the bar window's boss: the bar's widget views by widget id, each made from its view resource once and then only
/// moved in and out of the ribbon.
class IContextBarCache : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91303};

    virtual void ClearCache() = 0;
    /// Empty, after an assertion, for a widget without a view resource. `fromCache` tells whether it was made before.
    [[nodiscard]] virtual InterfacePtr<IControlView> QueryWidgetView(WidgetID widget, bool* fromCache = nullptr) = 0;
};
