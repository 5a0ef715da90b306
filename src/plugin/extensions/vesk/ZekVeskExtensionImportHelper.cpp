// The import of what the asset panel places or embeds: each asset through the host's own import, with a progress
// bar, its links embedded when asked, and the failures told in one alert.
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/URI.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/events/IEventUtils.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectedPageItems.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/progress/TaskProgressBar.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/windows/input/Input.h"
#include "plugin/extensions/vesk/VeskIds.h"
#include "plugin/extensions/vesk/VeskJson.h"

#include <sstream>
#include <vector>

namespace {

using vesk::JsonObject;

/// The payload is read in blocks of this size.
constexpr std::size_t kReadBlock = 1024;
constexpr uint32_t kResourceQueryFlags = IDocumentLinks::kExactURI | IDocumentLinks::kEmbeddedToo;

/// The stream's bytes, from its start, in blocks; the first short block is the last.
std::string ReadPayload(IZqStream& stream)
{
    stream.Seek(0);
    std::string text;
    for (;;) {
        const std::string_view block = stream.ReadBytes(std::min(kReadBlock, stream.GetRemaining()));
        text += block;
        if (block.size() < kReadBlock || !stream.IsGood())
            return text;
    }
}

void Alert(const char* key)
{
    CAlert::InformationAlert(ZqString(key));
}

/// What follows the last "/" of the URI's path, as it is, not a key.
ZqString FileNameOf(const URI& uri)
{
    const std::u16string& path = uri.GetComponent(URI::kPath);
    const auto slash = path.rfind(u'/');
    return ZqString::Literal(slash == std::u16string::npos ? path : path.substr(slash + 1));
}

struct FailureCounts {
    int32_t unsupported = 0;
    int32_t inaccessible = 0;
    int32_t unknown = 0;
    int32_t failures = 0;

    void Count(ErrorCode err)
    {
        if (err == kImportUnsupportedError)
            ++unsupported;
        else if (err == kImportMissingError || err == kImportAccessError)
            ++inaccessible;
        else
            ++unknown;
        ++failures;
    }
};

/// One alert when the failures are all of one kind; none when they are of several.
void ReportFailures(int32_t total, const FailureCounts& counts)
{
    const int32_t sum = counts.unsupported + counts.inaccessible + counts.unknown;
    const auto report = [total](const char* key, int32_t count) {
        CAlert::InformationAlert(
            StringUtils::WithParameters(ZqString(key), {ZqString::Literal(ZqString::AsNumber(count).GetUTF8String()),
                                                        ZqString::Literal(ZqString::AsNumber(total).GetUTF8String())}));
    };
    if (counts.unsupported == sum)
        report("QXMUnsupportedFiles", counts.unsupported);
    else if (counts.inaccessible == sum)
        report("QXMInaccessibleFiles", counts.inaccessible);
    else if (counts.unknown == sum)
        report("QXMUnknownFiles", counts.unknown);
}

/// While it lives, the link-creation option is forced to link; it is written back however the asset's import ends.
class ForcedLinkCreation {
public:
    ForcedLinkCreation(ILinkEmbedUtils* utils, int32_t fetched, bool force)
        : utils_(force ? utils : nullptr)
        , fetched_(fetched)
    {
        if (utils_)
            utils_->SetLinkCreationOption(ILinkEmbedUtils::kLinkToResource);
    }
    ~ForcedLinkCreation()
    {
        if (utils_)
            utils_->SetLinkCreationOption(fetched_);
    }
    ForcedLinkCreation(const ForcedLinkCreation&) = delete;
    ForcedLinkCreation& operator=(const ForcedLinkCreation&) = delete;

private:
    ILinkEmbedUtils* utils_;
    int32_t fetched_;
};

class AssetImport {
public:
    AssetImport(const JsonObject& payload, std::vector<URI> uris)
        : uris_(std::move(uris))
        , embed_(payload.CheckKey("embed") && payload.GetString("embed") == "true")
        , showOptions_(payload.CheckKey("displayImportOptionsDialog")
                       && payload.GetBoolean("displayImportOptionsDialog"))
    {
    }

