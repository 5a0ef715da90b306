#pragma once

// The name of the menu that a panel's palette opens from its menu button; empty for none.

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

class IPanelMenuData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1559};

    [[nodiscard]] virtual const ZqString& GetMenuName() const = 0;
    virtual void SetMenuName(const ZqString& name) = 0;
};
