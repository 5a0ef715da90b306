#include "plugin/generative/genai_utils/ZekGenAIUtils.h"

#include "hostlib/base/FileTypeRegistry.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameTextLines.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IPictureControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

/// Set by the host for a session in which the generative features are turned off.
constexpr TessarySessionDataStoreKeyType kGenAIBlockedKey{56};
constexpr std::array<std::string_view, 3> kRestrictedCountries{"CN", "BY", "RU"};

/// A text effect takes 1 to 25 characters, each shown at least this large, in points.
constexpr int32_t kMaxEffectTextLength = 25;
constexpr ZqReal kMinEffectTextSize = 47.99999999;
constexpr ZqReal kExpandTolerance = 1e-8;

constexpr char kAltTextFlag[] = "ENABLE_GEN_ALT_TEXT";
constexpr char kGraphicEffectsFlag[] = "DISABLE_GRAPHIC_EFFECTS";
constexpr char kGenerativeTextFlag[] = "DISABLE_GENERATIVE_TEXT";

/// The members of a panel's usage event that name it, in the order the event takes them.
constexpr std::array<std::string_view, 4> kEventKeys{"event.workflow", "event.subcategory", "event.type",
                                                     "event.subtype"};
constexpr char kInvalidEventJSON[] = "Invalid event JSON from Generative Image Panel";

/// The message dialog of the panel's texts.
constexpr ResourceID kGenAIMessageDialogView{7028};
/// The picture of the delete-variation question: a placed picture, with a warning.
constexpr ResourceID kDeleteVariationPicture{613};
/// The progress dialog's bar, which alone of its widgets the generative request's dialog has with its tip.
constexpr WidgetID kProgressBarWidget{1555};
/// The bar climbs one step every 300 ms, from a value below 98 on, so that it stops at 99.
constexpr int32_t kLastProgressStepFrom = 98;
constexpr unsigned kProgressStepDelay = 300;

/// What a frame's content covers: the bounds of an item's first child, or, for a frame that shows a picture as its
/// own content, the picture's as the frame fits it; none when there is neither.
std::optional<ZqRect> ContentBounds(const UIDRef& frame)
{
    if (const InterfacePtr<IPageItemHierarchy> hierarchy{frame}; hierarchy && hierarchy->GetChildCount() > 0) {
        const InterfacePtr<IPageItemGeometry> child{UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0))};
        return child ? std::optional(child->GetBoundingBox()) : std::nullopt;
    }
    const InterfacePtr<IFittedPicture> picture{frame};
    return picture ? picture->GetPictureBounds() : std::nullopt;
}

InterfacePtr<ISelectionManager> ActiveSelection()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
}

/// The frame's text, when the item is a frame that holds text.
const IFrameContent* TextFrameContent(const InterfacePtr<IFrameContent>& content)
{
    return content && content->GetKind() == IFrameContent::Kind::kText ? content.get() : nullptr;
}

/// A run of the frame's text takes an effect when it is 1 to 25 characters long, on one line of the frame, each shown
/// at 48 points or more, and not all white space. A frame's text has one style throughout, and holds none of the
/// tables, notes or anchored objects that keep a run from taking one.
bool IsTextRangeEligibleForEffects(const UIDRef& story, int32_t start, int32_t length)
{
    if (length < 1 || length > kMaxEffectTextLength)
        return false;
    const InterfacePtr<IFrameContent> content{story};
    if (!TextFrameContent(content))
        return false;
    const std::u16string& text = content->GetContent().GetWideString();
    if (start < 0 || std::size_t(start) + std::size_t(length) > text.size())
        return false;
    // The text is stepped through line by line: from `start`, one step reaches the start of the next line, and a
    // second step is needed only when that line, too, begins within the run.
    if (const InterfacePtr<IFrameTextLines> lines{story}) {
        const std::vector<int32_t> starts = lines->GetLineStarts();
        const auto next = std::upper_bound(starts.begin(), starts.end(), start);
        if (next != starts.end() && *next < start + length)
            return false;
    }
    if (const InterfacePtr<IFrameTextStyle> style{story}; style && style->GetStyle().ShownSize() < kMinEffectTextSize)
        return false;
    const std::u16string run = text.substr(std::size_t(start), std::size_t(length));
    bool allWhiteSpace = true;
    for (int32_t i = 0; i < int32_t(run.size());) {
        UChar32 c = 0;
        U16_NEXT(run.data(), i, int32_t(run.size()), c);
        allWhiteSpace = allWhiteSpace && u_isUWhiteSpace(c);
    }
    return !allWhiteSpace;
}

