/*
 * Merges lists of suite entries in one linear pass, and removes entries by suite id. The merged
 * result is built aside and then moved into the target, so entries keep their ascending order.
 */
#include "plugin/selection/broadcast/api/BroadcastData.h"

#include <algorithm>

bool MergeBroadcastData(SuiteBroadcastDataList& target, const SuiteBroadcastDataList& source)
{
    if (source.empty())
        return false;

    SuiteBroadcastDataList merged;
    merged.reserve(target.size() + source.size());
    auto mine = target.begin();
    auto theirs = source.begin();
    while (mine != target.end() && theirs != source.end()) {
        if (mine->first < theirs->first) {
            merged.push_back(*mine++);
            continue;
        }
        // On equal ids the target's entry is skipped and the source's taken: suites 1 and 3 merged
        // with 3 and 5 give 1, 3, 5, with 3 from the source.
        if (mine->first == theirs->first)
            ++mine;
        merged.push_back(*theirs++);
    }
    merged.insert(merged.end(), mine, target.end());
    merged.insert(merged.end(), theirs, source.end());
    target = std::move(merged);
    return true;
}

bool RemoveBroadcastData(const SuiteBroadcastDataList& reference, SuiteBroadcastDataList& list)
{
    const auto named = [&reference](const auto& entry) {
        return std::ranges::any_of(reference, [&entry](const auto& other) { return other.first == entry.first; });
    };
    return std::erase_if(list, named) > 0;
}
