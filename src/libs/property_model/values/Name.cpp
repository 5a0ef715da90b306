/*
 * Interns name texts, so that equal texts passed to the name_t constructor share one stored copy.
 * The constructor asks one process-wide pool, which searches its set under a mutex and copies the
 * text into a block only when it is missing. compare_text supplies the order of that set.
 */
#include "libs/property_model/values/Name.h"

#include <boost/thread/lock_types.hpp>
#include <boost/thread/mutex.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace corvane::inline version_1 {
namespace {

/// The texts of all names that were not made from literals, packed into blocks that never move.
class name_pool_t {
public:
    const char* intern(const char* text)
    {
        const boost::unique_lock lock(mutex_);
        if (const auto found = names_.find(text); found != names_.end())
            return *found;
        // The set must hold the pooled copy, not the caller's pointer, whose text may be gone
        // after this call.
        return *names_.insert(store(text)).first;
    }

private:
    static constexpr std::size_t kBlockSize = 4096;

    struct by_text {
        bool operator()(const char* left, const char* right) const { return std::is_lt(compare_text(left, right)); }
    };

    const char* store(const char* text)
    {
        const std::size_t size = std::strlen(text) + 1;
        if (size > free_.size()) {
            // The rest of the previous block is given up: with 6 bytes free, a text of 10 opens a
            // block of 4096 and leaves 4086.
            const std::size_t block_size = std::max(kBlockSize, size);
            free_ = {blocks_.emplace_back(std::make_unique<char[]>(block_size)).get(), block_size};
        }
        char* const copy = free_.data();
        std::copy_n(text, size, copy);
        free_ = free_.subspan(size);
        return copy;
    }

    boost::mutex mutex_;
    std::set<const char*, by_text> names_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::span<char> free_;
};

} // namespace

std::strong_ordering compare_text(const char* left, const char* right)
{
    while (*left && *left == *right) {
        ++left;
        ++right;
    }
    // "ab" against "abc" stops at the end of the left text, and false <=> true gives less.
    if (!*left || !*right)
        return (*left != '\0') <=> (*right != '\0');
    return static_cast<signed char>(*left) <=> static_cast<signed char>(*right);
}

name_t::name_t(const char* text)
{
    static name_pool_t pool;
    if (text && *text)
        text_ = pool.intern(text);
}

} // namespace corvane::inline version_1
