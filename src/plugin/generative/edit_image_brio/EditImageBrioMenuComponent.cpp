/*
 * Turns a user's action into an editor launch. At startup three actions are registered if the
 * editor is available, and their callbacks create a component for each call and pass it no context
 * and no widget. Performing an action runs in a fixed order: record first use, check the network,
 * find the image, refuse a non-RGB one, log the click, ask before flattening, prepare a file, then
 * store the launch record and open the panel. A refused check or a file that cannot be prepared
 * ends the action before anything is launched.
 */
#include "plugin/generative/edit_image_brio/EditImageBrioMenuComponent.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/INetworkStatus.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/api/IEditImageBrioPluginBindings.h"
#include "plugin/generative/api/IEditImageBrioUIUtils.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioImagePrep.h"
#include "plugin/generative/edit_image_brio/EditImageBrioLaunch.h"
#include "plugin/generative/edit_image_brio/EditImageBrioUIUtilsImpl.h"

REGISTER_IMPLEMENTATION(EditImageBrioMenuComponent, kEditImageBrioMenuComponentImpl);

namespace {

using namespace EditImageBrio;
namespace Prep = EditImageBrioImagePrep;

constexpr WidgetID kContextBarPanel{148993};
constexpr WidgetID kLinksPanel{132609};
constexpr WidgetID kPropertiesPanel{71040};

bool IsOurs(ActionID action)
{
    // Both the state update and DoAction pass through this test, so an action added to the
    // component must be listed here or it is ignored.
    return action == kContextBarAction || action == kEditWithAction || action == kPropertiesPanelAction;
}

/// Whether the widget, or one of its ancestors, has the id.
bool HasAncestor(const IZqUnknown* widget, WidgetID id)
{
    // The cast is only for the pointer type: the walk queries interfaces and changes nothing on
    // the widget.
    InterfacePtr<IZqUnknown> current(const_cast<IZqUnknown*>(widget));
    // Views nest a few dozen deep at most; the bound keeps a damaged chain from looping.
    for (int depth = 0; current && depth < 256; ++depth) {
        if (const InterfacePtr<IControlView> view(current.get()); view && view->GetWidgetID() == id)
            return true;
        const InterfacePtr<IWidgetParent> parent(current.get());
        // An object without IWidgetParent ends the chain: current becomes null, the loop stops and
        // the answer is false.
        current = parent ? InterfacePtr<IZqUnknown>(parent->GetParent()) : InterfacePtr<IZqUnknown>{};
    }
    return false;
}

// Buttons are numbered from 1 in the order given, so with Proceed and Cancel an answer of 1 is
// Proceed and 2 is Cancel.
CAlert::Answer Alert(const char* key, std::vector<ZqString> buttons, int32_t defaultButton, int32_t cancelButton)
{
    CAlert::Request request;
    request.message = ZqString(key);
    request.buttons = std::move(buttons);
    request.defaultButton = defaultButton;
    request.cancelButton = cancelButton;
    return CAlert::ModalAlert(request);
}

void Log(const std::string& type, const std::string& subtype, IEditImageBrioUIUtils::FieldAdder fields)
{
    if (const Utils<IEditImageBrioUIUtils> utils; utils)
        utils->LogEditImageEvent(type, subtype, std::move(fields));
}

IEditImageBrioUIUtils::FieldAdder Fields(std::vector<std::pair<std::string, std::string>> fields)
{
    // The closure owns the list, because it is called when the event is built and must not refer
    // to the caller's temporaries. Fields are added in list order.
    return [fields = std::move(fields)](TySDMEvent& event) {
        for (const auto& [key, value] : fields)
            event.AddSDMData(key, value);
    };
}

} // namespace

std::string EditImageBrioMenuComponent::GetEntryPoint(const IZqUnknown* widget)
{
    if (!widget)
        return "edit_menu";
    // The first match wins, so a widget nested in more than one of these panels is reported under
    // the one tested earliest.
    if (HasAncestor(widget, kContextBarPanel))
        return "context_bar";
    if (HasAncestor(widget, kLinksPanel))
        return "links_panel";
    if (HasAncestor(widget, kPropertiesPanel))
        return "properties_panel";
    return "context_menu";
}

// For example, true, false and "edit_menu" give
// {"isEmbedded":true,"isFlattened":false,"entryPoint":"edit_menu"}. The entry point goes through
// the encoder, which adds its quotes and escapes what needs it; the two flags are plain literals.
std::string EditImageBrioMenuComponent::Metadata(bool embedded, bool flattened, const std::string& entryPoint)
{
    // Written by hand to keep the members in this order.
    return std::string("{\"isEmbedded\":") + (embedded ? "true" : "false")
           + ",\"isFlattened\":" + (flattened ? "true" : "false")
           + ",\"entryPoint\":" + fenlab::serialize::JsonEncode(fenlab::serialize::JsonValue(entryPoint)) + "}";
}

