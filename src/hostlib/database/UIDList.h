/*
 * Keeps UIDs together with the one database they belong to, so that an entry can be handed out as
 * a `UIDRef`. Duplicates are kept: a lookup finds the first match, while removal takes out every
 * match. Two lists are equal only with the same database and the same UIDs in the same order.
 */
#pragma once

#include "hostlib/database/UIDRef.h"

#include <algorithm>
#include <vector>

/// Bosses of one database, in order.
class UIDList {
public:
    static constexpr int32_t kNotFound = -1;

    UIDList() = default;
    explicit UIDList(IDataBase* dataBase, std::vector<UID> uids = {})
        : dataBase_(dataBase)
        , uids_(std::move(uids))
    {
    }
    explicit UIDList(const UIDRef& item)
        : dataBase_(item.GetDataBase())
    {
        // A ref with an invalid UID gives an empty list that still knows its database.
        if (item)
            Append(item.GetUID());
    }

    [[nodiscard]] IDataBase* GetDataBase() const { return dataBase_; }
    [[nodiscard]] int32_t Length() const { return static_cast<int32_t>(uids_.size()); }
    [[nodiscard]] bool IsEmpty() const { return uids_.empty(); }

    /// `kInvalidUID` outside the list.
    [[nodiscard]] UID At(int32_t index) const { return index >= 0 && index < Length() ? begin()[index] : kInvalidUID; }
    // Outside the list the ref carries `kInvalidUID` and so tests false.
    [[nodiscard]] UIDRef GetRef(int32_t index) const { return {dataBase_, At(index)}; }
    [[nodiscard]] bool Contains(UID uid) const { return Location(uid) != kNotFound; }
    [[nodiscard]] int32_t Location(UID uid) const
    {
        const auto found = std::ranges::find(uids_, uid);
        return found != end() ? static_cast<int32_t>(found - begin()) : kNotFound;
    }

    void Append(UID uid) { uids_.push_back(uid); }
    // Later entries move down: removing 5 from 5, 7, 5 leaves 7 at index 0.
    void Remove(UID uid) { std::erase(uids_, uid); }
    void Clear() { uids_.clear(); }

    [[nodiscard]] std::vector<UID>::const_iterator begin() const { return uids_.begin(); }
    [[nodiscard]] std::vector<UID>::const_iterator end() const { return uids_.end(); }

    friend bool operator==(const UIDList&, const UIDList&) = default;

private:
    IDataBase* dataBase_ = nullptr;
    std::vector<UID> uids_;
};
