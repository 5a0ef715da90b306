// The windows' part of the threads' messages and handles, installed as this library loads, before any thread of the
// program can post: a posted message carries the mouse, an ended thread's windows go, registered messages follow a
// shared desktop, and CloseHandle closes file mappings too.

#include "platform/windows/core/detail/Windowing.h"
#include "platform/windows/detail/RemoteDesktop.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/sharing/SharedMemory.h"

namespace windows::detail {
namespace {

POINT CursorForMessage()
{
    POINT cursor;
    GetCursorPos(&cursor);
    return cursor;
}

const Windowing kWindowing{
    .cursor = &CursorForMessage,
    .threadEnded = &ForgetWindowsOfThread,
    .sharedMessage = &RegisterRemoteMessage,
    .closeHandle = &CloseFileMapping,
};

[[maybe_unused]] const bool installed = [] {
    SetWindowing(kWindowing);
    return true;
}();

} // namespace
} // namespace windows::detail
