/*
 * Resolves the members of a script object, by id or by name, from several sources: its property
 * table, its components, the built-in length of indexable objects and its dynamic properties.
 * Access by name first turns the name into an id and then goes through the virtual access by id,
 * so an override of the latter serves both. Names of dynamic properties get their ids from one
 * table shared by the whole process, while the values stay in each object. The file also keeps the
 * process-wide list of factories, whose prototypes are cloned and then initialized to make objects
 * by class name.
 */
#include "platform/jq/LiveObject.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiteralParser.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/ScriptObject.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace JqCore {

namespace {

// The list holds a reference to the prototype, so it lives at least until its entry is removed.
struct Factory {
    std::uint32_t scope;
    RefPtr<LiveObject> prototype;
};

// A single slot: setting an observer replaces the one before, and null switches the reports off.
LiveObject::FactoryObserver factoryObserver = nullptr;

// A function-local static is built on first use, so factories can be added while other static
// objects are still being constructed.
std::vector<Factory>& Factories()
{
    static std::vector<Factory> factories;
    return factories;
}

// Only category bits count, and a wanted value without them matches every scope. A factory in
// scope 0x10000 matches 0x64010000, because the selection bits are masked off, but not 0x20000.
bool ScopeMatches(std::uint32_t scope, std::uint32_t wanted)
{
    return (wanted & kCategoryMask) == 0 || (scope & wanted & kCategoryMask) != 0;
}

// Both directions of the name table, guarded by one mutex. The position of a name in `names` is
// its id minus kFirstDynamicID, so entries must not be removed or reordered.
struct DynamicNames {
    std::mutex mutex;
    std::unordered_map<String, std::uint32_t> ids;
    std::vector<String> names;
};

DynamicNames& Dynamics()
{
    static DynamicNames names;
    return names;
}

} // namespace

LiveObject::LiveObject(String className)
    : className_(std::move(className))
{
}

// Autostore links share the cell in lifetime_, not the object. Clearing the cell tells the value
// objects that still hold it that their target is gone.
LiveObject::~LiveObject()
{
    if (lifetime_)
        *lifetime_ = nullptr;
}

String LiveObject::getClassName() const
{
    return className_.isEmpty() ? String(u"Object") : className_;
}

// The base answers to no tag; a derived class that offers another interface overrides both forms.
void* LiveObject::getAs(std::uint32_t)
{
    return nullptr;
}

const void* LiveObject::getAs(std::uint32_t) const
{
    return nullptr;
}

// The pointer leads into dynamics_, so it is good only until a property is added or erased.
LiveObject::Dynamic* LiveObject::findDynamic(std::uint32_t id)
{
    const auto it = std::find_if(dynamics_.begin(), dynamics_.end(), [&](const Dynamic& d) { return d.id == id; });
    return it == dynamics_.end() ? nullptr : &*it;
}

const LiveObject::Dynamic* LiveObject::findDynamic(std::uint32_t id) const
{
    return const_cast<LiveObject*>(this)->findDynamic(id);
}

// Ids are given out in order of first use: the first name gets 0x80000000, the third 0x80000002. A
// name keeps its id for the life of the process, and the same id means the same name in all
// objects.
std::uint32_t LiveObject::dynamicIDForName(const String& name)
{
    auto& d = Dynamics();
    const std::lock_guard lock(d.mutex);
    if (const auto it = d.ids.find(name); it != d.ids.end())
        return it->second;
    const std::uint32_t id = kFirstDynamicID + std::uint32_t(d.names.size());
    d.names.push_back(name);
    d.ids.emplace(name, id);
    return id;
}

// The range check comes before the subtraction, which would wrap for a smaller id. The name is
// returned by value, as a reference into the vector could be used after the lock is released.
String LiveObject::dynamicNameForID(std::uint32_t id)
{
    auto& d = Dynamics();
    const std::lock_guard lock(d.mutex);
    if (id < kFirstDynamicID || id - kFirstDynamicID >= d.names.size())
        return {};
    return d.names[id - kFirstDynamicID];
}

