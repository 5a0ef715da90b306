#pragma once

#include "hostlib/object_model/Registration.h"

/// On the session: where a plug-in hands its records to the object model.
class IClassRegistry : public IZqUnknown {
public:
    static constexpr ZqIID kIID{260};

    virtual void RegisterBossClass(PluginID plugIn, ClassID bossClass, BossCreator creator) = 0;
    virtual void RegisterImplementation(PluginID plugIn, const ImplementationFactory& factory) = 0;
    virtual void RegisterClassTable(PluginID plugIn, const ClassTable& table) = 0;
};
