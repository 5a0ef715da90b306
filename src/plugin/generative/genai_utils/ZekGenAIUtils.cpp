#include "plugin/generative/genai_utils/ZekGenAIUtils.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPlugIn.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/ITextControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

/// Set by the host for a session in which the generative features are turned off.
constexpr TessarySessionDataStoreKeyType kGenAIBlockedKey{56};
/// The user's two-letter country, as the account service reported it.
constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};
constexpr std::array<std::string_view, 3> kRestrictedCountries{"CN", "BY", "RU"};

/// The longest frame text that a text effect takes, in characters.
constexpr std::size_t kMaxEffectTextLength = 25;

template <class Suite>
InterfacePtr<Suite> EnabledSuite(const ISelectionManager& manager)
{
    if (!manager.IsSuiteEnabled(Suite::kIID))
        return {};
    return InterfacePtr<Suite>::Adopt(static_cast<Suite*>(manager.QuerySuite(Suite::kIID, false)));
}

InterfacePtr<ISelectionManager> ActiveSelection()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
}

UIDList SelectedPageItems(const ISelectionManager& selection)
{
    UIDList items;
    if (const auto data = EnabledSuite<ISelectionDataSuitePrivate>(selection))
        data->GetItems(items);
    return items;
}

/// A run of 1 to 25 characters that holds more than white space.
bool IsTextEligibleForEffects(const std::string& text)
{
    if (text.empty() || text.size() > kMaxEffectTextLength)
        return false;
    return !std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsTextFrameEligibleForEffects(const UIDRef& item)
{
    const InterfacePtr<IFrameContent> content{item};
    return content && content->GetKind() == IFrameContent::Kind::kText
           && IsTextEligibleForEffects(content->GetContent().GetUTF8String());
}

std::string Encode(const nlohmann::json& payload)
{
    return payload.dump();
}

} // namespace

void ZekGenAIUtils::SendCommand(const char* command, const std::optional<std::string>& payload)
{
    if (const auto controller = FromApplication<IZekController>())
        controller->ExecuteCommand(kGenAIPanelExtension, command, payload);
}

GenAIError ZekGenAIUtils::SendPanelMessage(const char* command, const StringPairs& pairs)
{
    ShowGenAIPanel();
    nlohmann::json payload = nlohmann::json::object();
    for (const auto& [key, value] : pairs)
        payload[key] = value;
    SendCommand(command, Encode(payload));
    return {};
}

void ZekGenAIUtils::AbortGenAIOperation()
{
    SendCommand("abortOperation", Encode({{"imageIdentifier", 1}}));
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
    return !TyFeatureManager::IsFeatureEnabled("DISABLE_GENERATIVE_TEXT");
}

bool ZekGenAIUtils::IsGraphicEffectsAvailable() const
{
    const UILanguage language = WLocaleSetting::GetLocale().language;
    if (language != UILanguage::kEnglishUS && language != UILanguage::kEnglishUK)
        return false;
    int32_t mode = 0;
    const bool disabled = TyFeatureManager::IsFeatureEnabled("DISABLE_GRAPHIC_EFFECTS", mode);
    return mode == 0 || !disabled;
}

bool ZekGenAIUtils::IsSelectedShapeEligible() const
{
    // The document model has no paths of its own: a frame that holds nothing is the shape that an effect fills.
    const auto selection = ActiveSelection();
    if (!selection)
        return false;
    const UIDList items = SelectedPageItems(*selection);
    if (items.Length() != 1)
        return false;
    const InterfacePtr<IFrameContent> content{items.GetRef(0)};
    return content && content->GetKind() == IFrameContent::Kind::kEmpty;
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
    const auto selection = ActiveSelection();
    if (!selection)
        return false;
    const UIDList items = SelectedPageItems(*selection);
    if (items.Length() == 1) {
        const bool frame = IsTextFrameEligibleForEffects(items.GetRef(0));
        if (frame && category)
            *category = "TextFrame";
        return frame;
    }
    const bool text = selection->IsSuiteEnabled(ITextSelectionSuite::kIID);
    if (text && category)
        *category = "TextSelection";
    return text;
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
