// The dispatchers of the client host API: each routes the number of a host function to that function, or does the
// entry's small piece of work itself. A number that names nothing reports its kind's assertion and answers the kind's
// neutral result; the object stays usable.

#include "plugin/extensions/client/ZekClientHelper.h"

#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/extensions/IPanelCommandReceiver.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "platform/lumo/core/Assertions.h"

namespace {

namespace tessary = lumozekhost::tessary;

constexpr const char* kUnsupportedResult = "UnSupported Result";
constexpr const char* kUnknownText = "not supposed to reach here or may be you have added an entry to "
                                     "StringReturnCallbackType and forgot to handle it here.";
constexpr const char* kUnknownBoolean = "not supposed to reach here or may be you have added an entry to "
                                        "BooleanResultCallbackType and forgot to handle it here.";
constexpr const char* kUnknownInteger = "not supposed to reach here or may be you have added an entry to "
                                        "IntegerReturnCallbackType and forgot to handle it here.";
constexpr const char* kUnknownFloat = "not supposed to reach here or may be you have added an entry to "
                                      "FloatReturnCallbackType and forgot to handle it here.";
constexpr const char* kUnknownPromise = "not supposed to reach here or may be you have added an entry to "
                                        "TyPromiseCallBackFunction and forgot to handle it here.";
constexpr const char* kUnknownSelk = "not supposed to reach here or may be you have added an entry to "
                                     "TySelkInfoCallBackFunction and forgot to handle it here.";
constexpr const char* kNoDocumentData = "No document data to open local document??";
constexpr const char* kNoTutorialId = "No Tutorial ID to open a tutorial???";
constexpr const char* kNoPresetData = "No Preset data to open a preset document??";

/// The report of this file without a message of its own.
#define ASSERT_UNHANDLED() ASSERT_FAIL(std::string_view())

/// Removes the home-screen status on every way out of a boolean dispatcher, an exception included.
struct HomeScreenStatusCleanup {
    HomeScreenStatusCleanup() = default;
    HomeScreenStatusCleanup(const HomeScreenStatusCleanup&) = delete;
    HomeScreenStatusCleanup& operator=(const HomeScreenStatusCleanup&) = delete;
    ~HomeScreenStatusCleanup() { TessarySessionDataManager::GetInstance().Remove(kHomeScreenStatusKey); }
};

void AssertWhenEmpty(const std::string& text, const char* message)
{
    if (text.empty())
        ASSERT_FAIL(message);
}

// The host-specific twins of the general values are these offsets above them.
constexpr int kTessaryIntegerTwin = 1;
constexpr int kTessaryBooleanTwin = 9;
constexpr int kTessaryTextTwin = 14;
constexpr int kTessaryActionTwin = 11;

} // namespace

std::pair<std::string, std::string> SplitAtFirstLineFeed(const std::string& text)
{
    const auto lineFeed = text.find('\n');
    if (lineFeed == std::string::npos)
        return {};
    return {text.substr(lineFeed + 1), text.substr(0, lineFeed)};
}

// The entries that the general family and its host-specific twins share, by general value.

bool ZekClientHelper::AnswerSharedBoolean(int value, const std::string& text, bool& answered)
{
    answered = true;
    switch (value) {
    case 0:
        return HasOpenDocumentAndFeature();
    case 1:
        return IsHomeScreenShown();
    case 2:
        return true;
    case 3:
        return false;
    case 4:
        return true;
    case 5:
        return IsPanelFeatureEnabled(text);
    default:
        answered = false;
        return false;
    }
}

std::string ZekClientHelper::AnswerSharedText(int value, bool& answered)
{
    answered = true;
    switch (value) {
    case 0:
        return GetDocumentOpenText();
    case 1:
        return GetCloudDocExtension();
    case 2:
        return {};
    default:
        answered = false;
        return {};
    }
}

bool ZekClientHelper::PerformSharedAction(int value, const std::string& text)
{
    switch (value) {
    case 0:
        HideHomeScreen();
        return true;
    case 1:
        ShowNewDocumentDialog();
        return true;
    case 2:
        ShowOpenDocumentWithUsageEvent();
        return true;
    case 5:
        return true;
    case 6:
        AssertWhenEmpty(text, kNoDocumentData);
        OpenTryTutorial(text);
        return true;
    case 7:
        AssertWhenEmpty(text, kNoTutorialId);
        OpenLearnTutorial(text);
        return true;
    case 8:
        AssertWhenEmpty(text, kNoPresetData);
        OpenPresetDocument(text);
        return true;
    case 9:
        ShowInterfacePreferences();
        return true;
    default:
        return false;
    }
}

