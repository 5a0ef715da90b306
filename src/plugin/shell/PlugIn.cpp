/*
 * Passes one module's linked lists of records to the class registry of the running session. The
 * constructor's references are used throughout, so the records and the resource state must outlive
 * the object.
 */
#include "plugin/shell/PlugIn.h"

#include "hostlib/session/IClassRegistry.h"
#include "hostlib/session/ISession.h"

bool PlugIn::Load(ISession* session)
{
    ASSERT_MSG(session != nullptr, "PlugIn::Load - theSession != nil");
    return true;
}

TyFile PlugIn::GetPluginResourceFile() const
{
    // A short-lived view of the shared state: the answer is the file that was last set there.
    const WBaseResourceAccess access(resources_);
    return access.GetResourceFile();
}

void PlugIn::LoadFactories(PluginID id, ISession* session)
{
    ASSERT_MSG(session != nullptr, "PlugIn::LoadFactories - theSession != nil");

    // The registry of the running session, which need not be the one passed in.
    if (const InterfacePtr<IClassRegistry> registry{GetExecutionContextSession()}) {
        for (const auto* record = records_.bossClasses; record; record = record->next) {
            // A record without a creator is passed over, and the walk goes on to the next.
            if (record->creator)
                registry->RegisterBossClass(id, record->bossClass, record->creator);
        }
    }
    // Asked for afresh; with no registry this half is skipped too.
    if (const InterfacePtr<IClassRegistry> registry{GetExecutionContextSession()}) {
        for (const auto* record = records_.factories; record; record = record->next)
            registry->RegisterImplementation(id, record->factory);
        for (const auto* table = records_.classTables; table; table = table->next)
            registry->RegisterClassTable(id, *table);
    }
}