UIDRef EditImageBrioMenuComponent::FindImage(IZqUnknown* /*widget*/)
{
    // This host has no Links panel, so no widget names a link of its own: the layout's selection decides.
    const Utils<IEditImageBrioUIUtils> utils;
    return utils ? utils->GetSelectedImage() : kInvalidUIDRef;
}

void EditImageBrioMenuComponent::UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT,
                                                    IZqUnknown* widget)
{
    if (!actions)
        return;
    const Utils<IEditImageBrioUIUtils> utils;
    for (int32_t index = actions->Length() - 1; index >= 0; --index) {
        if (!IsOurs(actions->GetNthAction(index)))
            continue;
        // The selection is looked up again for each of our actions, and other actions in the list
        // keep the state they came with. Without the utilities the action is disabled.
        const bool editable = utils && utils->CanEditImage(FindImage(widget));
        actions->SetNthActionState(index, editable ? IActionStateList::kEnabled : IActionStateList::kDisabled);
    }
}

void EditImageBrioMenuComponent::MarkFeatureUsed(IZqUnknown* /*widget*/)
{
    // Elsewhere the context bar's button, the menus and the properties panel mark the feature as new until it is
    // first used. This host draws no such marks and has no properties panel, so the flag alone records the use.
}

void EditImageBrioMenuComponent::DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown* widget)
{
    if (!IsOurs(action))
        return;
    // Two of the actions belong to one place and name it themselves. The third leaves this empty,
    // and the widget decides further down, once there is an image to edit.
    std::string entryPoint = action == kContextBarAction        ? "context_bar"
                             : action == kPropertiesPanelAction ? "properties_panel"
                                                                : "";
    // This comes before the network check, so a first attempt made offline also counts as use.
    if (const auto used = FromSession<IEditImageFirstUseFlag>(); used && !used->Get()) {
        used->Set(true);
        MarkFeatureUsed(widget);
    }
    // Only a network service that reports no connection stops the action; if the service itself is
    // absent, the launch goes on.
    if (const auto network = FromApplication<INetworkStatus>(); network && !network->IsNetworkAvailable(0)) {
        (void)Alert("kEditImageBrioOfflineAlert", {ZqString("OK")}, 1, 3);
        return;
    }
    const UIDRef image = FindImage(widget);
    const Utils<IEditImageBrioUIUtils> utils;
    if (!image || !utils)
        return;
    if (entryPoint.empty())
        entryPoint = GetEntryPoint(widget);
    if (utils->IsNonRGBImage(image)) {
        (void)Alert("kEditImageBrioNonRGBImageAlert", {ZqString("OK")}, 1, 1);
        return;
    }

    // An image may have no link resource. It then counts as neither embedded nor cloud, and is
    // logged as a linked, local image.
    const auto resource = utils->QueryImageLinkResource(image);
    const bool embedded = resource && resource->GetStoreState() == ILinkedResource::kStoredInDocument;
    TyFile source;
    // A failure here does not end the action yet: the click is still logged, with an unknown
    // extension. Each branch below must therefore test sourceFound before it uses source.
    const bool sourceFound = utils->GetSourceImageFile(image, source) == kSuccess;
    const std::string extension = sourceFound ? Lower(FileUtils::GetExtension(source).GetUTF8String()) : "";
    const bool cloud =
        resource && Utils<ICloudLinkUtils>() && EditImageBrioUIUtilsImpl::IsCloudAsset(resource->GetURI());
    const std::string location = cloud ? "cloud" : "local";
    {
        std::vector<std::pair<std::string, std::string>> fields{
            {"ui.view_type", entryPoint},
            {"event.value", embedded ? "embedded image" : "linked image"},
            {"content.name", location}};
        if (!extension.empty())
            fields.emplace_back("content.extension", extension);
        // With an empty extension the subtype is "unknown" and no content.extension field is sent;
        // otherwise the extension, in lower case, serves as both.
        Log("click", extension.empty() ? "unknown" : extension, Fields(std::move(fields)));
    }

    const bool flattened = Prep::NeedsFlattening(image);
    TyFile edited;
    if (flattened) {
        Log("render", "warning-dialog", Fields({{"event.value", "layer/vector"}, {"content.name", location}}));
        // The warning comes before any file is written, so declining it leaves nothing behind to
        // remove.
        const int32_t answer =
            Alert("kEditBrioFlattenWarning", {ZqString("kEditBrioProceed"), ZqString("Cancel")}, 1, 2).button;
        if (answer == 2) {
            Log("click", "warning-dialog", Fields({{"event.value", "cancel"}, {"content.name", location}}));
            return;
        }
        // An answer that is neither button ends the action as Cancel does, but without a log
        // entry.
        if (answer != 1)
            return;
        Log("click", "warning-dialog", Fields({{"event.value", "proceed"}, {"content.name", location}}));
        // Embedded is tested before cloud here, while the branch without flattening tests cloud
        // first. The order matters only for a resource that is both.
        if (embedded) {
            if (!sourceFound) {
                ASSERT_FAIL("Failed to get source image path for extraction");
                return;
            }
            const TyFile extracted = Prep::ExtractEmbeddedImage(image, source);
            // A non-empty name is no proof of success, since extraction answers the name even when
            // writing failed. The file itself has to be looked for.
            if (extracted.IsEmpty() || !FileUtils::DoesFileExist(extracted))
                return;
            // The extracted file is only an intermediate step towards the flattened one, so it is
            // deleted once a different file has replaced it.
            edited = Prep::FlattenImage(image, extracted);
            // An extracted PNG is flattened onto itself: then it is the file that the editor opens.
            if (!edited.IsEmpty() && !FileUtils::IsEqual(edited, extracted))
                FileUtils::DeleteFile(extracted);
        } else if (cloud) {
            if (!sourceFound) {
                ASSERT_FAIL("Failed to get source image path for cloud asset");
                return;
            }
            edited = Prep::PrepareCloudImage(image, source);
        } else {
            if (!sourceFound) {
                ASSERT_FAIL("Failed to get source image path for flattening");
                return;
            }
            // Only the name is taken from the source. The suggested path lies in the editing
            // folder, so the drawing is not aimed at the linked original.
            edited = Prep::FlattenImage(image, FileUtils::Join(GetEditTempFolder(), source.GetFileName()));
        }
    } else {
        if (!sourceFound) {
            ASSERT_FAIL("Failed to get source image path");
            return;
        }
        // Only a linked, local image falls through to the last case, where no copy is made and the
        // editor is given the path of the source itself.
        if (cloud)
            edited = Prep::PrepareCloudImage(image, source);
        else if (embedded)
            edited = Prep::ExtractEmbeddedImage(image, source);
        else
            edited = source;
    }
    // A file that could not be written is no file to edit.
    if (edited.IsEmpty() || !FileUtils::DoesFileExist(edited))
        return;

    // The record must be stored before the launch: PendingMessage answers an empty string without
    // one, and a panel that reports ready would then be sent nothing.
    EditImageBrioLaunch::Remember({.image = image, .editedFile = edited, .embedded = embedded, .flattened = flattened});
    if (const auto bindings = FromSession<IEditImageBrioPluginBindings>())
        bindings->LaunchEditor(edited.GetPath().string(), Metadata(embedded, flattened, entryPoint));
}

