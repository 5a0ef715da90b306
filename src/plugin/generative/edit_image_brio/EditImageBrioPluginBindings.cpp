// The plug-in's side of the editor's panel: whether the editor is offered, and opening it on an image.
#include "plugin/generative/edit_image_brio/EditImageBrioPluginBindings.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/api/IEditImageBrioPluginBindings.h"
#include "plugin/generative/api/IEditImageBrioUIUtils.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioJson.h"
#include "plugin/generative/edit_image_brio/EditImageBrioLaunch.h"

namespace {

using fenlab::serialize::JsonValue;
using namespace EditImageBrio;

constexpr ImplementationOf<IEditImageBrioPluginBindings> kEditImageBrioPluginBindingsImpl{137247};

// The menu code reaches this through the session, to ask whether the editor is offered and to
// launch it. The sending functions are static because the ready listener calls in without an
// instance.
class EditImageBrioPluginBindings final : public CZqUnknown<IEditImageBrioPluginBindings> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEditorAvailable() override
    {
        // Both must hold: a locale that is not excluded and an enabled feature flag.
        return !IsApplicationLocaleExcluded() && FeatureFlagStatus::IsEditImageBrioEnabled();
    }

    void LaunchEditor(const std::string& imagePath, const std::string& metadata) override
    {
        // The panel is shown before the message is sent, so that one already running can receive
        // it. One whose script is still starting gets the message from OnEditorReady instead.
        ShowEditorPanel();
        if (const Utils<IEditImageBrioUIUtils> utils; utils)
            utils->LogEditImageEvent("render", "edit-with-brio-dialog", {});
        SendEditorPayload(kEditorEventType, EditImageBrioMessages::LoadComponent(imagePath, metadata));
    }

private:
    static void ShowEditorPanel()
    {
        const auto registry = FromSession<IZekPanelManager>();
        // If the manager, the panel or the panel list is not found, nothing is shown, yet
        // LaunchEditor still goes on to log and to send the message.
        const auto panel = registry ? registry->QueryPanelByExtensionID(kExtensionId) : InterfacePtr<IZekPanel>{};
        if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss); panel && panels)
            panels->ShowPanel(panel->GetActionID(), true);
    }

    static void SendEditorPayload(const std::string& type, const JsonValue& payload)
    {
        std::string text;
        try {
            // Encoding may throw. In that case nothing is sent and the pending message stays as it
            // was.
            text = fenlab::serialize::JsonEncode(payload, false);
        } catch (const std::exception&) {
            ASSERT_FAIL("Error encoding JSON for Edit Image Brio message");
            return;
        }
        // The text is stored before it is sent, so it is already there when a starting panel
        // reports ready. It is kept without its envelope, because SendEditorMessage wraps it each
        // time.
        EditImageBrioLaunch::SetPendingMessage(text);
        SendEditorMessage(type, text);
    }

public:
    /// A panel whose script starts as it is shown says when it listens: it hears the message that opened it then.
    static void OnEditorReady(const ZekEvent* /*event*/)
    {
        // Sending does not clear the pending text, so a panel that reports ready again is sent the
        // same message again, until Forget runs or another launch replaces it.
        if (const std::string pending = EditImageBrioLaunch::PendingMessage(); !pending.empty())
            SendEditorMessage(kEditorEventType, pending);
    }

    static void SendEditorMessage(const std::string& type, const std::string& payload)
    {
        const std::string envelope = EditImageBrioMessages::Envelope(type, payload);
        // The runtime hands the envelope's data to the panel's listeners of the type.
        const auto envelopeValue = EditImageBrioJson::Decode(envelope);
        // An envelope that Decode refuses, for instance one above its size limit of 1 << 20 bytes,
        // is not sent. The lookup of "data" relies on Envelope, which writes that key in every
        // message.
        if (const auto events = FromApplication<IZekEventManager>(); events && envelopeValue)
            (void)events->SendEventToExtension(
                ZekEvent{kAppId, kExtensionId, type, envelopeValue->GetMap().at("data").GetString()});
    }
};

REGISTER_IMPLEMENTATION(EditImageBrioPluginBindings, kEditImageBrioPluginBindingsImpl);

/// The editor's ready event is heard from the start of the interface to its end.
class EditImageBrioReadyListener final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto events = FromApplication<IZekEventManager>())
            events->AddEventListener(kEditorReadyEvent, &EditImageBrioPluginBindings::OnEditorReady);
    }
    void Shutdown() override
    {
        // Removal names the same event and the same function as Startup did; the two calls must be
        // changed together.
        if (const auto events = FromApplication<IZekEventManager>())
            (void)events->RemoveEventListener(kEditorReadyEvent, &EditImageBrioPluginBindings::OnEditorReady);
    }
};

const BossClass kReadyListenerBoss{
    IdFromName<ClassID>("EditImageBrioReadyListenerBoss"),
    {Implementation<EditImageBrioReadyListener>(), Provides<kLazyStartupShutdownService>()}};
// Adds the bindings to the session's boss, which is where FromSession looks for them.
const AddIn kOnSession{kSessionBoss, {kEditImageBrioPluginBindingsImpl}};

} // namespace

namespace EditImageBrioMessages {

JsonValue LoadComponent(const std::string& imagePath, const std::string& metadata)
{
    JsonValue message;
    message["type"] = JsonValue("Load Component");
    message["imagePath"] = JsonValue(imagePath);
    if (!metadata.empty()) {
        // The menu's metadata is a JSON object and is nested as one, so the panel can read its
        // members directly. Text such as context menu does not decode and is kept as a string.
        if (auto decoded = EditImageBrioJson::Decode(metadata))
            message["metadata"] = std::move(*decoded);
        else
            message["metadata"] = JsonValue(metadata);
    }
    // The label is translated here, at each launch, so the panel receives the words to show and
    // not the key.
    message["applyButtonLabel"] = JsonValue(ZqString("kEditBrioApply").Translated().GetUTF8String());
    return message;
}

std::string Envelope(const std::string& type, const std::string& payload)
{
    JsonValue envelope;
    // The payload goes in as a string, not as an object: {"a":1} becomes "{\"a\":1}" in the
    // envelope, and decoding the envelope gives back {"a":1} as text.
    envelope["data"] = JsonValue(payload);
    envelope["type"] = JsonValue(type);
    envelope["extensionId"] = JsonValue(kExtensionId);
    envelope["appId"] = JsonValue(kAppId);
    return fenlab::serialize::JsonEncode(envelope, false);
}

} // namespace EditImageBrioMessages
