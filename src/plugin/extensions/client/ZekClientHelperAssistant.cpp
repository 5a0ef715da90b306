// The assistant's and the generative panel's host functions. Each reads what the panel sent where it is called, and
// reaches the assistant only on the main thread, inside a closure that owns copies of all it uses.

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/JsonValue.h"
#include "plugin/extensions/client/PanelJson.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/extensions/client/api/PanelPromises.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <atomic>
#include <future>
#include <iostream>
#include <optional>

namespace {

using zekclient::TextMember;

constexpr char kNoAssistant[] =
    R"({"status":"support","content":"Creative Assistant service is not available","success":false})";
constexpr char kNoAssistantForPrompt[] =
    R"({"status":"support","content":"Creative Assistant service is not available. Please try again.",)"
    R"("success":false,"error":"ICreativeAssistantUtils not available"})";
constexpr char kConversationCleared[] = R"({"status":"success","message":"Conversation cleared successfully"})";
constexpr char kNoAssistantToClear[] = R"({"status":"error","message":"Creative Assistant service is not available"})";
constexpr char kNoAssistantForTool[] =
    R"({"success":false,"result":"","error":"ICreativeAssistantUtils not available","execution_time_ms":0})";
constexpr char kNoAssistantForExport[] = "Error: ICreativeAssistantUtils not available.";
/// The rejection of a document export that ended without handing over its text.
constexpr char kExportNotDelivered[] = "Error: TYML export failed.";

/// The assistant, for one main-thread body; a missing one is said on standard error.
Utils<ICreativeAssistantUtils> Assistant(const char* missing = "Failed to get ICreativeAssistantUtils interface on "
                                                               "main thread")
{
    Utils<ICreativeAssistantUtils> assistant;
    if (!assistant)
        std::cerr << missing << std::endl;
    return assistant;
}

/// Runs the body on the main thread with the assistant and waits for its text; `fallback` without an assistant, and
/// the empty text when the application quits first.
std::string AskAssistant(std::function<std::string(ICreativeAssistantUtils&)> body, std::string fallback)
{
    return zekclient::PostAndWaitOnMainThread<std::string>(
        [body = std::move(body), fallback = std::move(fallback)]() -> std::string {
            const auto assistant = Assistant();
            return assistant ? body(*assistant) : fallback;
        });
}

/// Hands the body to the main thread and returns; it runs only while the assistant's feature is on.
void ReportToAssistant(std::function<void(ICreativeAssistantUtils&)> body)
{
    if (!FeatureFlagStatus::IsCreativeAssistantEnabled())
        return;
    zekclient::PostToMainThread([body = std::move(body)] {
        if (const auto assistant = Assistant())
            body(*assistant);
    });
}

/// The text member when it is there and not empty.
std::optional<std::string> NonEmptyText(const std::string& text, const char* key)
{
    fenlab::serialize::JsonValue value;
    if (!zekclient::DecodePanelObject(text, value))
        return std::nullopt;
    std::string member = TextMember(value, key);
    if (member.empty())
        return std::nullopt;
    return member;
}

} // namespace

std::string ZekClientHelper::ProcessAssistantPrompt(const std::string& prompt)
{
    return AskAssistant(
        [prompt](ICreativeAssistantUtils& assistant) { return assistant.ProcessPrompt(prompt, "user"); },
        kNoAssistantForPrompt);
}

std::string ZekClientHelper::ClearAssistantConversation()
{
    return AskAssistant(
        [](ICreativeAssistantUtils& assistant) {
            assistant.ClearConversation();
            return std::string(kConversationCleared);
        },
        kNoAssistantToClear);
}

std::string ZekClientHelper::ApproveAssistantScript()
{
    return AskAssistant([](ICreativeAssistantUtils& assistant) { return assistant.ApproveScript(); }, kNoAssistant);
}