bool IsTextFrameEligibleForEffects(const UIDRef& item)
{
    const InterfacePtr<IFrameContent> content{item};
    if (!TextFrameContent(content))
        return false;
    return IsTextRangeEligibleForEffects(item, 0, content->GetContent().WCharLength());
}

/// The text that the layout view's text selection holds.
bool IsTextSelectionEligibleForEffects()
{
    const auto manager = ActiveSelection();
    const auto csb = manager ? manager->QueryCSB(kTextCSBBoss) : nullptr;
    const InterfacePtr<ITextSelectionSuite> text(csb.get(), ITextSelectionSuite::kAlternateIID);
    UIDRef story;
    TextRange range;
    if (!text || !text->GetTextTarget(story, range))
        return false;
    return IsTextRangeEligibleForEffects(story, range.start, range.end - range.start);
}

/// The payload as text. Text that is no UTF-8 stops the encoder: the failure is reported, and what it wrote by then,
/// nothing, is sent all the same.
std::string Encode(const nlohmann::json& payload, const char* failure)
{
    try {
        return payload.dump();
    } catch (const nlohmann::json::exception&) {
        ASSERT_FAIL(failure);
        return {};
    }
}

constexpr char kImageWorkflowFailure[] = "Error in creating json for GenAI Text to Image workflow";
constexpr char kArbitraryWorkflowFailure[] = "Error in creating json for GenAI arbitrary workflow";
constexpr char kSyncWorkflowFailure[] = "Error in creating json for GenAI Inval sync workflow";

nlohmann::json ImageUri(const std::string& uri)
{
    return {{"imageUri", uri}};
}

nlohmann::json AssetList(const std::vector<GenAIAssetRecord>& records)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : records)
        list.push_back({{"imageUri", record.imageUri.GetURI()}, {"modelHash", record.modelHash.GetUTF8String()}});
    return list;
}

/// The user-interface language as the locale numbers it: 1 and 2 are the two English ones.
uint16_t LanguageCode()
{
    return static_cast<uint16_t>(WLocaleSetting::GetLocale().language);
}

/// The model that the panel's alternative text is written with, from the flag's settings: a JSON object whose string
/// members "modelId" and "modelVersion" replace the defaults; anything else leaves them.
std::pair<std::string, std::string> AltTextModel()
{
    std::pair<std::string, std::string> model{"gpt", "gpt-4.1"};
    const auto settings = nlohmann::json::parse(TyFeatureManager::GetFeatureMetaData(kAltTextFlag), nullptr, false);
    if (!settings.is_object())
        return model;
    if (const auto id = settings.find("modelId"); id != settings.end() && id->is_string())
        model.first = id->get<std::string>();
    if (const auto version = settings.find("modelVersion"); version != settings.end() && version->is_string())
        model.second = version->get<std::string>();
    return model;
}

nlohmann::json AltTextConfig(int32_t mode, bool enabled)
{
    const auto [id, version] = AltTextModel();
    return {{"featureMode", mode}, {"isEnabled", enabled ? 1 : 0}, {"modelId", id}, {"modelVersion", version}};
}

/// What is left of a number once its fraction goes; a number beyond 32 bits has no such integer and gives the
/// lowest.
int32_t TruncatedInteger(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/// The front dialog when it is a generative request's progress dialog, which alone has the request's tip.
InterfacePtr<IDialog> FrontProgressDialog()
{
    const auto dialogs = FromApplication<IDialogManager>();
    auto dialog = dialogs ? dialogs->GetFrontDialog() : InterfacePtr<IDialog>{};
    const auto panel = dialog ? dialog->GetDialogPanel() : InterfacePtr<IPanelControlData>{};
    if (!panel || !panel->FindWidget(kGenAITipWidget, kSearchAllLevels)
        || !panel->FindWidget(kProgressBarWidget, kSearchAllLevels))
        return {};
    return dialog;
}

InterfacePtr<IDialog> NewDialog(ResourceID view, IDialog::Kind kind)
{
    const auto dialogs = FromApplication<IDialogManager>();
    return dialogs ? dialogs->CreateNewDialog(kFrontisPluginID, view, kind) : InterfacePtr<IDialog>{};
}

/// A modal dialog here runs until it closes. One that is not waited for opens from the main thread's loop once its
/// caller has gone on, the loop's call keeping the dialog until then; without a loop to hand it to, it opens at once.
void OpenWithoutWaiting(const InterfacePtr<IDialog>& dialog)
{
    if (const auto loop = lumocore::threads::GetRegisteredMainThread()) {
        loop->Post([dialog] { dialog->Open(); });
        return;
    }
    dialog->Open();
}

/// The generative panel's panel, when its extension is loaded.
InterfacePtr<IZekPanel> GenAIPanel()
{
    const auto panels = FromSession<IZekPanelManager>();
    return panels ? panels->QueryPanelByExtensionID(kGenAIPanelExtension) : InterfacePtr<IZekPanel>{};
}

/// Counts the selection notifications that pass without a panel refresh; one for the module.
int32_t gRefreshSuppression = 0;

/// Whether generative effects are offered, once it has been worked out: it is kept for the module's life.
struct GraphicEffectsAnswer {
    bool computed = false;
    bool available = false;
} gGraphicEffects;

} // namespace