namespace {

/// The component is stateless; each call has one of its own.
InterfacePtr<IActionComponent> Component()
{
    return CreateObject<IActionComponent>(kEditImageBrioMenuComponentBoss);
}

// Both callbacks capture only the id and may run long after this returns. They pass a null widget,
// so kEditWithAction started this way is reported as "edit_menu", while the other two keep their
// own entry points.
ActionDefinition Define(ActionID id, const char16_t* name)
{
    return ActionDefinition{
        .id = id,
        .name = name,
        .perform =
            [id] {
                if (const auto component = Component())
                    component->DoAction(nullptr, id, POINT{}, nullptr);
            },
        .update =
            [id](ActionState& state) {
                const auto component = Component();
                if (!component)
                    return;
                ActionStateList list;
                // The component works on action lists, so the single state is wrapped in a list of
                // one, updated, and read back from index 0. If no component can be created, the
                // state stays as it was.
                list.Add(id, ActionStateList::FromState(state));
                component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
                ActionStateList::ToState(list.GetNthActionState(0), state);
            },
        .area = "Edit",
    };
}

/// Offers the actions where the editor is available; the menus take them as the products place their items.
class EditImageBrioStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // The resource folder is added before the availability test, so this happens even where no
        // action is offered.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "edit_image");
        ApplicationMenus* application = ApplicationMenus::Current();
        const auto bindings = FromSession<IEditImageBrioPluginBindings>();
        // Availability is asked once, at startup: a change later in the session neither adds nor
        // removes the actions.
        if (!application || !bindings || !bindings->IsEditorAvailable())
            return;
        (void)application->actions.AddAction(Define(kContextBarAction, u"Edit Online"));
        (void)application->actions.AddAction(Define(kEditWithAction, u"Online Image Editor..."));
        (void)application->actions.AddAction(Define(kPropertiesPanelAction, u"Edit Image Online"));
    }
    void Shutdown() override { }
};

// Component() creates its objects from this boss, so both callbacks depend on this entry.
const BossClass kComponentBoss{kEditImageBrioMenuComponentBoss, {kEditImageBrioMenuComponentImpl}};
const BossClass kStartupBoss{IdFromName<ClassID>("EditImageBrioStartupBoss"),
                             {Provides<kStartupShutdownService>(), Implementation<EditImageBrioStartup>()}};

} // namespace
