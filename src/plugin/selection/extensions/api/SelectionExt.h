#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISelectionManager.h"
#include "plugin/selection/extensions/api/ISelectionExtension.h"

/// The selection extension of the suite `Suite` on the same boss, to which it passes every call. `Suite` has
/// `ExtensionStartup()`, `ExtensionShutdown()`, `HandleBroadcast`, `HandleAttributeChange` and
/// `HandleIntegratorSuiteMessage` with the arguments of `ISelectionExtension`'s (less the manager), and
/// `GetAttachProtocols()`.
///
/// A plain query of the suite passes the abstract selection's gate, so while the suite is not enabled its hooks are
/// not reached; a concrete selection's message for it is delivered all the same.
template <class Suite>
class SelectionExt final : public CZqUnknown<ISelectionExtension> {
public:
    using CZqUnknown::CZqUnknown;

    void HandleBroadcast(const SuiteBroadcastDataList* suiteData, ZqIID protocol, void* message) override
    {
        if (const InterfacePtr<Suite> suite{this})
            suite->HandleBroadcast(suiteData, protocol, message);
    }

    void HandleAttributeChange(SuiteBroadcastDataList* pending, ClassID selection, void* message) override
    {
        if (const InterfacePtr<Suite> suite{this})
            suite->HandleAttributeChange(pending, selection, message);
    }

    void HandleIntegratorSuiteMessage(void* message, ClassID csb, void* reserved, ZqIID suiteId,
                                      const InternalSelectionMessage* internal, ISelectionManager* manager) override
    {
        const auto suite = manager
                               ? InterfacePtr<Suite>::Adopt(static_cast<Suite*>(manager->QuerySuite(Suite::kIID, true)))
                               : InterfacePtr<Suite>();
        ASSERT_MSG(suite, "nil suite in selection extention template.");
        if (suite)
            suite->HandleIntegratorSuiteMessage(message, csb, reserved, suiteId, internal);
    }

    [[nodiscard]] std::vector<ZqIID> GetAttachProtocols() override
    {
        const InterfacePtr<Suite> suite{this};
        ASSERT_MSG(suite, "nil suite in selection extention template.");
        return suite ? suite->GetAttachProtocols() : std::vector<ZqIID>{};
    }

    void Startup() override
    {
        const InterfacePtr<Suite> suite{this};
        ASSERT_MSG(suite, "nil suite in selection extention template.");
        if (suite)
            suite->ExtensionStartup();
    }

    void Shutdown() override
    {
        if (const InterfacePtr<Suite> suite{this})
            suite->ExtensionShutdown();
    }
};