void ZekGenAIUtils::SendCommand(const char* command, const std::optional<std::string>& payload)
{
    if (const auto controller = FromApplication<IZekController>())
        controller->ExecuteCommand(kGenAIPanelExtension, command, payload);
}

void ZekGenAIUtils::SendPairs(const char* command, const StringPairs& pairs)
{
    nlohmann::json payload = nlohmann::json::object();
    for (const auto& [key, value] : pairs)
        payload[key] = value;
    SendCommand(command, Encode(payload, kArbitraryWorkflowFailure));
}

GenAIError ZekGenAIUtils::SendPanelMessage(const char* command, const StringPairs& pairs)
{
    ShowGenAIPanel();
    SendPairs(command, pairs);
    return {};
}

void ZekGenAIUtils::NoteTextRequest()
{
    if (const Utils<IGenerativeFeatureUtils> features; features)
        features->NoteTextRequest();
}

GenAIError ZekGenAIUtils::GenerateImage(const std::string& prompt)
{
    if (prompt.empty())
        return {1, "Prompt cannot be empty"};
    SendCommand("textToImageGenerate",
                Encode({{"prompt", prompt}, {"workflowType", "generateImage"}}, kImageWorkflowFailure));
    return {};
}

GenAIError ZekGenAIUtils::ExpandImage(const std::string& prompt)
{
    SendCommand("expandImage", Encode({{"prompt", prompt}}, kImageWorkflowFailure));
    return {};
}

GenAIError ZekGenAIUtils::GenerateEffect(const StringPairs& pairs)
{
    SendPairs("generateEffect", pairs);
    return {};
}

void ZekGenAIUtils::NavigateTextToImage(const std::string& imageUri)
{
    SendCommand("textToImageNavigate", Encode(ImageUri(imageUri), kImageWorkflowFailure));
}

void ZekGenAIUtils::ReportVariation(const std::string& imageUri)
{
    SendCommand("reportVariation", Encode(ImageUri(imageUri), kImageWorkflowFailure));
}

void ZekGenAIUtils::LikeVariation(const std::string& imageUri)
{
    SendCommand("likeVariation", Encode(ImageUri(imageUri), kImageWorkflowFailure));
}

void ZekGenAIUtils::DislikeVariation(const std::string& imageUri)
{
    SendCommand("dislikeVariation", Encode(ImageUri(imageUri), kImageWorkflowFailure));
}

void ZekGenAIUtils::ShowGenAIMessageDialog(const std::string& text)
{
    const auto dialog = NewDialog(kGenAIMessageDialogView, IDialog::Kind::kModal);
    if (!dialog)
        return;
    if (const InterfacePtr<IStringValue> message{dialog.get()})
        message->Set(ZqString::Literal(text));
    OpenWithoutWaiting(dialog);
}

void ZekGenAIUtils::CloseGenAIProgressDialog()
{
    if (const auto dialog = FrontProgressDialog(); dialog && dialog->IsOpen())
        dialog->CloseDialog();
}

void ZekGenAIUtils::AdvanceGenAIProgress()
{
    const auto dialog = FrontProgressDialog();
    if (!dialog)
        return;
    const auto view = dialog->GetDialogPanel()->FindWidget(kProgressBarWidget, kSearchAllLevels);
    const InterfacePtr<IProgressBarControlData> bar{view.get()};
    if (!bar)
        return;
    const int32_t value = bar->GetValue();
    bar->SetValue(value + 1);
    view->Invalidate(false);
    // The next step comes from the main thread's loop, so that the interface stays responsive meanwhile; the bar
    // stops at 99 unless the dialog closes first.
    if (value < kLastProgressStepFrom) {
        if (const auto loop = lumocore::threads::GetRegisteredMainThread()) {
            // The closure keeps the utility alive until it has run.
            const InterfacePtr<IZekGenAIUtils> self(static_cast<const IZqUnknown*>(this));
            loop->Post([self] { self->AdvanceGenAIProgress(); }, kProgressStepDelay);
        }
    }
}

