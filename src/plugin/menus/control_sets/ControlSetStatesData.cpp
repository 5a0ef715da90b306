/*
 * Keeps an ordered list of ids with a visible flag, in the order in which they were added. Callers
 * fill it with AddControlSet after clearing it, then read it by position or look an entry up by
 * id. Duplicates are not refused: with id 3 added twice, lookups by id reach the first entry,
 * while the count and the positional getters cover both.
 */
#include "plugin/menus/control_sets/ControlSetStatesData.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"

#include <algorithm>
#include <vector>

namespace {

class ControlSetStatesData final : public CZqUnknown<IControlSetStatesData> {
public:
    using CZqUnknown::CZqUnknown;

    void ClearControlSets() override { entries_.clear(); }
    void AddControlSet(std::int32_t id, bool visible) override { entries_.push_back({id, visible}); }

    void SetIsVisible(std::int32_t id, bool visible) override
    {
        if (Entry* entry = Find(id))
            entry->visible = visible;
    }

    [[nodiscard]] std::int32_t GetControlSetCount() const override { return std::int32_t(entries_.size()); }

    [[nodiscard]] std::int32_t GetNthControlSetID(std::int32_t index) const override
    {
        // With two entries, positions 0 and 1 answer their ids; 2 or -1 answers -1.
        return InRange(index) ? entries_[std::size_t(index)].id : -1;
    }

    [[nodiscard]] bool GetNthIsVisible(std::int32_t index) const override
    {
        return InRange(index) && entries_[std::size_t(index)].visible;
    }

    [[nodiscard]] bool GetIsVisible(std::int32_t id) const override
    {
        // The cast lets this const getter share Find; the entry is only read here.
        const Entry* entry = const_cast<ControlSetStatesData*>(this)->Find(id);
        return entry && entry->visible;
    }

private:
    struct Entry {
        std::int32_t id;
        bool visible;
    };

    [[nodiscard]] bool InRange(std::int32_t index) const { return index >= 0 && std::size_t(index) < entries_.size(); }
    // The pointer leads into the vector, so adding or clearing entries can invalidate it; callers
    // use it at once.
    [[nodiscard]] Entry* Find(std::int32_t id)
    {
        const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        return found == entries_.end() ? nullptr : &*found;
    }

    // One list of pairs keeps the ids and their flags in step.
    std::vector<Entry> entries_;
};

} // namespace

REGISTER_IMPLEMENTATION(ControlSetStatesData, kControlSetStatesDataImpl);
