// What the assistant's panel asks of the assistant besides prompts: approving or rejecting a generated script, running
// a tool that the panel names, and trying the assistant on its sample document.
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/ScriptTool.h"
#include "plugin/utilities/panel_utilities/api/IPaletteUtils.h"

#include <chrono>
#include <sstream>
#include <utility>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

constexpr char kNoPendingScript[] = "Error: No pending script found to execute.";
constexpr char kScriptRejected[] =
    "The user has rejected the script generated and doesn't want to execute the destructive operation.";
/// The sample document that the assistant's onboarding opens, among the presets.
constexpr char kSampleFolder[] = "WhatsNewOnboarding";
constexpr char kSampleSubFolder[] = "AiAssistant";
constexpr char kSampleFile[] = "SampleAiAssistantFile.tysd";

constexpr char kUnknownError[] = "I encountered an unknown error while processing your request. Please try again.";

/// A tool result that reports a failure before any tool ran.
std::string ToolFailure(const std::string& error)
{
    return R"({"success":false,"result":"","error":")" + AssistantText::EscapeJsonString(error)
           + R"(","execution_time_ms":0})";
}

/// The member's text when it is there as a string, else empty.
std::string StringMember(const JsonValue& object, const char* key)
{
    const auto& members = object.GetMap();
    const auto found = members.find(key);
    return found != members.end() && found->second.GetType() == JsonType::kString ? found->second.GetString()
                                                                                  : std::string();
}

bool BoolMember(const JsonValue& object, const char* key)
{
    const auto& members = object.GetMap();
    const auto found = members.find(key);
    return found != members.end() && found->second.GetType() == JsonType::kBool && found->second.GetBool();
}

/// Whole milliseconds since `start`, truncated.
int64_t ElapsedMilliseconds(std::chrono::steady_clock::time_point start)
{
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    return nanoseconds / 1000000;
}

} // namespace

std::string CreativeAssistantUtils::ApproveScript()
{
    if (m_pendingScript.empty())
        return ProcessResponseText(kNoPendingScript, false);
    // Emptied before the run, so that a second approval never runs it again (even when the run throws) and a
    // follow-up script that the run asks approval for is kept.
    const std::string script = std::exchange(m_pendingScript, std::string());
    try {
        return ExecuteScript(script);
    } catch (const std::exception&) {
        return ProcessResponseText(kUnknownError, false);
    }
}

std::string CreativeAssistantUtils::RejectScript()
{
    m_pendingScript.clear();
    return ProcessPrompt(kScriptRejected, "user");
}

std::string CreativeAssistantUtils::ExecuteToolCall(const std::string& toolCall)
{
    const auto start = std::chrono::steady_clock::now();
    try {
        JsonValue root;
        std::string error;
        std::istringstream stream(toolCall);
        if (!fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false) || root.GetType() != JsonType::kMap)
            return ToolFailure("Failed to parse tool call JSON");
        const std::string tool = StringMember(root, "tool_name");
        const auto& members = root.GetMap();
        const auto args = members.find("args");
        if (args == members.end() || args->second.GetType() != JsonType::kMap)
            return ToolFailure("Missing or invalid args");
        const std::string script = StringMember(args->second, "script");
        if (const auto files = members.find("attached_file_paths");
            files != members.end() && files->second.GetType() == JsonType::kArray) {
            m_uploadedFiles.clear();
            for (const JsonValue& file : files->second.GetArray()) {
                if (file.GetType() == JsonType::kString)
                    m_uploadedFiles.push_back(file.GetString());
            }
        }
        const auto& arguments = args->second.GetMap();
        const auto parameter = arguments.find("cppParameter");
        const bool hasParameter = parameter != arguments.end() && parameter->second.GetType() == JsonType::kMap;

        if (tool != "generate_script" && script.empty())
            return ToolFailure("Unknown tool_name: " + tool);

        if (hasParameter && script == "doDataMerge") {
            const JsonValue& given = parameter->second;
            const auto mapping = given.GetMap().find("mapping");
            const std::string mappingText =
                mapping != given.GetMap().end() && mapping->second.GetType() == JsonType::kMap
                    ? AssistantText::JsonValueToText(mapping->second)
                    : std::string();
            const std::string merged =
                ExecuteDataMerge(BoolMember(given, "updateInPlace"), BoolMember(given, "exportPdf"), mappingText);
            return merged + ",\"execution_time_ms\":" + std::to_string(ElapsedMilliseconds(start)) + "}";
        }

        std::string resultText = "Script execution failed";
        std::string errorText;
        const ScriptTool::Run run = ScriptTool::RunScript(script);
        if (!run.available) {
            errorText = "IOmbrelUtils not available";
        } else if (run.success) {
            resultText = run.result.empty() ? "Script executed successfully in Tessary"
                                            : "Script executed successfully. Result: " + run.result;
        } else {
            errorText = run.error;
            resultText = "Script execution failed with error code: " + std::to_string(run.code);
        }
        return std::string("{\"success\":") + (run.success ? "true" : "false") + ",\"result\":\""
               + AssistantText::EscapeJsonString(resultText) + "\",\"error\":\""
               + AssistantText::EscapeJsonString(errorText)
               + "\",\"execution_time_ms\":" + std::to_string(ElapsedMilliseconds(start)) + "}";
    } catch (const std::exception& exception) {
        return ToolFailure(exception.what());
    } catch (...) {
        return ToolFailure("Unknown exception");
    }
}

void CreativeAssistantUtils::OpenSampleDocument()
{
    if (!FeatureFlagStatus::IsCreativeAssistantEnabled())
        return;
    TyFile sample = FileUtils::GetPresetsFolder(ZqString::Literal(kSampleFolder));
    if (sample.IsEmpty())
        return;
    FileUtils::AppendPath(&sample, ZqString::Literal(kSampleSubFolder));
    FileUtils::AppendPath(&sample, ZqString::Literal(kSampleFile));
    if (!FileUtils::DoesFileExist(sample))
        return;
    if (const Utils<IZekHomeScreenUtils> opener; opener)
        opener->Open(IZekHomeScreenUtils::kFilePath, FileUtils::TyFileToZqString(sample).GetUTF8String());
    const Utils<FrontDocumentUtils> front;
    if (!front || !front->GetFrontDocument())
        return;
    const auto extensions = FromSession<IZekPanelManager>();
    const InterfacePtr<IZekPanel> panel =
        extensions ? extensions->QueryPanelByExtensionID(kCreativeAssistantExtension) : InterfacePtr<IZekPanel>{};
    if (!panel)
        return;
    if (const Utils<IPaletteUtils> palettes; palettes)
        palettes->ShowPanelByAction(panel->GetActionID(), true);
}
