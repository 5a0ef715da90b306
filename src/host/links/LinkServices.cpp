// The services of links and imports that plug-ins reach: the link utilities, a document's link operations, the
// stream import, the asset server's record and the import settings.
#include "host/documents/DocumentBosses.h"
#include "host/documents/IPlacedPicture.h"
#include "host/layout/LayoutView.h"
#include "host/links/AssetFolder.h"
#include "host/links/AssetRelink.h"
#include "host/links/CloudRelink.h"
#include "host/links/LinkFiles.h"
#include "host/links/LinkObjects.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekVeskExtension.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

/// How the cloud names its assets, and how an asset is downloaded to be linked.
constexpr std::string_view kCloudReferencePrefix = "cloud:";
constexpr std::int32_t kDownloadForLinking = 1;

// Answers questions about a page item's link in two hops: the frame's IItemLink holds a resource
// UID, and that resource, in the same database, holds the address and the source state. A frame
// whose UID is kInvalidUID counts as unlinked. The stored picture bytes belong to the frame
// itself, so the last two methods work without the resource.
class ItemLinkUtils final : public CZqUnknown<IItemLinkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    /// A frame is its own link while it shows a resource.
    [[nodiscard]] UIDRef GetLink(const UIDRef& item) const override
    {
        const InterfacePtr<IItemLink> link(item);
        return link && link->GetResourceUID() != kInvalidUID ? item : UIDRef();
    }
    // The frame stores a bare UID, so the item's own database is added to make a full reference.
    // The empty reference for an unlinked item is what the methods below turn into their own "no"
    // answers.
    [[nodiscard]] UIDRef GetLinkResource(const UIDRef& item) const override
    {
        const InterfacePtr<IItemLink> link(item);
        return link && link->GetResourceUID() != kInvalidUID ? UIDRef(item.GetDataBase(), link->GetResourceUID())
                                                             : UIDRef();
    }
    // Leaves file untouched when it returns false, which covers an unlinked item as well as an
    // address that resolves to no path.
    [[nodiscard]] bool GetLinkedFile(const UIDRef& item, TyFile& file) const override
    {
        const InterfacePtr<ILinkedResource> resource(GetLinkResource(item));
        const auto path = resource ? LinkFiles::Resolve(resource->GetURI()) : std::nullopt;
        if (!path)
            return false;
        file = TyFile(*path);
        return true;
    }
    // False does not mean that the source is there: an unlinked item, which has no resource to
    // ask, also gives false.
    [[nodiscard]] bool IsLinkSourceMissing(const UIDRef& item) const override
    {
        const InterfacePtr<ILinkSourceState> source(GetLinkResource(item));
        return source && source->GetState() == ILinkSourceState::kMissing;
    }
    // Null when the item holds no picture or an empty one. Since the stream points into the
    // picture's bytes, it must be read before those bytes are replaced or the picture goes away.
    [[nodiscard]] std::unique_ptr<IZqStream> QueryStoredDataStream(const UIDRef& item) const override
    {
        const InterfacePtr<IPlacedPicture> picture(item);
        if (!picture || picture->GetBytes().empty())
            return nullptr;
        // The stream reads the document's own bytes where they are: nothing is copied until it is read.
        return StreamUtil::CreatePointerStreamRead(picture->GetBytes());
    }
    // Goes by the stored bytes alone and does not ask whether the item is linked or its resource
    // embedded. With no bytes it fails before the file is touched.
    ErrorCode WriteEmbeddedData(const UIDRef& item, const TyFile& file) const override
    {
        const InterfacePtr<IPlacedPicture> picture(item);
        if (!picture || picture->GetBytes().empty())
            return kFailure;
        return StreamUtil::WriteFile(file, picture->GetBytes());
    }
};

// Keeps the link creation option as a plain member with no ReadWrite method, so a new object
// starts again from kLinkToResource. The value is stored as given, without a range check.
class LinkEmbedUtils final : public CZqUnknown<ILinkEmbedUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void GetLinkCreationOption(int32_t& option) const override { option = option_; }
    void SetLinkCreationOption(int32_t option) override { option_ = option; }

private:
    int32_t option_ = kLinkToResource;
};

class SpreadAtPointUtils final : public CZqUnknown<ISpreadAtPointUtils> {
public:
    using CZqUnknown::CZqUnknown;