void ZekGenAIUtils::DisableGenAIProgressButton()
{
    ASSERT_MSG(lumocore::threads::CurrentThreadIsMainThread(), "TyThreading::IsMainThreadDomain()");
    const auto dialog = FrontProgressDialog();
    if (const auto button = dialog ? dialog->GetDialogPanel()->FindWidget(kCancelButtonWidgetID, kSearchAllLevels)
                                   : InterfacePtr<IControlView>{})
        button->Disable(true);
}

void ZekGenAIUtils::SyncGenAIAssets(const std::vector<GenAIAssetRecord>& created,
                                    const std::vector<GenAIAssetRecord>& deleted)
{
    SendCommand("invalSync", Encode({{"imagesToCreate", AssetList(created)}, {"imagesToDelete", AssetList(deleted)}},
                                    kSyncWorkflowFailure));
}

bool ZekGenAIUtils::IsGenAIPageItem(const UIDRef& item) const
{
    // A generated image is known by the URI of the picture that the item shows, which the generative service
    // recognises. The service keeps what it makes in the frame's own record and never behind a link, and a linked file
    // carries no mark of having been generated: no link can tell more than the service does.
    const Utils<IGeneratedAssetUtils> assets;
    if (!assets)
        return false;
    const std::string uri = assets->GetLinkURI(item);
    return !uri.empty() && assets->IsGeneratedAsset(uri, item.GetDataBase());
}

void ZekGenAIUtils::AbortGenAIOperation()
{
    SendCommand("abortOperation", Encode({{"imageIdentifier", 1}}, kImageWorkflowFailure));
}

void ZekGenAIUtils::DeleteGenAIVariation(const URI& asset)
{
    const Utils<IGeneratedAssetUtils> assets;
    if (!assets) {
        ASSERT_FAIL("GenAI Plugin is not available");
        return;
    }
    const std::string uri = asset.GetURI();
    UIDList placed;
    const int32_t count = assets->CountPlacements(uri, placed);
    if (count >= 1 && !ConfirmDeleteVariation())
        return;
    assets->DeleteVariation(uri, placed, count >= 1);
}

bool ZekGenAIUtils::ConfirmDeleteVariation()
{
    if (!CAlert::GetShowAlerts())
        return false;
    const auto dialog = NewDialog(kApplyAllAlertView, IDialog::Kind::kModal);
    if (!dialog)
        return false;
    // The question's own Cancel answer is button 91152, so the alert's standard Cancel gives way to it; and its
    // picture, of a placed variation, stands where the alert's question mark would.
    dialog->SetOwnCancelAnswer(true);
    const auto panel = dialog->GetDialogPanel();
    const auto widget = [&panel](WidgetID id) {
        return panel ? panel->FindWidget(id, kSearchAllLevels) : InterfacePtr<IControlView>{};
    };
    const auto setText = [&widget](WidgetID id, const char* key) {
        if (const InterfacePtr<ITextControlData> text{widget(id).get()})
            text->SetString(ZqString::Key(key), true, true, true);
    };
    if (const InterfacePtr<IPictureControlData> picture{widget(kApplyAllPictureWidget).get()})
        picture->SetPictureResource(kDeleteVariationPicture);
    dialog->SetTitle(ZqString::Key("kGenAIDeleteVariationWarningHeading"));
    if (const auto icon = widget(kApplyAllIconWidget))
        icon->Hide();
    setText(kOKButtonWidgetID, "kGenAIDeleteVariationWarningDeleteStr");
    setText(kApplyAllSecondButtonWidget, "kGenAIDeleteVariationWarningCancelStr");
    if (const auto cancel = widget(kApplyAllSecondButtonWidget))
        cancel->Show();
    if (const auto third = widget(kApplyAllThirdButtonWidget))
        third->Hide();
    // The alert's controller shows its string value in the panel's static text as it opens.
    if (const InterfacePtr<IStringValue> message{dialog.get()})
        message->Set(ZqString::Key("kGenAIDeleteVariationWarningMessage").Translated());
    dialog->Open();
    const InterfacePtr<IIntegerValue> answer{dialog.get()};
    return answer && answer->Get() == 1;
}

