#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFile.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "plugin/generative/assistant_utils/AssistantText.h"

#include <sstream>

namespace {

/// The assistant's menu actions, by where they stand.
struct EntryPoint {
    ActionID action;
    const char* viewType;
};
constexpr EntryPoint kEntryPoints[] = {
    {ActionID{149104}, "File Menu"},
    {ActionID{149105}, "Help Menu"},
    {ActionID{149106}, "Quick Actions"},
    {ActionID{149107}, "Quick Actions"},
};
constexpr char kOtherEntryPoint[] = "Window Menu";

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

/// Empty while no document is open.
std::string FrontDocumentId()
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    const InterfacePtr<IDataBasePrivate> database(document);
    return database ? database->GetDocumentIdentifier() : std::string();
}

constexpr ImplementationOf<ICreativeAssistantUtils> kCreativeAssistantUtilsImpl{"CreativeAssistantUtils"};

} // namespace

void CreativeAssistantUtils::LogAssistantLaunch(const std::string& viewType)
{
    TySDMEvent event("Agentic", "Chat", "render", "chat-panel");
    event.AddSDMData("event.category", "DESKTOP");
    event.AddSDMData("ui.view_type", viewType);
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogAssistantEntryPoint(ActionID action)
{
    for (const EntryPoint& entry : kEntryPoints) {
        if (entry.action == action)
            return LogAssistantLaunch(entry.viewType);
    }
    LogAssistantLaunch(kOtherEntryPoint);
}

void CreativeAssistantUtils::LogChatPanelClosed()
{
    LogAssistantUsageEvent(AssistantEvent("Chat", "close", "chat-panel"));
}

void CreativeAssistantUtils::LogPromptInitiated(const std::string& promptInput, const std::string& promptSource)
{
    std::string prompt;
    if (promptInput.starts_with('{')) {
        prompt = AssistantText::ParsePromptInput(promptInput, m_uploadedFiles);
    } else {
        prompt = promptInput;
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
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogApprovalRendered(const std::string& approvalMessage)
{
    TySDMEvent event = AssistantEvent("Chat", "render", "needs-approval");
    event.AddSDMData("custom.params", approvalMessage);
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogApprovalClicked(const std::string& action, const std::string& approvalMessage)
{
    TySDMEvent event = AssistantEvent("Chat", "click", "needs-approval");
    event.AddSDMData("event.value", action == "approve" ? "approve" : "reject");
    event.AddSDMData("custom.params", approvalMessage);
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogOnboardingClosed(const std::string& subtype)
{
    LogAssistantUsageEvent(AssistantEvent("Onboarding", "close", subtype));
}

void CreativeAssistantUtils::LogOnboardingRendered(const std::string& subtype, const std::string& viewType)
{
    TySDMEvent event = AssistantEvent("Onboarding", "render", subtype);
    event.AddSDMData("ui.view_type", viewType);
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogChatPanelClick(const std::string& value)
{
    TySDMEvent event = AssistantEvent("Chat", "click", "chat-panel");
    for (const char* named : kNamedClicks) {
        if (value == named)
            event.AddSDMData("event.value", value);
    }
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogAIAssistantFeedbackDialogRenderedAnalytics(const std::string& feedbackType)
{
    TySDMEvent event = AssistantEvent("Feedback", "render", "thankyou");
    event.AddSDMData("ui.view_type", feedbackType == "dislike" ? "Thumbs Down" : "Thumbs Up");
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogPromptLimitReached(const std::string& name, const std::string& size)
{
    TySDMEvent event = AssistantEvent("Chat", "prompt_limit_reached", "prompt_limit_reached");
    event.AddSDMData("content.name", name);
    event.AddSDMData("content.size", size);
    LogAssistantUsageEvent(std::move(event));
}

void CreativeAssistantUtils::LogAssistantUsageEvent(TySDMEvent event)
{
    event.AddSDMData("event.context_guid", FrontDocumentId());
    if (const Utils<IGeneratedAssetUtils> log; log)
        log->LogAnalyticsEvent(std::move(event));
}

REGISTER_IMPLEMENTATION(CreativeAssistantUtils, kCreativeAssistantUtilsImpl);
const AddIn kCreativeAssistantOnUtils{kUtilsBoss, {kCreativeAssistantUtilsImpl}};