void ZekClientHelper::ShowOpenDocumentWithUsageEvent()
{
    // The usage log belongs to the main thread, as the dialog does; the event is logged there, just before it.
    RunOnMainThread([] {
        if (const Utils<ExtensionPanelUtils> panels; panels)
            panels->LogUsageEvent(TySDMEvent("Home Navigation", "Main", "click", "open"));
    });
    ShowOpenDocumentFromHomeScreen();
}

void ZekClientHelper::RunHostUtils143439Command()
{
    RunOnMainThread([] {
        if (const Utils<IPanelCommandReceiver> receiver; receiver)
            receiver->RunCommand();
    });
}

// The general family.

std::string ZekClientHelper::HandleStringReturn(lumozekhost::StringReturnCallbackType value)
{
    bool answered = false;
    std::string text = AnswerSharedText(value, answered);
    if (answered)
        return text;
    ASSERT_FAIL(kUnknownText);
    return kUnsupportedResult;
}

bool ZekClientHelper::HandleBooleanResult(lumozekhost::BooleanResultCallbackType value,
                                          const std::optional<std::string>& text)
{
    const HomeScreenStatusCleanup cleanup;
    const std::string argument = text.value_or(std::string());
    bool answered = false;
    const bool answer = AnswerSharedBoolean(value, argument, answered);
    if (answered)
        return answer;
    ASSERT_FAIL(kUnknownBoolean);
    return false;
}

int ZekClientHelper::HandleIntegerReturn(lumozekhost::IntegerReturnCallbackType value)
{
    if (value == 0)
        return GetHostUtilsInt90919();
    ASSERT_FAIL(kUnknownInteger);
    return 0;
}

void ZekClientHelper::HandleActionToPerform(lumozekhost::ActionToPerformType value, std::string text)
{
    if (!PerformSharedAction(value, text))
        ASSERT_UNHANDLED();
}

// The host-specific family.

std::string ZekClientHelper::HandleTessaryStringReturn(tessary::StringReturnCallbackType value, const std::string& text)
{
    switch (value) {
    case 0:
        return GetHomeScreenText(text);
    case 1:
        return GetUsageDataText();
    case 2:
        return GetStylePackText(text);
    case 4:
        return TimelineGetCloudDocClientId();
    case 5:
        return TimelineGetCloudDocumentState();
    case 6:
        return TimelineGetVersionRetentionLimit();
    case 7:
        return TimelineGetCloudDocAccessToken();
    case 8:
        return TimelineGetUserEmailAndGuid();
    case 9:
        return TimelineRevertToVersion(text);
    case 10:
        return GetUIElementBounds(text);
    case 11:
        return GetHostAppInfo();
    case 12:
        return ShareSheetGetAppLocale();
    case 17:
        return QueryGenAIText(text);
    case 18:
        return TimelineGetAssetMediaTypeString();
    case 19:
        return ProcessAssistantPrompt(text);
    case 20:
        return ClearAssistantConversation();
    case 21:
        return ApproveAssistantScript();
    case 22:
        return RejectAssistantScript();
    case 23:
        return GetAssistantDailyLimits();
    default:
        break;
    }
    bool answered = false;
    std::string shared = AnswerSharedText(value - kTessaryTextTwin, answered);
    if (answered && value >= kTessaryTextTwin)
        return shared;
    ASSERT_FAIL(kUnknownText);
    return kUnsupportedResult;
}

