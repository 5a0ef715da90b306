#pragma once

#include "platform/jq/Heap.h"

#include <atomic>
#include <cstddef>
#include <utility>

namespace JqCore {

/// Adds one to a reference count, atomically.
inline int atomicIncrement(std::atomic<int>& count)
{
    return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

/// A reference-counted object of the core's heap. A new object holds one reference, its creator's; the last
/// release deletes it.
class Refcountable : public Heap {
public:
    Refcountable(const Refcountable&) = delete;
    Refcountable& operator=(const Refcountable&) = delete;

    void addRef() const { atomicIncrement(count_); }
    /// Drops one reference; answers the references left. Subclasses may act before the last goes, which is why
    /// this is not const.
    virtual int release();
    [[nodiscard]] int getRefCount() const { return count_.load(std::memory_order_relaxed); }

protected:
    Refcountable() = default;
    virtual ~Refcountable() = default;

private:
    mutable std::atomic<int> count_{1};
};

/// Holds one reference of a Refcountable.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) { }
    /// Adds a reference: the pointer is shared with someone who keeps theirs.
    explicit RefPtr(T* object)
        : object_(object)
    {
        if (object_)
            object_->addRef();
    }
    /// Takes over the reference that `object` came with, as from new.
    [[nodiscard]] static RefPtr adopt(T* object)
    {
        RefPtr p;
        p.object_ = object;
        return p;
    }
    template <class... Arguments>
    [[nodiscard]] static RefPtr make(Arguments&&... arguments)
    {
        return adopt(new T(std::forward<Arguments>(arguments)...));
    }

    RefPtr(const RefPtr& other)
        : RefPtr(other.object_)
    {
    }
    template <class U>
    RefPtr(const RefPtr<U>& other)
        : RefPtr(other.get())
    {
    }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr))
    {
    }
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr()
    {
        if (object_)
            object_->release();
    }

    /// Gives up the reference without releasing it.
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }

private:
    T* object_ = nullptr;
};

} // namespace JqCore
