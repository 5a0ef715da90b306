/*
 * Holds one error code for each thread, ERROR_SUCCESS at first.
 */
#include "platform/windows/core/LastError.h"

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