void ZekGenAIUtils::NotifyVariationDeleted(const URI& asset, const ZqString& modelHash, bool deleteFromDocStorage)
{
    SendCommand("deleteVariation", Encode({{"imageUri", asset.GetURI()},
                                           {"modelHash", modelHash.GetUTF8String()},
                                           {"shouldDeleteFromDocStorage", deleteFromDocStorage ? 1 : 0}},
                                          kImageWorkflowFailure));
}

TySDMEvent ZekGenAIUtils::ParsePanelUsageEvent(const std::string& text)
{
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        ASSERT_FAIL(kInvalidEventJSON);
        return TySDMEvent({}, {}, {}, {});
    }
    const auto textOf = [&json](std::string_view key) {
        const auto found = json.find(std::string(key));
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    std::array<std::string, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = textOf(kEventKeys[i]);
    if (std::ranges::any_of(names, &std::string::empty))
        ASSERT_FAIL(kInvalidEventJSON);
    TySDMEvent event(names[0], names[1], names[2], names[3]);
    // An object's members come in ascending order of their keys.
    for (const auto& [key, value] : json.items()) {
        if (std::ranges::find(kEventKeys, key) != kEventKeys.end())
            continue;
        if (value.is_string())
            event.AddSDMData(key, value.get<std::string>());
        else if (value.is_number())
            event.AddSDMData(key, TruncatedInteger(value.get<double>()));
    }
    return event;
}

void ZekGenAIUtils::LogPanelUsageEvent(const std::string& eventJson)
{
    TySDMEvent event = ParsePanelUsageEvent(eventJson);
    if (const Utils<IGeneratedAssetUtils> assets; assets)
        assets->LogAnalyticsEvent(std::move(event));
}

std::string ZekGenAIUtils::GetSelectedGenAIAssetURI() const
{
    const UIDList items = GetSelectedPageItems();
    if (items.Length() != 1)
        return {};
    // The frame's picture is its own content here, named by its URI.
    const InterfacePtr<IFrameContent> content{items.GetRef(0)};
    if (!content || content->GetKind() != IFrameContent::Kind::kPicture)
        return {};
    const std::string uri = content->GetContent().GetUTF8String();
    if (const Utils<IGeneratedAssetUtils> assets; !assets || !assets->IsGeneratedAsset(uri, items.GetDataBase()))
        ASSERT_FAIL("Selected asset should be a valid GenAI asset");
    return uri;
}

// The selection observer's refreshes go as events, which reach the panel's script only while it runs: a selection
// change starts no script of its own.
void ZekGenAIUtils::RefreshGenAIPanel()
{
    SendPanelEvent("refreshPanel");
}

void ZekGenAIUtils::ClearGenAIPanel()
{
    SendPanelEvent("clearPanel");
}

void ZekGenAIUtils::SendPanelEvent(const char* type)
{
    if (const auto controller = FromApplication<IZekController>())
        controller->DispatchExtensionEvent(kGenAIPanelExtension, type, "{}");
}

bool ZekGenAIUtils::IsGenAIServiceAvailable() const
{
    const Utils<IGeneratedAssetUtils> service;
    return service && service->IsServiceReachable();
}

std::map<std::string, int32_t> ZekGenAIUtils::GetFeatureFlagInfo(const std::string& feature) const
{
    int32_t mode = 0;
    const bool enabled = TyFeatureManager::IsFeatureEnabled(feature, mode);
    return {{"featureMode", mode}, {"isEnabled", enabled ? 1 : 0}};
}

std::string ZekGenAIUtils::GetFeatureFlagConfigJSON(const std::string& feature) const
{
    if (feature == kAltTextFlag) {
        int32_t mode = 0;
        const bool enabled = TyFeatureManager::IsFeatureEnabled(feature, mode);
        return Encode(AltTextConfig(mode, enabled), "Error encoding Gen Alt Text config JSON");
    }
    nlohmann::json config = nlohmann::json::object();
    for (const auto& [key, value] : GetFeatureFlagInfo(feature))
        config[key] = value;
    return Encode(config, "Error encoding feature flag config JSON");
}

void ZekGenAIUtils::CommitExpansion()
{
    SendCommand("commitExpansion", std::nullopt);
}

