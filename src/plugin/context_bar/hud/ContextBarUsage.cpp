/*
 * Builds the bar's click events and passes them to the usage logging manager. The view type is
 * read from the active context at the moment of asking, so a caller whose action changes that
 * context must fetch it first and pass the saved value on.
 */
#include "plugin/context_bar/hud/api/ContextBarUsage.h"

#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"

namespace ContextBarUsage {

namespace {

std::string FrontDocumentId()
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    if (!document)
        return {};
    // Without a front document or this interface the identifier is empty, and the click is still
    // logged with it.
    const InterfacePtr<IDataBasePrivate> database(document);
    return database ? database->GetDocumentIdentifier() : std::string();
}

} // namespace

std::string GetContextBarViewType()
{
    const auto context = FromSession<IContextBarActiveContext>();
    // No active context counts as no selection. Graphic, text effect and text generation kinds
    // also fall to the default and report "no-selection".
    switch (context ? ContextKind(context->GetContextKind()) : ContextKinds::kNoSelection) {
    case ContextKinds::kTextFrame:
        return "text-frame";
    case ContextKinds::kText:
        return "text";
    default:
        return "no-selection";
    }
}

void LogContextBarClick(std::string_view name, std::string_view viewType)
{
    TySDMEvent event("Creation", "Context Bar", "click", std::string(name));
    event.AddSDMData("ui.view_type", std::string(viewType));
    event.AddDocID(FrontDocumentId());
    SDMUsageLoggingManager::GetInstance().LogUsageEvent(event, true);
}

} // namespace ContextBarUsage