    void Run()
    {
        const auto context = FromSession<IActiveContext>();
        // The front document comes first, though only its view is used here.
        [[maybe_unused]] const IDocument* document = context ? context->GetContextDocument() : nullptr;
        IZqUnknown* view = context ? context->GetContextView() : nullptr;
        if (!view || !InterfacePtr<ILayoutViewData>(view)) {
            Alert("QXMGenericImportFailure");
            return;
        }
        const UIDRef spread = SpreadUnderMouse(view);
        if (!spread) {
            Alert("QXMGenericImportFailure");
            return;
        }
        dataBase_ = spread.GetDataBase();
        if (uris_.empty())
            return;
        const UIDRef root(dataBase_, dataBase_->GetRootUID());
        loaded_ = InterfacePtr<ILoadedPlaceItems>(root);
        links_ = InterfacePtr<IDocumentLinks>(root);
        const int32_t initialCount = LoadedCount();

        TaskProgressBar progress(ZqString(vesk::kProgressTitleKey), static_cast<int32_t>(uris_.size()), true, false,
                                 nullptr, 0);
        const bool shift = ::GetKeyState(VK_SHIFT) < 0;
        uiLevel_ = shift || showOptions_ ? IURIImportProvider::kShowOptions : IURIImportProvider::kSilent;
        const auto structure = FromSession<IPlacedStructurePreference>();
        checkStructure_ = structure && structure->GetExamineStructure();

        for (const URI& uri : uris_)
            if (!ImportOne(uri, progress, context.get()))
                break;

        if (embed_)
            EmbedPlaced(initialCount);
        if (counts_.failures > 0)
            ReportFailures(static_cast<int32_t>(uris_.size()), counts_);
    }

private:
    static UIDRef SpreadUnderMouse(IZqUnknown* view)
    {
        POINT mouse{};
        if (const Utils<IEventUtils> events; events)
            events->GetGlobalMouseLocation(mouse);
        const Utils<FrontDocumentUtils> front;
        const ZqPoint point = front ? front->ScreenToLayout(view, mouse) : ZqPoint{};
        const Utils<ISpreadAtPointUtils> spreads;
        return spreads ? spreads->QueryTargetSpread(view, point) : UIDRef();
    }

    [[nodiscard]] int32_t LoadedCount() const { return loaded_ ? loaded_->GetItemCount() : 0; }

    /// False when the import is to stop: the user cancelled.
    bool ImportOne(const URI& uri, TaskProgressBar& progress, IActiveContext* context)
    {
        progress.DoTask(StringUtils::WithParameters(ZqString(vesk::kProgressMessageKey), {FileNameOf(uri)}));
        const Utils<ISelectionAccessUtils> selection;
        const InterfacePtr<IURIImportProvider> provider(
            selection ? selection->QueryImportProvider(kURIImportProviderBoss, context).get() : nullptr);

        const Utils<ILinkEmbedUtils> linkCreation;
        int32_t option = ILinkEmbedUtils::kLinkToResource;
        if (linkCreation)
            linkCreation->GetLinkCreationOption(option);
        const ForcedLinkCreation forced(linkCreation.get(), option, embed_ || HasExistingResource(uri));

        ErrorCode err = kFailure;
        if (provider
            && provider->Import(uri, dataBase_, IURIImportProvider::kLoadAndPlace, uiLevel_, 0, kInvalidUID,
                                kInvalidUID))
            err = ErrorUtils::ZqGetGlobalErrorCode();
        if (progress.WasCancelled() || err == kCancel) {
            ErrorUtils::ZqSetGlobalErrorCode(err);
            return false;
        }
        if (err != kSuccess) {
            counts_.Count(err);
            ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
            return true;
        }
        if (checkStructure_)
            TagLastLoaded();
        return true;
    }

    [[nodiscard]] bool HasExistingResource(const URI& uri) const
    {
        if (!links_)
            return false;
        LinkResourceQuery query;
        query.SetURI(uri);
        const std::vector<UID> found = links_->QueryResources(query, kResourceQueryFlags);
        if (found.empty())
            return false;
        const InterfacePtr<ILinkSourceState> state(UIDRef(dataBase_, found.front()));
        return state && state->GetState() == ILinkSourceState::kAvailable;
    }

    /// The item that the import loaded last gets an element of the structure, when it can carry one and has none.
    void TagLastLoaded()
    {
        const int32_t count = LoadedCount();
        const Utils<IXmlStructureUtils> xml;
        if (count < 1 || !xml)
            return;
        const UIDRef item = loaded_->GetNthItem(count - 1);
        if (xml->CanCarryStructure(item) && xml->GetXMLReference(item) == IXmlStructureUtils::kNullReference
            && !xml->IsStructuredContent(item)) {
            xml->TagItems(UIDList(item), kInvalidUIDRef, 0, 0);
            ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        }
    }

