/*
 * Manages the assistant's conversation state and reports its use. Service settings come from the
 * deployment when the object is built and can be replaced later, while the session asks back
 * through a callback whether the local setup applies. The logging methods build an event, add
 * their own details and hand it to LogAssistantUsageEvent, which adds the document's identifier
 * and passes it to the host. The list of uploaded files is shared state: logging a prompt updates
 * it, and clearing the conversation empties it.
 */
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"

#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFile.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/DocumentExport.h"

#include <iostream>
#include <sstream>

namespace {

/// The assistant's menu actions, by where they stand.
struct EntryPoint {
    ActionID action;
    const char* viewType;
};
// Each action should stand here once, since the lookup takes the first match. Two actions may
// share a name, as the "Quick Actions" pair does.
constexpr EntryPoint kEntryPoints[] = {
    {ActionID{149104}, "File Menu"},
    {ActionID{149105}, "Help Menu"},
    {ActionID{149106}, "Quick Actions"},
    {ActionID{149107}, "Quick Actions"},
};
constexpr char kOtherEntryPoint[] = "Window Menu";

// Compared with the panel's value letter for letter, so "copy" does not match "Copy".
constexpr const char* kNamedClicks[] = {"Stop", "New Chat", "Copy", "Attach"};

/// An event of the assistant, with the category that all of them carry.
TySDMEvent AssistantEvent(const char* subcategory, const char* type, const std::string& subtype)
{
    TySDMEvent event("Agentic", subcategory, type, subtype);
    event.AddSDMData("event.category", "DESKTOP");
    return event;
}

/// Runs of characters other than white space.
size_t CountWords(const std::string& text)
{
    // Extraction with >> skips leading and repeated white space, so " Make  it blue " counts 3 and
    // an empty text counts 0.
    std::istringstream words(text);
    size_t count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

/// The files' extensions in lower case, joined by ",".
std::string JoinedExtensions(const std::vector<std::string>& files)
{
    std::string joined;
    for (const std::string& path : files) {
        std::string extension = FileUtils::GetExtension(TyFile(path)).GetUTF8String();
        // Only the letters A to Z change, whatever the locale, and bytes of multi-byte UTF-8
        // characters stay as they are. "A.CSV" and "b.Pdf" give "csv,pdf"; repeated extensions are
        // kept.
        for (char& c : extension) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        if (!joined.empty())
            joined += ',';
        joined += extension;
    }
    return joined;
}

/// The document in front, which most of the events concern; null while none is open.
const IDocument* ActiveDocument()
{
    const Utils<FrontDocumentUtils> front;
    // The document lives on after this reference goes: it only names the document.
    const InterfacePtr<IDocument> document(const_cast<IZqUnknown*>(front ? front->GetFrontDocument() : nullptr));
    // The caller gets a plain pointer and owns no reference, so it must not release the document
    // or store the pointer for later.
    return document.get();
}

/// The identifier of the document's database; empty without a document.
std::string DocumentGuid(const IDocument* document)
{
    const InterfacePtr<IDataBasePrivate> database(const_cast<IDocument*>(document));
    return database ? database->GetDocumentIdentifier() : std::string();
}

constexpr ImplementationOf<ICreativeAssistantUtils> kCreativeAssistantUtilsImpl{137442};

/// The service as the deployment names it; empty texts where it names none.
AssistantServiceSettings DeploymentSettings()
{
    const CloudServiceSettings::Assistant deployment = GetCloudServiceSettings().assistant;
    AssistantServiceSettings settings;
    // An empty origin must leave both URLs empty. Joined regardless, it would give
    // "/services/session/create", which is not empty yet names no host. The paths bring their own
    // leading slash, so the origin is expected without a trailing one.
    if (!deployment.origin.empty()) {
        settings.sessionUrl = deployment.origin + "/services/session/create";
        settings.predictUrl = deployment.origin + "/services/v2/predict";
    }
    settings.apiKey = deployment.apiKey;
    settings.engineId = deployment.engineId;
    return settings;
}

/// The feature cookie whose JSON value switches the assistant to the local development server.
constexpr int32_t kLocalSetupCookie = 59;

} // namespace

// m_log is declared ahead of m_session in the class and is therefore already built when the
// session receives it; keep that order. The lambda holds `this`, so it must not be called once
// this object is gone. It puts off reading the cookie until the session asks.
CreativeAssistantUtils::CreativeAssistantUtils(IZqUnknown* boss)
    : CZqUnknown(boss)
    , m_session(DeploymentSettings(), m_log, [this] { return IsLocalSetup(); })
    , m_export(std::make_shared<ExportPacket>())
{
}

CreativeAssistantUtils::~CreativeAssistantUtils()
{
    // The log gets its closing lines before anything else goes.
    m_log.CloseConversationLog();
    m_conversationId.clear();
    m_queryId.clear();
    m_toolCallId.clear();
    m_uploadedFiles.clear();
    m_session.Clear();
    m_assetId.clear();
    m_userAuthToken.clear();
    m_conversationsUri.clear();
    m_exportCallback = nullptr;
    // This gives up only the object's own share of the packet. Another holder of the shared
    // pointer keeps the packet alive until it lets go.
    m_export.reset();
}

void CreativeAssistantUtils::SetServiceSettings(AssistantServiceSettings settings)
{
    m_session.SetSettings(std::move(settings));
}

// Overwrites whatever `token` held. The session's function is static, so the token does not depend
// on this object's conversation.
void CreativeAssistantUtils::GetBearerToken(std::string& token)
{
    token = AssistantSession::GetBearerToken();
}

// The cookie is read again at each call, with nothing cached here. Only a JSON object whose
// "LocalSetup" is the boolean true answers true: {"LocalSetup": 1} or a list answers false with a
// message, and an empty cookie answers false silently.
bool CreativeAssistantUtils::IsLocalSetup() const
{
    const std::string cookie = CookiesManager::GetInstance()->GetCookieValue(kLocalSetupCookie);
    if (cookie.empty())
        return false;
    fenlab::serialize::JsonValue root;
    std::istringstream stream(cookie);
    std::string error;
    if (!fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false)) {
        std::cerr << "Error parsing cookie JSON '" << cookie << "': " << error << std::endl;
        return false;
    }
    if (root.GetType() == fenlab::serialize::JsonType::kMap) {
        const auto& members = root.GetMap();
        if (const auto found = members.find("LocalSetup");
            found != members.end() && found->second.GetType() == fenlab::serialize::JsonType::kBool)
            return found->second.GetBool();
    }
    std::cerr << "LocalSetup key not found or not a boolean in cookie: " << cookie << std::endl;
    return false;
}

