#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace JqCore {

/// A plain list of words: integers or pointers that the list does not own.
class SimpleArray {
public:
    using Word = std::intptr_t;

    [[nodiscard]] std::size_t getLength() const { return words_.size(); }
    [[nodiscard]] bool isEmpty() const { return words_.empty(); }
    /// The word at `index`; 0 outside the list.
    [[nodiscard]] Word get(std::size_t index) const { return index < words_.size() ? words_[index] : 0; }
    template <class T>
    [[nodiscard]] T* getPointer(std::size_t index) const
    {
        return reinterpret_cast<T*>(get(index));
    }
    void set(std::size_t index, Word word)
    {
        if (index >= words_.size())
            words_.resize(index + 1, 0);
        words_[index] = word;
    }
    void add(Word word) { words_.push_back(word); }
    void addPointer(const void* pointer) { add(reinterpret_cast<Word>(pointer)); }
    /// Inserts before `index`; past the end it appends.
    void insert(std::size_t index, Word word) { words_.insert(words_.begin() + std::min(index, words_.size()), word); }
    void removeAt(std::size_t index)
    {
        if (index < words_.size())
            words_.erase(words_.begin() + std::ptrdiff_t(index));
    }
    /// Removes the first occurrence; answers whether there was one.
    bool remove(Word word)
    {
        const auto it = std::find(words_.begin(), words_.end(), word);
        if (it == words_.end())
            return false;
        words_.erase(it);
        return true;
    }
    bool removePointer(const void* pointer) { return remove(reinterpret_cast<Word>(pointer)); }
    /// The index of the first occurrence, or -1.
    [[nodiscard]] std::ptrdiff_t find(Word word) const
    {
        const auto it = std::find(words_.begin(), words_.end(), word);
        return it == words_.end() ? -1 : it - words_.begin();
    }
    [[nodiscard]] std::ptrdiff_t findPointer(const void* pointer) const
    {
        return find(reinterpret_cast<Word>(pointer));
    }
    void clear() { words_.clear(); }

    [[nodiscard]] auto begin() const { return words_.begin(); }
    [[nodiscard]] auto end() const { return words_.end(); }

private:
    std::vector<Word> words_;
};

} // namespace JqCore
