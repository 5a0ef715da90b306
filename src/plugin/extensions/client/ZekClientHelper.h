#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "platform/zek/host/ClientHostAPI.h"
#include "plugin/extensions/client/api/IZekClientHelper.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"

#include <functional>

#include <optional>
#include <string>
#include <utility>

class IZekScriptEngine;

/// The client host API: the callback records that the extensibility runtime and the cloud-document library call,
/// and the host functions behind them. It keeps nothing of its own; the libraries keep copies of the records, each
/// holding this object's address, until the destructor hands them empty ones.
///
/// Every dispatcher switches on the number of the host function wanted; a number that names none reports an
/// assertion and answers the kind's neutral result. Dispatchers run on the thread on which the library calls them;
/// host functions that touch the document model hand their work to the main thread themselves.
class ZekClientHelper final : public CZqUnknown<IZekClientHelper> {
public:
    using CZqUnknown::CZqUnknown;
    ~ZekClientHelper() override;

    void Init() override;
    void Idle() override { }
    void SendEventToPanelScripts(const std::string& eventText) override;
    bool IsPluginsPanelView(IZqUnknown* view) override;

    // The dispatchers of the general family.
    std::string HandleStringReturn(lumozekhost::StringReturnCallbackType value);
    bool HandleBooleanResult(lumozekhost::BooleanResultCallbackType value, const std::optional<std::string>& text);
    int HandleIntegerReturn(lumozekhost::IntegerReturnCallbackType value);
    void HandleActionToPerform(lumozekhost::ActionToPerformType value, std::string text);

    // The dispatchers of the host-specific family.
    std::string HandleTessaryStringReturn(lumozekhost::tessary::StringReturnCallbackType value,
                                          const std::string& text);
    bool HandleTessaryBooleanResult(lumozekhost::tessary::BooleanResultCallbackType value,
                                    const boost::optional<std::string>& text);
    int HandleTessaryIntegerReturn(lumozekhost::tessary::IntegerReturnCallbackType value);
    float HandleTessaryFloatReturn(lumozekhost::tessary::FloatReturnCallbackType value);
    void HandleTessaryActionToPerform(lumozekhost::tessary::ActionToPerformType value, const std::string& text);
    lumozekhost::tessary::PromisePtr HandleTessaryPromiseReturn(lumozekhost::tessary::PromiseReturnCallbackType value);
    lumozekhost::tessary::PromisePtr
    HandleTessaryPromiseReturnStrArgs(lumozekhost::tessary::PromiseReturnStrArgsCallbackType value, std::string text);
    void HandleTessarySelkCallback(lumozekhost::tessary::SelkCallbackType value,
                                   const selk::seal_napi::SelkCallbackInfo& info);

    /// "light", "darkest", "lightest" or "dark", from the interface-brightness preference at the moment of the call.
    [[nodiscard]] static std::string GetThemeName();

private:
    using Promise = lumozekhost::tessary::PromisePtr;
    using Info = selk::seal_napi::SelkCallbackInfo;

    /// Runs the work on the main thread, which owns the documents, actions and panels: at once when called there,
    /// else posted to it. Panel scripts have threads of their own. The work holds copies of all it uses.
    static void RunOnMainThread(std::function<void()> work);
    /// The same for a question, whose answer the caller waits for (the kind's neutral answer when the application
    /// quits first).
    template <typename T>
    static T AskOnMainThread(std::function<T()> question)
    {
        return zekclient::PostAndWaitOnMainThread<T>(std::move(question));
    }

    void SetVersionFacts();
    void RegisterThemeInfo();
    void RegisterGeneralInfo();
    void RegisterTessaryInfo();
    void RegisterScriptInfo(IZekScriptEngine* engine);

    // The shared entries of both families.
    bool AnswerSharedBoolean(int value, const std::string& text, bool& answered);
    std::string AnswerSharedText(int value, bool& answered);
    bool PerformSharedAction(int value, const std::string& text);
    void ShowOpenDocumentWithUsageEvent();

    // Work of the dispatch tables.
    void HideHomeScreen();
    void RunHostUtils143439Command();
    void InvokeGenAIPanelAction();
    bool CheckHomeScreenStatus(char operation, const std::string& text);

    // Assistant and generative host functions.
    std::string ProcessAssistantPrompt(const std::string& prompt);
    std::string ClearAssistantConversation();
    std::string ApproveAssistantScript();
    std::string RejectAssistantScript();
    std::string GetAssistantDailyLimits();
    void RunGenAIActionAndWaitIdle();
    void InvokeGenAIMainThreadAction();
    void SwitchGenAIOptionOn();
    void SwitchGenAIOptionOff();
    void SendAssistantFeedback(const std::string& text);
    void OnAssistantPromptEvent(const std::string& text);
    void OnAssistantChatPanelClick(const std::string& text);
    void OnAssistantFeedbackDialogRendered(const std::string& text);
    Promise GetTYMLContent();
    Promise processGenAICommand(std::string text);
    Promise ExecuteToolCall(std::string text);
    // The generative utilities' queries that the tables call directly.
    bool QueryGenAIStateA();
    bool QueryGenAIStateB(const std::string& text);
    bool QueryGenAIStateC();
    bool QueryGenAIStateD();
    std::string QueryGenAIText(const std::string& text);

