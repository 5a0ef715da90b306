#pragma once

#include "platform/bus/WOQSuites.h"

#include <utility>

namespace bus {

// Each answers the new count, or 0 for null.
int AddRef(WOQContainer*);
int AddRef(WOQError*);
int AddRef(WOQSharedBuffer*);
int AddRef(WOQStringAtom*);

void Release(WOQContainer*);
void Release(WOQError*);
void Release(WOQSharedBuffer*);
void Release(WOQStringAtom*);

/// A counted reference to an object of the bus, for the libraries behind it and for the host.
template <typename Object>
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other)
        : object_(other.Share())
    {
    }
    ~Ref() { Release(object_); }

    Ref& operator=(Ref other)
    {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the caller's reference.
    [[nodiscard]] static Ref Adopt(Object* object) { return Ref(object); }
    [[nodiscard]] static Ref Acquire(Object* object) { return Ref(AddRef(object) ? object : nullptr); }

    [[nodiscard]] Object* Get() const { return object_; }
    /// A further reference, which the caller must release.
    [[nodiscard]] Object* Share() const { return AddRef(object_) ? object_ : nullptr; }

private:
    explicit Ref(Object* object)
        : object_(object)
    {
    }

    Object* object_ = nullptr;
};

} // namespace bus
