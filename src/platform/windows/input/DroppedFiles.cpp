/*
 * Keeps the file lists of desktop drops in a table and answers the calls that read them.
 * CreateDrop stores the paths as UTF-16 together with a client point and returns a made-up handle;
 * the query calls and DroppedPaths look that handle up, and DragFinish removes the entry. An
 * unknown or finished handle finds nothing, so the readers return zero, FALSE or an empty list.
 */
#include "platform/windows/input/DroppedFiles.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Drop {
    std::vector<std::u16string> files;
    POINT point;
};

/// The drops that their receivers have not finished with. Handles are never reused.
struct DropTable {
    std::map<HDROP, Drop> drops;
    std::uintptr_t next = 0xD000;
} table;

// The pointer holds until DragFinish erases this entry; adding other drops does not move it.
const Drop* Find(HDROP drop)
{
    const auto found = table.drops.find(drop);
    return found == table.drops.end() ? nullptr : &found->second;
}

} // namespace

void DragAcceptFiles(HWND window, BOOL accept)
{
    const auto style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const auto changed = accept ? style | WS_EX_ACCEPTFILES : style & ~LONG_PTR{WS_EX_ACCEPTFILES};
    if (changed != style)
        SetWindowLongPtrW(window, GWL_EXSTYLE, changed);
}

// Lengths leave out the terminator, so a buffer needs one unit more than the null-path call
// reports. A path of 10 units read with capacity 5 copies 4, terminates at path[4] and returns 4.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR path, UINT capacity)
{
    const auto* found = Find(drop);
    if (!found)
        return 0;
    if (index == kDroppedFileCount)
        return static_cast<UINT>(found->files.size());
    if (index >= found->files.size())
        return 0;
    const auto& file = found->files[index];
    if (!path)
        return static_cast<UINT>(file.size());
    if (capacity == 0)
        return 0;
    // A short buffer gets as much as fits, terminated.
    const auto copied = std::min<std::size_t>(file.size(), capacity - 1);
    std::memcpy(path, file.data(), copied * sizeof(WCHAR));
    path[copied] = 0;
    return static_cast<UINT>(copied);
}

BOOL DragQueryPoint(HDROP drop, POINT* clientPoint)
{
    const auto* found = Find(drop);
    if (!found || !clientPoint)
        return FALSE;
    *clientPoint = found->point;
    return TRUE;
}

// An entry stays in the table until this call, so whoever receives the handle has to make it once.
// An unknown handle is ignored.
void DragFinish(HDROP drop)
{
    table.drops.erase(drop);
}

namespace windows {

HDROP CreateDrop(const std::vector<std::filesystem::path>& files, POINT clientPoint)
{
    Drop drop{{}, clientPoint};
    for (const auto& file : files)
        drop.files.push_back(lumocore::ToUTF16(file.native()));
    const auto handle = reinterpret_cast<HDROP>(table.next += 0x10);
    table.drops.emplace(handle, std::move(drop));
    return handle;
}

std::vector<std::filesystem::path> DroppedPaths(HDROP drop)
{
    std::vector<std::filesystem::path> paths;
    if (const auto* found = Find(drop))
        for (const auto& file : found->files)
            paths.emplace_back(lumocore::ToUTF8(file));
    return paths;
}

} // namespace windows
