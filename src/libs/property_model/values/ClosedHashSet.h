#pragma once

#include "libs/property_model/values/CaptureAllocator.h"
#include "libs/property_model/values/Name.h"

#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace corvane::inline version_1 {
namespace detail {

/// A member of a circular, doubly linked list of hash nodes.
class hash_link_t {
public:
    enum class state_t : std::uintptr_t {
        free,      ///< On the free ring.
        home,      ///< Holds an entry that hashes to this node, and heads the bucket's chain.
        displaced, ///< Holds an entry of another bucket.
    };

    /// A ring of one.
    hash_link_t() { set_next(this); }
    hash_link_t(const hash_link_t&) = delete;
    hash_link_t& operator=(const hash_link_t&) = delete;

    [[nodiscard]] hash_link_t* next() const { return reinterpret_cast<hash_link_t*>(next_ & ~kStateBits); }
    [[nodiscard]] state_t state() const { return state_t{next_ & kStateBits}; }

    /// Leaves its ring for the place after `predecessor`.
    void move_after(hash_link_t& predecessor, state_t state)
    {
        previous_->set_next(next());
        next()->previous_ = previous_;

        next_ = reinterpret_cast<std::uintptr_t>(predecessor.next()) | static_cast<std::uintptr_t>(state);
        previous_ = &predecessor;
        next()->previous_ = this;
        predecessor.set_next(this);
    }

private:
    static constexpr std::uintptr_t kStateBits = 3;

    void set_next(hash_link_t* link) { next_ = reinterpret_cast<std::uintptr_t>(link) | (next_ & kStateBits); }

    std::uintptr_t next_ = 0;
    hash_link_t* previous_ = this;
};

/// The smallest table size that is not below `request`.
[[nodiscard]] std::size_t bucket_count_for(std::size_t request);

} // namespace detail

/// A set of values that `KeyOf` gives names to. The whole table is one block, and it grows only when it is full.
///
/// Every node is on one of two rings, the free one or the used one. The entries of a bucket lie together on the used
/// ring, starting at the bucket's own node.
template <typename Value, typename KeyOf>
class closed_hash_set {
    using link_t = detail::hash_link_t;
    using state_t = link_t::state_t;

    struct node_t : link_t {
        node_t() { }
        ~node_t() { }

        union {
            Value value; ///< Alive unless the node is free.
        };
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Value;

        const_iterator() = default;

        const Value& operator*() const { return node().value; }
        const Value* operator->() const { return &node().value; }
        const_iterator& operator++() { return *this = link_->next(); }
        const_iterator operator++(int) { return std::exchange(*this, link_->next()); }
        bool operator==(const const_iterator&) const = default;

    private:
        friend closed_hash_set;

        const_iterator(link_t* link)
            : link_(link)
        {
        }
        node_t& node() const { return static_cast<node_t&>(*link_); }

        link_t* link_ = nullptr;
    };

    using value_type = Value;
    using iterator = const_iterator;

    closed_hash_set() = default;
    explicit closed_hash_set(KeyOf key_of, const capture_allocator& allocator = default_allocator)
        : closed_hash_set(key_of, allocator, 0)
    {
    }

    closed_hash_set(const closed_hash_set& other)
        : closed_hash_set(other.key_of_, other.allocator(), other.size())
    {
        for (const Value& value : other)
            insert(value);
    }

    closed_hash_set(closed_hash_set&& other) noexcept
        : key_of_(other.key_of_)
        , table_(std::exchange(other.table_, nullptr))
    {
    }

    closed_hash_set& operator=(closed_hash_set other) noexcept
    {
        std::swap(key_of_, other.key_of_);
        std::swap(table_, other.table_);
        return *this;
    }

    ~closed_hash_set()
    {
        if (!table_)
            return;
        for (auto entry = begin(); entry != end(); ++entry)
            std::destroy_at(&entry.node().value);
        table_->allocator->deallocate(table_);
    }

    [[nodiscard]] const capture_allocator& allocator() const { return table_ ? *table_->allocator : default_allocator; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] std::size_t size() const { return table_ ? table_->size : 0; }
    [[nodiscard]] std::size_t bucket_count() const { return table_ ? table_->bucket_count : 0; }

    const_iterator begin() const { return table_ ? table_->used.next() : nullptr; }
    const_iterator end() const { return table_ ? &table_->used : nullptr; }

    [[nodiscard]] const_iterator find(name_t key) const { return table_ ? find_in_chain(home_of(key), key) : end(); }
    [[nodiscard]] bool contains(name_t key) const { return find(key) != end(); }

    /// Adds the value, or replaces the one that has its key. Says where it is, and whether the key was new.
    std::pair<const_iterator, bool> insert(Value value)
    {
        if (size() == bucket_count())
            grow();

        const name_t key = std::invoke(key_of_, value);
        node_t& home = home_of(key);
        if (const auto found = find_in_chain(home, key); found != end()) {
            found.node().value = std::move(value);
            return {found, false};
        }

        ++table_->size;
        if (home.state() == state_t::home)
            return {occupy(first_free(), std::move(value), home, state_t::displaced), true};
        if (home.state() == state_t::displaced)
            evict(home);
        return {occupy(home, std::move(value), table_->used, state_t::home), true};
    }

private:
    /// The nodes follow it in the same block.
    struct table_t {
        const capture_allocator* allocator;
        link_t free;
        link_t used;
        std::size_t bucket_count = 0;
        std::size_t size = 0;

        node_t* nodes() { return reinterpret_cast<node_t*>(this + 1); }
    };

    closed_hash_set(KeyOf key_of, const capture_allocator& allocator, std::size_t request)
        : key_of_(key_of)
    {
        static_assert(alignof(node_t) <= alignof(table_t));
        if (request == 0 && &allocator == &default_allocator)
            return;

        const std::size_t count = detail::bucket_count_for(request);
        table_ = new (allocator.allocate_block(sizeof(table_t), count, sizeof(node_t))) table_t{&allocator};
        table_->bucket_count = count;
        for (std::size_t bucket = count; bucket-- > 0;)
            std::construct_at(table_->nodes() + bucket)->move_after(table_->free, state_t::free);
    }

    node_t& home_of(name_t key) const { return table_->nodes()[key.hash() % table_->bucket_count]; }
    node_t& first_free() const { return static_cast<node_t&>(*table_->free.next()); }

    const_iterator find_in_chain(node_t& home, name_t key) const
    {
        if (home.state() != state_t::home)
            return end();
        const_iterator entry = &home;
        do {
            if (std::invoke(key_of_, *entry) == key)
                return entry;
        } while ((++entry).link_->state() == state_t::displaced);
        return end();
    }

    static const_iterator occupy(node_t& node, Value&& value, link_t& predecessor, state_t state)
    {
        std::construct_at(&node.value, std::move(value));
        node.move_after(predecessor, state);
        return &node;
    }

    /// Frees a node that holds another bucket's entry. The entry keeps its place in its chain.
    void evict(node_t& node)
    {
        occupy(first_free(), std::move(node.value), node, state_t::displaced);
        std::destroy_at(&node.value);
        node.move_after(table_->free, state_t::free);
    }

    void grow()
    {
        closed_hash_set grown(key_of_, allocator(), std::max<std::size_t>(2 * size(), 1));
        for (auto entry = begin(); entry != end(); ++entry)
            grown.insert(std::move(entry.node().value));
        *this = std::move(grown);
    }

    [[no_unique_address]] KeyOf key_of_{};
    table_t* table_ = nullptr;
};

} // namespace corvane::inline version_1
