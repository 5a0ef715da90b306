#pragma once

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

/// The id under which the host's own classes are registered.
inline constexpr PluginID kHostPluginID{1};

/// Knows every class and implementation, and makes bosses from them. There is one at a time, and it outlives every
/// boss: one that is left at its end is reported as a leak.
///
/// Bosses are made and first queried on the main thread; references may be held on any.
class ObjectModel {
public:
    /// Starts with what this library declares, and what the caller's binary does.
    explicit ObjectModel(const ModuleRecords& caller = gThisModule);
    ~ObjectModel();

    ObjectModel(const ObjectModel&) = delete;
    ObjectModel& operator=(const ObjectModel&) = delete;

    void RegisterModule(PluginID plugIn, const ModuleRecords& module);
    void RegisterImplementation(const ImplementationFactory& factory);
    void RegisterClassTable(PluginID plugIn, const ClassTable& table);
    void RegisterBossClass(ClassID bossClass, BossCreator creator);

    [[nodiscard]] bool HasClass(ClassID bossClass) const { return FindClass(bossClass) != nullptr; }
    /// Whether `bossClass` is `ancestor` or descends from it.
    [[nodiscard]] bool IsKindOf(ClassID bossClass, ClassID ancestor) const;
    [[nodiscard]] PluginID GetPlugInOf(ClassID bossClass) const;
    /// The class that `bossClass` derives from, `kInvalidClass` for a root; empty for a class nobody has declared.
    [[nodiscard]] std::optional<ClassID> GetParentClass(ClassID bossClass) const;
    /// The classes that have an interface, in the order of their ids.
    [[nodiscard]] std::vector<ClassID> GetClassesWith(ZqIID iid) const;
    /// Every declared class, in the order of the ids.
    [[nodiscard]] std::vector<ClassID> GetClasses() const;

    /// The row by which a class answers an interface, its own or inherited; null when it has none.
    [[nodiscard]] const InterfaceEntry* FindInterface(ClassID bossClass, ZqIID iid) const;
    /// Every row of a class, in the order of the interface ids.
    [[nodiscard]] std::vector<InterfaceEntry> GetInterfaces(ClassID bossClass) const;
    [[nodiscard]] const ImplementationFactory* FindFactory(ImplementationID id) const;

    [[nodiscard]] InterfacePtr<IControllingUnknown> CreateBoss(ClassID bossClass);
    /// How many bosses of the class are alive: made and not yet destroyed.
    [[nodiscard]] int CountLiveBosses(ClassID bossClass) const;
    [[nodiscard]] IZqUnknown* QueryUtils(ZqIID iid);
    /// Lets go of the utilities, which may hold other bosses. They come back when one is next asked for.
    void ReleaseUtils() { utils_.reset(); }

private:
    friend class ZqControllingUnknown;

    struct AddedInterface {
        InterfaceEntry entry;
        PluginID plugIn;
    };

    struct ClassInfo {
        const ClassTable* table = nullptr;
        PluginID plugIn{};
        BossCreator creator = nullptr;
        std::map<ZqIID, AddedInterface> addIns;
    };

    void AddInterfaces(PluginID plugIn, const ClassTable& addIn);
    [[nodiscard]] const ClassInfo* FindClass(ClassID bossClass) const;
    [[nodiscard]] const ClassInfo* ParentOf(const ClassInfo& info) const { return FindClass(info.table->parent); }
    void CountBoss(ClassID bossClass, int change);

    std::map<ClassID, ClassInfo> classes_;
    std::unordered_map<ImplementationID, ImplementationFactory> factories_;
    InterfacePtr<IControllingUnknown> utils_;
    mutable std::mutex liveBossesMutex_;
    std::map<ClassID, int> liveBosses_;
};

/// Null before the host has started and after it has stopped.
[[nodiscard]] ObjectModel* GetObjectModelInstance();
