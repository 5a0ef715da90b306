#include "host/services/LocalGenerativeService.h"

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/IGeneratedImageRecord.h"
#include "host/services/LocalGenerativeRequests.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/generative/ITextFitUtils.h"
#include "hostlib/generative/ITextGenerationUtils.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionForwardingUtils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

bool IsImageRequest(const std::string& command)
{
    return command == "textToImageGenerate" || command == "expandImage" || command == "generateEffect";
}

/// The record of the generated pictures that the frame shows, when it shows one.
InterfacePtr<IGeneratedImageRecord> RecordShown(const UIDRef& item)
{
    const InterfacePtr<IFrameContent> content{item};
    InterfacePtr<IGeneratedImageRecord> record{item};
    if (!content || !record || content->GetKind() != IFrameContent::Kind::kPicture
        || !record->Find(content->GetContent().GetUTF8String()))
        return {};
    return record;
}

/// The first of the document's page items whose record holds the picture of `uri`.
InterfacePtr<IGeneratedImageRecord> RecordIn(IDataBase& document, const std::string& uri)
{
    InterfacePtr<IGeneratedImageRecord> found;
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&document, document.GetRootUID()));
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount() && !found; ++i) {
        DocumentModel::ForEachPageItem(UIDRef(&document, spreads->GetNthSpreadUID(i)), [&](const UIDRef& item) {
            if (InterfacePtr<IGeneratedImageRecord> record{item}; !found && record && record->Find(uri))
                found = std::move(record);
        });
    }
    return found;
}

/// The record that holds the picture of `uri`: a selected item's first, as a copied frame holds the same pictures,
/// then that of any page item of the open documents.
InterfacePtr<IGeneratedImageRecord> RecordOf(const std::string& uri)
{
    const auto context = FromSession<IActiveContext>();
    const auto manager = context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    const auto csb = manager ? manager->QueryCSB(kLayoutCSBBoss) : nullptr;
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()}) {
        UIDList items;
        data->GetItems(items);
        for (int32_t i = 0; i < items.Length(); ++i)
            if (InterfacePtr<IGeneratedImageRecord> record{items.GetRef(i)}; record && record->Find(uri))
                return record;
    }
    const DocumentList* documents = DocumentList::Get();
    for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i) {
        if (IDataBase* document = DocumentList::DataBaseOf(*documents->GetNthDoc(i)))
            if (auto record = RecordIn(*document, uri))
                return record;
    }
    return {};
}