std::string ZekClientHelper::RejectAssistantScript()
{
    return AskAssistant([](ICreativeAssistantUtils& assistant) { return assistant.RejectScript(); }, kNoAssistant);
}

std::string ZekClientHelper::GetAssistantDailyLimits()
{
    const std::int32_t daily = FeatureFlagStatus::GetCreativeAssistantDailyPromptLimit();
    const std::int32_t total = FeatureFlagStatus::GetCreativeAssistantTotalPromptLimit();
    return "{\"dailyLimit\":" + std::to_string(daily) + ",\"totalLimit\":" + std::to_string(total) + "}";
}

void ZekClientHelper::SendAssistantFeedback(const std::string& text)
{
    zekclient::PostToMainThread([text] {
        fenlab::serialize::JsonValue value;
        if (!zekclient::DecodePanelObject(text, value)) {
            std::cerr << "Failed to parse feedback JSON" << std::endl;
            value = {};
        }
        const auto assistant = Assistant();
        if (!assistant)
            return;
        assistant->SendFeedbackAnalytics(TextMember(value, "feedbackType"), TextMember(value, "optionsString"),
                                         TextMember(value, "textFeedback"), TextMember(value, "userPrompt"),
                                         TextMember(value, "aiResponse"), TextMember(value, "closeKind"));
    });
}

void ZekClientHelper::OnAssistantPromptEvent(const std::string& text)
{
    ReportToAssistant([text](ICreativeAssistantUtils& assistant) {
        fenlab::serialize::JsonValue value;
        // A text that is no JSON object is a bare prompt, typed by the user.
        const bool object = zekclient::DecodePanelObject(text, value);
        const std::string eventName = object ? TextMember(value, "eventName", "prompt_initiated") : "prompt_initiated";
        const std::string prompt = object ? TextMember(value, "prompt") : text;
        const std::string source = object ? TextMember(value, "promptSource", "user") : "user";
        const std::string approvalMsg = TextMember(value, "approvalMsg");
        if (eventName == "prompt_initiated")
            assistant.LogPromptInitiated(prompt, source);
        else if (eventName == "needs_approval_render")
            assistant.LogApprovalRendered(approvalMsg);
        else if (eventName == "needs_approval_click")
            assistant.LogApprovalClicked(TextMember(value, "action"), approvalMsg);
        else if (eventName == "prompt_limit_reached")
            assistant.LogPromptLimitReached(prompt, source);
    });
}

void ZekClientHelper::OnAssistantChatPanelClick(const std::string& text)
{
    ReportToAssistant([text](ICreativeAssistantUtils& assistant) {
        if (const auto click = NonEmptyText(text, "clickValue"))
            assistant.LogChatPanelClick(*click);
    });
}

void ZekClientHelper::OnAssistantFeedbackDialogRendered(const std::string& text)
{
    ReportToAssistant([text](ICreativeAssistantUtils& assistant) {
        if (const auto dialog = NonEmptyText(text, "renderedDialogType"))
            assistant.LogAIAssistantFeedbackDialogRenderedAnalytics(*dialog);
    });
}

ZekClientHelper::Promise ZekClientHelper::GetTYMLContent()
{
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ZekClientHelper::GetTYMLContent");
    zekclient::PostToMainThread([promise] {
        const auto assistant = Assistant("Failed to get ICreativeAssistantUtils interface for TYML export");
        if (!assistant)
            return zekclient::SettleNapiPromiseWithCString(*promise, true, kNoAssistantForExport);
        // The export hands over its text when it ends; one that fails, or that a later request takes the place of,
        // lets the callback go unanswered, and the panel hears that rather than wait for good.
        assistant->ExportDocumentContext(zekclient::ResolveWhenCalledElseReject(promise, kExportNotDelivered));
    });
    return promise;
}

