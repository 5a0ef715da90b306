#include "hostlib/document/IContextualUIDUsageLogger.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/CServiceProvider.h"

namespace {

/// Sends a document's counts before the document closes, and lets them go even when they cannot be sent.
class ContextualUIDLoggingBeforeCloseDocResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalSender& signal) override
    {
        const InterfacePtr<IDocumentSignalInfo> info(&signal);
        IDataBase* document = info ? info->GetDocument().GetDataBase() : nullptr;
        if (!document)
            return;
        if (const auto logger = FromSession<IContextualUIDUsageLogger>())
            logger->DocumentClosing(document);
    }
};

constexpr ImplementationOf<IResponder> kContextualUIDLoggingBeforeCloseDocResponderImpl{137337};

} // namespace

REGISTER_IMPLEMENTATION(ContextualUIDLoggingBeforeCloseDocResponder, kContextualUIDLoggingBeforeCloseDocResponderImpl);
const BossClass kUsageLoggingBeforeCloseDocResponder{
    IdFromName<ClassID>("ContextualUIDLoggingBeforeCloseDocResponderBoss"),
    {Provides<kBeforeCloseDocSignal>(), kContextualUIDLoggingBeforeCloseDocResponderImpl}};
