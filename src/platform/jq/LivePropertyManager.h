#pragma once

#include "platform/jq/String.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace JqCore {

/// One member of a property table: script name ("" for members reached by id only), id, kind flags (LiveFlags.h)
/// and type text. A table ends with a record whose fields are all zero.
struct LivePropertyInfo {
    const char* name;
    std::uint32_t id;
    std::uint32_t flags;
    const char* type;
};

/// The name and id registry of one property table, shared by every object or component that serves the table.
class LivePropertyManager {
public:
    LivePropertyManager() = default;
    /// Reads `table` up to its ending record. The records must outlive the manager.
    explicit LivePropertyManager(const LivePropertyInfo* table);
    virtual ~LivePropertyManager() = default;
    LivePropertyManager(const LivePropertyManager&) = delete;
    LivePropertyManager& operator=(const LivePropertyManager&) = delete;

    /// Adds one record; a later record of a name already known takes its place.
    void registerProperty(const LivePropertyInfo& info);

    /// The record of a script name among those of `mask`'s categories, or null.
    [[nodiscard]] const LivePropertyInfo* find(std::string_view name, std::uint32_t mask = 0) const;
    [[nodiscard]] const LivePropertyInfo* find(const String& name, std::uint32_t mask = 0) const;
    /// The first record of an id that is not an alias (else the first), or null.
    [[nodiscard]] const LivePropertyInfo* find(std::uint32_t id, std::uint32_t mask = 0) const;
    /// The ids selected by `mask` (LiveFlags.h), each once, in table order.
    void enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const;
    [[nodiscard]] const std::vector<LivePropertyInfo>& records() const { return records_; }

private:
    std::vector<LivePropertyInfo> records_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    std::unordered_map<std::u16string, std::size_t> byName16_; // scripts ask in 16-bit text
    std::unordered_map<std::uint32_t, std::size_t> byID_;
};

} // namespace JqCore
