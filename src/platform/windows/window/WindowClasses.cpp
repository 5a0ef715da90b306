/*
 * Keeps one table of window classes for the whole program, keyed by the folded form of the name.
 * RegisterClassW adds an entry, FindWindowClass hands out a shared reference to it, and
 * UnregisterClassW removes it only when nobody else holds such a reference. GetClassNameW and
 * SetClassLongPtrW do not search the table; they reach the class through the window.
 */
#include "platform/windows/window/Windows.h"

#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/system/System.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

// The window classes: registered by name, which matches without regard to case, and shared by the windows made of
// them. Threads with message windows register classes too, so the registry belongs to QueueLock().

using windows::detail::Checked;
using windows::detail::FoldedName;
using windows::detail::QueueLock;
using windows::detail::WindowClass;

namespace {

struct Registry {
    std::map<std::u16string, std::shared_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

/// The entry of the class of that name, or the end, having said that there is none. The caller holds QueueLock().
auto FindEntry(Registry& registry, LPCWSTR name)
{
    const auto found = name ? registry.classes.find(FoldedName(name)) : registry.classes.end();
    if (found == registry.classes.end())
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return found;
}

} // namespace

namespace windows::detail {

// Unlike FindEntry, it takes the lock itself and sets no last error for an unknown name. The
// pointer it returns shares ownership, so the class stays alive after the lock is released.
std::shared_ptr<WindowClass> FindWindowClass(LPCWSTR name)
{
    if (!name)
        return nullptr;
    auto& registry = TheRegistry();
    const std::lock_guard lock(QueueLock());
    const auto found = registry.classes.find(FoldedName(name));
    return found == registry.classes.end() ? nullptr : found->second;
}

} // namespace windows::detail

ATOM RegisterClassW(const WNDCLASSW* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& registry = TheRegistry();
    const auto key = FoldedName(windowClass->lpszClassName);
    const std::lock_guard lock(QueueLock()); // Threads with message windows register classes too.
    if (registry.classes.contains(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto entry = std::make_shared<WindowClass>();
    entry->info = *windowClass;
    entry->name = windowClass->lpszClassName;
    // The copied structure still points at the caller's string, which may go away after the call.
    // The entry's own copy lives as long as the entry, so name has to be filled before this line.
    entry->info.lpszClassName = entry->name.c_str();
    entry->atom = registry.nextAtom++;
    registry.classes[key] = entry;
    return entry->atom;
}

BOOL UnregisterClassW(LPCWSTR name, HINSTANCE /*module*/)
{
    auto& registry = TheRegistry();
    const std::lock_guard lock(QueueLock());
    const auto found = FindEntry(registry, name);
    if (found == registry.classes.end())
        return FALSE;
    // The table's own reference counts as one. With two windows holding the class the count is 3
    // and the class stays; at 1 it can go.
    if (found->second.use_count() > 1) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    registry.classes.erase(found);
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE /*module*/, LPCWSTR name, WNDCLASSW* windowClass)
{
    auto& registry = TheRegistry();
    const std::lock_guard lock(QueueLock());
    const auto found = FindEntry(registry, name);
    if (found == registry.classes.end())
        return FALSE;
    // A null structure merely asks whether the class exists. The name pointer in the copy refers
    // to the entry's string and is good only as long as the entry is.
    if (windowClass)
        *windowClass = found->second->info;
    return TRUE;
}

int GetClassNameW(HWND handle, LPWSTR buffer, int capacity)
{
    auto* window = Checked(handle);
    if (!window || !buffer || capacity <= 0)
        return 0;
    const auto& name = window->windowClass->name;
    // One place is kept for the terminator: "Button" in a buffer of 4 gives "But" and the answer
    // 3.
    const auto length = std::min<std::size_t>(name.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(name.data(), length, buffer);
    buffer[length] = 0;
    return static_cast<int>(length);
}

ULONG_PTR SetClassLongPtrW(HWND handle, int index, LONG_PTR value)
{
    auto* window = Checked(handle);
    if (!window || index != GCLP_HCURSOR) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The cursor is kept in the class, so the change reaches every window that shares it.
    const auto old = reinterpret_cast<ULONG_PTR>(window->windowClass->info.hCursor);
    window->windowClass->info.hCursor = reinterpret_cast<HCURSOR>(value);
    return old;
}
