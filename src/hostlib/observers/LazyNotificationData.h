#pragma once

#include <map>
#include <vector>

/// Tells lazy observers what changed. Where they get none, anything under the protocol may have.
class LazyNotificationData {
public:
    virtual ~LazyNotificationData() = default;

    /// Takes in a later change, so that one notification tells of both. False when it cannot.
    [[nodiscard]] virtual bool Merge(const LazyNotificationData& later) = 0;
};

/// The items of a list that were added, deleted or changed, each named once with its net change.
template <class Item>
class ListLazyNotificationData final : public LazyNotificationData {
public:
    void ItemAdded(const Item& item) { Note(item, Change::kAdded); }
    void ItemDeleted(const Item& item) { Note(item, Change::kDeleted); }
    void ItemChanged(const Item& item) { Note(item, Change::kChanged); }

    /// Appends to those lists that are not null.
    void BreakoutChanges(std::vector<Item>* added, std::vector<Item>* deleted, std::vector<Item>* changed) const
    {
        for (const auto& [item, change] : changes_) {
            if (auto* list = change == Change::kAdded ? added : change == Change::kDeleted ? deleted : changed)
                list->push_back(item);
        }
    }

    [[nodiscard]] bool Merge(const LazyNotificationData& later) override
    {
        const auto* list = dynamic_cast<const ListLazyNotificationData*>(&later);
        if (!list)
            return false;
        for (const auto& [item, change] : list->changes_)
            Note(item, change);
        return true;
    }

private:
    enum class Change { kAdded, kDeleted, kChanged };

    void Note(const Item& item, Change change)
    {
        const auto [entry, isFirst] = changes_.try_emplace(item, change);
        if (isFirst)
            return;
        if (entry->second != Change::kAdded)
            entry->second = change == Change::kDeleted ? Change::kDeleted : Change::kChanged;
        else if (change == Change::kDeleted)
            changes_.erase(entry);
    }

    std::map<Item, Change> changes_;
};
