#pragma once

#include "platform/jq/Broadcaster.h"
#include "platform/jq/LiveBase.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace JqCore {

class Array;
class Error;
class LivePropertyManager;

/// A scriptable object: scripts read and write its members and call its methods by name, and the core reaches
/// them by 32-bit ids. Members come from the object's own property table, from the components added to it, and
/// from dynamic properties that scripts create by assigning to a new name.
///
/// It broadcasts 'loIw' when it is invalidated and 'DELE' when it is destroyed.
class LiveObject : public LiveBase, public Broadcaster, public Listener {
public:
    /// A class name of "" gives the plain class "Object".
    explicit LiveObject(String className = {});
    ~LiveObject() override;

    [[nodiscard]] virtual String getClassName() const;

    /// The object under another interface tag, or null.
    [[nodiscard]] virtual void* getAs(std::uint32_t tag);
    [[nodiscard]] virtual const void* getAs(std::uint32_t tag) const;

    /// The members by id. The base serves the components' members and the dynamic properties, and answers 2 for
    /// anything else (46 for a put to a read-only member or a method of its own table, 24 for a call).
    virtual int get(std::uint32_t id, Variant& out, Error* error = nullptr);
    virtual int put(std::uint32_t id, const Variant& value, Error* error = nullptr);
    virtual int call(std::uint32_t id, const Array& args, Variant& result, Error* error = nullptr);

    /// The members by name. A get of an unknown name answers 2, a call 24; a put of an unknown name creates a
    /// dynamic property.
    int get(const String& name, Variant& out, Error* error = nullptr);
    int put(const String& name, const Variant& value, Error* error = nullptr);
    /// As the put by name; a dynamic property that it writes takes `flags` as its record's flags (LiveFlags.h), so
    /// that one put with kFlagNameless is never enumerated.
    int put(const String& name, const Variant& value, Error* error, std::uint32_t flags);
    int call(const String& name, const Array& args, Variant& result, Error* error = nullptr);
    /// Runs a callback: a method of that name, or a function that a script stored under it. 24 when there is none.
    int invoke(const String& name, const Array& args, Variant& result, Error* error = nullptr);

    /// What a script access does when the object's own get or put does not handle an id (answers 2): dynamic
    /// properties, and length and indexes of indexable objects.
    int genericGet(std::uint32_t id, Variant& out, Error* error);
    int genericPut(std::uint32_t id, const Variant& value, Error* error);

    [[nodiscard]] virtual String toString() const;
    /// The base compares identity.
    [[nodiscard]] virtual bool operator==(const LiveObject& other) const;
    /// A new object of the same class with the same dynamic properties and components. 0 or an error code.
    virtual int clone(RefPtr<LiveObject>& out, Error* error) const;
    /// Script construction: `new ClassName(args)` clones the class's factory and initializes the clone.
    virtual int initialize(const Array& args, Error* error);
    /// Cuts the object off from scripts: further script access fails with 3. Broadcasts 'loIw' once.
    virtual void invalidate();
    /// Makes the object that a literal names by class: the factory of that class in the scope of `flags`, else a
    /// plain object of that class name.
    virtual int createLocal(RefPtr<LiveObject>& out, const String& className, std::uint32_t flags, Error* error);

    /// Name to id among the members of `mask` (LiveFlags.h); `flags` receives the member's kind flags. 0 or 2.
    virtual int getIDForName(const String& name, std::uint32_t& id, std::uint32_t* flags = nullptr,
                             std::uint32_t mask = 0);
    virtual int getNameForID(std::uint32_t id, String& name, std::uint32_t mask = 0);
    /// The id of a name, creating a dynamic property (undefined) when the object has no member of that name.
    int createIDForName(const String& name, std::uint32_t& id);
    /// Forgets the dynamic property `id`; whether the object had it.
    bool deleteDynamic(std::uint32_t id);
    /// The ids of the members that `mask` selects, each once.
    virtual void enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const;