class LocalGeneratedAssetUtils final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override
    {
        return LocalGenerativeService::Instance().textToCopyState;
    }
    // Into the host's one log of usage events.
    void LogAnalyticsEvent(TySDMEvent event) override
    {
        SDMUsageLoggingManager::GetInstance().Log(SDMUsageLoggingManager::Channel::kGeneratedAssets, std::move(event));
    }
    [[nodiscard]] bool IsServiceReachable() const override { return LocalGenerativeService::Instance().reachable; }

    /// The image requests of the generative panel, {"command": name, "payload": object}, are drawn here as the
    /// requests of the native interface are, and answered with the URIs of their pictures to come; every other command
    /// is the remote service's, which is kept and refused as without a connection.
    bool RunPanelCommand(const std::string& command, std::string& output) override
    {
        LocalGenerativeService::Instance().panelCommands.push_back(command);
        const auto json = nlohmann::json::parse(command, nullptr, false);
        const auto name = json.is_object() ? json.find("command") : json.end();
        const auto payload = json.is_object() ? json.find("payload") : json.end();
        const auto requests = FromApplication<ILocalGenerativeRequests>();
        if (requests && name != json.end() && name->is_string() && IsImageRequest(name->get<std::string>())
            && payload != json.end() && payload->is_object()) {
            const std::vector<std::string> images = requests->HandleCommand(
                name->get<std::string>(), payload->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            if (images.empty()) {
                output = "Select a graphic frame for the images first.";
                return false;
            }
            output = nlohmann::json{{"status", "started"}, {"images", images}}.dump();
            return true;
        }
        output = "The generative service is not reachable from this machine.";
        return false;
    }
    void ReceivePanelTexts(const std::string& first, const std::string& second) override
    {
        LocalGenerativeService::Instance().panelTexts.emplace_back(first, second);
    }

    [[nodiscard]] std::string GetLinkURI(const UIDRef& item) const override
    {
        const InterfacePtr<IFrameContent> content{item};
        return RecordShown(item) ? content->GetContent().GetUTF8String() : std::string();
    }

    [[nodiscard]] std::optional<GeneratedVariations> GetVariations(const std::string& uri) const override
    {
        const auto record = RecordOf(uri);
        if (!record)
            return std::nullopt;
        GeneratedVariations variations{.prompt = record->GetPrompt(), .variations = {}, .currentId = 0};
        for (const auto& picture : record->GetPictures())
            variations.variations.push_back({picture.id, picture.uri});
        variations.currentId = record->GetCurrentId();
        return variations;
    }

    /// Only the records of the document's own page items count: a frame copied into another document carries its
    /// pictures with it, and a picture generated elsewhere that it merely names is none of this document's.
    [[nodiscard]] bool IsGeneratedAsset(const std::string& uri, IDataBase* database) const override
    {
        return database && !uri.empty() && RecordIn(*database, uri);
    }

    [[nodiscard]] std::optional<std::string> GetAdjacentVariation(const std::string& uri, bool next) const override
    {
        const auto record = RecordOf(uri);
        if (!record)
            return std::nullopt;
        const auto& pictures = record->GetPictures();
        const auto at = std::ranges::find(pictures, uri, &IGeneratedImageRecord::Picture::uri);
        if (next ? at + 1 >= pictures.end() : at == pictures.begin())
            return std::nullopt;
        return (next ? at + 1 : at - 1)->uri;
    }

    /// Every request here, a fill too, draws pictures that a frame shows as its image, whose variations the context bar
    /// steps through: none is an effect of its own kind.
    [[nodiscard]] std::optional<uint8_t> GetAssetKind(const std::string& uri) const override
    {
        if (!RecordOf(uri))
            return std::nullopt;
        return kGeneratedImageKind;
    }

    int32_t CountPlacements(const std::string& uri, UIDList& items) const override
    {
        items = UIDList();
        const DocumentList* documents = DocumentList::Get();
        for (int32_t i = 0; documents && i < documents->GetDocCount() && items.Length() == 0; ++i) {
            IDataBase* document = DocumentList::DataBaseOf(*documents->GetNthDoc(i));
            if (!document)
                continue;
            UIDList shown(document);
            const InterfacePtr<IDocumentSpreads> spreads(UIDRef(document, document->GetRootUID()));
            for (int32_t s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
                DocumentModel::ForEachPageItem(UIDRef(document, spreads->GetNthSpreadUID(s)), [&](const UIDRef& item) {
                    if (GetLinkURI(item) == uri)
                        shown.Append(item.GetUID());
                });
            }
            if (shown.Length() > 0)
                items = std::move(shown);
        }
        return items.Length();
    }

    void DeleteVariation(const std::string& uri, const UIDList& items, bool placed) override
    {
        LocalGenerativeService::Instance().deletedVariations.push_back(uri);
        // A variation that no frame shows is only in the records of frames that show its siblings: it goes from
        // each of them, as it goes from the frames that show it.
        const auto remove = [&uri](IDataBase& document) {
            const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&document, document.GetRootUID()));
            std::vector<UIDRef> holders;
            for (int32_t s = 0; spreads && s < spreads->GetSpreadCount(); ++s)
                DocumentModel::ForEachPageItem(UIDRef(&document, spreads->GetNthSpreadUID(s)), [&](const UIDRef& item) {
                    if (const InterfacePtr<IGeneratedImageRecord> record{item}; record && record->Find(uri))
                        holders.push_back(item);
                });
            for (const UIDRef& holder : holders)
                (void)FrameCommands::RemoveGeneratedPicture(holder, uri);
        };
        if (placed && items.GetDataBase()) {
            remove(*items.GetDataBase());
            return;
        }
        const DocumentList* documents = DocumentList::Get();
        for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i)
            if (IDataBase* document = DocumentList::DataBaseOf(*documents->GetNthDoc(i)))
                remove(*document);
    }

    UIDRef PlaceVariation(const UIDRef& item, const std::string& uri) override
    {
        const InterfacePtr<IGeneratedImageRecord> record{item};
        const auto* picture = record ? record->Find(uri) : nullptr;
        if (!picture || FrameCommands::ShowGeneratedPicture(item, picture->id) != kSuccess)
            return kInvalidUIDRef;
        return item;
    }
};

