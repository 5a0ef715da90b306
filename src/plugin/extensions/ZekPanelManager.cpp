/*
 * Looks up extension panels for the host's session and passes refreshes and events on to
 * extensions. Neither class keeps state: each call asks ExtensionHost::Current() or the
 * application's controller afresh, and a missing host gives an empty result or no action.
 * ZekPanelManager answers with IZekPanel, and ExtensionRegistry with the IExtensionPanel of the
 * same panel object.
 */
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/ExtensionHost.h"
#include "plugin/extensions/ExtensionPanelVisibility.h"
#include "plugin/extensions/ZekEventPayload.h"
#include "plugin/extensions/ZekPanel.h"

namespace {

/// On the session: the extension panels, as the panel manager and the Window menu look them up.
class ZekPanelManager final : public CZqUnknown<IZekPanelManager> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZekPanel> QueryPanelByExtensionID(std::string_view extension) override
    {
        const ExtensionHost* host = ExtensionHost::Current();
        return host ? host->PanelOfExtension(extension) : InterfacePtr<IZekPanel>{};
    }

    InterfacePtr<IZekPanel> QueryPanel(std::string_view extension, std::string_view panel) override
    {
        // Without a panel name, the extension's panel as the host picks it is the answer.
        if (panel.empty())
            return QueryPanelByExtensionID(extension);
        const ExtensionHost* host = ExtensionHost::Current();
        const LoadedExtension* loaded = host ? host->Find(extension) : nullptr;
        if (!loaded)
            return {};
        // The name is known to ZekPanel and not to the interface, hence the cast. The first panel
        // whose name matches exactly is returned.
        for (const auto& candidate : loaded->GetPanels())
            if (const auto* own = dynamic_cast<const ZekPanel*>(candidate.get()); own && own->GetPanelName() == panel)
                return candidate;
        return {};
    }

    InterfacePtr<IZekPanel> QueryPanelByActionID(ActionID action) override
    {
        const ExtensionHost* host = ExtensionHost::Current();
        return host ? host->PanelOfAction(action) : InterfacePtr<IZekPanel>{};
    }

    void RefreshPanel(std::string_view extension) override
    {
        ExtensionHost* host = ExtensionHost::Current();
        LoadedExtension* loaded = host ? host->Find(extension) : nullptr;
        // Only the panel that the host gives for the extension is refreshed, even if the extension
        // has several. An unknown extension or a missing panel leaves nothing to do.
        const auto panel = QueryPanelByExtensionID(extension);
        if (const auto* own = dynamic_cast<const ZekPanel*>(panel.get()); loaded && own)
            loaded->SendRefresh(own->GetPanelName());
    }

    // Ends the watch on panel visibility; the panels themselves are left alone.
    void Shutdown() override { WatchExtensionPanelVisibility(false); }
};

/// On the session: the registry of installed extensions that the interface's older callers ask.
class ExtensionRegistry final : public CZqUnknown<ILegacyExtensionServices> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) override
    {
        const ExtensionHost* host = ExtensionHost::Current();
        const auto panel = host ? host->PanelOfExtension(extension.GetUTF8String()) : InterfacePtr<IZekPanel>{};
        // Built from the raw pointer, this asks the panel's boss for its IExtensionPanel, which
        // ZekPanel.cpp registers beside IZekPanel.
        return InterfacePtr<IExtensionPanel>(panel.get());
    }

    // Takes the same way as ZekEventManager's delivery, but does not check the event's application
    // code and reports no failure. An empty extensionId reaches every loaded extension.
    void DispatchEvent(const ZekEvent& event, std::int32_t) override
    {
        const auto controller = FromApplication<IZekController>();
        if (!controller)
            return;
        controller->DispatchExtensionEvent(event.extensionId, event.type, ZekEventPayload(event));
    }

    [[nodiscard]] bool IsSuspended() const override
    {
        const ExtensionHost* host = ExtensionHost::Current();
        // Having no host counts as suspended, just like a host that is not started.
        return !host || !host->IsStarted();
    }
};

const AddIn kOnSession{kSessionBoss, {Implementation<ZekPanelManager>(), Implementation<ExtensionRegistry>()}};

} // namespace
