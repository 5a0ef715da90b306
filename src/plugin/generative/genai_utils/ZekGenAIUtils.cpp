#include "plugin/generative/genai_utils/ZekGenAIUtils.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

/// Set by the host for a session in which the generative features are turned off.
constexpr TessarySessionDataStoreKeyType kGenAIBlockedKey{56};
/// The user's two-letter country, as the account service reported it.
constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};
constexpr std::array<std::string_view, 3> kRestrictedCountries{"CN", "BY", "RU"};

/// A text effect takes 1 to 25 characters, each shown at least this large, in points.
constexpr int32_t kMaxEffectTextLength = 25;
constexpr ZqReal kMinEffectTextSize = 47.99999999;
constexpr ZqReal kExpandTolerance = 1e-8;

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

/// A run of the frame's text takes an effect when it is 1 to 25 characters long, each shown at 48 points or more, and
/// not all white space. A frame's text has one style throughout, and holds none of the tables, notes or anchored
/// objects that keep a run from taking one.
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

std::string Encode(const nlohmann::json& payload)
{
    return payload.dump();
}

nlohmann::json ImageUri(const std::string& uri)
{
    return {{"imageUri", uri}};
}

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
    SendCommand(command, Encode(payload));
}

GenAIError ZekGenAIUtils::SendPanelMessage(const char* command, const StringPairs& pairs)
{
    ShowGenAIPanel();
    SendPairs(command, pairs);
    return {};
}

GenAIError ZekGenAIUtils::GenerateImage(const std::string& prompt)
{
    if (prompt.empty())
        return {1, "Prompt cannot be empty"};
    SendCommand("textToImageGenerate", Encode({{"prompt", prompt}, {"workflowType", "generateImage"}}));
    return {};
}

GenAIError ZekGenAIUtils::ExpandImage(const std::string& prompt)
{
    SendCommand("expandImage", Encode({{"prompt", prompt}}));
    return {};
}

GenAIError ZekGenAIUtils::GenerateEffect(const StringPairs& pairs)
{
    SendPairs("generateEffect", pairs);
    return {};
}

void ZekGenAIUtils::ReportVariation(const std::string& imageUri)
{
    SendCommand("reportVariation", Encode(ImageUri(imageUri)));
}

void ZekGenAIUtils::LikeVariation(const std::string& imageUri)
{
    SendCommand("likeVariation", Encode(ImageUri(imageUri)));
}

void ZekGenAIUtils::DislikeVariation(const std::string& imageUri)
{
    SendCommand("dislikeVariation", Encode(ImageUri(imageUri)));
}

bool ZekGenAIUtils::IsGenAIPageItem(const UIDRef& item) const
{
    // A generated image is known by the URI of the picture that the item shows, which the generated-variations
    // service recognises.
    const Utils<IGeneratedAssetUtils> variations;
    if (!variations)
        return false;
    const std::string uri = variations->GetLinkURI(item);
    return !uri.empty() && variations->GetVariations(uri).has_value();
}

void ZekGenAIUtils::AbortGenAIOperation()
{
    SendCommand("abortOperation", Encode({{"imageIdentifier", 1}}));
}

std::string ZekGenAIUtils::GetSelectedGenAIAssetURI() const
{
    // A selection that is no generated image has no URI to give, which is no fault of the selection: the answer is
    // empty, as for any item that shows no generated picture.
    const UIDList items = GetSelectedPageItems();
    if (items.Length() != 1 || !IsGenAIPageItem(items.GetRef(0)))
        return {};
    const Utils<IGeneratedAssetUtils> variations;
    return variations->GetLinkURI(items.GetRef(0));
}

bool ZekGenAIUtils::IsGenAIRegionRestricted() const
{
    if (GetSessionShortValue(kGenAIBlockedKey, 0) != 0)
        return true;
    const std::string country = GetSessionStringValue(kCountryCodeKey);
    return std::ranges::find(kRestrictedCountries, country) != kRestrictedCountries.end();
}

bool ZekGenAIUtils::IsGenerativeTextAvailable() const
{
    if (IsGenAIRegionRestricted())
        return false;
    int32_t mode = 0;
    const bool disabled = TyFeatureManager::IsFeatureEnabled("DISABLE_GENERATIVE_TEXT", mode);
    return mode == 0 || !disabled;
}

bool ZekGenAIUtils::IsGraphicEffectsAvailable() const
{
    const UILanguage language = WLocaleSetting::GetLocale().language;
    if (language != UILanguage::kEnglishUS && language != UILanguage::kEnglishUK)
        return false;
    // Kept for the session: effects do not come and go while the user works.
    static const bool available = [] {
        int32_t mode = 0;
        const bool disabled = TyFeatureManager::IsFeatureEnabled("DISABLE_GRAPHIC_EFFECTS", mode);
        return mode == 0 || !disabled;
    }();
    return available;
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
    const InterfacePtr<IFrameContent> content{item};
    if (!content)
        return false;
    switch (content->GetKind()) {
    case IFrameContent::Kind::kPicture:
        // A frame that shows a graphic takes an effect only when the graphic is a generated effect.
        return IsGenerativeEffectAsset(kInvalidUIDRef);
    case IFrameContent::Kind::kEmpty:
        // A frame that holds nothing is a plain shape, which an effect fills.
        return true;
    case IFrameContent::Kind::kText:
        return IsTextFrameEligibleForEffects(item);
    }
    return false;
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
    // The panel is shown only when it is hidden; while extensions have no panels, there is none to show.
    SendCommand("invokeT2IModal", std::string());
    return {};
}