    /// A layout view shows one spread, wherever the point is.
    [[nodiscard]] UIDRef QueryTargetSpread(const IZqUnknown* view, ZqPoint /*point*/) const override
    {
        // A view that yields no layout view, or a layout view without a document, gives the empty
        // reference.
        const LayoutView* layout = LayoutView::FromBoss(view);
        return layout && layout->GetDocument() ? layout->GetSpread() : UIDRef();
    }
};

/// Shows the asset's content in the frame, linked to the asset's resource.
ErrorCode ShowAsset(const UIDRef& frame, const URI& uri)
{
    // The picture is read before anything in the document is touched, so an address that cannot be
    // read leaves the frame and the list of resources as they were.
    std::string bytes;
    if (const ErrorCode error = Links::ReadPicture(uri, bytes); error != kSuccess)
        return error;
    // Frames that show the same address share one resource, because ResourceFor makes a new one
    // only when the document has none for it.
    const UIDRef resource = Links::ResourceFor(*frame.GetDataBase(), uri);
    if (!resource)
        return kFailure;
    // The link, the content kind with its path, and the bytes describe the same asset and have to
    // change together. A frame without one of the last two interfaces still gets its link, and the
    // function still succeeds.
    Links::SetItemResource(frame, resource.GetUID());
    if (const InterfacePtr<IFrameContent> content(frame); content)
        content->SetContent(IFrameContent::Kind::kPicture,
                            ZqString::Literal(lumocore::ToUTF8(uri.GetComponent(URI::kPath))));
    // The bytes are moved, not copied, so this has to stay their last use.
    if (const InterfacePtr<IPlacedPicture> picture(frame); picture)
        picture->SetBytes(std::move(bytes));
    return kSuccess;
}

// Sits on the document boss, so GetDataBase(this) is the database of the document whose links it
// changes. A link is named by its frame's UID, as in IItemLinkUtils, and not by the resource's
// UID.
class LinkOperations final : public CZqUnknown<ILinkOperations> {
public:
    using CZqUnknown::CZqUnknown;

    // Walks from the UID to the frame and on to its resource, and any gap on the way means no. The
    // source must be in the state kAvailable, so any other state, not just kMissing, rules
    // embedding out.
    [[nodiscard]] bool CanEmbedLink(UID link) const override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        if (!dataBase || !dataBase->IsValidUID(link))
            return false;
        const InterfacePtr<IItemLink> item(UIDRef(dataBase, link));
        if (!item || item->GetResourceUID() == kInvalidUID)
            return false;
        const InterfacePtr<ILinkSourceState> state(UIDRef(dataBase, item->GetResourceUID()));
        return state && state->GetState() == ILinkSourceState::kAvailable;
    }

    // Embeds all the links or reports failure at the first that cannot be embedded. That early
    // return skips sequence.End(), so the step is not closed as a success. An empty list succeeds
    // when there is nothing to refuse.
    ErrorCode EmbedLinks(const UIDList& links) override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        CmdUtils::AbortableSequence sequence(ZqString::Literal("Embed Link"));
        for (const UID link : links) {
            // This check also covers a null database and a missing IItemLink, which is why the
            // lines below use both without testing them again.
            if (!CanEmbedLink(link))
                return kFailure;
            const InterfacePtr<IItemLink> item(UIDRef(dataBase, link));
            // The flag is set on the resource, not on the frame, so other frames that show the
            // same resource become embedded with it.
            Links::SetEmbedded(UIDRef(dataBase, item->GetResourceUID()), true);
        }
        sequence.End();
        return kSuccess;
    }

    // The frame needs the IItemLink interface but no current resource, so this can also link a
    // frame that was not linked before.
    ErrorCode RelinkLink(UID link, const URI& uri) override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        if (!dataBase || !dataBase->IsValidUID(link) || !InterfacePtr<IItemLink>(UIDRef(dataBase, link)))
            return kFailure;
        // The sequence must be open before ShowAsset, whose changes belong to the step under way.
        // It is ended only once ShowAsset has succeeded.
        CmdUtils::AbortableSequence sequence(ZqString::Literal("Relink"));
        const ErrorCode error = ShowAsset(UIDRef(dataBase, link), uri);
        if (error != kSuccess)
            return error;
        sequence.End();
        return kSuccess;
    }

    ErrorCode UpdateLinks(const UIDList& links, uint32_t flags) override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        // The document's links are reached through the database's root object. The conditional
        // keeps a null database from being asked for its root, and the missing manager is then
        // caught below.
        const InterfacePtr<IDocumentLinks> manager(UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
        if (!manager)
            return kFailure;
        // Collects each resource once, in the order of the links, since several frames may show
        // the same one. Frames with resources 7, 7 and 9 lead to two updates, of 7 and of 9.
        std::vector<UID> resources;
        for (const UID link : links)
            if (const InterfacePtr<IItemLink> item(UIDRef(dataBase, link));
                item && std::ranges::find(resources, item->GetResourceUID()) == resources.end())
                resources.push_back(item->GetResourceUID());
        // One failed update does not stop the others. The caller gets the last error met, so a
        // failure means that at least one resource failed, not that none was updated.
        ErrorCode result = kSuccess;
        for (const UID resource : resources)
            if (const ErrorCode error = manager->UpdateResource(resource, flags); error != kSuccess)
                result = error;
        return result;
    }
};

