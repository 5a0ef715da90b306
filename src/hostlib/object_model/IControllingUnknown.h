#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

class IControllingUnknown;
class IDataBase;
class IZqStream;

/// What a database does for the bosses that live in it. It holds a reference to each while it is their store.
class BossStore {
public:
    [[nodiscard]] virtual IDataBase* GetDataBase() = 0;
    /// A persistent implementation has just been made: the moment to give it its stored state, if there is one.
    virtual void OnInstantiated(IControllingUnknown& boss, ZqIID iid) = 0;
    /// A persistent implementation is about to change. Without `allowModification`, the change is not one that makes
    /// a document count as modified.
    virtual void OnPreDirty(IControllingUnknown& boss, ZqIID iid, bool allowModification) = 0;

protected:
    ~BossStore() = default;
};

/// What every boss answers.
class IBossBase : public IZqUnknown {
public:
    [[nodiscard]] virtual ClassID GetClass() const = 0;
};

/// The boss itself: it counts the references, and makes each implementation when it is first asked for.
class IControllingUnknown : public IBossBase {
public:
    static constexpr ZqIID kIID{306};

    /// Puts the boss into a database or, with null, takes it out.
    virtual void SetStore(BossStore* store, UID uid) = 0;
    [[nodiscard]] virtual IDataBase* GetDataBase() const = 0;
    [[nodiscard]] virtual UID GetUID() const = 0;

    /// Tells the store that one of this boss's implementations is about to change.
    virtual void PreDirty(const IZqUnknown* implementation, bool allowModification) = 0;
    /// The interfaces whose implementations have been made so far and are persistent.
    [[nodiscard]] virtual std::vector<ZqIID> GetPersistentInterfaces() const = 0;
    /// Streams an interface's implementation, making it first if need be. False when it is absent or not persistent.
    virtual bool ReadWrite(ZqIID iid, IZqStream& stream) = 0;
};

// Facts about the boss behind any interface. Null, or a boss outside any database, gives the invalid value.
[[nodiscard]] ClassID GetClass(const IZqUnknown* object);
[[nodiscard]] IDataBase* GetDataBase(const IZqUnknown* object);
[[nodiscard]] UID GetUID(const IZqUnknown* object);
[[nodiscard]] bool IsSameBoss(const IZqUnknown* first, const IZqUnknown* second);

/// Call before a stored field of a persistent implementation changes.
void PreDirty(const IZqUnknown* implementation, bool allowModification = true);
