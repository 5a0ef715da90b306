#pragma once

#include "platform/jq/LiveBase.h"
#include "platform/jq/String.h"

#include <cstdint>
#include <vector>

namespace JqCore {

class Array;
class Error;
class LiveObject;
class LivePropertyManager;
class Variant;

/// A member handler that live objects share: it serves the members of its registry for whichever object it was
/// added to, and receives that object with every get, put and call.
class LiveComponent : public LiveBase {
public:
    explicit LiveComponent(const LivePropertyManager* registry = nullptr)
        : registry_(registry)
    {
    }

    /// The registry whose names and ids this component serves; null serves none.
    [[nodiscard]] virtual const LivePropertyManager* getRegistry() const { return registry_; }
    void setRegistry(const LivePropertyManager* registry) { registry_ = registry; }

    /// The component under another interface tag, or null.
    [[nodiscard]] virtual void* getAs(std::uint32_t tag);
    [[nodiscard]] virtual const void* getAs(std::uint32_t tag) const;

    virtual void invalidate() { setValid(false); }
    virtual void revalidate() { setValid(true); }
    /// Returns to the state after construction; nothing by default.
    virtual void reset() { }

    /// Resolves a script name among the members of `mask`; answers 0 or 2. `flags` receives the record's flags.
    virtual int getIDForName(LiveObject& object, const String& name, std::uint32_t& id, std::uint32_t* flags,
                             std::uint32_t mask) const;
    virtual int getNameForID(LiveObject& object, std::uint32_t id, String& name, std::uint32_t mask) const;
    /// The kind flags of the member `id`, 0 when this component does not serve it.
    [[nodiscard]] virtual std::uint32_t getType(std::uint32_t id) const;
    /// Appends the ids selected by `mask` that are not listed yet.
    virtual void enumerate(const LiveObject& object, std::vector<std::uint32_t>& ids, std::uint32_t mask) const;

    /// The members themselves. The defaults answer 2 (get, put: not handled here) and 24 (call: no such method).
    virtual int get(LiveObject& object, std::uint32_t id, Variant& out, Error* error);
    virtual int put(LiveObject& object, std::uint32_t id, const Variant& value, Error* error);
    virtual int call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result, Error* error);

private:
    const LivePropertyManager* registry_;
};

} // namespace JqCore