// Ends the conversation but keeps the object usable. Identifiers, credentials and attachments go
// together, so that nothing of the old conversation is paired with the next one's session. The
// export packet is not touched.
void CreativeAssistantUtils::ClearConversation()
{
    // Lines that wait for a log stay; they go into the next conversation's.
    m_log.CloseConversationLog();
    m_conversationId.clear();
    m_queryId.clear();
    m_toolCallId.clear();
    m_uploadedFiles.clear();
    m_session.Clear();
    m_userAuthToken.clear();
    m_conversationsUri.clear();
    std::cerr << "Conversation and session cleared. New session will be created on next prompt." << std::endl;
}

// Sends two events for one feedback dialog, the verdict first and then how the dialog was closed,
// so a cancelled dialog still reports its verdict. "dislike" with "submit" gives "thumbsdown",
// then "submit" with the view type "Thumbs Down". Any other feedback type counts as thumbs up, and
// any other close kind as "cancel".
void CreativeAssistantUtils::SendFeedbackAnalytics(const std::string& feedbackType, const std::string& optionsString,
                                                   const std::string& textFeedback, const std::string& userPrompt,
                                                   const std::string& aiResponse, const std::string& closeKind)
{
    const bool dislike = feedbackType == "dislike";
    fenlab::serialize::JsonValue comments;
    comments["custom.user_prompt"] = userPrompt;
    comments["custom.ai_response"] = aiResponse;
    comments["custom.options_string"] = optionsString;
    comments["custom.text_feedback"] = textFeedback;
    // Declared outside the try so that it is still there, and empty, when encoding throws; the
    // event then goes out with empty comments.
    std::string commentsJson;
    try {
        commentsJson = fenlab::serialize::JsonEncode(comments);
    } catch (const std::invalid_argument&) {
        // Text that is not UTF-8 cannot be encoded; the feedback itself still counts.
    }

    TySDMEvent feedback = AssistantEvent("Feedback", "click", dislike ? "thumbsdown" : "thumbsup");
    feedback.AddSDMData("custom.feedback_comments", commentsJson);
    LogAssistantUsageEvent(std::move(feedback), ActiveDocument(), true);

    TySDMEvent closed = AssistantEvent("Feedback", "click", closeKind == "submit" ? "submit" : "cancel");
    closed.AddSDMData("ui.view_type", dislike ? "Thumbs Down" : "Thumbs Up");
    LogAssistantUsageEvent(std::move(closed), ActiveDocument(), true);
}

void CreativeAssistantUtils::LogAssistantLaunch(const std::string& viewType)
{
    TySDMEvent event("Agentic", "Chat", "render", "chat-panel");
    event.AddSDMData("event.category", "DESKTOP");
    event.AddSDMData("ui.view_type", viewType);
    LogAssistantUsageEvent(std::move(event), ActiveDocument(), true);
}

void CreativeAssistantUtils::LogAssistantEntryPoint(ActionID action)
{
    for (const EntryPoint& entry : kEntryPoints) {
        if (entry.action == action)
            return LogAssistantLaunch(entry.viewType);
    }
    // Reached by any action that the table does not list, so a new menu entry is reported as
    // "Window Menu" until it gets a row.
    LogAssistantLaunch(kOtherEntryPoint);
}

void CreativeAssistantUtils::LogChatPanelClosed()
{
    // The null document makes LogAssistantUsageEvent take the active context's document instead of
    // the front one.
    LogAssistantUsageEvent(AssistantEvent("Chat", "close", "chat-panel"), nullptr, true);
}