// Walks backwards so that a component added later overrides an earlier one with the same id. A
// type of 0 means that the component does not serve the id; `flags` is left untouched when none
// does.
LiveComponent* LiveObject::lookupComponent(std::uint32_t id, std::uint32_t* flags) const
{
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        if (const std::uint32_t type = (*it)->getType(id)) {
            if (flags)
                *flags = type;
            return it->get();
        }
    }
    return nullptr;
}

int LiveObject::get(std::uint32_t id, Variant& out, Error* error)
{
    // The table describes members but holds no values, so the base cannot serve them. A derived
    // class overrides get for its own ids, and the answer here keeps a component or dynamic
    // property from standing in for a declared member.
    if (manager_ && manager_->find(id))
        return setError(ErrorCode::kNotHandled, id, error);
    if (auto* component = lookupComponent(id))
        return component->get(*this, id, out, error);
    return genericGet(id, out, error);
}

int LiveObject::put(std::uint32_t id, const Variant& value, Error* error)
{
    if (manager_) {
        if (const auto* info = manager_->find(id)) {
            // A read/write member (kind 2) is merely not handled here, while a read-only property
            // (1) or a method (5) is refused outright.
            const auto kind = KindOf(info->flags);
            return setError(kind == kKindReadWrite ? ErrorCode::kNotHandled : ErrorCode::kReadOnly, id, error);
        }
    }
    if (auto* component = lookupComponent(id))
        return component->put(*this, id, value, error);
    return genericPut(id, value, error);
}

int LiveObject::call(std::uint32_t id, const Array& args, Variant& result, Error* error)
{
    if (auto* component = lookupComponent(id))
        return component->call(*this, id, args, result, error);
    // A function stored in a dynamic property is callable like a method, with this object as its
    // `this`. The property table is not consulted: a class with methods of its own overrides call.
    if (const auto* dynamic = findDynamic(id); dynamic && dynamic->value.isFunction())
        return dynamic->value.getScriptObject()->call(this, args, result, error);
    return setError(ErrorCode::kNoSuchMethod, id, error);
}

// Only this object's value goes. The name keeps its process-wide id, so creating the property
// again gives the same id.
bool LiveObject::deleteDynamic(std::uint32_t id)
{
    const auto it = std::find_if(dynamics_.begin(), dynamics_.end(), [&](const Dynamic& d) { return d.id == id; });
    if (it == dynamics_.end())
        return false;
    dynamics_.erase(it);
    return true;
}

int LiveObject::genericGet(std::uint32_t id, Variant& out, Error* error)
{
    if (const auto* dynamic = findDynamic(id)) {
        out = dynamic->value;
        return 0;
    }
    if (id == kLengthID && isIndexable()) {
        out = Variant(double(getLength()));
        return 0;
    }
    return setError(ErrorCode::kNotHandled, id, error);
}

int LiveObject::genericPut(std::uint32_t id, const Variant& value, Error* error)
{
    // Length is refused before the dynamic properties are searched, so no assignment can put a
    // stored value in place of the real length of an indexable object.
    if (id == kLengthID && isIndexable())
        return setError(ErrorCode::kReadOnly, id, error);
    if (auto* dynamic = findDynamic(id)) {
        dynamic->value = value;
        return 0;
    }
    // Only an id that was given out for a name can create a property. Declared ids and
    // four-character codes lie below kFirstDynamicID, yield no name and end here as not handled.
    const String name = dynamicNameForID(id);
    if (name.isEmpty())
        return setError(ErrorCode::kNotHandled, id, error);
    dynamics_.push_back({id, name, value});
    return 0;
}

