#pragma once

#include "libs/property_model/values/ClosedHashSet.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace corvane::inline version_1 {
namespace detail {

struct first_of_pair {
    name_t operator()(const auto& entry) const { return entry.first; }
};

} // namespace detail

/// Values by name, one pointer wide.
template <typename T>
class closed_hash_map : public closed_hash_set<std::pair<name_t, T>, detail::first_of_pair> {
    using entry_t = std::pair<name_t, T>;
    using set_t = closed_hash_set<entry_t, detail::first_of_pair>;

public:
    closed_hash_map() = default;
    explicit closed_hash_map(const capture_allocator& allocator)
        : set_t({}, allocator)
    {
    }

    closed_hash_map(std::initializer_list<entry_t> entries)
    {
        for (const entry_t& entry : entries)
            insert(entry.first, entry.second);
    }

    /// Adds the entry, or replaces the value of a key that is there. Says where it is, and whether the key was new.
    auto insert(name_t key, T value) { return set_t::insert({key, std::move(value)}); }

    /// The value of `key`, or null.
    [[nodiscard]] const T* get_if(name_t key) const
    {
        const auto entry = this->find(key);
        return entry == this->end() ? nullptr : &entry->second;
    }

    /// The value of `key`, or `std::out_of_range`.
    [[nodiscard]] const T& get(name_t key) const
    {
        if (const T* value = get_if(key))
            return *value;
        throw std::out_of_range(std::string("dictionary_t: key '") + key.c_str() + "' not found");
    }

    friend bool operator==(const closed_hash_map& left, const closed_hash_map& right)
    {
        return left.size() == right.size() && std::all_of(left.begin(), left.end(), [&](const entry_t& entry) {
                   const T* other = right.get_if(entry.first);
                   return other && *other == entry.second;
               });
    }
};

} // namespace corvane::inline version_1
