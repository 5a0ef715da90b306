/*
 * Maps handle values to shared objects under one process-wide mutex. `find` hands out a further
 * owner and `take` moves the table's own reference to the caller, so an object found earlier stays
 * alive after its handle has been taken.
 */
#include "platform/windows/winhttp/HandleTable.h"

#include "platform/windows/core/LastError.h"

#include <mutex>
#include <unordered_map>

namespace winhttp {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<HINTERNET, std::shared_ptr<InternetObject>> objects;
    std::uintptr_t next = 0x10000;
};

Table& table()
{
    static auto* instance = new Table; // Never destroyed: handles may be closed from threads that outlive main.
    return *instance;
}

} // namespace

HINTERNET HandleTable::insert(std::shared_ptr<InternetObject> object)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const auto handle = reinterpret_cast<HINTERNET>(t.next);
    // The first handle is 0x10000 and the next 0x10010; erasing an entry does not step this back.
    t.next += 0x10;
    // Set before the entry goes in, so no thread can find an object that lacks its handle.
    object->setHandle(handle);
    t.objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<InternetObject> HandleTable::find(HINTERNET handle)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const auto found = t.objects.find(handle);
    if (found != t.objects.end())
        return found->second;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

std::shared_ptr<InternetObject> HandleTable::take(HINTERNET handle)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const auto found = t.objects.find(handle);
    if (found == t.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto object = std::move(found->second);
    t.objects.erase(found);
    return object;
}

} // namespace winhttp
