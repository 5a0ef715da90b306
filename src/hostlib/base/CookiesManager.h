#pragma once

#include <cstdint>
#include <mutex>
#include <set>

/// The feature cookies that the maker's services delivered to this installation, by number. A cookie that was never
/// set is absent. Any thread may call.
class CookiesManager {
public:
    [[nodiscard]] static CookiesManager* GetInstance();

    [[nodiscard]] bool IsCookiePresent(int32_t cookie) const;
    void SetCookiePresent(int32_t cookie, bool present);
    void ClearCookies();

private:
    mutable std::mutex mutex_;
    std::set<int32_t> present_;
};