bool ZekGenAIUtils::IsFeatureActive(const std::string& feature)
{
    if (feature == kGraphicEffectsFlag && LanguageCode() != 1 && LanguageCode() != 2)
        return true;
    if (feature == kGenerativeTextFlag)
        return !IsGenerativeTextAvailable();
    int32_t mode = 0;
    const bool active = TyFeatureManager::IsFeatureEnabled(feature, mode) && mode != 0;
    if (feature == kAltTextFlag) {
        // The panel writes alternative text with the model that the flag names, and hears of it whenever it asks.
        if (std::string config = Encode(AltTextConfig(mode, active), "Error encoding Gen Alt Text config JSON");
            !config.empty())
            SendCommand("genAltTextFeatureFlagConfig", std::move(config));
    }
    return active;
}

bool ZekGenAIUtils::IsGenAIRegionRestricted() const
{
    if (GetSessionShortValue(kGenAIBlockedKey, 0) != 0)
        return true;
    const std::string country = GetUserCountry(false);
    return country.size() == 2 && std::ranges::find(kRestrictedCountries, country) != kRestrictedCountries.end();
}

void ZekGenAIUtils::SetRefreshSuppression(bool on)
{
    gRefreshSuppression = on ? 2 : 0;
}

bool ZekGenAIUtils::ConsumeRefreshSuppression()
{
    if (gRefreshSuppression < 1)
        return false;
    --gRefreshSuppression;
    return true;
}

bool ZekGenAIUtils::IsGenerativeTextAvailable() const
{
    if (IsGenAIRegionRestricted())
        return false;
    int32_t mode = 0;
    const bool disabled = TyFeatureManager::IsFeatureEnabled(kGenerativeTextFlag, mode);
    return mode == 0 || !disabled;
}

bool ZekGenAIUtils::IsGraphicEffectsAvailable() const
{
    // Asked anew each time: the cache keeps only an answer worked out in an English interface.
    const uint16_t language = LanguageCode();
    if (language == 0 || language > 2)
        return false;
    if (!gGraphicEffects.computed) {
        int32_t mode = 0;
        const bool disabled = TyFeatureManager::IsFeatureEnabled(kGraphicEffectsFlag, mode);
        gGraphicEffects = {.computed = true, .available = mode == 0 || !disabled};
    }
    return gGraphicEffects.available;
}

UIDList ZekGenAIUtils::GetSelectedPageItems() const
{
    UIDList items;
    const auto manager = ActiveSelection();
    const auto csb = manager ? manager->QueryCSB(kLayoutCSBBoss) : nullptr;
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()})
        data->GetItems(items);
    return items;
}

bool ZekGenAIUtils::IsShapeEligibleForEffects(const UIDRef& item) const
{
    const Utils<IPageItemKindTests> kinds;
    // An item that stands apart from the ones the user arranges takes no effect; the host tells only this one kind of
    // item apart.
    if (!kinds || kinds->IsExcluded(item))
        return false;
    // A plain shape is a graphic frame that holds nothing; an item that holds only one such shape is a shape too.
    if (const InterfacePtr<IPageItemHierarchy> hierarchy{item}; hierarchy && hierarchy->GetChildCount() <= 1) {
        const UIDRef target =
            hierarchy->GetChildCount() == 1 ? UIDRef(item.GetDataBase(), hierarchy->GetChildUID(0)) : item;
        if (kinds->IsEmptyGraphicFrame(target))
            return true;
    }
    // A frame's picture is its own content here, so the frame that shows it is the graphic frame: it takes an effect
    // only when the graphic is a generated effect.
    if (kinds->IsPictureFrame(item))
        return IsGenerativeEffectAsset(kInvalidUIDRef);
    // A graphic frame that holds nothing yet is a plain shape, which an effect fills; one that holds a film or a sound
    // is not empty.
    if (kinds->IsEmptyGraphicFrame(item))
        return true;
    return IsTextFrameEligibleForEffects(item);
}

bool ZekGenAIUtils::IsSelectedShapeEligible() const
{
    const UIDList items = GetSelectedPageItems();
    return items.Length() == 1 && IsShapeEligibleForEffects(items.GetRef(0));
}

bool ZekGenAIUtils::GetGenerativeEffectTarget(std::string* category) const
{
    if (IsGenAIRegionRestricted() || !IsGraphicEffectsAvailable())
        return false;
    const bool shape = IsSelectedShapeEligible();
    if (shape && category) {
        *category = "Shape";
        (void)GetTextEffectTarget(category);
        return true;
    }
    return shape || GetTextEffectTarget(category);
}

