#pragma once

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"

/// The base of every interface. An object, a boss, is a set of implementations that share one reference count, and
/// each of them leads to all the others. Use `InterfacePtr` rather than calling these operations.
class IZqUnknown {
public:
    /// Every boss answers this with the same pointer, which makes it the boss's identity.
    static constexpr ZqIID kIID{257};

    virtual ~IZqUnknown() = default;

    /// The boss's implementation of an interface, with a reference for the caller; null when it has none.
    [[nodiscard]] virtual IZqUnknown* QueryInterface(ZqIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

    IZqUnknown(const IZqUnknown&) = delete;
    IZqUnknown& operator=(const IZqUnknown&) = delete;

protected:
    IZqUnknown() = default;
};
