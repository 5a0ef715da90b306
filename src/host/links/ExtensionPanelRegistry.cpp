// Which panel an extension shows, by the extension's id.
#include "hostlib/extensions/IExtensionPanelRegistry.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"

namespace {

// Holds no state of its own: each call asks the session's panel manager afresh, so the answer
// follows the panels that it knows at that moment.
class ExtensionPanelRegistry final : public CZqUnknown<IExtensionPanelRegistry> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] WidgetID GetPanelID(const ZqString& pluginId) const override
    {
        // A session without a panel manager and an extension without a panel give the same default
        // WidgetID.
        const auto panels = FromSession<IZekPanelManager>();
        const auto panel = panels ? panels->QueryPanelByExtensionID(pluginId.GetUTF8String()) : nullptr;
        return panel ? panel->GetWidgetID() : WidgetID{};
    }
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<ExtensionPanelRegistry>()}};

} // namespace
