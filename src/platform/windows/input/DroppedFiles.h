#pragma once

#include "platform/windows/core/Types.h"

#include <filesystem>
#include <vector>

/// Files dropped from the desktop. The wParam of WM_DROPFILES is an HDROP, which the receiver gives to DragFinish.

void DragAcceptFiles(HWND window, BOOL accept);

inline constexpr UINT kDroppedFileCount = 0xFFFFFFFF;
/// The length of a file's path, or for kDroppedFileCount the number of files.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR path, UINT capacity);
BOOL DragQueryPoint(HDROP drop, POINT* clientPoint);
void DragFinish(HDROP drop);

namespace windows {

/// What WM_DROPFILES carries; the point is in the client area of the window that receives it.
[[nodiscard]] HDROP CreateDrop(const std::vector<std::filesystem::path>& files, POINT clientPoint);
/// The paths that a drop carries, in order; none for a stale drop.
[[nodiscard]] std::vector<std::filesystem::path> DroppedPaths(HDROP drop);

} // namespace windows
