/*
 * Passes registrations made through the session on to the object model. Only the class table keeps
 * its plug-in ID; for boss classes and implementations it is dropped here.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/IClassRegistry.h"
#include "hostlib/session/ISession.h"

namespace {

class ClassRegistry : public CZqUnknown<IClassRegistry> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterBossClass(PluginID, ClassID bossClass, BossCreator creator) override
    {
        model_.RegisterBossClass(bossClass, creator);
    }

    void RegisterImplementation(PluginID, const ImplementationFactory& factory) override
    {
        model_.RegisterImplementation(factory);
    }

    void RegisterClassTable(PluginID plugIn, const ClassTable& table) override
    {
        model_.RegisterClassTable(plugIn, table);
    }

private:
    // Bound once at construction, so an object model must exist before this object is made.
    ObjectModel& model_ = *GetObjectModelInstance();
};

const AddIn kOnSession{kSessionBoss, {Implementation<ClassRegistry>()}};

} // namespace