/// The asset panel answers with paths; relinking starts from the panel's answer and goes on with the items left.
class AssetRelinkUtils final : public CZqUnknown<IAssetRelinkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Relinks one frame when link is given, and otherwise the frames that GetLinksOfResource lists
    // for the resource. When both are given, link wins. With neither there is no database to work
    // on, and the call fails.
    ErrorCode RelinkToAsset(const std::string& path, const IZqUnknown* link, const IZqUnknown* resource) override
    {
        // For a cloud reference this downloads the asset first and goes on with the address of the
        // copy. When that gives nothing, the panel's text is itself taken as the address and must
        // pass the test below.
        const std::optional<URI> cloudCopy = CloudCopyOf(path);
        const URI uri = cloudCopy.value_or(URI::FromString(path));
        // The panel offers the asset folder's assets alone: any other address it answers with names no asset. A
        // downloaded cloud copy is reached only through its cloud reference, which downloads it here; an answer that
        // names a file of the downloads itself names no asset either.
        if (!AssetFolder::Resolve(uri) || (!cloudCopy && uri.GetComponent(URI::kScheme) == AssetFolder::kCloudScheme))
            return kImportAccessError;
        const UIDRef linkRef = link ? ::GetUIDRef(link) : UIDRef();
        const UIDRef resourceRef = resource ? ::GetUIDRef(resource) : UIDRef();
        // The database comes from whichever object was given, and the document's link operations
        // are then found on its root object.
        IDataBase* dataBase = linkRef ? linkRef.GetDataBase() : resourceRef.GetDataBase();
        const InterfacePtr<ILinkOperations> operations(
            UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
        if (!operations)
            return kFailure;
        if (linkRef)
            return operations->RelinkLink(linkRef.GetUID(), uri);
        const InterfacePtr<IDocumentLinks> links(UIDRef(dataBase, dataBase->GetRootUID()));
        const UIDList all = links ? links->GetLinksOfResource(resourceRef.GetUID(), true) : UIDList();
        // A resource without links counts as a failure, because nothing was relinked.
        ErrorCode result = all.IsEmpty() ? kFailure : kSuccess;
        // Each frame is relinked in a sequence of its own, so frames already done stay done when a
        // later one fails. The last error is returned.
        for (const UID each : all)
            if (const ErrorCode error = operations->RelinkLink(each, uri); error != kSuccess)
                result = error;
        return result;
    }

    // Start stores a fresh request for the targets that are left, so every round has its own
    // request reference.
    void ContinueRelink(const UIDList& targets, uint32_t /*flags*/) override { AssetRelink::Start(targets); }

    // Embedded and linked targets take the same path: both methods pass on the targets alone and
    // drop the flags and the request.
    void RelinkEmbeddedTargets(const UIDList& targets, uint32_t /*flags*/, const std::string& /*request*/) override
    {
        CloudRelink::Continue(targets);
    }

    void RelinkLinkedTargets(const UIDList& targets, uint32_t /*flags*/, int32_t /*options*/,
                             const std::string& /*request*/) override
    {
        CloudRelink::Continue(targets);
    }

private:
    /// The address of the copy here of a cloud reference, downloaded for it; none for anything else, or when the
    /// cloud cannot give it.
    static std::optional<URI> CloudCopyOf(const std::string& reference)
    {
        // The manager may be absent from the session. It is fetched first, but a path without the
        // prefix is turned away before any download is tried.
        const auto cloud = FromSession<CloudAssetManagerHolder>();
        if (!reference.starts_with(kCloudReferencePrefix) || !cloud)
            return std::nullopt;
        // The callback writes to these two locals by reference and they are read right after the
        // call, so the code counts on the answer having arrived by the time DownloadAssets
        // returns.
        std::string copy;
        bool downloaded = false;
        cloud->DownloadAssets(
            {reference},
            [&](const std::string& path, bool ok) {
                downloaded = ok;
                copy = path;
            },
            kDownloadForLinking);
        // An answer of success with an empty path is treated like a failed download, since it
        // names no file.
        if (!downloaded || copy.empty())
            return std::nullopt;
        // The address is put together from its components, not parsed from text. Its scheme is the
        // one that RelinkToAsset refuses when the panel sends it directly, so it has to be paired
        // with a non-empty result here.
        URI uri;
        uri.SetComponent(URI::kScheme, AssetFolder::kCloudScheme);
        uri.SetComponent(URI::kPath, lumocore::ToUTF16(copy));
        return uri;
    }
};

