/*
 * Keeps an array's allocator, end marks and elements in one block, so the object itself is a
 * single pointer that stays null until storage is needed. Insertions go through append, which
 * builds the new elements past the end, in place or in a larger block; insert_with then rotates
 * them into position. Growth and reserve pass a new block to move_to, which swaps it in. Pointers
 * and iterators into the old block are invalid after that.
 */
#pragma once

#include "libs/property_model/values/CaptureAllocator.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

namespace corvane::inline version_1 {

/// A growable array that is one pointer wide, and that costs nothing while it is empty.
template <typename T>
class vector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    vector() = default;
    explicit vector(const capture_allocator& allocator)
        : vector(allocator, 0)
    {
    }
    vector(std::initializer_list<T> elements)
        : vector(elements.begin(), elements.end())
    {
    }

    template <std::input_iterator Iterator>
    vector(Iterator first, Iterator last)
        : vector()
    {
        insert(end(), first, last);
    }

    // The copy keeps the source's allocator and reserves exactly its size. Because this
    // constructor delegates, the destructor still runs if copying an element throws.
    vector(const vector& other)
        : vector(other.allocator(), other.size())
    {
        insert(end(), other.begin(), other.end());
    }
    vector(vector&& other) noexcept
        : block_(std::exchange(other.block_, nullptr))
    {
    }

    // The parameter already owns its elements, so self-assignment needs no test. The allocator
    // comes along with the block, and the old block goes when the parameter dies.
    vector& operator=(vector other) noexcept
    {
        swap(other);
        return *this;
    }

    ~vector()
    {
        if (!block_)
            return;
        std::destroy(begin(), end());
        block_->allocator->deallocate(block_);
    }

    void swap(vector& other) noexcept { std::swap(block_, other.block_); }

    [[nodiscard]] const capture_allocator& allocator() const { return block_ ? *block_->allocator : default_allocator; }
    [[nodiscard]] bool empty() const { return begin() == end(); }
    [[nodiscard]] std::size_t size() const { return end() - begin(); }
    [[nodiscard]] std::size_t capacity() const { return block_ ? block_->end_of_storage - begin() : 0; }

    T* begin() { return block_ ? block_->elements() : nullptr; }
    T* end() { return block_ ? block_->finish : nullptr; }
    const T* begin() const { return block_ ? block_->elements() : nullptr; }
    const T* end() const { return block_ ? block_->finish : nullptr; }

    T& operator[](std::size_t index) { return block_->elements()[index]; }
    const T& operator[](std::size_t index) const { return block_->elements()[index]; }
    T& back() { return block_->finish[-1]; }
    const T& back() const { return block_->finish[-1]; }

    void push_back(T element)
    {
        append(1, [&](T* place) { std::construct_at(place, std::move(element)); });
    }

    void pop_back() { std::destroy_at(--block_->finish); }

    template <std::input_iterator Iterator>
    T* insert(const T* position, Iterator first, Iterator last)
    {
        return insert_with(position, std::distance(first, last),
                           [&](T* place) { std::uninitialized_copy(first, last, place); });
    }

    // `element` may refer into this vector, because append makes the copies before anything moves.
    T* insert(const T* position, std::size_t count, const T& element)
    {
        return insert_with(position, count, [&](T* place) { std::uninitialized_fill_n(place, count, element); });
    }

    T* erase(T* first, T* last)
    {
        // Also covers a vector without a block, where block_->finish could not be touched.
        if (first == last)
            return first;
        T* const finish = std::move(last, end(), first);
        std::destroy(finish, end());
        block_->finish = finish;
        return first;
    }

    // Shrinking keeps the block and its capacity; growing adds copies of one T().
    void resize(std::size_t count)
    {
        if (count < size())
            erase(begin() + count, end());
        else
            insert(end(), count - size(), T());
    }

    void reserve(std::size_t count)
    {
        // A count above the capacity is at least 1, so the temporary has the block that move_to
        // needs.
        if (count > capacity())
            move_to(vector(allocator(), count));
    }

    friend bool operator==(const vector& left, const vector& right)
    {
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }

private:
    /// The elements follow it in the same block.
    struct header_t {
        // Not owned: the allocator must outlive the block, which the destructor returns through
        // this pointer.
        const capture_allocator* allocator;
        T* finish;
        T* end_of_storage;

        T* elements() { return reinterpret_cast<T*>(this + 1); }
    };

    vector(const capture_allocator& allocator, std::size_t capacity)
    {
        // Elements start directly behind the header, so a T with stricter alignment could be
        // misplaced.
        static_assert(alignof(T) <= alignof(header_t));
        if (capacity == 0 && &allocator == &default_allocator)
            return;

        capacity = std::max<std::size_t>(capacity, 1); // Only a block can remember another allocator.
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers.
        block_ = new (allocator.allocate_block(sizeof(header_t), capacity, sizeof(T))) header_t{&allocator};
        block_->finish = block_->elements();
        block_->end_of_storage = block_->finish + capacity;
    }

    // Needs storage with a block and room for size() elements. After the swap `storage` holds the
    // old block, and its destructor destroys the moved-from elements and frees it.
    void move_to(vector storage)
    {
        storage.block_->finish = std::uninitialized_move(begin(), end(), storage.begin());
        swap(storage);
    }

    /// `construct` runs before any element moves, so it may read them, and a failure changes nothing.
    template <typename Construct>
    void append(std::size_t count, Construct construct)
    {
        if (count == 0)
            return;
        if (count <= capacity() - size()) {
            construct(block_->finish);
        } else {
            // At least doubles the size: 4 elements in a full block plus 1 give 4 + max(4, 1) = 8
            // places, plus 10 give 14.
            vector grown(allocator(), size() + std::max(size(), count));
            // The new block still counts as empty here, so if construct throws, its destructor
            // just frees it.
            construct(grown.block_->elements() + size());
            move_to(std::move(grown));
        }
        block_->finish += count;
    }

    template <typename Construct>
    T* insert_with(const T* position, std::size_t count, Construct construct)
    {
        // Taken as a number before append, which may replace the block and leave `position`
        // dangling.
        const std::ptrdiff_t offset = position - begin();
        append(count, construct);
        // Inserting x y at 1 into a b c first appends to a b c x y; the rotation then gives a x y
        // b c.
        std::rotate(begin() + offset, end() - count, end());
        return begin() + offset;
    }

    header_t* block_ = nullptr;
};

} // namespace corvane::inline version_1
