#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace selk::utils {

/// The runtime's JSON-like value, handed between the runtime and the host unchanged: a kind and the value of that
/// kind. Objects keep their keys in the order they were set. Moving one leaves the source as the null kind.
class Descriptor {
public:
    enum class Kind : std::uint8_t {
        Null,
        Boolean,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Float,
        Double,
        String,
        Array,
        Object,
        SharedPointer,
    };

    using Array = std::vector<Descriptor>;
    using Member = std::pair<std::string, Descriptor>;
    using Object = std::vector<Member>;

    Descriptor() = default;
    Descriptor(bool value);
    Descriptor(std::int32_t value);
    Descriptor(std::uint32_t value);
    Descriptor(std::int64_t value);
    Descriptor(std::uint64_t value);
    Descriptor(float value);
    Descriptor(double value);
    Descriptor(std::string value);
    Descriptor(const char* value);
    Descriptor(Array value);
    Descriptor(Object value);
    Descriptor(std::shared_ptr<void> value);

    Descriptor(const Descriptor& other) = default;
    Descriptor& operator=(const Descriptor& other) = default;
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(value_.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }

    /// The value of that kind; throws `std::bad_variant_access` for another kind.
    template <typename T>
    [[nodiscard]] const T& get() const
    {
        return std::get<T>(value_);
    }
    template <typename T>
    [[nodiscard]] T& get()
    {
        return std::get<T>(value_);
    }

    /// The member of an object under `key`; null when there is none or this is no object.
    [[nodiscard]] const Descriptor* find(std::string_view key) const;
    /// Sets the member, in place when the key is there and at the end when it is not. A null descriptor becomes an
    /// empty object first; throws `std::bad_variant_access` for any other kind.
    void set(std::string key, Descriptor value);
    /// Appends to an array; a null descriptor becomes an empty array first.
    void push(Descriptor value);

    friend bool operator==(const Descriptor& left, const Descriptor& right);

private:
    using Holder = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                                double, std::string, Array, Object, std::shared_ptr<void>>;
    Holder value_;
};

} // namespace selk::utils
