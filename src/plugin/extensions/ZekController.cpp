/*
 * Carries commands and events from native code to the loaded extensions, and starts and stops the
 * extension host with the application. A named extension is looked up in host_ at each call. A
 * command that cannot be handed on raises an assertion, while an event for an extension that is
 * not found is dropped quietly. ZekStartup and HideHomeScreen reach the host through
 * ExtensionHost::Current() and do nothing when there is none. Commands need the host to be started
 * first.
 */
#include "plugin/extensions/ZekController.h"

#include "hostlib/extensions/IExtensionActivityLog.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"

void ZekController::ExecuteCommand(std::string_view extension, std::string_view command,
                                   const std::optional<std::string>& payload)
{
    if (!host_.IsStarted()) {
        ASSERT_FAIL("ZEK is not initialized");
        return;
    }
    if (command.empty()) {
        ASSERT_FAIL("Extension command should not be empty when invoking ExecuteCommand");
        return;
    }
    if (!IsExtensionLoaded(extension, true))
        return;
    // Logged before it is sent, and only once the extension is known to be loaded, so a refused
    // command leaves no record here. The log is optional: without it the command still goes out.
    if (const Utils<IExtensionActivityLog> log; log)
        log->NoteCommand(extension, command, payload);
    // The result of Find is not tested because IsExtensionLoaded has just found the same name.
    host_.Find(extension)->SendCommand(std::string(command), payload);
}

bool ZekController::IsExtensionLoaded(std::string_view extension, bool assertIfNotLoaded) const
{
    if (host_.Find(extension))
        return true;
    if (assertIfNotLoaded)
        ASSERT_FAIL("This extension is not loaded by Tessary yet.");
    return false;
}

// Fills the caller's string and returns that same string, so the result lives only as long as the
// argument. An extension that is not loaded gives an empty version, without an assertion.
std::string& ZekController::GetExtensionVersion(std::string& version, std::string_view extension) const
{
    const LoadedExtension* loaded = IsExtensionLoaded(extension, false) ? host_.Find(extension) : nullptr;
    version = loaded ? loaded->GetManifest().version : std::string();
    return version;
}

void ZekController::DispatchExtensionEvent(std::string_view extension, std::string_view type,
                                           const std::string& payload)
{
    // An empty name addresses every loaded extension, so a caller that leaves the name out
    // broadcasts the event.
    if (extension.empty()) {
        for (const auto& loaded : host_.GetExtensions())
            loaded->SendEvent(std::string(type), payload);
        return;
    }
    if (LoadedExtension* loaded = host_.Find(extension))
        loaded->SendEvent(std::string(type), payload);
}

void ZekController::HideHomeScreen()
{
    // The home screen's panels hear it as an event, handed to them from the main thread, which owns the extensions;
    // a panel's script asks for it from its own thread.
    const auto dispatch = [] {
        // The host is looked up when the lambda runs and is not captured, because a deferred call
        // may come after the host has gone.
        if (ExtensionHost* host = ExtensionHost::Current())
            for (const auto& loaded : host->GetExtensions())
                loaded->SendEvent("homeScreenHidden", "{}");
    };
    if (lumocore::threads::CurrentThreadIsMainThread())
        dispatch();
    else
        lumocore::threads::AsyncCallFromMainThread(dispatch);
}

namespace {

/// Finds the extensions once the interface is up, so that their panels join the Window menu; no script starts.
class ZekStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // The host's callback records were handed to the runtime as the framework initialised.
        if (ExtensionHost* host = ExtensionHost::Current())
            host->Start(ExtensionHost::DefaultRoots(), FromSingleton<IPanelMgr>(kPanelMgrBoss).get());
    }
    void Shutdown() override
    {
        if (ExtensionHost* host = ExtensionHost::Current())
            host->Stop();
    }
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<ZekController>()}};
const BossClass kStartup{IdFromName<ClassID>("ZekStartupBoss"),
                         {Provides<kLazyStartupShutdownService>(), Implementation<ZekStartup>()}};

} // namespace