int LiveObject::get(const String& name, Variant& out, Error* error)
{
    std::uint32_t id = 0;
    if (getIDForName(name, id) != 0) {
        // Clears the output so that the caller does not mistake an earlier value for the result.
        out.erase();
        Error::Entry entry{ErrorCode::kNotHandled, name, 0, std::nullopt};
        if (error)
            error->push(std::move(entry));
        return ErrorCode::kNotHandled;
    }
    const int code = get(id, out, error);
    // An override of get may answer kNotHandled without looking at the dynamic properties, so they
    // are tried here. If a component or the table knows the id, its refusal stands.
    if (code == ErrorCode::kNotHandled && !lookupComponent(id) && !(manager_ && manager_->find(id)))
        return genericGet(id, out, error);
    return code;
}

int LiveObject::put(const String& name, const Variant& value, Error* error)
{
    std::uint32_t id = 0;
    // An unknown name becomes an undefined dynamic property before the put runs, so the property
    // exists even if an override of put then fails.
    createIDForName(name, id);
    const int code = put(id, value, error);
    if (code == ErrorCode::kNotHandled && !lookupComponent(id) && !(manager_ && manager_->find(id)))
        return genericPut(id, value, error);
    return code;
}

int LiveObject::put(const String& name, const Variant& value, Error* error, std::uint32_t flags)
{
    const int code = put(name, value, error);
    std::uint32_t id = 0;
    // The flags are applied only after a successful put, and only if the name leads to a dynamic
    // property; declared members keep theirs. The kind is forced to read/write: flags of 0x25 are
    // stored as 0x22.
    if (code == 0 && getIDForName(name, id) == 0)
        if (auto* dynamic = findDynamic(id))
            dynamic->flags = kKindReadWrite | (flags & ~kKindMask);
    return code;
}

int LiveObject::call(const String& name, const Array& args, Variant& result, Error* error)
{
    std::uint32_t id = 0;
    if (getIDForName(name, id) != 0) {
        if (error)
            error->push(ErrorCode::kNoSuchMethod, name);
        return ErrorCode::kNoSuchMethod;
    }
    return call(id, args, result, error);
}

// Dynamic properties carry the read/write kind even when they hold a function, so they take the
// second path, which reads the value and calls it. A failed read reports no error of its own and
// ends as kNoSuchMethod.
int LiveObject::invoke(const String& name, const Array& args, Variant& result, Error* error)
{
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    if (getIDForName(name, id, &flags) == 0) {
        if (IsMethodKind(flags))
            return call(id, args, result, error);
        Variant value;
        if (get(id, value, nullptr) == 0 && value.isFunction())
            return value.getScriptObject()->call(this, args, result, error);
    }
    if (error)
        error->push(ErrorCode::kNoSuchMethod, name);
    return ErrorCode::kNoSuchMethod;
}

String LiveObject::toString() const
{
    return String(u"[object ") + getClassName() + String(u"]");
}

bool LiveObject::operator==(const LiveObject& other) const
{
    return this == &other;
}

// The copy is a plain LiveObject, so a derived class with state of its own has to override this.
// Components are shared by reference, whereas the list of dynamic properties is copied. The object
// id and the autostore link are not carried over.
int LiveObject::clone(RefPtr<LiveObject>& out, Error*) const
{
    auto copy = RefPtr<LiveObject>::make(className_);
    copy->manager_ = manager_;
    copy->components_ = components_;
    copy->dynamics_ = dynamics_;
    out = std::move(copy);
    return 0;
}

int LiveObject::initialize(const Array&, Error*)
{
    return 0;
}

void LiveObject::invalidate()
{
    if (!isValid())
        return;
    // The flag is cleared before the broadcast, so a listener that calls invalidate again returns
    // at once and the message goes out once.
    setValid(false);
    broadcast(kMessageInvalidated, static_cast<Broadcaster*>(this));
}

