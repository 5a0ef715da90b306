#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

class TySDMEvent;

/// The assistant's usage events: each names the workflow "Agentic" and the category "DESKTOP", carries the id of the
/// front document, and goes to the host's log of generative usage.
class CreativeAssistantUtils final : public CZqUnknown<ICreativeAssistantUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void LogAssistantLaunch(const std::string& viewType) override;
    void LogAssistantEntryPoint(ActionID action) override;

private:
    static void LogAssistantUsageEvent(TySDMEvent event);
};
