#pragma once

#include "platform/jq/String.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace JqCore {

/// A table from text keys to values. Every access takes the core's key-matching argument: false matches keys
/// exactly, true ignores case. Entries keep the order in which their keys were first put.
template <class Value>
class HashTable {
public:
    /// The value of `key`, or null.
    [[nodiscard]] Value* get(const String& key, bool ignoreCase = false)
    {
        const auto index = indexOf(key, ignoreCase);
        return index ? &entries_[*index].second : nullptr;
    }
    [[nodiscard]] const Value* get(const String& key, bool ignoreCase = false) const
    {
        const auto index = indexOf(key, ignoreCase);
        return index ? &entries_[*index].second : nullptr;
    }
    [[nodiscard]] bool contains(const String& key, bool ignoreCase = false) const
    {
        return indexOf(key, ignoreCase).has_value();
    }
    /// Sets the value of `key`, replacing the value of a matching key, which keeps its spelling.
    void put(const String& key, Value value, bool ignoreCase = false)
    {
        if (const auto index = indexOf(key, ignoreCase)) {
            entries_[*index].second = std::move(value);
            return;
        }
        exact_.emplace(key, entries_.size());
        folded_.emplace(key.toLower(), entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    /// Removes the entry of `key` and gives its value.
    std::optional<Value> take(const String& key, bool ignoreCase = false)
    {
        const auto index = indexOf(key, ignoreCase);
        if (!index)
            return std::nullopt;
        std::optional<Value> value(std::move(entries_[*index].second));
        entries_.erase(entries_.begin() + std::ptrdiff_t(*index));
        reindex();
        return value;
    }
    bool remove(const String& key, bool ignoreCase = false) { return take(key, ignoreCase).has_value(); }
    void clear()
    {
        entries_.clear();
        exact_.clear();
        folded_.clear();
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool isEmpty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() { return entries_.begin(); }
    [[nodiscard]] auto end() { return entries_.end(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    [[nodiscard]] std::optional<std::size_t> indexOf(const String& key, bool ignoreCase) const
    {
        if (const auto it = exact_.find(key); it != exact_.end())
            return it->second;
        if (!ignoreCase)
            return std::nullopt;
        if (const auto it = folded_.find(key.toLower()); it != folded_.end())
            return it->second;
        return std::nullopt;
    }
    void reindex()
    {
        exact_.clear();
        folded_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            exact_.emplace(entries_[i].first, i);
            folded_.emplace(entries_[i].first.toLower(), i);
        }
    }

    std::vector<std::pair<String, Value>> entries_;
    std::unordered_map<String, std::size_t> exact_;
    std::unordered_map<String, std::size_t> folded_; // the first key of each folding
};

} // namespace JqCore