/// Only counts what it is told: there is no service here to follow the features' use.
class LocalGenerativeFeatureUtils final : public CZqUnknown<IGenerativeFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void NoteContextBarHidden() override { ++LocalGenerativeService::Instance().contextBarHides; }
    void NoteEffectOffered() override { ++LocalGenerativeService::Instance().effectsOffered; }
    void NoteSelectionTakesGeneration() override { ++LocalGenerativeService::Instance().selectionsTakingGeneration; }
    void NoteTextRequest() override { ++LocalGenerativeService::Instance().textRequests; }
    void NoteRequestText(const std::string& text) override
    {
        LocalGenerativeService::Instance().requestTexts.push_back(text);
    }
    void SetPanelActionSwitch(bool on) override { LocalGenerativeService::Instance().panelActionSwitch = on; }
};

/// Only counts what it is told, for the same reason.
class LocalSelectionForwardingUtils final : public CZqUnknown<ISelectionForwardingUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ForwardSelectionChanged(const SelectionMessage*) override
    {
        ++LocalGenerativeService::Instance().selectionChanges;
    }
    void ForwardSelectionAttributeChanged(const SelectionMessage*) override
    {
        ++LocalGenerativeService::Instance().selectionAttributeChanges;
    }
};

/// The content of the one text frame that the layout selection holds; null for any other selection.
InterfacePtr<IFrameContent> SelectedTextFrame()
{
    const UIDRef frame = SelectedFrame();
    if (!frame)
        return {};
    InterfacePtr<IFrameContent> content{frame};
    if (!content || content->GetKind() != IFrameContent::Kind::kText)
        return {};
    return content;
}

std::string SelectedFrameText()
{
    const auto frame = SelectedTextFrame();
    return frame ? frame->GetContent().GetUTF8String() : std::string();
}

class LocalTextGenerationUtils final : public CZqUnknown<ITextGenerationUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void GetSourceText(std::string& text) const override { text = SelectedFrameText(); }
    [[nodiscard]] bool CanGenerateIntoSelection() const override { return SelectedTextFrame() != nullptr; }
    [[nodiscard]] bool CanGenerateIntoNewFrame() const override
    {
        const Utils<FrontDocumentUtils> front;
        return front && front->GetFrontDocument() != nullptr;
    }
    [[nodiscard]] std::int32_t GetGenerationState() const override
    {
        return LocalGenerativeService::Instance().textGenerationState;
    }
    [[nodiscard]] bool HasPendingResult() const override { return LocalGenerativeService::Instance().textWaiting; }
};

/// Counts the requests and leaves the copy as it is.
class LocalTextFitUtils final : public CZqUnknown<ITextFitUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString FitCopy() override
    {
        ++LocalGenerativeService::Instance().copyFits;
        return ZqString::Literal(SelectedFrameText());
    }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalGeneratedAssetUtils>(), Implementation<LocalGenerativeFeatureUtils>(),
                      Implementation<LocalTextGenerationUtils>(), Implementation<LocalTextFitUtils>(),
                      Implementation<LocalSelectionForwardingUtils>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<DataHolder<IGenFillFlag>>(), Implementation<DataHolder<IGenExpandFlag>>(),
                        Implementation<DataHolder<IEffectRequestFlag>>()}};

} // namespace

LocalGenerativeService& LocalGenerativeService::Instance()
{
    static LocalGenerativeService service;
    return service;
}

void LocalGenerativeService::Reset()
{
    *this = LocalGenerativeService();
    SDMUsageLoggingManager::GetInstance().Clear(SDMUsageLoggingManager::Channel::kGeneratedAssets);
}

UIDRef SelectedFrame()
{
    const auto context = FromSession<IActiveContext>();
    const auto manager = context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    const auto csb = manager ? manager->QueryCSB(kLayoutCSBBoss) : nullptr;
    const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()};
    if (!data)
        return {};
    UIDList items;
    data->GetItems(items);
    if (items.Length() != 1)
        return {};
    return items.GetRef(0);
}
