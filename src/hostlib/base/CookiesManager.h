#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

/// The feature cookies that the maker's services delivered to this installation, by number. A cookie that was never
/// set is absent. Any thread may call.
class CookiesManager {
public:
    [[nodiscard]] static CookiesManager* GetInstance();

    [[nodiscard]] bool IsCookiePresent(int32_t cookie) const;
    void SetCookiePresent(int32_t cookie, bool present);
    /// The text that the cookie carries; empty when it carries none or is absent.
    [[nodiscard]] std::string GetCookieValue(int32_t cookie) const;
    /// Makes the cookie present with that text.
    void SetCookieValue(int32_t cookie, std::string value);
    void ClearCookies();

private:
    mutable std::mutex mutex_;
    std::set<int32_t> present_;
    std::map<int32_t, std::string> values_;
};
