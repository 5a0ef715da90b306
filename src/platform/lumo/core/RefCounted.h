#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// Intrusive reference counting. A new object has no reference; the first `IntrusivePtr` gives it one.
namespace lumocore::utility {

class RefCountedInterface {
public:
    virtual void RetainObject() const = 0;
    virtual void ReleaseObject() const = 0;

protected:
    virtual ~RefCountedInterface() = default;
};

/// Deletes itself with its last reference. Any thread may retain and release it.
class RefCountedObject : public RefCountedInterface {
public:
    RefCountedObject(const RefCountedObject&) = delete;
    RefCountedObject& operator=(const RefCountedObject&) = delete;

    void RetainObject() const final { count_.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseObject() const final;
    [[nodiscard]] int GetRefCount() const { return count_; }

protected:
    RefCountedObject() = default;
    ~RefCountedObject() override = default;

    virtual void Destroy() const { delete this; }

private:
    template <class>
    friend class WeakPtr;

    [[nodiscard]] std::weak_ptr<void> Lifetime() const;

    mutable std::atomic<int> count_ = 0;
    mutable std::shared_ptr<void> lifetime_;
};

template <class T>
class IntrusivePtr {
public:
    IntrusivePtr() = default;
    IntrusivePtr(std::nullptr_t) { }
    IntrusivePtr(T* object)
        : object_(object)
    {
        if (object_)
            object_->RetainObject();
    }
    IntrusivePtr(const IntrusivePtr& other)
        : IntrusivePtr(other.object_)
    {
    }
    IntrusivePtr(IntrusivePtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr))
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> IntrusivePtr(const IntrusivePtr<U>& other)
        : IntrusivePtr(other.get())
    {
    }
    ~IntrusivePtr()
    {
        if (object_)
            object_->ReleaseObject();
    }

    IntrusivePtr& operator=(IntrusivePtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset() { *this = nullptr; }
    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const IntrusivePtr&) const = default;
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

template <class T, class... Arguments>
[[nodiscard]] IntrusivePtr<T> MakeRef(Arguments&&... arguments)
{
    return new T(std::forward<Arguments>(arguments)...);
}

/// A reference for the length of a call that might drop all others. An object that nobody holds yet, as in its
/// constructor, gets none, since letting go would delete it.
template <class T>
[[nodiscard]] IntrusivePtr<T> KeepAlive(T* object)
{
    return object && object->GetRefCount() > 0 ? object : nullptr;
}

/// Refers to a counted object without keeping it alive. Use it on the thread that owns the object.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object)
        : object_(object)
    {
        if (object)
            lifetime_ = static_cast<const RefCountedObject*>(object)->Lifetime();
    }
    WeakPtr(const IntrusivePtr<T>& object)
        : WeakPtr(object.get())
    {
    }

    void reset() { *this = {}; }
    [[nodiscard]] T* get() const { return lifetime_.expired() ? nullptr : object_; }
    [[nodiscard]] IntrusivePtr<T> lock() const { return KeepAlive(get()); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

} // namespace lumocore::utility

namespace lumocore {
using utility::IntrusivePtr;
using utility::KeepAlive;
using utility::MakeRef;
using utility::WeakPtr;
} // namespace lumocore
