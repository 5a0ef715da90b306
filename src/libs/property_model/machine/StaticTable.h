#pragma once

#include <algorithm>
#include <array>
#include <utility>

namespace corvane {

/// A small map that is sorted once and never changed, so that any thread may search it.
template <typename Key, typename Value, std::size_t Size>
class static_table {
    using entry_t = std::pair<Key, Value>;

public:
    explicit static_table(const entry_t (&entries)[Size])
        : entries_(std::to_array(entries))
    {
        std::ranges::sort(entries_, {}, &entry_t::first);
    }

    /// The value of `key`, or null.
    [[nodiscard]] const Value* find(const Key& key) const
    {
        const auto entry = std::ranges::lower_bound(entries_, key, {}, &entry_t::first);
        return entry != entries_.end() && entry->first == key ? &entry->second : nullptr;
    }

private:
    std::array<entry_t, Size> entries_;
};

template <typename Key, typename Value, std::size_t Size>
static_table<Key, Value, Size> make_static_table(const std::pair<Key, Value> (&entries)[Size])
{
    return static_table<Key, Value, Size>(entries);
}

} // namespace corvane
