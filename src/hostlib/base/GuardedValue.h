#pragma once

#include <mutex>
#include <utility>

/// A value that any thread may read and replace: each reader gets a copy taken under the lock, each writer replaces
/// the whole value under it.
template <typename Value>
class GuardedValue {
public:
    [[nodiscard]] Value Get() const
    {
        const std::lock_guard lock(mutex_);
        return value_;
    }

    void Set(Value value)
    {
        const std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

    /// Puts the value in and answers the one it replaced.
    Value Exchange(Value value)
    {
        const std::lock_guard lock(mutex_);
        std::swap(value_, value);
        return value;
    }

private:
    mutable std::mutex mutex_;
    Value value_{};
};