    // Document, file, account and style-pack host functions.
    std::string GetDocumentOpenText();
    std::string GetCloudDocExtension();
    std::string GetHomeScreenText(const std::string& text);
    std::string GetUsageDataText();
    std::string GetStylePackText(const std::string& text);
    std::string GetHostAppInfo();
    int GetHostUtilsInt90919();
    int GetHostIntegerConstant();
    float GetHostUtilsReal1664();
    bool GetHostIntValue(const std::string& text);
    bool SetHostIntValue(const std::string& text);
    bool RunStylePackQuery(const std::string& text);
    void OpenDocumentFromJSON(const std::string& text);
    void SendDataGroupEvent(const std::string& text);
    void OnNewStylePack();
    void OnEditStylePack(const std::string& text);
    void OnDeleteStylePack(const std::string& text);
    void InvokeHostUtils148753();
    void CancelNetworkRequest(const std::string& text);
    void SendExtensionEvent(const std::string& text);
    void InvokeHostUtils143513();
    Promise GetServiceAccessToken(int clientEntry);
    Promise GetAssetId();
    Promise GetKYRJsonDataAsync(std::string text);
    Promise OpenFilePicker(std::string text);
    Promise NetworkRequestAsync(std::string text);

    // Start screen, onboarding, plug-ins panel and event host functions.
    bool HasOpenDocumentAndFeature();
    bool IsHomeScreenShown();
    bool IsPanelFeatureEnabled(const std::string& text);
    bool HandLinkTextToLinkUtility(const std::string& text);
    bool IsSessionFlagClear();
    InterfacePtr<IZqUnknown> QuerySessionState();
    bool QuerySessionStateAnswer(IZqUnknown& state);
    static std::string GetUIElementBounds(const std::string& text);
    void ShowNewDocumentDialog();
    void ShowOpenDocumentFromHomeScreen();
    void OpenTryTutorial(const std::string& text);
    void OpenLearnTutorial(const std::string& text);
    void OpenPresetDocument(const std::string& text);
    void ShowInterfacePreferences();
    void RunHomeScreenCommand();
    void ForwardToHostUtils143439(const std::string& text);
    void InvokeGenAITextActionA(const std::string& text);
    void ForwardToHostUtils143449(const std::string& text);
    void InvokeGenAITextActionB(const std::string& text);
    void LogGenAIUsageEvent(const std::string& text);
    void InvokeGenFillOutlineAction();
    void RunHostUtils143449Command();
    void ForwardPairToHostUtils148737(const std::string& after, const std::string& before);
    void HandlePanelDialogEvent(const std::string& text);
    // The home-screen utilities' text operations and show switch, as the tables call them.
    void HomeScreenTextOperation(char operation, const std::string& text);
    void ShowHomeScreen(bool show);

    // Image editing: the online image editor's text operations.
    void EditImageTextOperationA(const std::string& text);
    void EditImageTextOperationB(const std::string& text);

    // Timeline and share-sheet host functions.
    std::string TimelineGetCloudDocClientId();
    std::string TimelineGetCloudDocumentState();
    std::string TimelineGetVersionRetentionLimit();
    std::string TimelineGetCloudDocAccessToken();
    std::string TimelineGetUserEmailAndGuid();
    std::string TimelineRevertToVersion(const std::string& text);
    std::string TimelineGetAssetMediaTypeString();
    std::string ShareSheetGetAppLocale();
    void TimelineRestoreVersion(const std::string& text);
    void ShareSheetSetOpenedDialog(const std::string& text);
    void ShareSheetStartCopyCollaboration(const std::string& text);
    void ShareSheetStartShareForReview(const std::string& text);
    void ShareSheetQueryUtilsInt();
    Promise ShareSheetGetArtifactMetadataAsync();
    Promise ShareSheetGetAssetDataAsync();
    Promise ShareSheetGetConfigurationAsync();
    Promise ShareSheetGetKYRDataAsync();
    Promise ShareSheetGetInviteDialogDataAsync();
    Promise ShareSheetGetThemeAsync();
    Promise ShareSheetGetAccessTokenAsync();
    Promise TimelineGetThemeAsync();
    void ShareSheetLogInviteToEditEvent();
    void ShareSheetCallSessionHook();
    void ShareSheetHandleInviteResult(const Info& info);
    void ShareSheetPassStringToUtils();
    void ShareSheetNotifyInviteSent();
    void ShareSheetSetSessionFlag();
    void ShareSheetInvokeUtilsAction();
    void ShareSheetHandleShareResult(const Info& info);
    void ShareSheetOnSave(const Info& info);
    void ShareSheetPostShareUtilsStringMode0(const Info& info);
    void ShareSheetPostShareUtilsStringMode1(const Info& info);
    void ShareSheetPostShareUtilsStringMode2(const Info& info);
    void ShareSheetPostShareUtilsStringMode3(const Info& info);

    // Review panel host functions.
    Promise ReviewGetArtifactMetadataAsync();
    Promise ReviewGetAssetMetadataAsync();
    Promise ReviewGetConfigurationAsync();
    Promise ReviewGetKYRDataAsync();
    Promise ReviewGetThemeAsync();
    void ReviewSetPanelVisibility(const Info& info);
    void ReviewSelectAnnotation(const Info& info);
    void ReviewUpdateCommentCounts(const Info& info);
    void ReviewOpenSaveAsDocumentPicker(const Info& info);
    void ReviewApplyAnnotation(const Info& info);
    void ReviewHandleCommentsSyncResult(const Info& info);
    void ReviewSetHasUnreadComments(const Info& info);
};

/// The text of host-specific action 34 cut at its first line feed: the part after it, then the part before it;
/// two empty texts when it has none.
[[nodiscard]] std::pair<std::string, std::string> SplitAtFirstLineFeed(const std::string& text);
