#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace JqCore {

/// Words by 32-bit key, for keys spread too widely for a list: member ids to state bits, say.
class SparseArray {
public:
    using Word = std::intptr_t;

    [[nodiscard]] bool contains(std::uint32_t key) const { return words_.contains(key); }
    /// The word of `key`, or `fallback` when it has none.
    [[nodiscard]] Word get(std::uint32_t key, Word fallback = 0) const
    {
        const auto it = words_.find(key);
        return it == words_.end() ? fallback : it->second;
    }
    void put(std::uint32_t key, Word word) { words_[key] = word; }
    bool remove(std::uint32_t key) { return words_.erase(key) > 0; }
    void clear() { words_.clear(); }
    [[nodiscard]] std::size_t getLength() const { return words_.size(); }
    [[nodiscard]] std::vector<std::uint32_t> keys() const
    {
        std::vector<std::uint32_t> out;
        out.reserve(words_.size());
        for (const auto& [key, word] : words_)
            out.push_back(key);
        return out;
    }

private:
    std::map<std::uint32_t, Word> words_;
};

} // namespace JqCore
