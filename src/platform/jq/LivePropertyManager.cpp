/*
 * Indexes a table of member records by name and by id, and lists the ids that a mask selects.
 * Registration stores a copy of each record and enters its position in the maps, which the find
 * methods then use.
 */
#include "platform/jq/LivePropertyManager.h"

#include "platform/jq/LiveFlags.h"

#include <algorithm>

namespace JqCore {

namespace {

// Only a record that is empty in all four fields ends a table, so a nameless record with an id
// does not cut it short.
bool IsEnd(const LivePropertyInfo& info)
{
    return !info.name && info.id == 0 && info.flags == 0 && !info.type;
}

// Flags 0xFF0041 share category 0x10000 with mask 0x20010000 and are no method, so kSelectDeclared
// selects them; mask 0x10010000 would not.
bool Selected(const LivePropertyInfo& info, std::uint32_t mask)
{
    if ((info.flags & kFlagNameless) || !info.name || !*info.name)
        return false;
    if (!CategoriesMatch(info.flags, mask))
        return false;
    const bool wantsKinds = (mask & (kSelectMethods | kSelectDeclared)) != 0;
    if (!wantsKinds)
        return true;
    return IsMethodKind(info.flags) ? (mask & kSelectMethods) != 0 : (mask & kSelectDeclared) != 0;
}

} // namespace

LivePropertyManager::LivePropertyManager(const LivePropertyInfo* table)
{
    for (; table && !IsEnd(*table); ++table)
        registerProperty(*table);
}

void LivePropertyManager::registerProperty(const LivePropertyInfo& info)
{
    // The maps hold positions, which stay right as records_ grows. The copied record still points
    // to the caller's name text, which must outlive the manager.
    const std::size_t index = records_.size();
    records_.push_back(info);
    if (info.name && *info.name) {
        byName_[std::string_view(info.name)] = index;
        byName16_[String(info.name).text()] = index;
    }
    // The first record of an id keeps it, unless that one is an alias and the new one is not. For
    // names, the last record wins.
    const auto known = byID_.find(info.id);
    if (known == byID_.end() || ((records_[known->second].flags & kFlagAlias) && !(info.flags & kFlagAlias)))
        byID_[info.id] = index;
}

const LivePropertyInfo* LivePropertyManager::find(std::string_view name, std::uint32_t mask) const
{
    const auto it = byName_.find(name);
    if (it == byName_.end() || !CategoriesMatch(records_[it->second].flags, mask))
        return nullptr;
    return &records_[it->second];
}

const LivePropertyInfo* LivePropertyManager::find(const String& name, std::uint32_t mask) const
{
    const auto it = byName16_.find(name.text());
    if (it == byName16_.end() || !CategoriesMatch(records_[it->second].flags, mask))
        return nullptr;
    return &records_[it->second];
}

// Records without a script name are found here too, as every id is entered.
const LivePropertyInfo* LivePropertyManager::find(std::uint32_t id, std::uint32_t mask) const
{
    const auto it = byID_.find(id);
    if (it == byID_.end() || !CategoriesMatch(records_[it->second].flags, mask))
        return nullptr;
    return &records_[it->second];
}

void LivePropertyManager::enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const
{
    for (const auto& info : records_) {
        if (!Selected(info, mask) || (info.flags & kFlagAlias))
            continue;
        // `ids` may already hold entries from the caller, which are not repeated.
        if (std::find(ids.begin(), ids.end(), info.id) == ids.end())
            ids.push_back(info.id);
    }
}

} // namespace JqCore
