#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// The session's tool tips: the text registered for a widget id, and whether any tool tip shows at all.
class IToolTipService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{25604};

    /// An empty text takes the widget's registration away.
    virtual void RegisterTip(WidgetID widget, const ZqString& text) = 0;
    /// Empty when none is registered for the widget.
    [[nodiscard]] virtual ZqString GetRegisteredTip(WidgetID widget) const = 0;

    virtual void EnableToolTips() = 0;
    virtual void DisableToolTips() = 0;
    [[nodiscard]] virtual bool AreToolTipsEnabled() const = 0;

    /// The interface is going away: the tip that shows goes and every registration is forgotten.
    virtual void Shutdown() = 0;
};
