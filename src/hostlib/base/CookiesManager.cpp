/*
 * Keeps a set of present cookies and a map of their texts under one mutex. A number in the map is
 * also in the set: storing a text adds it to both, and marking it absent or clearing removes it
 * from both.
 */
#include "hostlib/base/CookiesManager.h"

CookiesManager* CookiesManager::GetInstance()
{
    static CookiesManager cookies;
    return &cookies;
}

bool CookiesManager::IsCookiePresent(int32_t cookie) const
{
    const std::scoped_lock lock(mutex_);
    return present_.contains(cookie);
}

void CookiesManager::SetCookiePresent(int32_t cookie, bool present)
{
    const std::scoped_lock lock(mutex_);
    // Marking a cookie present keeps a text it already has.
    if (present)
        present_.insert(cookie);
    else {
        present_.erase(cookie);
        values_.erase(cookie);
    }
}

std::string CookiesManager::GetCookieValue(int32_t cookie) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(cookie);
    return found != values_.end() ? found->second : std::string();
}

void CookiesManager::SetCookieValue(int32_t cookie, std::string value)
{
    const std::scoped_lock lock(mutex_);
    present_.insert(cookie);
    values_[cookie] = std::move(value);
}

void CookiesManager::ClearCookies()
{
    const std::scoped_lock lock(mutex_);
    present_.clear();
    values_.clear();
}
