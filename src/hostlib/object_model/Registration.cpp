#include "hostlib/object_model/Registration.h"

#include <utility>

ImplementationFactoryRecord& RegisterImplementationFactory(ImplementationFactoryRecord& record,
                                                           const ImplementationFactory& factory, ModuleRecords& module)
{
    return record = {factory, std::exchange(module.factories, &record)};
}

BossClassRecord& RegisterIdRecord(BossClassRecord& record, ClassID bossClass, BossCreator creator,
                                  ModuleRecords& module)
{
    return record = {bossClass, creator, std::exchange(module.bossClasses, &record)};
}

RegisteredImplementation::RegisteredImplementation(const ImplementationFactory& made, ModuleRecords& module)
{
    RegisterImplementationFactory(*this, made, module);
}

BossClass::BossClass(ClassID id, std::initializer_list<InterfaceEntry> rows, ModuleRecords& module)
    : BossClass(id, kInvalidClass, rows, module)
{
}

BossClass::BossClass(ClassID id, ClassID parentClass, std::initializer_list<InterfaceEntry> rows, ModuleRecords& module)
    : ClassTable{id, parentClass, false, rows, module.classTables}
{
    module.classTables = this;
}

AddIn::AddIn(ClassID id, std::initializer_list<InterfaceEntry> rows, ModuleRecords& module)
    : ClassTable{id, kInvalidClass, true, rows, module.classTables}
{
    module.classTables = this;
}
