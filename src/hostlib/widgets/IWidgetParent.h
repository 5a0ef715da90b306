#pragma once

#include "hostlib/object_model/InterfacePtr.h"

/// A widget's place in its panel: the panel that holds it, and the nearest ancestor with a given interface.
class IWidgetParent : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1547};

    /// The panel does not keep its child alive through this, nor the child its panel.
    virtual void SetParent(IZqUnknown* parent) = 0;
    [[nodiscard]] virtual IZqUnknown* GetParent() const = 0;

    /// The nearest ancestor, not the widget itself, that has the interface; empty when none has.
    [[nodiscard]] virtual IZqUnknown* QueryParentFor(ZqIID iid) const = 0;

    template <class Interface>
    [[nodiscard]] InterfacePtr<Interface> QueryParent() const
    {
        return InterfacePtr<Interface>::Adopt(static_cast<Interface*>(QueryParentFor(Interface::kIID)));
    }
};
