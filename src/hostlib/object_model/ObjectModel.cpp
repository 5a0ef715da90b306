#include "hostlib/object_model/ObjectModel.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/object_model/ZqControllingUnknown.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr auto kHostLibraryID = IdFromName<PluginID>("HostLibrary");

const BossClass kUtils{kUtilsBoss, {}};

ObjectModel* gInstance = nullptr;

std::string Text(NumberedId auto id)
{
    return std::to_string(ToNumber(id));
}

} // namespace

ObjectModel* GetObjectModelInstance()
{
    return gInstance;
}

InterfacePtr<IControllingUnknown> CreateBoss(ClassID bossClass)
{
    return gInstance ? gInstance->CreateBoss(bossClass) : nullptr;
}

IZqUnknown* UtilsBoss::QueryUtils(ZqIID iid)
{
    return gInstance ? gInstance->QueryUtils(iid) : nullptr;
}

ObjectModel::ObjectModel(const ModuleRecords& caller)
{
    ASSERT_MSG(!gInstance, "There is already an object model");
    gInstance = this;
    RegisterModule(kHostLibraryID, gThisModule);
    if (&caller != &gThisModule)
        RegisterModule(kHostPluginID, caller);
}

ObjectModel::~ObjectModel()
{
    // A utility that asks for another as it goes brings the boss back.
    while (utils_)
        ReleaseUtils();
    for (const auto& [bossClass, count] : liveBosses_)
        ASSERT_MSG(count == 0, "Leaked " + std::to_string(count) + " of boss class " + Text(bossClass));
    gInstance = nullptr;
}

void ObjectModel::RegisterModule(PluginID plugIn, const ModuleRecords& module)
{
    for (const auto* record = module.bossClasses; record; record = record->next)
        RegisterBossClass(record->bossClass, record->creator);
    for (const auto* record = module.factories; record; record = record->next)
        RegisterImplementation(record->factory);
    for (const auto* table = module.classTables; table; table = table->next)
        RegisterClassTable(plugIn, *table);
}

void ObjectModel::RegisterImplementation(const ImplementationFactory& factory)
{
    const bool isNew = factories_.try_emplace(factory.id, factory).second;
    ASSERT_MSG(isNew, "Implementation " + Text(factory.id) + " is registered twice");
}

void ObjectModel::RegisterClassTable(PluginID plugIn, const ClassTable& table)
{
    if (table.isAddIn)
        return AddInterfaces(plugIn, table);
    if (HasClass(table.bossClass))
        return ASSERT_FAIL("Boss class " + Text(table.bossClass) + " is declared twice");
    if (table.parent == table.bossClass || IsKindOf(table.parent, table.bossClass))
        return ASSERT_FAIL("Boss class " + Text(table.bossClass) + " descends from itself");

    ClassInfo& info = classes_[table.bossClass];
    info.table = &table;
    info.plugIn = plugIn;
}

void ObjectModel::AddInterfaces(PluginID plugIn, const ClassTable& addIn)
{
    // A later module overrides an earlier one. Within a module the order is the linker's, so a clash is a mistake.
    auto& addIns = classes_[addIn.bossClass].addIns;
    for (const InterfaceEntry& entry : addIn.interfaces) {
        AddedInterface& added = addIns[entry.iid];
        ASSERT_MSG(added.plugIn != plugIn,
                   "Interface " + Text(entry.iid) + " is added twice to boss class " + Text(addIn.bossClass));
        added = {entry, plugIn};
    }
}

void ObjectModel::RegisterBossClass(ClassID bossClass, BossCreator creator)
{
    classes_[bossClass].creator = creator;
}

const ObjectModel::ClassInfo* ObjectModel::FindClass(ClassID bossClass) const
{
    const auto found = classes_.find(bossClass);
    return found != classes_.end() && found->second.table ? &found->second : nullptr;
}

bool ObjectModel::IsKindOf(ClassID bossClass, ClassID ancestor) const
{
    for (const ClassInfo* info = FindClass(bossClass); info; info = ParentOf(*info)) {
        if (info->table->parent == ancestor)
            return ancestor != kInvalidClass;
    }
    return bossClass == ancestor;
}

PluginID ObjectModel::GetPlugInOf(ClassID bossClass) const
{
    const ClassInfo* info = FindClass(bossClass);
    return info ? info->plugIn : PluginID{};
}

std::optional<ClassID> ObjectModel::GetParentClass(ClassID bossClass) const
{
    const ClassInfo* info = FindClass(bossClass);
    return info ? std::optional(info->table->parent) : std::nullopt;
}

std::vector<ClassID> ObjectModel::GetClassesWith(ZqIID iid) const
{
    std::vector<ClassID> found;
    for (const auto& [bossClass, info] : classes_) {
        if (FindInterface(bossClass, iid))
            found.push_back(bossClass);
    }
    return found;
}

std::vector<ClassID> ObjectModel::GetClasses() const
{
    std::vector<ClassID> declared;
    for (const auto& [bossClass, info] : classes_) {
        if (info.table)
            declared.push_back(bossClass);
    }
    return declared;
}

const InterfaceEntry* ObjectModel::FindInterface(ClassID bossClass, ZqIID iid) const
{
    for (const ClassInfo* info = FindClass(bossClass); info; info = ParentOf(*info)) {
        if (const auto added = info->addIns.find(iid); added != info->addIns.end())
            return &added->second.entry;
        const auto& rows = info->table->interfaces;
        if (const auto own = std::ranges::find(rows, iid, &InterfaceEntry::iid); own != rows.end())
            return &*own;
    }
    return nullptr;
}

std::vector<InterfaceEntry> ObjectModel::GetInterfaces(ClassID bossClass) const
{
    std::set<ZqIID> iids;
    for (const ClassInfo* info = FindClass(bossClass); info; info = ParentOf(*info)) {
        for (const auto& [iid, added] : info->addIns)
            iids.insert(iid);
        for (const InterfaceEntry& entry : info->table->interfaces)
            iids.insert(entry.iid);
    }

    std::vector<InterfaceEntry> rows;
    rows.reserve(iids.size());
    for (const ZqIID iid : iids)
        rows.push_back(*FindInterface(bossClass, iid));
    return rows;
}

const ImplementationFactory* ObjectModel::FindFactory(ImplementationID id) const
{
    const auto found = factories_.find(id);
    return found != factories_.end() ? &found->second : nullptr;
}

InterfacePtr<IControllingUnknown> ObjectModel::CreateBoss(ClassID bossClass)
{
    using Boss = InterfacePtr<IControllingUnknown>;
    if (!HasClass(bossClass))
        return nullptr;

    for (const ClassInfo* info = FindClass(bossClass); info; info = ParentOf(*info)) {
        if (info->creator)
            return Boss::Adopt(info->creator(bossClass));
    }
    return Boss::Adopt(new ZqControllingUnknown(bossClass));
}

IZqUnknown* ObjectModel::QueryUtils(ZqIID iid)
{
    if (!utils_)
        utils_ = CreateBoss(kUtilsBoss);
    return utils_->QueryInterface(iid);
}

int ObjectModel::CountLiveBosses(ClassID bossClass) const
{
    const std::lock_guard lock(liveBossesMutex_);
    const auto found = liveBosses_.find(bossClass);
    return found != liveBosses_.end() ? found->second : 0;
}

void ObjectModel::CountBoss(ClassID bossClass, int change)
{
    const std::lock_guard lock(liveBossesMutex_);
    liveBosses_[bossClass] += change;
}