bool ZekGenAIUtils::GetTextEffectTarget(std::string* category) const
{
    const UIDList items = GetSelectedPageItems();
    if (items.Length() == 1) {
        const bool frame = IsTextFrameEligibleForEffects(items.GetRef(0));
        if (frame && category)
            *category = "TextFrame";
        return frame;
    }
    const bool text = IsTextSelectionEligibleForEffects();
    if (text && category)
        *category = "TextSelection";
    return text;
}

GenAIError ZekGenAIUtils::InvokeTextToImageModal()
{
    if (const auto panel = GenAIPanel()) {
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        if (panels && !panels->IsPanelShown(panel->GetActionID()))
            panels->ShowPanel(panel->GetActionID(), true);
    }
    SendCommand("invokeT2IModal", std::string());
    return {};
}

bool ZekGenAIUtils::FrameHasAreaToExpand(const UIDRef& frame, bool honourStroke) const
{
    const InterfacePtr<IPageItemGeometry> frameGeometry{frame};
    if (!frameGeometry)
        return false;
    const auto inner = ContentBounds(frame);
    if (!inner)
        return false;
    // Geometry is kept in spread coordinates, which are the pasteboard's. Frames here draw no stroke, so honouring
    // it moves no edge.
    (void)honourStroke;
    const ZqRect outer = frameGeometry->GetBoundingBox();
    return inner->top - kExpandTolerance > outer.top || outer.bottom > inner->bottom + kExpandTolerance
           || inner->left - kExpandTolerance > outer.left || outer.right > inner->right + kExpandTolerance;
}

bool ZekGenAIUtils::IsImageEligibleForGenAI(const UIDRef& item) const
{
    if (GetGenerativeEffectTarget(nullptr))
        return false;
    // A frame's picture is its own content here, not a placed child: the frame itself is the image, and its link is
    // the image's.
    const Utils<IPageItemKindTests> kinds;
    const Utils<IItemLinkUtils> links;
    if (!kinds || !links || !kinds->IsPictureFrame(item))
        return false;
    const UIDRef link = links->GetLink(item);
    // A picture without a link is kept in the document alone, as a pasted or a generated one is.
    if (!link)
        return true;
    const InterfacePtr<IItemLink> itemLink{link};
    const InterfacePtr<ILinkedResource> resource{itemLink ? UIDRef(item.GetDataBase(), itemLink->GetResourceUID())
                                                          : UIDRef()};
    if (!resource)
        return false;
    const int32_t type = resource->GetFileType();
    const bool takesRequests = type == FileTypeRegistry::kJPEGFileType || type == FileTypeRegistry::kPNGFileType
                               || type == FileTypeRegistry::kWebPFileType || IsGenAIPageItem(item);
    return takesRequests && !links->IsLinkSourceMissing(item);
}

bool ZekGenAIUtils::IsGenerativeEffectAsset(const UIDRef& item) const
{
    UIDRef target = item;
    if (target == kInvalidUIDRef) {
        const UIDList items = GetSelectedPageItems();
        if (items.Length() != 1)
            return false;
        target = items.GetRef(0);
    }
    // A frame's picture is its own content here: the frame that shows it is the graphic frame.
    const InterfacePtr<IFrameContent> content{target};
    if (!content || content->GetKind() != IFrameContent::Kind::kPicture || !IsGenAIPageItem(target))
        return false;
    const Utils<IGeneratedAssetUtils> assets;
    const auto kind = assets ? assets->GetAssetKind(assets->GetLinkURI(target)) : std::nullopt;
    return kind == kGeneratedEffectKind;
}

bool ZekGenAIUtils::IsSelectedEmptyGraphicFrame() const
{
    const UIDList items = GetSelectedPageItems();
    const Utils<IPageItemKindTests> kinds;
    return items.Length() == 1 && kinds && kinds->IsEmptyGraphicFrame(items.GetRef(0));
}

void ZekGenAIUtils::SetGenAIActionFlagOn()
{
    if (const Utils<IGenerativeFeatureUtils> features; features)
        features->SetPanelActionSwitch(true);
}

void ZekGenAIUtils::SetGenAIActionFlagOff()
{
    if (const Utils<IGenerativeFeatureUtils> features; features)
        features->SetPanelActionSwitch(false);
}