bool ZekClientHelper::HandleTessaryBooleanResult(tessary::BooleanResultCallbackType value,
                                                 const boost::optional<std::string>& text)
{
    const HomeScreenStatusCleanup cleanup;
    const std::string argument = text ? *text : std::string();
    switch (value) {
    case 0:
        return CheckHomeScreenStatus('B', argument);
    case 1:
        return CheckHomeScreenStatus('C', argument);
    case 2:
        HomeScreenTextOperation('A', argument);
        return true;
    case 3:
        return GetHostIntValue(argument);
    case 4:
        return SetHostIntValue(argument);
    case 5:
        return HandLinkTextToLinkUtility(argument);
    case 6:
        return true;
    case 7:
        return RunStylePackQuery(argument);
    case 8:
        return IsSessionFlagClear();
    case 16:
        return QueryGenAIStateA();
    case 17:
        return QueryGenAIStateB(argument);
    case 18:
        return QueryGenAIStateC();
    case 19:
        return QueryGenAIStateD();
    case 20: {
        const auto state = QuerySessionState();
        return state && QuerySessionStateAnswer(*state);
    }
    default:
        break;
    }
    if (value >= kTessaryBooleanTwin && value <= kTessaryBooleanTwin + 5) {
        bool answered = false;
        return AnswerSharedBoolean(value - kTessaryBooleanTwin, argument, answered);
    }
    ASSERT_FAIL(kUnknownBoolean);
    return false;
}

bool ZekClientHelper::CheckHomeScreenStatus(char operation, const std::string& text)
{
    HomeScreenTextOperation(operation, text);
    return GetSessionShortValue(kHomeScreenStatusKey, 0) != 1;
}

int ZekClientHelper::HandleTessaryIntegerReturn(tessary::IntegerReturnCallbackType value)
{
    switch (value) {
    case 0:
        return GetHostIntegerConstant();
    case kTessaryIntegerTwin:
        return GetHostUtilsInt90919();
    default:
        ASSERT_FAIL(kUnknownInteger);
        return 0;
    }
}

float ZekClientHelper::HandleTessaryFloatReturn(tessary::FloatReturnCallbackType value)
{
    if (value == 0)
        return GetHostUtilsReal1664();
    ASSERT_FAIL(kUnknownFloat);
    return 0.0f;
}

void ZekClientHelper::HandleTessaryActionToPerform(tessary::ActionToPerformType value, const std::string& text)
{
    switch (value) {
    case 0:
        AssertWhenEmpty(text, kNoPresetData);
        OpenDocumentFromJSON(text);
        return;
    case 1:
        SendDataGroupEvent(text);
        return;
    case 2:
        RunHomeScreenCommand();
        return;
    case 4:
        TimelineRestoreVersion(text);
        return;
    case 5:
        ShareSheetSetOpenedDialog(text);
        return;
    case 6:
        ForwardToHostUtils143439(text);
        return;
    case 7:
        RunHostUtils143439Command();
        return;
    case 8:
        OnNewStylePack();
        return;
    case 9:
        OnEditStylePack(text);
        return;
    case 10:
        OnDeleteStylePack(text);
        return;
    case 21:
        InvokeGenAITextActionA(text);
        return;
    case 22:
        RunGenAIActionAndWaitIdle();
        return;
    case 23:
        InvokeGenAIPanelAction();
        return;
    case 24:
        InvokeGenAIMainThreadAction();
        return;
    case 25:
        ForwardToHostUtils143449(text);
        return;
    case 26:
        InvokeGenAITextActionB(text);
        return;
    case 27:
        return;
    case 28:
        LogGenAIUsageEvent(text);
        return;
    case 29:
        SwitchGenAIOptionOn();
        return;
    case 30:
        SwitchGenAIOptionOff();
        return;
    case 31:
        InvokeGenFillOutlineAction();
        return;
    case 32:
        InvokeHostUtils148753();
        return;
    case 33:
        RunHostUtils143449Command();
        return;
    case 34: {
        const auto [after, before] = SplitAtFirstLineFeed(text);
        ForwardPairToHostUtils148737(after, before);
        return;
    }
    case 35:
        HandlePanelDialogEvent(text);
        return;
    case 36:
        CancelNetworkRequest(text);
        return;
    case 37:
        SendExtensionEvent(text);
        return;
    case 38:
        ShareSheetStartCopyCollaboration(text);
        return;
    case 39:
        ShareSheetStartShareForReview(text);
        return;
    case 40:
        ShareSheetQueryUtilsInt();
        return;
    case 41:
        EditImageTextOperationA(text);
        return;
    case 42:
        EditImageTextOperationB(text);
        return;
    case 43:
        SendAssistantFeedback(text);
        return;
    case 44:
        InvokeHostUtils143513();
        return;
    case 45:
        OnAssistantPromptEvent(text);
        return;
    case 46:
        OnAssistantChatPanelClick(text);
        return;
    case 47:
        OnAssistantFeedbackDialogRendered(text);
        return;
    default:
        break;
    }
    if (value < kTessaryActionTwin || !PerformSharedAction(value - kTessaryActionTwin, text))
        ASSERT_UNHANDLED();
}

