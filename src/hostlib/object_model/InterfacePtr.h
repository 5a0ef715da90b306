#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <concepts>
#include <cstddef>
#include <utility>

/// Holds one interface of a boss, and with it a reference to the boss.
template <class Interface>
class InterfacePtr {
public:
    InterfacePtr() = default;
    InterfacePtr(std::nullptr_t) { }

    /// Asks the boss of `source` for the interface. Empty when `source` is null or the boss has none.
    explicit InterfacePtr(const IZqUnknown* source, ZqIID iid = Interface::kIID)
        : pointer_(source ? static_cast<Interface*>(source->QueryInterface(iid)) : nullptr)
    {
    }

    /// The same for whatever else answers queries: an interface by reference, or a reference into a database.
    template <class Source>
    requires requires(const Source& source) { source.QueryInterface(ZqIID{}); }
    explicit InterfacePtr(const Source& source, ZqIID iid = Interface::kIID)
        : pointer_(static_cast<Interface*>(source.QueryInterface(iid)))
    {
    }

    /// Takes over a reference that the caller owns.
    [[nodiscard]] static InterfacePtr Adopt(Interface* pointer)
    {
        InterfacePtr result;
        result.pointer_ = pointer;
        return result;
    }

    /// Holds this very implementation, whichever id it is found under.
    [[nodiscard]] static InterfacePtr Retain(Interface* pointer)
    {
        if (pointer)
            pointer->AddRef();
        return Adopt(pointer);
    }

    InterfacePtr(const InterfacePtr& other)
        : InterfacePtr(Retain(other.pointer_))
    {
    }

    InterfacePtr(InterfacePtr&& other) noexcept
        : pointer_(other.Detach())
    {
    }

    InterfacePtr& operator=(InterfacePtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    ~InterfacePtr() { reset(); }

    [[nodiscard]] Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    Interface& operator*() const { return *pointer_; }
    operator Interface*() const { return pointer_; }

    void reset()
    {
        if (Interface* held = Detach())
            held->Release();
    }

    /// Gives the reference to the caller.
    [[nodiscard]] Interface* Detach() { return std::exchange(pointer_, nullptr); }

private:
    Interface* pointer_ = nullptr;
};
