// Panels follow the interface brightness: when it changes, every running panel script hears "themeChanged" with the
// theme's new name, the one that `host.theme()` answers from then on.

#include "plugin/extensions/client/ZekThemeObserver.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

namespace {

constexpr ZqIID kPreferencesProtocol = IUserInterfacePreferences::kIID;

/// As every host event reaches a script: {appId, extensionId, type, data}, here for every extension.
std::string Payload(const std::string& theme)
{
    fenlab::serialize::JsonValue event;
    event["appId"] = "TYPX";
    event["extensionId"] = "";
    event["type"] = kThemeChangedEvent;
    event["data"] = theme;
    return fenlab::serialize::JsonEncode(event);
}

class ZekThemeObserver final : public CObserver {
public:
    using CObserver::CObserver;

    ~ZekThemeObserver() override
    {
        if (attached_)
            AutoDetach();
    }

    void AutoAttach() override
    {
        if (attached_)
            return;
        if (const auto workspace = FromWorkspace<IZqUnknown>(IZqUnknown::kIID)) {
            AttachTo(workspace.get(), kPreferencesProtocol);
            attached_ = true;
        }
    }

    void AutoDetach() override
    {
        if (const auto workspace = FromWorkspace<IZqUnknown>(IZqUnknown::kIID))
            DetachFrom(workspace.get(), kPreferencesProtocol);
        attached_ = false;
    }

    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (change != IUserInterfacePreferences::kAppearanceChange || protocol != kPreferencesProtocol)
            return;
        // Pasteboard colour changes are announced the same way; only a change of name is news to the panels.
        const std::string theme = ZekClientHelper::GetThemeName();
        if (theme == told_)
            return;
        told_ = theme;
        // As any event of the host's, it goes through the helper, which holds it back while panel events are off.
        if (const InterfacePtr<IZekClientHelper> helper(this); helper)
            helper->SendEventToPanelScripts(Payload(theme));
    }

private:
    bool attached_ = false;
    std::string told_ = ZekClientHelper::GetThemeName();
};

REGISTER_IMPLEMENTATION(ZekThemeObserver, kZekThemeObserverImpl);
const AddIn kOnApplication{kApplicationBoss, {kZekThemeObserverImpl.As(kZekThemeObserverIID)}};

} // namespace