tessary::PromisePtr ZekClientHelper::HandleTessaryPromiseReturn(tessary::PromiseReturnCallbackType value)
{
    switch (value) {
    case 0:
        return ShareSheetGetArtifactMetadataAsync();
    case 1:
        return ShareSheetGetAssetDataAsync();
    case 2:
        return ShareSheetGetConfigurationAsync();
    case 3:
        return ShareSheetGetKYRDataAsync();
    case 4:
        return ShareSheetGetInviteDialogDataAsync();
    case 5:
        return ShareSheetGetThemeAsync();
    case 6:
        return ShareSheetGetAccessTokenAsync();
    case 7:
        return ReviewGetArtifactMetadataAsync();
    case 8:
        return ReviewGetAssetMetadataAsync();
    case 9:
        return ReviewGetConfigurationAsync();
    case 10:
        return ReviewGetKYRDataAsync();
    case 11:
        return ReviewGetThemeAsync();
    case 12:
        return TimelineGetThemeAsync();
    case 13:
        return GetServiceAccessToken(17);
    case 14:
        return GetServiceAccessToken(20);
    case 15:
        return GetServiceAccessToken(18);
    case 16:
        return GetServiceAccessToken(6);
    case 17:
        return GetTYMLContent();
    case 18:
        return GetAssetId();
    default:
        ASSERT_FAIL(kUnknownPromise);
        return nullptr;
    }
}

tessary::PromisePtr ZekClientHelper::HandleTessaryPromiseReturnStrArgs(tessary::PromiseReturnStrArgsCallbackType value,
                                                                       std::string text)
{
    switch (value) {
    case 0:
        return GetKYRJsonDataAsync(std::move(text));
    case 1:
        return processGenAICommand(std::move(text));
    case 2:
        return OpenFilePicker(std::move(text));
    case 3:
        return NetworkRequestAsync(std::move(text));
    case 4:
        return ExecuteToolCall(std::move(text));
    default:
        ASSERT_UNHANDLED();
        return nullptr;
    }
}

void ZekClientHelper::HandleTessarySelkCallback(tessary::SelkCallbackType value, const Info& info)
{
    switch (value) {
    case 0:
    case 8:
    case 10:
    case 11:
    case 17:
    case 20:
    case 21:
    case 23:
    case 24:
    case 26:
        return;
    case 1:
        return ShareSheetLogInviteToEditEvent();
    case 2:
        return ShareSheetCallSessionHook();
    case 3:
        return ShareSheetHandleInviteResult(info);
    case 4:
        return ShareSheetPassStringToUtils();
    case 5:
        return ShareSheetNotifyInviteSent();
    case 6:
        return ShareSheetSetSessionFlag();
    case 7:
        return ShareSheetInvokeUtilsAction();
    case 9:
        return ShareSheetHandleShareResult(info);
    case 12:
        return ShareSheetOnSave(info);
    case 13:
        return ShareSheetPostShareUtilsStringMode0(info);
    case 14:
        return ShareSheetPostShareUtilsStringMode2(info);
    case 15:
        return ShareSheetPostShareUtilsStringMode1(info);
    case 16:
        return ShareSheetPostShareUtilsStringMode3(info);
    case 18:
        return ReviewSetPanelVisibility(info);
    case 19:
        return ReviewSelectAnnotation(info);
    case 22:
        return ReviewUpdateCommentCounts(info);
    case 25:
        return ReviewOpenSaveAsDocumentPicker(info);
    case 27:
        return ReviewApplyAnnotation(info);
    case 28:
        return ReviewHandleCommentsSyncResult(info);
    case 29:
        return ReviewSetHasUnreadComments(info);
    default:
        ASSERT_FAIL(kUnknownSelk);
        return;
    }
}
