#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"

#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"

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

void CreativeAssistantUtils::LogAssistantUsageEvent(TySDMEvent event)
{
    event.AddSDMData("event.context_guid", FrontDocumentId());
    if (const Utils<IGeneratedAssetUtils> log; log)
        log->LogAnalyticsEvent(std::move(event));
}

REGISTER_IMPLEMENTATION(CreativeAssistantUtils, kCreativeAssistantUtilsImpl);
const AddIn kCreativeAssistantOnUtils{kUtilsBoss, {kCreativeAssistantUtilsImpl}};