int LiveObject::createLocal(RefPtr<LiveObject>& out, const String& className, std::uint32_t flags, Error* error)
{
    if (LiveObject* prototype = getFactory(className, flags)) {
        RefPtr<LiveObject> made;
        if (const int code = prototype->clone(made, error))
            return code;
        if (const int code = made->initialize(Array(), error))
            return code;
        // `out` is set only after both steps succeed; on an error the half-made object is released
        // and the caller's reference is unchanged.
        out = std::move(made);
        return 0;
    }
    out = RefPtr<LiveObject>::make(className);
    return 0;
}

// The order decides which member wins a name: the table, then components from the last added to
// the first, then length, then dynamic properties. `mask` limits only the table and the
// components; length and dynamic properties are found whatever it holds.
int LiveObject::getIDForName(const String& name, std::uint32_t& id, std::uint32_t* flags, std::uint32_t mask)
{
    if (manager_) {
        if (const auto* info = manager_->find(name, mask)) {
            id = info->id;
            if (flags)
                *flags = info->flags;
            return 0;
        }
    }
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        if ((*it)->getIDForName(*this, name, id, flags, mask) == 0)
            return 0;
    // Only an indexable object has the built-in length. On others the name is free and can become
    // an ordinary dynamic property.
    if (isIndexable() && name == String(u"length")) {
        id = kLengthID;
        if (flags)
            *flags = kKindReadOnly;
        return 0;
    }
    const auto it = std::find_if(dynamics_.begin(), dynamics_.end(), [&](const Dynamic& d) { return d.name == name; });
    if (it == dynamics_.end())
        return ErrorCode::kNotHandled;
    id = it->id;
    if (flags)
        *flags = it->flags;
    return 0;
}

int LiveObject::getNameForID(std::uint32_t id, String& name, std::uint32_t mask)
{
    if (manager_) {
        // A record without a script name does not end the search; a component may still supply a
        // name for the id.
        if (const auto* info = manager_->find(id, mask); info && info->name && *info->name) {
            name = String(info->name);
            return 0;
        }
    }
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        if ((*it)->getNameForID(*this, id, name, mask) == 0)
            return 0;
    if (id == kLengthID && isIndexable()) {
        name = String(u"length");
        return 0;
    }
    if (const auto* dynamic = findDynamic(id)) {
        name = dynamic->name;
        return 0;
    }
    return ErrorCode::kNotHandled;
}

int LiveObject::createIDForName(const String& name, std::uint32_t& id)
{
    if (getIDForName(name, id) == 0)
        return 0;
    id = dynamicIDForName(name);
    // The id is process-wide but the property is not, so the object needs an entry of its own,
    // undefined until a value is put.
    if (!findDynamic(id))
        dynamics_.push_back({id, name, Variant()});
    return 0;
}

void LiveObject::enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const
{
    if (manager_)
        manager_->enumerate(ids, mask);
    for (const auto& component : components_)
        component->enumerate(*this, ids, mask);
    // Without selection bits dynamic properties are listed too. With some set, kSelectDynamic must
    // be among them: 0x10000000 asks for methods alone and stops here, while 0x64010000 goes on.
    const bool selects = (mask & (kSelectMethods | kSelectDeclared | kSelectDynamic)) != 0;
    if (selects && !(mask & kSelectDynamic))
        return;
    for (const auto& dynamic : dynamics_)
        if (!(dynamic.flags & kFlagNameless) && std::find(ids.begin(), ids.end(), dynamic.id) == ids.end())
            ids.push_back(dynamic.id);
}

void LiveObject::addComponent(LiveComponent* component)
{
    if (!component)
        return;
    // Adding a component again changes nothing, not even its place in the search order.
    if (std::any_of(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; }))
        return;
    if (components_.capacity() == 0)
        components_.reserve(4); // objects carry a few components: one allocation for all of them
    components_.emplace_back(component);
}

bool LiveObject::removeComponent(LiveComponent* component)
{
    const auto it =
        std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
    if (it == components_.end())
        return false;
    components_.erase(it);
    return true;
}

