// The host's handlers of the asset panel's events: it reports its server, places or embeds assets, and answers a
// relink request.
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/URI.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/extensions/IExtensionPanelRegistry.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/widgets/progress/TaskProgressBar.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/extensions/vesk/VeskIds.h"
#include "plugin/extensions/vesk/VeskJson.h"

#include <cstring>

namespace {

using vesk::JsonObject;

// Compared with the locale's feature set after its low eight bits are shifted out; ReadyHandler
// sends the relink mode for these two values only.
constexpr std::uint16_t kLayoutProduct = 0x01;
constexpr std::uint16_t kAllProducts = 0xFF;
/// The import service's arguments for a panel's stream: its options as the panel asks, at no position of its own.
constexpr int32_t kPanelImportFlags = 2;
/// The relink continuation goes on with the next target and asks the panel again.
constexpr uint32_t kContinueRelinkFlags = 0x101;

// Place and embed events take the same path through PlaceHandler, which passes the payload on
// without telling the importer which of the two it was.
bool IsPlaceEvent(std::string_view type)
{
    return type == vesk::kPlaceEvent || type == vesk::kEmbedEvent;
}

// Imports the event's data into the document of the active context, as one undoable step. Without
// such a document or its database the event is dropped.
void PlaceHandler(const ZekEvent* event)
{
    if (!event) {
        ASSERT_FAIL("zekEvent");
        return;
    }
    if (event->extensionId != vesk::kPluginId || !IsPlaceEvent(event->type))
        return;
    const auto context = FromSession<IActiveContext>();
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    IDataBase* dataBase = document ? GetDataBase(document) : nullptr;
    if (!dataBase)
        return;

    // The panel's payload ends at its first zero byte, if it has one.
    const std::string_view data(event->data.data(), ::strnlen(event->data.data(), event->data.size()));
    auto stream = StreamUtil::CreatePointerStreamRead(data);
    const auto importer = FromSession<IStreamImportService>();
    // Checked before the sequence begins, so that no early return can leave a command sequence
    // open.
    if (!importer || !stream)
        return;
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    sequence->SetName(ZqString(vesk::kImportSequenceName));
    sequence->SetUndoability(ICommandSequence::Undoability::kRegularUndo);
    // The invalid UID names no object in the database as the target; the database alone says where
    // the import goes.
    importer->ImportStream(dataBase, *stream, kPanelImportFlags, UIDRef(dataBase, kInvalidUID), 0, 0);
    CmdUtils::EndCommandSequence(sequence);
}

// Runs when the panel reports that it is up: stores the address of its asset server, then, if a
// relink mode is waiting in the session, sends that mode back to the panel.
void ReadyHandler(const ZekEvent* event)
{
    if (!event) {
        ASSERT_FAIL("zekEvent");
        return;
    }
    if (event->extensionId != vesk::kPluginId)
        return;
    const auto events = FromApplication<IZekEventManager>();
    if (!events || event->type != vesk::kReadyEvent)
        return;

    const auto ready = JsonObject::Parse(event->data);
    // All three keys are required, and a message without one of them changes nothing. Their types
    // are not checked here: a port sent as the text "8080" reads as 0.
    if (!ready || !ready->CheckKey("scheme") || !ready->CheckKey("host") || !ready->CheckKey("port"))
        return;
    const std::string scheme = ready->GetString("scheme");
    const std::string host = ready->GetString("host");
    const int32_t port = vesk::ToInt32(ready->GetNumber("port"));
    // Stored ahead of the relink tests, so the address is taken over even when no relink is under
    // way.
    if (const auto endpoint = FromSession<IAssetServerEndpoint>())
        endpoint->SetEndpoint(scheme, host, port);

    const auto relink = FromSession<IZekVeskExtensionContext>();
    if (!relink || !relink->HasRelinkMode() || relink->GetRelinkModeKind() != vesk::kRelinkModeKind)
        return;
    std::string mode;
    // Cannot fail at this point, because the stored kind was just found equal to the one asked
    // for.
    const ErrorCode err = relink->GetRelinkMode(vesk::kRelinkModeKind, mode);
    ASSERT_MSG(err == kSuccess, "err == kSuccess");

    // The product is in the bits above the low eight: a feature set of 0x0140 gives 0x01, the
    // layout product.
    const auto product = static_cast<std::uint16_t>(WLocaleSetting::GetLocale().featureSet >> 8);
    if (product != kLayoutProduct && product != kAllProducts)
        return;
    events->SendEventToExtension(ZekEvent{std::string(vesk::kHostApplicationCode), std::string(vesk::kPluginId),
                                          std::string(vesk::kRelinkModeEvent), mode});
}

/// The non-empty "path" texts of the answer's assets, in their order.
std::vector<std::string> AssetPaths(const JsonObject& answer)
{
    std::vector<std::string> paths;
    const int32_t count = answer.GetListSize("assetList");
    for (int32_t i = 0; i < count; ++i) {
        // Elements that are not objects come back as none and are skipped, as are empty paths:
        // {"path":"a"}, 5, {"path":""}, {"path":"b"} gives "a" and "b".
        const auto asset = answer.GetListAt("assetList", i);
        if (!asset || !asset->CheckKey("path"))
            continue;
        if (std::string path = asset->GetString("path"); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

void StoreShowImportOptions(bool showOptions)
{
    const auto options = FromSession<IImportOptionsSetting>();
    // SetFlags takes the three settings together, so the other two are read and passed back
    // unchanged.
    if (options)
        options->SetFlags(showOptions, options->GetReplaceSelected(), options->GetApplyGrid());
}

// Finds the document by its key rather than by a kept pointer, since it may have been closed while
// the panel was open. Null when no open document has the key.
IDocument* OpenDocumentWithKey(int32_t documentId)
{
    const auto documents = FromApplication<IOpenDocumentList>();
    for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i) {
        IDocument* document = documents->GetNthDoc(i);
        const InterfacePtr<IDocumentKey> key(document);
        if (key && key->GetDocumentKey() == documentId)
            return document;
    }
    return nullptr;
}

/// The file name of an asset path: what follows the last "/" of its path.
ZqString AssetFileName(const std::string& path)
{
    // For a path of "/photos/2/cat.png" this gives "cat.png". Without a slash the whole path is
    // the name, and a path ending in a slash gives an empty one.
    const URI uri = URI::FromString(path);
    const std::u16string& whole = uri.GetComponent(URI::kPath);
    const auto slash = whole.rfind(u'/');
    return ZqString::Literal(slash == std::u16string::npos ? whole : whole.substr(slash + 1));
}

// Takes the panel's answer to the waiting request, relinks to the first asset in it, and then
// either moves on to the next target or ends the relink session. The tests come first, so an
// answer that does not fit is dropped before the document is touched.
void RelinkHandler(const ZekEvent* event)
{
    if (!event) {
        ASSERT_FAIL("zekEvent");
        return;
    }
    if (event->extensionId != vesk::kPluginId || event->type != vesk::kRelinkEvent)
        return;
    const auto relink = FromSession<IZekVeskExtensionContext>();
    if (!relink || !relink->HasPendingRelink())
        return;

    const auto answer = JsonObject::Parse(event->data);
    if (!answer)
        return;
    if (!answer->CheckKey("success")) {
        relink->EndRelinkSession();
        return;
    }
    // The outcome is compared as text. A JSON boolean true reads as an empty string and so counts
    // as giving up.
    if (answer->GetString("success") != "true") {
        // The user gave up in the panel.
        relink->EndRelinkSession();
        relink->ClearPendingRelink();
        return;
    }

    std::string requestRef;
    int32_t documentId = -1;
    UID linkUID = kInvalidUID;
    UID resourceUID = kInvalidUID;
    UIDList targets;
    if (relink->GetPendingRelink(requestRef, documentId, linkUID, resourceUID, targets) != kSuccess)
        return;
    // An answer to an older request leaves this one waiting.
    if (answer->GetString("requestRef") != requestRef || !answer->CheckKey("assetList"))
        return;
    // Only the first path is used for the relink; the others matter just in that the list is not
    // empty.
    const std::vector<std::string> paths = AssetPaths(*answer);
    if (paths.empty())
        return;

    // Set before the relink below, so the panel's choice is already in the session's import
    // options when it runs. An absent key turns the dialog off.
    StoreShowImportOptions(answer->CheckKey("displayImportOptionsDialog")
                           && answer->GetBoolean("displayImportOptionsDialog"));

    IDocument* document = OpenDocumentWithKey(documentId);
    // The document was closed in the meantime, so the request can no longer be met and is
    // withdrawn.
    if (!document) {
        relink->ClearPendingRelink();
        return;
    }
    IDataBase* dataBase = GetDataBase(document);
    const InterfacePtr<IDocumentLinks> links(UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
    if (!links)
        return;
    // A request may name no link, only a resource. A link that is named must still exist, as it
    // may have been deleted since the panel was asked.
    if (linkUID != kInvalidUID && !dataBase->IsValidUID(linkUID))
        return;
    // With no links left on the resource there is nothing to relink.
    if (links->GetLinksOfResource(resourceUID, true).IsEmpty())
        return;

    const InterfacePtr<IItemLink> link =
        linkUID != kInvalidUID ? InterfacePtr<IItemLink>(UIDRef(dataBase, linkUID)) : InterfacePtr<IItemLink>();
    const InterfacePtr<ILinkedResource> resource(UIDRef(dataBase, resourceUID));

    // Lives until the handler returns, so it also spans the continuation with the remaining
    // targets.
    TaskProgressBar progress(ZqString(vesk::kProgressTitleKey), 1, true, false, nullptr, 0);
    ZqString message = ZqString(vesk::kProgressMessageKey).Translated();
    StringUtils::ReplaceStringParameters(&message, AssetFileName(paths.front()));
    progress.DoTask(message);

    if (const Utils<IAssetRelinkUtils> relinker; relinker)
        relinker->RelinkToAsset(paths.front(), link.get(), resource.get());
    // Must come before ContinueRelink: that asks the panel again, and clearing afterwards would
    // wipe the new request.
    relink->ClearPendingRelink();

    // The first target is the one this answer served. Targets 12, 15 and 20 leave 15 and 20 for
    // the continuation, while a single target ends the session.
    if (targets.Length() > 1) {
        UIDList remaining(targets.GetDataBase());
        for (int32_t i = 1; i < targets.Length(); ++i)
            remaining.Append(targets.At(i));
        if (const Utils<IAssetRelinkUtils> relinker; relinker)
            relinker->ContinueRelink(remaining, kContinueRelinkFlags);
    } else {
        relink->EndRelinkSession();
    }
}

struct Registration {
    std::string_view type;
    IZekEventManager::Listener listener;
};
// Registering and unregistering both walk this table, so a handler added here is also removed
// again. The handlers still test the type themselves.
constexpr Registration kHandlers[] = {{vesk::kReadyEvent, ReadyHandler},
                                      {vesk::kPlaceEvent, PlaceHandler},
                                      {vesk::kEmbedEvent, PlaceHandler},
                                      {vesk::kRelinkEvent, RelinkHandler}};

class ZekVeskExtensionEventsWrapper final : public CZqUnknown<IZekVeskExtensionEventsWrapper> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterEventHandlers() override
    {
        const auto events = FromApplication<IZekEventManager>();
        if (!events)
            return;
        for (const auto& [type, listener] : kHandlers)
            events->AddEventListener(type, listener);
    }

    void UnregisterEventHandlers() override
    {
        const auto events = FromApplication<IZekEventManager>();
        if (!events)
            return;
        // Removal passes the same type and function pointer that AddEventListener was given.
        for (const auto& [type, listener] : kHandlers)
            events->RemoveEventListener(type, listener);
    }

    // Brings up the asset panel if it is registered and not already visible. A default WidgetID
    // stands for a panel that the registry does not know.
    void ShowExtensionPanel() override
    {
        const auto registry = FromApplication<IExtensionPanelRegistry>();
        const WidgetID panelId = registry ? registry->GetPanelID(ZqString::Literal(vesk::kPluginId)) : WidgetID{};
        if (panelId == WidgetID{})
            return;
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        IControlView* panel = panels ? panels->GetPanelFromWidgetID(panelId) : nullptr;
        if (!panel)
            return;
        // A visible panel is left as it is, without another call to show it.
        if (PaletteRefUtils::IsPaletteVisible(panels->GetPaletteRefContainingPanel(panel)))
            return;
        panels->ShowPanelByWidgetID(panelId, true);
    }
};

REGISTER_IMPLEMENTATION(ZekVeskExtensionEventsWrapper, kZekVeskExtensionEventsWrapperImpl);
const AddIn kOnSession{kSessionBoss, {kZekVeskExtensionEventsWrapperImpl}};

} // namespace
