#include "libs/scripting_ui/ResourceNameService.h"

#include "libs/scripting_ui/VeltBase.h"

#include <cstring>

namespace Velt {

namespace {

// Installs the global object's way to the service, so that addResourceNames and getResourceText reach it.
[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().addResourceTable = [](ResourceNameService& service, const void* table) {
        return service.addTable(static_cast<const ResourceTable*>(table));
    };
    VeltBase::hooks().getResourceText = [](ResourceNameService& service, const JqCore::String& name,
                                           JqCore::String& text) { return service.getResourceText(name, text); };
    return true;
}();

} // namespace

ResourceNameService::ResourceNameService(const ResourceTable* table)
{
    addTable(table);
}

ResourceNameService::~ResourceNameService() = default;

int ResourceNameService::addTable(const ResourceTable* table)
{
    tables_.addPointer(table);
    return 0;
}

bool ResourceNameService::findName(const JqCore::String& name, const char*& outName, std::uint64_t& outHandle) const
{
    const std::string encoded = name.encode();
    for (std::size_t i = 0; i < tables_.getLength(); ++i) {
        const ResourceTable* table = tableAt(i);
        if (!table || !table->names)
            continue;
        for (const char* const* entry = table->names; *entry; ++entry) {
            if (std::strcmp(*entry, encoded.c_str()) == 0) {
                outName = *entry;
                outHandle = table->handle;
                return true;
            }
        }
    }
    return false;
}

bool ResourceNameService::findResource(const JqCore::String& name, ResourceLocation& outLocation) const
{
    for (std::size_t i = 0; i < tables_.getLength(); ++i) {
        const ResourceTable* table = tableAt(i);
        std::int32_t first = 0;
        std::int32_t second = 0;
        if (table && findIds(table->resources, name, first, second)) {
            outLocation = {table->handle, first, second};
            return true;
        }
    }
    return false;
}

bool ResourceNameService::getResourceText(const JqCore::String& name, JqCore::String& outText)
{
    for (std::size_t i = 0; i < tables_.getLength(); ++i) {
        const ResourceTable* table = tableAt(i);
        std::int32_t first = 0;
        std::int32_t second = 0;
        if (table && findIds(table->texts, name, first, second))
            return loadText({table->handle, first, second}, outText);
    }
    return false;
}

bool ResourceNameService::findValueById(const ResourceValueEntry* entries, std::int32_t id,
                                        std::uint64_t& outValue) const
{
    if (!entries)
        return false;
    for (const ResourceValueEntry* entry = entries; entry->value != 0; ++entry) {
        if (entry->id == id) {
            outValue = entry->value;
            return true;
        }
    }
    return false;
}

bool ResourceNameService::findIds(const ResourceIdEntry* entries, const JqCore::String& name, std::int32_t& outFirst,
                                  std::int32_t& outSecond) const
{
    if (!entries)
        return false;
    const std::string encoded = name.encode();
    for (const ResourceIdEntry* entry = entries; entry->name; ++entry) {
        if (std::strcmp(entry->name, encoded.c_str()) == 0) {
            outFirst = entry->firstId;
            outSecond = entry->secondId;
            return true;
        }
    }
    return false;
}

} // namespace Velt
