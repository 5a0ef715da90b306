#pragma once

#include "hostlib/object_model/IControllingUnknown.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <vector>

// How a folder declares its implementations and bosses (see "The object model" in docs/architecture.md):
//
//     inline constexpr ImplementationOf<IPanelHistory> kPanelHistoryImpl{91262};
//     REGISTER_IMPLEMENTATION(PanelHistory, kPanelHistoryImpl);
//
//     const BossClass kHistory{kHistoryBoss, kParentBoss, {kPanelHistoryImpl, kObserverImpl.As(kHistoryObserverIID)}};
//     const AddIn kOnSession{kSessionBoss, {kPanelHistoryImpl, Implementation<ClassWithoutAnId>()}};
//
// Each declaration joins a list of the binary that it is linked into, and that binary hands its lists to the host.

struct ImplementationFactory;

/// One row of a class table: the implementation that answers an interface id.
struct InterfaceEntry {
    ZqIID iid{};
    ImplementationID implementation{};
    /// In place of an implementation: the id under which the boss has the object that answers this one too.
    ZqIID sameAs{};
    /// In place of an implementation's id: the factory itself.
    const ImplementationFactory* factory = nullptr;
};

/// The row by which the boss's `Provider` object, whose interface extends `Interface`, answers that as well.
template <class Interface, std::derived_from<Interface> Provider>
inline constexpr InterfaceEntry kAnsweredBy{Interface::kIID, kInvalidImpl, Provider::kIID};

/// An implementation's id together with its interface, so that it can stand in a class table by itself.
template <class Interface>
class ImplementationOf {
public:
    constexpr explicit ImplementationOf(std::uint32_t number)
        : id_{number}
    {
    }

    /// For an implementation that has no published number.
    constexpr explicit ImplementationOf(std::string_view name)
        : id_(IdFromName<ImplementationID>(name))
    {
    }

    constexpr operator ImplementationID() const { return id_; }
    constexpr operator InterfaceEntry() const { return As(Interface::kIID); }

    /// The row that puts it under an id other than its interface's own, as a boss with several observers needs.
    [[nodiscard]] constexpr InterfaceEntry As(ZqIID iid) const { return {iid, id_}; }

private:
    ImplementationID id_;
};

/// How the host makes, destroys and streams the objects of one implementation.
struct ImplementationFactory {
    ImplementationID id{};
    /// Answers null when there is no memory.
    IZqUnknown* (*create)(IZqUnknown* boss) = nullptr;
    void (*destroy)(IZqUnknown* object) = nullptr;
    std::size_t (*size)() = nullptr;
    /// Null unless the implementation is persistent.
    void (*readWrite)(IZqUnknown* object, IZqStream& stream, ImplementationID id) = nullptr;
    /// Null unless it has state that is handed on without being saved.
    void (*transferState)(IZqUnknown* object, IZqStream& stream) = nullptr;
    void (*resetState)(IZqUnknown* object) = nullptr;
};

struct ImplementationFactoryRecord {
    ImplementationFactory factory;
    const ImplementationFactoryRecord* next = nullptr;
};

/// Makes a boss of a class, with one reference.
using BossCreator = IControllingUnknown* (*)(ClassID);

/// Gives a class a controlling unknown other than the usual one.
struct BossClassRecord {
    ClassID bossClass{};
    BossCreator creator = nullptr;
    const BossClassRecord* next = nullptr;
};

struct ClassTable {
    ClassID bossClass{};
    ClassID parent{};
    bool isAddIn = false;
    std::vector<InterfaceEntry> interfaces;
    const ClassTable* next = nullptr;
};

/// What one binary declares. Each list runs from the record registered last to the one registered first.
struct ModuleRecords {
    const ImplementationFactoryRecord* factories = nullptr;
    const BossClassRecord* bossClasses = nullptr;
    const ClassTable* classTables = nullptr;
};

/// Hidden, so that every binary has its own; as a default argument it names the caller's.
[[gnu::visibility("hidden")]] inline constinit ModuleRecords gThisModule;

ImplementationFactoryRecord& RegisterImplementationFactory(ImplementationFactoryRecord& record,
                                                           const ImplementationFactory& factory,
                                                           ModuleRecords& module = gThisModule);
BossClassRecord& RegisterIdRecord(BossClassRecord& record, ClassID bossClass, BossCreator creator,
                                  ModuleRecords& module = gThisModule);

/// Declares a boss class. It has its parent's interfaces too, except those that it lists itself.
struct BossClass : ClassTable {
    BossClass(ClassID id, std::initializer_list<InterfaceEntry> rows, ModuleRecords& module = gThisModule);
    BossClass(ClassID id, ClassID parentClass, std::initializer_list<InterfaceEntry> rows,
              ModuleRecords& module = gThisModule);
    BossClass(const BossClass&) = delete;
};

/// Adds interfaces to a class that is declared elsewhere, replacing any that it has under the same ids.
struct AddIn : ClassTable {
    AddIn(ClassID id, std::initializer_list<InterfaceEntry> rows, ModuleRecords& module = gThisModule);
    AddIn(const AddIn&) = delete;
};

/// The factory of `Class`, with the hooks for which it has public operations.
template <class Class, class Interface>
[[nodiscard]] ImplementationFactory MakeFactory(ImplementationOf<Interface> id)
{
    static_assert(std::derived_from<Class, Interface>, "The id belongs to an implementation of another interface");
    static constexpr auto self = [](IZqUnknown* object) {
        return static_cast<Class*>(static_cast<Interface*>(object));
    };

    ImplementationFactory factory{id};
    factory.create = [](IZqUnknown* boss) -> IZqUnknown* {
        return static_cast<Interface*>(new (std::nothrow) Class(boss));
    };
    factory.destroy = [](IZqUnknown* object) { delete self(object); };
    factory.size = [] { return sizeof(Class); };

    if constexpr (requires(Class & object, IZqStream & stream) { object.ReadWrite(stream, kInvalidImpl); })
        factory.readWrite = [](IZqUnknown* object, IZqStream& stream, ImplementationID as) {
            self(object)->ReadWrite(stream, as);
        };
    else if constexpr (requires { &Class::ReadWrite; })
        factory.readWrite = [](IZqUnknown* object, IZqStream& stream, ImplementationID) {
            self(object)->ReadWrite(stream);
        };
    if constexpr (requires { &Class::TransferState; })
        factory.transferState = [](IZqUnknown* object, IZqStream& stream) { self(object)->TransferState(stream); };
    if constexpr (requires { &Class::ResetState; })
        factory.resetState = [](IZqUnknown* object) { self(object)->ResetState(); };
    return factory;
}

/// The row for a class that only the tables of its own folder name. It needs neither an id nor registering.
template <class Class>
[[nodiscard]] InterfaceEntry Implementation(ZqIID iid = Class::kIID)
{
    static const ImplementationFactory factory = MakeFactory<Class>(ImplementationOf<IZqUnknown>{0u});
    return {.iid = iid, .factory = &factory};
}

struct RegisteredImplementation : ImplementationFactoryRecord {
    explicit RegisteredImplementation(const ImplementationFactory& made, ModuleRecords& module = gThisModule);
    RegisteredImplementation(const RegisteredImplementation&) = delete;
};

/// Registers `Class`, whose constructor takes its boss, under `id`: the name of an `ImplementationOf` constant.
#define REGISTER_IMPLEMENTATION(Class, id) static const RegisteredImplementation id##Record(MakeFactory<Class>(id))