void ZekGenAIUtils::OpenGenAIOnboardingSample(const std::string& name)
{
    const bool effect = name == "TryGenEffect";
    TyFile sample = FileUtils::GetPresetsFolder(ZqString::Literal("WhatsNewOnboarding"));
    if (sample.IsEmpty())
        return;
    FileUtils::AppendPath(&sample, ZqString::Literal(effect ? "GenFill" : "TextToImage"));
    FileUtils::AppendPath(&sample, ZqString::Literal(effect ? "SampleGenFillFile.tysd" : "SampleText2ImgFile.tysd"));
    if (!FileUtils::DoesFileExist(sample))
        return;
    if (const Utils<IZekHomeScreenUtils> opener; opener)
        opener->Open(IZekHomeScreenUtils::kFilePath, FileUtils::TyFileToZqString(sample).GetUTF8String());
    // The sample's page items carry no names here, so there is no named object to select once it is open: the
    // document opens with nothing selected.
}

void ZekGenAIUtils::LogGenFillRenderEvent()
{
    std::string category;
    (void)GetGenerativeEffectTarget(&category);
    TySDMEvent event("Creation", "Gen Fill", "render", "quick-action");
    event.AddSDMData("content.category", category);
    if (const Utils<IGeneratedAssetUtils> assets; assets)
        assets->LogAnalyticsEvent(std::move(event));
}

void ZekGenAIUtils::ShowGenFillOutlineError()
{
    CAlert::WarningAlert(ZqString::Key("kGenFillOutlineError"));
}

void ZekGenAIUtils::SendAnalyticsEventToPanel(const StringPairs& pairs)
{
    SendPairs("logAnalyticsEvent", pairs);
}

void ZekGenAIUtils::GenerateAndApplyAltText()
{
    SendCommand("generateAndApplyAltText", std::nullopt);
}

GenAIError ZekGenAIUtils::GenerateText(const std::string& prompt)
{
    NoteTextRequest();
    return SendPanelMessage("generateText", {{"prompt", prompt}});
}

GenAIError ZekGenAIUtils::ShortenText(const std::string& prompt)
{
    NoteTextRequest();
    return SendPanelMessage("shortenText", {{"prompt", prompt}});
}

GenAIError ZekGenAIUtils::LengthenText(const std::string& prompt)
{
    NoteTextRequest();
    return SendPanelMessage("lengthenText", {{"prompt", prompt}});
}

GenAIError ZekGenAIUtils::SendCopyFit(const std::string& textInFrame, const std::string& remainingChars,
                                      const std::string& remainingWords)
{
    StringPairs pairs;
    if (!textInFrame.empty())
        pairs.emplace("textInFrame", textInFrame);
    if (!remainingChars.empty())
        pairs.emplace("remainingCharsNumber", remainingChars);
    if (!remainingWords.empty())
        pairs.emplace("remainingWordsNumber", remainingWords);
    return SendPanelMessage("copyFit", pairs);
}

GenAIError ZekGenAIUtils::RephraseText(const std::string& prompt, const std::string& tone)
{
    NoteTextRequest();
    StringPairs pairs{{"prompt", prompt}};
    if (!tone.empty())
        pairs.emplace("tone", tone);
    return SendPanelMessage("rephraseText", pairs);
}

void ZekGenAIUtils::ShowGenAIPanel()
{
    const auto panel = GenAIPanel();
    if (!panel)
        return;
    // Brought forward whether it was shown or not.
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        panels->ShowPanel(panel->GetActionID(), true);
}

void ZekGenAIUtils::ShowWordLimitAlert()
{
    const auto dialog = NewDialog(kWarningWithCancelView, IDialog::Kind::kModal);
    if (!dialog)
        return;
    dialog->SetTitle(ZqString::Key("kGenVUZ2CWordLimitAlertTitle"));
    if (const InterfacePtr<IStringValue> message{dialog.get()})
        message->Set(ZqString::Key("kGenVUZ2CWordLimitAlertMessage").Translated());
    if (const auto panel = dialog->GetDialogPanel()) {
        if (const InterfacePtr<ITextControlData> close{panel->FindWidget(kOKButtonWidgetID, kSearchAllLevels).get()})
            close->SetString(ZqString::Key("kGenVUZ2CWordLimitAlertCloseBtn"), true, true, true);
        // Nothing to cancel: the one button closes the alert.
        if (const auto cancel = panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels))
            cancel->Hide();
    }
    OpenWithoutWaiting(dialog);
}

namespace {

constexpr ImplementationOf<IZekGenAIUtils> kZekGenAIUtilsImpl{137401};

REGISTER_IMPLEMENTATION(ZekGenAIUtils, kZekGenAIUtilsImpl);

const AddIn kOnUtils{kUtilsBoss, {kZekGenAIUtilsImpl}};

} // namespace
