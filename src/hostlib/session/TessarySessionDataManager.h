#pragma once

#include "hostlib/base/ZqString.h"

#include <map>
#include <mutex>
#include <optional>
#include <variant>

/// Whoever writes a value names its key: `constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};`.
enum class TessarySessionDataStoreKeyType : std::uint32_t {};

/// Values that parts of the program leave for one another. They last until the session ends; any thread may use them.
class TessarySessionDataManager {
public:
    using Key = TessarySessionDataStoreKeyType;
    using Value = std::variant<bool, std::int16_t, std::int32_t, ZqReal, std::string, ZqString>;

    [[nodiscard]] static TessarySessionDataManager& GetInstance();

    /// Replaces any value that the key had.
    void Insert(Key key, Value value);
    void Remove(Key key);
    void Clear();
    [[nodiscard]] std::optional<Value> GetValue(Key key) const;

private:
    mutable std::mutex mutex_;
    std::map<Key, Value> values_;
};

// Each answers the fallback when the key is absent or holds another type.

/// A boolean or a 16-bit integer.
[[nodiscard]] std::int16_t GetSessionShortValue(TessarySessionDataStoreKeyType key, std::int16_t fallback = 0);
[[nodiscard]] std::int32_t GetSessionIntValue(TessarySessionDataStoreKeyType key, std::int32_t fallback = 0);
[[nodiscard]] ZqReal GetSessionRealValue(TessarySessionDataStoreKeyType key, ZqReal fallback = 0);
[[nodiscard]] std::string GetSessionStringValue(TessarySessionDataStoreKeyType key, const std::string& fallback = {});
[[nodiscard]] ZqString GetSessionZqStringValue(TessarySessionDataStoreKeyType key, const ZqString& fallback = {});