ZekClientHelper::Promise ZekClientHelper::processGenAICommand(std::string text)
{
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ZekClientHelper::processGenAICommand");
    zekclient::PostToMainThread([promise, text = std::move(text)] {
        const Utils<IGeneratedAssetUtils> service;
        if (!service)
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "");
        std::string output;
        const bool done = service->RunPanelCommand(text, output);
        zekclient::SettleNapiPromiseWithMovedString(*promise, done, std::move(output));
    });
    return promise;
}

ZekClientHelper::Promise ZekClientHelper::ExecuteToolCall(std::string text)
{
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ZekClientHelper::ExecuteToolCall");
    zekclient::PostToMainThread([promise, text = std::move(text)] {
        const auto assistant = Assistant();
        if (!assistant)
            return zekclient::SettleNapiPromiseWithCString(*promise, false, kNoAssistantForTool);
        // A tool that failed still answers: its JSON says so.
        zekclient::ResolveNapiPromiseWithString(*promise, assistant->ExecuteToolCall(text));
    });
    return promise;
}

void ZekClientHelper::RunGenAIActionAndWaitIdle()
{
    zekclient::PostToMainThread([] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->CloseGenAIProgressDialog();
    });
    // Idle is when no modal dialog holds the main thread; asked again every step until it is, or the application
    // quits.
    auto idle = std::make_shared<std::promise<void>>();
    auto future = idle->get_future();
    auto fulfilled = std::make_shared<std::atomic<bool>>(false);
    const auto ask = [idle, fulfilled] {
        const auto dialogs = FromApplication<IDialogManager>();
        if (dialogs && dialogs->IsModalDialogUp())
            return;
        if (!fulfilled->exchange(true))
            idle->set_value();
    };
    if (zekclient::OnMainThread()) {
        // The main thread cannot wait for itself; what it can answer now is all there is.
        return;
    }
    do {
        zekclient::PostToMainThread(ask);
    } while (future.wait_for(zekclient::kWaitStep) == std::future_status::timeout && !zekclient::AppIsQuitting());
}

void ZekClientHelper::InvokeGenAIMainThreadAction()
{
    RunOnMainThread([] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->DisableGenAIProgressButton();
    });
}

void ZekClientHelper::SwitchGenAIOptionOn()
{
    RunOnMainThread([] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->SetGenAIActionFlagOn();
    });
}

void ZekClientHelper::SwitchGenAIOptionOff()
{
    RunOnMainThread([] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->SetGenAIActionFlagOff();
    });
}

// The generative utility reads the selection, the page items and the feature flags of the main thread, and may send
// a command to an extension: each question is asked there.

bool ZekClientHelper::QueryGenAIStateA()
{
    return AskOnMainThread<bool>([] {
        const Utils<IZekGenAIUtils> generative;
        return generative && generative->IsGenAIServiceAvailable();
    });
}

bool ZekClientHelper::QueryGenAIStateB(const std::string& feature)
{
    return AskOnMainThread<bool>([feature] {
        const Utils<IZekGenAIUtils> generative;
        return generative && generative->IsFeatureActive(feature);
    });
}

bool ZekClientHelper::QueryGenAIStateC()
{
    return AskOnMainThread<bool>([] {
        const Utils<IZekGenAIUtils> generative;
        return generative && generative->GetGenerativeEffectTarget(nullptr);
    });
}

bool ZekClientHelper::QueryGenAIStateD()
{
    return AskOnMainThread<bool>([] {
        const Utils<IZekGenAIUtils> generative;
        return generative && generative->GetTextEffectTarget(nullptr);
    });
}

std::string ZekClientHelper::QueryGenAIText(const std::string& feature)
{
    return AskOnMainThread<std::string>([feature] {
        const Utils<IZekGenAIUtils> generative;
        return generative ? generative->GetFeatureFlagConfigJSON(feature) : std::string();
    });
}

void ZekClientHelper::InvokeGenAIPanelAction()
{
    RunOnMainThread([] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->AdvanceGenAIProgress();
    });
}