// Counts the requests of this run. Start raises it before use, so the first reference is
// "relink-1" and the second "relink-2".
int32_t gNextRequest = 0;

} // namespace

// Keeps the order of the items and any duplicates among them, leaving out those that show no
// resource. Without the link utility the loop does not run and the result is empty.
UIDList AssetRelink::LinkedItems(const UIDList& items)
{
    UIDList linked(items.GetDataBase());
    const Utils<IItemLinkUtils> itemLinks;
    for (int32_t i = 0; itemLinks && i < items.Length(); ++i)
        if (itemLinks->GetLink(items.GetRef(i)))
            linked.Append(items.At(i));
    return linked;
}

/// Stores the request for the first target and tells the panel, which answers with the asset to show.
void AssetRelink::Start(const UIDList& targets)
{
    // Leaves before the counter is raised or anything is stored, so an empty list does not disturb
    // a request that is already pending.
    const auto context = FromSession<IZekVeskExtensionContext>();
    IDataBase* dataBase = targets.GetDataBase();
    if (!context || !dataBase || targets.IsEmpty())
        return;
    // Only the first target is described to the panel, while the whole list is stored with the
    // request so that the rest can follow.
    const UIDRef first = targets.GetRef(0);
    const Utils<IItemLinkUtils> itemLinks;
    const UIDRef resource = itemLinks ? itemLinks->GetLinkResource(first) : UIDRef();
    const InterfacePtr<ILinkedResource> linked(resource);
    const InterfacePtr<IDocumentKey> key(UIDRef(dataBase, dataBase->GetRootUID()));
    const std::string requestRef = "relink-" + std::to_string(++gNextRequest);
    // The number of remaining targets includes the first one: a list of three sends 3. An unlinked
    // first target gives an empty name.
    context->SetRelinkMode(1, nlohmann::json{{"mode", "relink"},
                                             {"requestRef", requestRef},
                                             {"name", linked ? linked->GetName().GetUTF8String() : std::string()},
                                             {"remaining", targets.Length()}}
                                  .dump());
    // The pending request carries the same reference as the mode text, and both are stored before
    // the panel is shown, so a panel that asks at once finds them. A document without a key is
    // recorded as -1.
    context->SetPendingRelink(requestRef, key ? key->GetDocumentKey() : -1, first.GetUID(), resource.GetUID(), targets);
    if (const auto events = FromSession<IZekVeskExtensionEventsWrapper>())
        events->ShowExtensionPanel();
    // A panel that runs hears the request now; one that starts asks for it when it is ready.
    std::string mode;
    // Sends the mode as the context now holds it, so a running panel and one that asks later get
    // their text from the same place.
    context->GetRelinkMode(1, mode);
    if (const auto events = FromApplication<IZekEventManager>())
        events->SendEventToExtension(
            ZekEvent{"TYPX", std::string(kVeskPluginId), std::string(kVeskRelinkModeEvent), mode});
}

