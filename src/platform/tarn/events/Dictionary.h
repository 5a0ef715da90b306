#pragma once

// The arguments of one event: values of a few bytes each, named by a four-character code and tagged with the code of
// their type, so that a reader asking for the wrong type or with too small a buffer is refused rather than misread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace tarn {

enum class DictionaryStatus : std::uint8_t { kOk, kMissing, kWrongType, kTooSmall };

class Dictionary {
public:
    void Put(std::uint32_t name, std::uint32_t type, std::span<const std::byte> value);
    /// Copies the value into `buffer`; `size` gets the value's size whenever the value exists with that type.
    DictionaryStatus Get(std::uint32_t name, std::uint32_t type, std::span<std::byte> buffer,
                         std::uint32_t& size) const;
    [[nodiscard]] bool Has(std::uint32_t name) const { return values_.contains(name); }

    template <typename T>
    void PutValue(std::uint32_t name, std::uint32_t type, const T& value)
    {
        Put(name, type, std::as_bytes(std::span(&value, 1)));
    }

    /// The value put as a `T` under that name and type; none when it is missing, of another type or of another size.
    template <typename T>
    [[nodiscard]] std::optional<T> GetValue(std::uint32_t name, std::uint32_t type) const
    {
        T value{};
        std::uint32_t size = 0;
        if (Get(name, type, std::as_writable_bytes(std::span(&value, 1)), size) != DictionaryStatus::kOk
            || size != sizeof(T))
            return std::nullopt;
        return value;
    }

private:
    struct Value {
        std::uint32_t type = 0;
        std::vector<std::byte> bytes;
    };
    std::map<std::uint32_t, Value> values_;
};

} // namespace tarn