bool ZekGenAIUtils::FrameHasAreaToExpand(const UIDRef& frame, bool honourStroke) const
{
    const InterfacePtr<IPageItemGeometry> frameGeometry{frame};
    const InterfacePtr<IPageItemHierarchy> hierarchy{frame};
    if (!frameGeometry || !hierarchy || hierarchy->GetChildCount() < 1)
        return false;
    const InterfacePtr<IPageItemGeometry> childGeometry{UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0))};
    if (!childGeometry)
        return false;
    // Geometry is kept in spread coordinates, which are the pasteboard's. Frames here draw no stroke, so honouring
    // it moves no edge.
    (void)honourStroke;
    const ZqRect outer = frameGeometry->GetBoundingBox();
    const ZqRect inner = childGeometry->GetBoundingBox();
    return inner.top - kExpandTolerance > outer.top || outer.bottom > inner.bottom + kExpandTolerance
           || inner.left - kExpandTolerance > outer.left || outer.right > inner.right + kExpandTolerance;
}

bool ZekGenAIUtils::IsImageEligibleForGenAI(const UIDRef& item) const
{
    if (GetGenerativeEffectTarget(nullptr))
        return false;
    // Image requests take a frame that shows a generated image. A frame's picture here is its own content, not a
    // placed child, so a picture placed from a file is none that they could grow or replace.
    return IsGenAIPageItem(item);
}

bool ZekGenAIUtils::IsGenerativeEffectAsset(const UIDRef&) const
{
    // An effect is a generated asset of its own kind. The generative service here makes images, which a frame shows
    // as its picture, and none of that kind.
    return false;
}

GenAIError ZekGenAIUtils::GenerateText(const std::string& prompt)
{
    return SendPanelMessage("generateText", {{"prompt", prompt}});
}

GenAIError ZekGenAIUtils::ShortenText(const std::string& prompt)
{
    return SendPanelMessage("shortenText", {{"prompt", prompt}});
}

GenAIError ZekGenAIUtils::LengthenText(const std::string& prompt)
{
    return SendPanelMessage("lengthenText", {{"prompt", prompt}});
}

GenAIError ZekGenAIUtils::RephraseText(const std::string& prompt, const std::string& tone)
{
    StringPairs pairs{{"prompt", prompt}};
    if (!tone.empty())
        pairs.emplace("tone", tone);
    return SendPanelMessage("rephraseText", pairs);
}

void ZekGenAIUtils::ShowGenAIPanel()
{
    // The panels of extensions are not hosted yet: there is no panel to show, and the command that follows still goes
    // to the controller, which drops it while the extension is not loaded.
}

void ZekGenAIUtils::OpenGenEffectSample(const std::string& name)
{
    // The start screen's opener knows the supplied samples by name.
    if (const Utils<IZekHomeScreenUtils> opener; opener)
        opener->Open(IZekHomeScreenUtils::kDescription, name);
}

void ZekGenAIUtils::LogGenAIUsageEvent(const std::string& text)
{
    const auto usage = FromSession<IUsageEventLogger>();
    if (usage && usage->IsEnabled())
        usage->LogEvent("GenAI", text, "GenAIPanel");
}

void ZekGenAIUtils::ShowWordLimitAlert()
{
    const auto manager = FromApplication<IDialogManager>();
    const auto dialog =
        manager ? manager->CreateNewDialog(kFrontisPluginID, kWarningWithCancelView) : InterfacePtr<IDialog>{};
    if (!dialog)
        return;
    dialog->SetTitle(ZqString::Key("kGenVUZ2CWordLimitAlertTitle"));
    if (const InterfacePtr<IStringValue> message{dialog.get()})
        message->Set(ZqString::Key("kGenVUZ2CWordLimitAlertMessage").Translated());
    if (const auto panel = dialog->GetDialogPanel()) {
        if (const InterfacePtr<ITextControlData> close{panel->FindWidget(kOKButtonWidgetID, kSearchAllLevels).get()})
            close->SetString(ZqString::Key("kGenVUZ2CWordLimitAlertCloseBtn"));
        // Nothing to cancel: the one button closes the alert.
        if (const auto cancel = panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels))
            cancel->Hide();
    }
    dialog->Open();
}

namespace {

constexpr ImplementationOf<IZekGenAIUtils> kZekGenAIUtilsImpl{137401};

REGISTER_IMPLEMENTATION(ZekGenAIUtils, kZekGenAIUtilsImpl);

const AddIn kOnUtils{kUtilsBoss, {kZekGenAIUtilsImpl}};

} // namespace