    void EmbedLinkOf(const UIDRef& item) const
    {
        const Utils<IItemLinkUtils> itemLinks;
        const UIDRef link = itemLinks ? itemLinks->GetLink(item) : UIDRef();
        const InterfacePtr<ILinkOperations> operations(UIDRef(dataBase_, dataBase_->GetRootUID()));
        if (link && operations && operations->CanEmbedLink(link.GetUID()))
            operations->EmbedLinks(UIDList(link));
    }

    void EmbedPlaced(int32_t initialCount) const
    {
        const int32_t count = LoadedCount();
        if (count != initialCount && count > 0) {
            // Newest first.
            for (int32_t k = 1; k <= count - initialCount; ++k)
                EmbedLinkOf(loaded_->GetNthItem(count - k));
            return;
        }
        if (count == initialCount || count == 0)
            EmbedIntoSelectedFrame();
    }

    /// The asset went straight into the one selected frame: its link is embedded when it shows the first asset.
    void EmbedIntoSelectedFrame() const
    {
        const Utils<ISelectionAccessUtils> access;
        const auto selection = access ? access->QueryActiveSelection() : nullptr;
        const auto target = access && selection ? access->QuerySelectionTarget(selection.get()) : nullptr;
        const InterfacePtr<ISelectedPageItems> selected(target.get());
        if (!selected)
            return;
        const UIDList items = selected->GetPageItems(0, 0);
        UIDList kept(items.GetDataBase());
        const Utils<IPageItemKindTests> filter;
        for (int32_t i = items.Length() - 1; i >= 0; --i)
            if (!filter || !filter->IsExcluded(items.GetRef(i)))
                kept.Append(items.At(i));
        if (kept.Length() != 1)
            return;
        const Utils<IItemLinkUtils> itemLinks;
        const UIDRef resourceRef = itemLinks ? itemLinks->GetLinkResource(kept.GetRef(0)) : UIDRef();
        const InterfacePtr<ILinkedResource> resource(resourceRef);
        if (resource && resource->GetURI() == uris_.front())
            EmbedLinkOf(kept.GetRef(0));
    }

    std::vector<URI> uris_;
    bool embed_;
    bool showOptions_;
    IURIImportProvider::UILevel uiLevel_ = IURIImportProvider::kSilent;
    bool checkStructure_ = false;
    IDataBase* dataBase_ = nullptr;
    InterfacePtr<ILoadedPlaceItems> loaded_;
    InterfacePtr<IDocumentLinks> links_;
    FailureCounts counts_;
};

/// The payload's asset paths as URIs of the asset scheme; assets without a path are skipped.
std::vector<URI> AssetURIs(const JsonObject& payload)
{
    std::vector<URI> uris;
    const int32_t count = payload.GetListSize("assetList");
    for (int32_t i = 0; i < count; ++i) {
        const auto asset = payload.GetListAt("assetList", i);
        const std::string path = asset ? asset->GetString("path") : std::string();
        if (path.empty())
            continue;
        URI uri = URI::FromString(path);
        uri.SetComponent(URI::kScheme, vesk::kAssetScheme);
        uris.push_back(std::move(uri));
    }
    return uris;
}

class ZekVeskExtensionImportHelper final : public CZqUnknown<IZekVeskExtensionImportHelper> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanImport() const override { return true; }
    [[nodiscard]] std::string GetImportSource() const override { return std::string(vesk::kImportSource); }

    void ImportFromStream(IZqUnknown* /*unused*/, IZqStream& stream, uint32_t /*flags*/) override
    {
        const std::string text = ReadPayload(stream);

        fenlab::serialize::JsonValue first;
        std::istringstream input(text);
        std::string error;
        if (!fenlab::serialize::JsonDecode(first, input, error, 500, 0, false)) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        std::string source;
        if (first.GetType() == fenlab::serialize::JsonType::kMap) {
            const auto& members = first.GetMap();
            const auto found = members.find("source");
            if (found != members.end() && found->second.GetType() == fenlab::serialize::JsonType::kString)
                source = found->second.GetString();
        }
        if (!CanImport() || source != GetImportSource())
            return;

        const auto payload = JsonObject::Parse(text);
        if (!payload) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        if (payload->GetString("type") != "asset")
            return;
        if (payload->GetListSize("assetList") == 0)
            return;
        AssetImport(*payload, AssetURIs(*payload)).Run();
    }
};

REGISTER_IMPLEMENTATION(ZekVeskExtensionImportHelper, kZekVeskExtensionImportHelperImpl);
const AddIn kOnSession{kSessionBoss, {kZekVeskExtensionImportHelperImpl}};

} // namespace
