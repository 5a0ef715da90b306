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
    if (present)
        present_.insert(cookie);
    else
        present_.erase(cookie);
}

void CookiesManager::ClearCookies()
{
    const std::scoped_lock lock(mutex_);
    present_.clear();
}
