#pragma once

#include "platform/jq/SimpleArray.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace Velt {

/// One named resource of a table: the name and the application's two identifiers.
struct ResourceIdEntry {
    const char* name;
    std::int32_t firstId;
    std::int32_t secondId;
};

/// A table of named resources that the application registers; the service reads it and never owns it, so it must
/// stay valid while registered. Each array ends with a null name (the names array with a null pointer).
struct ResourceTable {
    std::uint64_t handle;             ///< handed back with every resource found here (the module that holds them)
    const char* const* names;         ///< names the application knows
    const ResourceIdEntry* resources; ///< resources other than texts
    const ResourceIdEntry* texts;     ///< localised texts
};

/// Where a resource is: the table's handle and the two identifiers.
struct ResourceLocation {
    std::uint64_t handle = 0;
    std::int32_t firstId = 0;
    std::int32_t secondId = 0;
};

/// A value by id; the array ends with an entry whose value is 0.
struct ResourceValueEntry {
    std::uint64_t value;
    std::int32_t id;
};

/// Maps the names by which scripts refer to application resources to where the resources are, and asks the
/// application for texts. Tables are searched in the order they were added and the first match wins, so an
/// application overrides a name by adding a table earlier. Names are compared exactly, byte by byte, in UTF-8.
class ResourceNameService {
public:
    ResourceNameService() = default;
    explicit ResourceNameService(const ResourceTable* table);
    ResourceNameService(const ResourceNameService&) = delete;
    ResourceNameService& operator=(const ResourceNameService&) = delete;
    virtual ~ResourceNameService();

    /// The table's own text of `name` and the table's handle.
    virtual bool findName(const JqCore::String& name, const char*& outName, std::uint64_t& outHandle) const;
    virtual bool findResource(const JqCore::String& name, ResourceLocation& outLocation) const;
    /// The text resource of `name`, loaded by the application.
    virtual bool getResourceText(const JqCore::String& name, JqCore::String& outText);
    virtual bool findValueById(const ResourceValueEntry* entries, std::int32_t id, std::uint64_t& outValue) const;
    /// The application loads the text resource at `location`.
    virtual bool loadText(const ResourceLocation& location, JqCore::String& outText) = 0;
    virtual bool findIds(const ResourceIdEntry* entries, const JqCore::String& name, std::int32_t& outFirst,
                         std::int32_t& outSecond) const;

    /// Appends a table; 0.
    int addTable(const ResourceTable* table);

    [[nodiscard]] std::size_t getTableCount() const { return tables_.getLength(); }

private:
    [[nodiscard]] const ResourceTable* tableAt(std::size_t index) const
    {
        return tables_.getPointer<const ResourceTable>(index);
    }

    JqCore::SimpleArray tables_;
};

} // namespace Velt
