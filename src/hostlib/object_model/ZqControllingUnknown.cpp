/*
 * Answers interface queries for one boss by making its implementations on demand and keeping them
 * until the boss dies. QueryInterface goes through Obtain, which looks for a finished instance,
 * then for the class's entry in the object model, and turns to Instantiate when something new must
 * be made. References are counted for the boss as a whole, and the Release that drops the last one
 * destroys the instances and then the boss. A store, once set, is told of persistent
 * implementations as they are made.
 */
#include "hostlib/object_model/ZqControllingUnknown.h"

#include "hostlib/object_model/ObjectModel.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <string>

ZqControllingUnknown::ZqControllingUnknown(ClassID bossClass)
    : class_(bossClass)
{
    GetObjectModelInstance()->CountBoss(class_, +1);
}

ZqControllingUnknown::~ZqControllingUnknown()
{
    if (ObjectModel* model = GetObjectModelInstance())
        model->CountBoss(class_, -1);
}

IZqUnknown* ZqControllingUnknown::QueryInterface(ZqIID iid) const
{
    // Making an implementation on demand changes nothing that a caller can see.
    auto* self = const_cast<ZqControllingUnknown*>(this);
    const bool asksForBoss = iid == IBossBase::kIID || iid == IControllingUnknown::kIID;
    IZqUnknown* answer = asksForBoss ? self : self->Obtain(iid).object;
    if (answer)
        AddRef();
    return answer;
}

void ZqControllingUnknown::AddRef() const
{
    references_.fetch_add(1, std::memory_order_relaxed);
}

void ZqControllingUnknown::Release() const
{
    // A destructor's query and release during Destroy can take the count from 0 to 1 and back;
    // `isDying_` then keeps Destroy from being entered again.
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1 && !isDying_)
        const_cast<ZqControllingUnknown*>(this)->Destroy();
}

void ZqControllingUnknown::Destroy()
{
    // The boss stays whole meanwhile, since a destructor may still ask for the implementations that are left.
    isDying_ = true;
    while (!instances_.empty()) {
        const Instance last = instances_.back();
        // Off the list before it is destroyed, so a query from its own destructor finds nothing
        // instead of a half-destroyed object.
        instances_.pop_back();
        last.factory->destroy(last.object);
    }
    delete this;
}

ZqControllingUnknown::Instance ZqControllingUnknown::Obtain(ZqIID iid)
{
    if (const auto made = std::ranges::find(instances_, iid, &Instance::iid); made != instances_.end())
        return *made;

    const InterfaceEntry* entry = GetObjectModelInstance()->FindInterface(class_, iid);
    if (!entry)
        return {};
    if (entry->sameAs != kInvalidIID)
        return Obtain(entry->sameAs);
    // A dying boss still answers with finished instances, found above, but makes no new ones. A
    // constructor that asks, even indirectly, for the interface being made gets null here instead
    // of recursing without end.
    if (isDying_ || std::ranges::count(underConstruction_, iid) > 0)
        return {};
    return Instantiate(*entry);
}

ZqControllingUnknown::Instance ZqControllingUnknown::Instantiate(const InterfaceEntry& entry)
{
    // A row without an implementation takes an inherited interface away.
    if (!entry.factory && entry.implementation == kInvalidImpl)
        return {};

    const auto* factory = entry.factory ? entry.factory : GetObjectModelInstance()->FindFactory(entry.implementation);
    if (!factory) {
        ASSERT_FAIL("Implementation " + std::to_string(ToNumber(entry.implementation)) + " of boss class "
                    + std::to_string(ToNumber(class_)) + " is not registered");
        return {};
    }

    underConstruction_.push_back(entry.iid);
    const Instance instance{entry.iid, factory, factory->create(this)};
    std::erase(underConstruction_, entry.iid);
    if (!instance.object)
        return {};

    // If A's constructor asks for B, B is appended first; the list reads B, A, and Destroy takes
    // A, then B.
    instances_.push_back(instance);
    if (store_ && factory->readWrite)
        store_->OnInstantiated(*this, entry.iid);
    return instance;
}

void ZqControllingUnknown::SetStore(BossStore* store, UID uid)
{
    store_ = store;
    uid_ = uid;
}

void ZqControllingUnknown::PreDirty(const IZqUnknown* implementation, bool allowModification)
{
    const auto instance = std::ranges::find(instances_, implementation, &Instance::object);
    if (store_ && instance != instances_.end() && instance->factory->readWrite)
        store_->OnPreDirty(*this, instance->iid, allowModification);
}

std::vector<ZqIID> ZqControllingUnknown::GetPersistentInterfaces() const
{
    // Covers only what has been made so far; nothing is instantiated for the list.
    std::vector<ZqIID> iids;
    for (const Instance& instance : instances_) {
        if (instance.factory->readWrite)
            iids.push_back(instance.iid);
    }
    return iids;
}

bool ZqControllingUnknown::ReadWrite(ZqIID iid, IZqStream& stream)
{
    const Instance instance = Obtain(iid);
    if (!instance.object || !instance.factory->readWrite)
        return false;

    instance.factory->readWrite(instance.object, stream, instance.factory->id);
    return true;
}