// Parsing has to come first, because the details below read both the extracted prompt and
// m_uploadedFiles. A plain "Make it blue" from "preset" reports the extension "preset", the name
// "Text", the size "3" and no content type.
void CreativeAssistantUtils::LogPromptInitiated(const std::string& promptInput, const std::string& promptSource)
{
    std::string prompt;
    // Only a brace as the very first character marks structured input; anything else is taken word
    // for word as the prompt, the empty text included.
    if (promptInput.starts_with('{')) {
        prompt = AssistantText::ParsePromptInput(promptInput, m_uploadedFiles);
    } else {
        prompt = promptInput;
        // A plain prompt carries no attachments, so those of an earlier prompt must not be
        // reported with it.
        m_uploadedFiles.clear();
    }

    TySDMEvent event = AssistantEvent("Chat", "initiate", "user");
    event.AddSDMData("content.extension",
                     promptSource == "preset" || promptSource == "suggestion" ? promptSource : "user");
    event.AddSDMData("content.name", m_uploadedFiles.empty() ? "Text" : "Upload");
    if (const std::string types = JoinedExtensions(m_uploadedFiles); !types.empty())
        event.AddSDMData("content.type", types);
    event.AddSDMData("content.size", std::to_string(CountWords(prompt)));
    event.AddSDMData("content.category", AssistantText::ClassifyPrompt(prompt));
    LogAssistantUsageEvent(std::move(event), ActiveDocument(), false);
}

void CreativeAssistantUtils::LogApprovalRendered(const std::string& approvalMessage)
{
    TySDMEvent event = AssistantEvent("Chat", "render", "needs-approval");
    event.AddSDMData("custom.params", approvalMessage);
    LogAssistantUsageEvent(std::move(event), ActiveDocument(), false);
}

void CreativeAssistantUtils::LogApprovalClicked(const std::string& action, const std::string& approvalMessage)
{
    TySDMEvent event = AssistantEvent("Chat", "click", "needs-approval");
    // Anything but the exact text "approve" is reported as a rejection.
    event.AddSDMData("event.value", action == "approve" ? "approve" : "reject");
    event.AddSDMData("custom.params", approvalMessage);
    LogAssistantUsageEvent(std::move(event), ActiveDocument(), false);
}

void CreativeAssistantUtils::LogOnboardingClosed(const std::string& subtype)
{
    LogAssistantUsageEvent(AssistantEvent("Onboarding", "close", subtype), nullptr, true);
}

void CreativeAssistantUtils::LogOnboardingRendered(const std::string& subtype, const std::string& viewType)
{
    TySDMEvent event = AssistantEvent("Onboarding", "render", subtype);
    event.AddSDMData("ui.view_type", viewType);
    LogAssistantUsageEvent(std::move(event), nullptr, true);
}

void CreativeAssistantUtils::LogChatPanelClick(const std::string& value)
{
    TySDMEvent event = AssistantEvent("Chat", "click", "chat-panel");
    // A value outside the list still logs the click, but without "event.value", so arbitrary text
    // from the panel stays out of the log.
    for (const char* named : kNamedClicks) {
        if (value == named)
            event.AddSDMData("event.value", value);
    }
    LogAssistantUsageEvent(std::move(event), nullptr, true);
}

void CreativeAssistantUtils::LogAIAssistantFeedbackDialogRenderedAnalytics(const std::string& feedbackType)
{
    TySDMEvent event = AssistantEvent("Feedback", "render", "thankyou");
    event.AddSDMData("ui.view_type", feedbackType == "dislike" ? "Thumbs Down" : "Thumbs Up");
    LogAssistantUsageEvent(std::move(event), nullptr, true);
}

void CreativeAssistantUtils::LogPromptLimitReached(const std::string& name, const std::string& size)
{
    TySDMEvent event = AssistantEvent("Chat", "prompt_limit_reached", "prompt_limit_reached");
    event.AddSDMData("content.name", name);
    event.AddSDMData("content.size", size);
    LogAssistantUsageEvent(std::move(event), ActiveDocument(), false);
}

// The common end of the logging methods here. The event is taken by value, completed and moved on,
// so callers can hand theirs over. If the host offers no usage log, the event is dropped without a
// message.
void CreativeAssistantUtils::LogAssistantUsageEvent(TySDMEvent event, const IDocument* document, bool /*flag*/)
{
    if (!document) {
        const auto context = FromSession<IActiveContext>();
        // May still be null when the context has no document; the event is then sent with an empty
        // identifier.
        document = context ? context->GetContextDocument() : nullptr;
    }
    event.AddSDMData("event.context_guid", DocumentGuid(document));
    // The host's log of generative usage keeps every event alike: the flag asks nothing of it.
    if (const Utils<IGeneratedAssetUtils> log; log)
        log->LogAnalyticsEvent(std::move(event));
}

REGISTER_IMPLEMENTATION(CreativeAssistantUtils, kCreativeAssistantUtilsImpl);
// Puts the implementation on the utilities boss under the same constant that registers the class,
// so both lines must keep naming the same one.
const AddIn kCreativeAssistantOnUtils{kUtilsBoss, {kCreativeAssistantUtilsImpl}};