void LiveObject::addFactory(LiveObject* prototype, std::uint32_t scope)
{
    if (!prototype)
        return;
    auto& factories = Factories();
    const String name = prototype->getClassName();
    // Replacement needs the very same scope, not just a shared category. One class name can
    // therefore be registered in several scopes, with a prototype for each.
    std::erase_if(factories, [&](const Factory& f) { return f.scope == scope && f.prototype->getClassName() == name; });
    factories.push_back({scope, RefPtr<LiveObject>(prototype)});
    if (factoryObserver)
        factoryObserver(name, scope);
}

void LiveObject::setFactoryObserver(FactoryObserver observer)
{
    factoryObserver = observer;
}

// Searches from the newest entry, so the latest registration wins where scopes overlap. The
// pointer is borrowed from the list; a caller that keeps it beyond the factory's removal needs its
// own reference.
LiveObject* LiveObject::getFactory(const String& className, std::uint32_t scope)
{
    const auto& factories = Factories();
    for (auto it = factories.rbegin(); it != factories.rend(); ++it)
        if (ScopeMatches(it->scope, scope) && it->prototype->getClassName() == className)
            return it->prototype.get();
    return nullptr;
}

bool LiveObject::removeFactory(const String& className, std::uint32_t scope)
{
    auto& factories = Factories();
    // The prototypes are released after the list no longer holds them: a release may reach the list again.
    std::vector<Factory> removed;
    for (auto it = factories.begin(); it != factories.end();) {
        if (ScopeMatches(it->scope, scope) && it->prototype->getClassName() == className) {
            removed.push_back(std::move(*it));
            it = factories.erase(it);
        } else {
            ++it;
        }
    }
    return !removed.empty();
}

// Removes the prototype from every scope it was registered in, again holding the references until
// the list is consistent.
bool LiveObject::removeFactory(LiveObject* prototype)
{
    auto& factories = Factories();
    std::vector<Factory> removed;
    for (auto it = factories.begin(); it != factories.end();) {
        if (it->prototype.get() == prototype) {
            removed.push_back(std::move(*it));
            it = factories.erase(it);
        } else {
            ++it;
        }
    }
    return !removed.empty();
}

// Names come in order of registration. A class registered in two matching scopes appears twice.
std::vector<String> LiveObject::getFactoryNames(std::uint32_t scope)
{
    std::vector<String> names;
    for (const auto& factory : Factories())
        if (ScopeMatches(factory.scope, scope))
            names.push_back(factory.prototype->getClassName());
    return names;
}

int LiveObject::parse(const String& text, Error* error, std::uint32_t flags)
{
    return LiteralParser(text, flags).parseObject(*this, error);
}

// The cell is made once per target and shared by all links to it. The link does not keep the
// target alive, and a null target removes the link.
void LiveObject::setAutostore(LiveObject* target, std::uint32_t id)
{
    if (target && !target->lifetime_)
        target->lifetime_ = std::make_shared<LiveObject*>(target);
    autostoreTarget_ = target ? target->lifetime_ : nullptr;
    autostoreID_ = id;
}

int LiveObject::invokeAutostore(Error* error)
{
    LiveObject* target = autostoreTarget_ ? *autostoreTarget_ : nullptr;
    // Having no target, or one already destroyed, counts as success: there is nothing to write
    // back.
    if (!target)
        return 0;
    return target->put(autostoreID_, Variant(this), error);
}

int LiveObject::getByIndex(std::size_t, Variant& out, Error* error)
{
    out.erase();
    return setError(ErrorCode::kNotHandled, 0, error);
}

int LiveObject::putByIndex(std::size_t, const Variant&, Error* error)
{
    return setError(ErrorCode::kNotHandled, 0, error);
}

bool LiveObject::notify(const DataMessage&)
{
    return false;
}

} // namespace JqCore
