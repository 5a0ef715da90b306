#pragma once
// A range walked from its last element to its first: `for (const auto& each : Reversed(list))`. A temporary range is
// kept for as long as the loop runs.

#include <iterator>
#include <utility>

template <typename Range>
class Reversed {
public:
    explicit Reversed(Range&& range)
        : range_(std::forward<Range>(range))
    {
    }

    auto begin() const { return std::rbegin(range_); }
    auto end() const { return std::rend(range_); }

private:
    Range range_; // A reference to a named range, or the temporary itself.
};

template <typename Range>
Reversed(Range&&) -> Reversed<Range>;
