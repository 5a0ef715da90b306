/*
 * Keeps a last error for each thread and takes ticks and the beep from the display layer.
 */
#include "platform/windows/System.h"

#include "platform/display/Clock.h"
#include "platform/display/Display.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

DWORD GetTickCount()
{
    // Keeps the low 32 bits, so the count wraps to zero.
    return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64()
{
    return static_cast<ULONGLONG>(display::Clock::now().time_since_epoch().count());
}

BOOL MessageBeep(UINT /*sound*/)
{
    auto* display = display::Display::Current();
    if (!display)
        return FALSE;
    display->Beep();
    return TRUE;
}
