#pragma once

#include <cstddef>

namespace WOQ_NT_MT {

template <typename Element>
class double_linked_list_element;

/// An intrusive list that needs no constructor, so that globals can join it in whatever order they are built.
template <typename Element>
class no_construct_double_linked_list {
public:
    /// The element that joined last.
    [[nodiscard]] Element* Head() const { return static_cast<Element*>(head_); }
    [[nodiscard]] std::size_t Count() const { return count_; }

    /// Empties the list without touching its elements, which must never be destroyed afterwards.
    void Abandon() { *this = {}; }

private:
    friend class double_linked_list_element<Element>;

    double_linked_list_element<Element>* head_ = nullptr;
    std::size_t count_ = 0;
};

/// Is in a list, which it joins at the front, for as long as it lives.
template <typename Element>
class double_linked_list_element {
public:
    double_linked_list_element(const double_linked_list_element&) = delete;
    double_linked_list_element& operator=(const double_linked_list_element&) = delete;

    [[nodiscard]] Element* Next() const { return static_cast<Element*>(next_); }

protected:
    explicit double_linked_list_element(no_construct_double_linked_list<Element>& list)
        : next_(list.head_)
        , list_(list)
    {
        if (next_)
            next_->previous_ = this;
        list_.head_ = this;
        ++list_.count_;
    }

    ~double_linked_list_element()
    {
        if (next_)
            next_->previous_ = previous_;
        (previous_ ? previous_->next_ : list_.head_) = next_;
        --list_.count_;
    }

private:
    double_linked_list_element* next_;
    double_linked_list_element* previous_ = nullptr;
    no_construct_double_linked_list<Element>& list_;
};

} // namespace WOQ_NT_MT
