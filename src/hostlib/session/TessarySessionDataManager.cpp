/*
 * Keeps one map from key to typed value for the whole process, behind a mutex, and reads it back
 * through typed getters. The lock lasts for a single call, so a GetValue followed by an Insert is
 * not atomic. The getters share ValueOr, which turns an absent key or a wrong type into the
 * fallback.
 */
#include "hostlib/session/TessarySessionDataManager.h"

namespace {

template <class T>
T ValueOr(TessarySessionDataStoreKeyType key, T fallback)
{
    // This is a copy, so the pointer taken from it stays valid when another thread replaces or
    // clears the entry.
    const auto value = TessarySessionDataManager::GetInstance().GetValue(key);
    // The type must match exactly: an int32_t 5 asked for as int16_t gives the fallback, not 5.
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? *typed : fallback;
}

} // namespace

TessarySessionDataManager& TessarySessionDataManager::GetInstance()
{
    // Never destroyed: a session that ends at the program's exit (a static one, as in the fuzzers) clears the store
    // after every function-local static made later than it has gone.
    static auto* const instance = new TessarySessionDataManager;
    return *instance;
}

void TessarySessionDataManager::Insert(Key key, Value value)
{
    const std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, std::move(value));
}

void TessarySessionDataManager::Remove(Key key)
{
    const std::lock_guard lock(mutex_);
    values_.erase(key);
}

void TessarySessionDataManager::Clear()
{
    const std::lock_guard lock(mutex_);
    values_.clear();
}

std::optional<TessarySessionDataManager::Value> TessarySessionDataManager::GetValue(Key key) const
{
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    // The value is copied out before the lock is released.
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

std::int16_t GetSessionShortValue(TessarySessionDataStoreKeyType key, std::int16_t fallback)
{
    const auto value = TessarySessionDataManager::GetInstance().GetValue(key);
    // A stored true comes back as 1 and false as 0. Other types go on to ValueOr, which looks the
    // key up afresh and may see a newer value.
    if (value && std::holds_alternative<bool>(*value))
        return std::get<bool>(*value);
    return ValueOr(key, fallback);
}

std::int32_t GetSessionIntValue(TessarySessionDataStoreKeyType key, std::int32_t fallback)
{
    return ValueOr(key, fallback);
}

ZqReal GetSessionRealValue(TessarySessionDataStoreKeyType key, ZqReal fallback)
{
    return ValueOr(key, fallback);
}

std::string GetSessionStringValue(TessarySessionDataStoreKeyType key, const std::string& fallback)
{
    return ValueOr(key, fallback);
}

ZqString GetSessionZqStringValue(TessarySessionDataStoreKeyType key, const ZqString& fallback)
{
    return ValueOr(key, fallback);
}
