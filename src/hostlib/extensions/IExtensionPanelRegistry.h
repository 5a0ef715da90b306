#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On the application: the panels of extensions by the extension's plug-in id.
class IExtensionPanelRegistry : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91312};

    /// The widget id of the extension's first panel; 0 when it has none.
    [[nodiscard]] virtual WidgetID GetPanelID(const ZqString& pluginId) const = 0;
};