namespace {

/// Hands a panel's stream to the provider of the asset panel, the one stream provider there is.
class StreamImportService final : public CZqUnknown<IStreamImportService> {
public:
    using CZqUnknown::CZqUnknown;

    // The provider receives just the stream and the flags; the database is passed to it as null,
    // and the target, position and options given here are not used.
    ErrorCode ImportStream(IDataBase* /*dataBase*/, IZqStream& stream, int32_t uiFlags, const UIDRef& /*target*/,
                           int32_t /*position*/, int32_t /*options*/) override
    {
        const auto provider = FromSession<IZekVeskExtensionImportHelper>();
        if (!provider || !provider->CanImport())
            return kFailure;
        // The import's outcome is read from the global error code, so nothing that could change
        // that code may come between this call and the next line.
        provider->ImportFromStream(nullptr, stream, static_cast<uint32_t>(uiFlags));
        const ErrorCode error = ErrorUtils::ZqGetGlobalErrorCode();
        // A cancel is the user's choice, not a failure: what was imported before it stays.
        if (error == kCancel)
            ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        // The value was taken before the reset, so the caller still sees kCancel although the
        // global code is back to success.
        return error;
    }
};

/// The panel's server is noted, and the panel is answered with the assets of the folder, which is where this
/// machine keeps them.
class AssetServerEndpoint final : public CZqUnknown<IAssetServerEndpoint> {
public:
    using CZqUnknown::CZqUnknown;

    // The endpoint is stored whether or not the panel is there. The asset list goes out only when
    // the extension is loaded, and it is sent again on each call.
    void SetEndpoint(const std::string& scheme, const std::string& host, int32_t port) override
    {
        scheme_ = scheme;
        host_ = host;
        port_ = port;
        nlohmann::json assets = nlohmann::json::array();
        for (const auto& asset : AssetFolder::List())
            assets.push_back({{"name", asset.name}, {"path", asset.path}});
        if (const auto controller = FromApplication<IZekController>();
            controller && controller->IsExtensionLoaded(kVeskPluginId, false))
            controller->ExecuteCommand(kVeskPluginId, "assets",
                                       assets.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    [[nodiscard]] std::string GetScheme() const override { return scheme_; }
    [[nodiscard]] std::string GetHost() const override { return host_; }
    [[nodiscard]] int32_t GetPort() const override { return port_; }

private:
    std::string scheme_;
    std::string host_;
    int32_t port_ = 0;
};

// Holds three import flags that are set together, so a caller changing one has to pass the current
// values of the other two. Until the first call, replacing the selection is on and the others are
// off.
class ImportOptionsSetting final : public CZqUnknown<IImportOptionsSetting> {
public:
    using CZqUnknown::CZqUnknown;

    void SetFlags(bool showOptions, bool replaceSelected, bool applyGrid) override
    {
        showOptions_ = showOptions;
        replaceSelected_ = replaceSelected;
        applyGrid_ = applyGrid;
    }
    [[nodiscard]] bool GetShowOptions() const override { return showOptions_; }
    [[nodiscard]] bool GetReplaceSelected() const override { return replaceSelected_; }
    [[nodiscard]] bool GetApplyGrid() const override { return applyGrid_; }

private:
    bool showOptions_ = false;
    bool replaceSelected_ = true;
    bool applyGrid_ = false;
};

// A switch that is off until it is set. It lives in the session object and has no ReadWrite
// method.
class PlacedStructurePreference final : public CZqUnknown<IPlacedStructurePreference> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetExamineStructure() const override { return examine_; }
    void SetExamineStructure(bool examine) override { examine_ = examine; }

private:
    bool examine_ = false;
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<ItemLinkUtils>(), Implementation<LinkEmbedUtils>(),
                      Implementation<SpreadAtPointUtils>(), Implementation<AssetRelinkUtils>()}};
// LinkOperations has to be on the document boss: RelinkToAsset looks it up on the database's root
// object, and its methods find their database through their own object.
const AddIn kOnDocument{kDocumentBoss, {Implementation<LinkOperations>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<StreamImportService>(), Implementation<AssetServerEndpoint>(),
                        Implementation<ImportOptionsSetting>(), Implementation<PlacedStructurePreference>()}};

} // namespace