    /// The object's own table, or null. The object does not own it.
    void setPropertyManager(const LivePropertyManager* manager) { manager_ = manager; }
    [[nodiscard]] const LivePropertyManager* getPropertyManager() const { return manager_; }

    /// Components: the object holds a reference to each; the one added last is asked first.
    void addComponent(LiveComponent* component);
    bool removeComponent(LiveComponent* component);
    /// The component that serves `id`, or null; `flags` receives the member's kind flags.
    [[nodiscard]] LiveComponent* lookupComponent(std::uint32_t id, std::uint32_t* flags = nullptr) const;
    [[nodiscard]] LiveComponent* getComponent(std::uint32_t id) const { return lookupComponent(id); }
    [[nodiscard]] const std::vector<RefPtr<LiveComponent>>& getComponents() const { return components_; }

    /// Factories: prototypes from which scripts and literals make objects by class name, per scope.
    static void addFactory(LiveObject* prototype, std::uint32_t scope);
    [[nodiscard]] static LiveObject* getFactory(const String& className, std::uint32_t scope);
    static bool removeFactory(const String& className, std::uint32_t scope);
    static bool removeFactory(LiveObject* prototype);
    /// The class names of a scope's factories.
    [[nodiscard]] static std::vector<String> getFactoryNames(std::uint32_t scope);
    /// Told of every factory added, with its class name and scope: the engines make it a script constructor.
    using FactoryObserver = void (*)(const String& className, std::uint32_t scope);
    static void setFactoryObserver(FactoryObserver observer);

    /// Fills the object from an object literal, "{name: 'x', size: [1, 2], child: Button {text: 'OK'}}": each
    /// property is put by name, and a class name before a block makes the object through createLocal. Answers 0
    /// or the parser's code, with line and offset in `error`.
    int parse(const String& text, Error* error, std::uint32_t flags = 0);

    [[nodiscard]] std::uint32_t getObjectID() const { return objectID_; }
    void setObjectID(std::uint32_t id) { objectID_ = id; }

    /// After every successful put of a value object obtained from a property, it writes itself back there.
    void setAutostore(LiveObject* target, std::uint32_t id);
    int invokeAutostore(Error* error = nullptr);

    /// Index access. The base has no indexes.
    [[nodiscard]] virtual bool isIndexable() const { return false; }
    [[nodiscard]] virtual std::size_t getLength() const { return 0; }
    virtual int getByIndex(std::size_t index, Variant& out, Error* error);
    virtual int putByIndex(std::size_t index, const Variant& value, Error* error);

    /// Messages of what the object listens to. The base acts on none.
    bool notify(const DataMessage& message) override;

    /// The process-wide id of a dynamic property name, made on first use.
    [[nodiscard]] static std::uint32_t dynamicIDForName(const String& name);
    /// The name of a dynamic id, or empty.
    [[nodiscard]] static String dynamicNameForID(std::uint32_t id);

protected:
    [[nodiscard]] const String& className() const { return className_; }

private:
    struct Dynamic {
        std::uint32_t id;
        String name;
        Variant value;
        std::uint32_t flags = kKindReadWrite;
    };
    Dynamic* findDynamic(std::uint32_t id);
    const Dynamic* findDynamic(std::uint32_t id) const;

    String className_;
    const LivePropertyManager* manager_ = nullptr;
    std::vector<RefPtr<LiveComponent>> components_;
    std::vector<Dynamic> dynamics_;
    std::uint32_t objectID_ = 0;
    /// Points at this object while it lives; made when first asked for, by an autostore link.
    mutable std::shared_ptr<LiveObject*> lifetime_;
    /// Where a value object writes itself back: the target's lifetime, so a target that has gone is forgotten.
    std::shared_ptr<LiveObject*> autostoreTarget_;
    std::uint32_t autostoreID_ = 0;
};

} // namespace JqCore
