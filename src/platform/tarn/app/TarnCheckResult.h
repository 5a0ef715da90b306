#pragma once

// How a failing call into the palette library is reported wherever it is made: one assertion naming the call, its
// result and where it was called from, after which processing goes on.

#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/app/ApplicationContainer.h"

#include <cstdint>
#include <cstdio>

/// Reports `result` of the call written as `call` at `file` and `line` unless it is success.
inline void TarnCheckResult(TARNResult result, const char* call, const char* file, int line)
{
    if (result == kTARNNoError)
        return;
    char text[1024];
    std::snprintf(text, sizeof text, "%s: %s returned error: %p, called from file: %s at line %d \n",
                  "TARN_CHECKRESULT", call, reinterpret_cast<void*>(static_cast<std::intptr_t>(result)), file, line);
    ::lumocore::debug::ReportAssertion(text, file, line);
}

/// Reports `result` under `checkName` unless it is `expected`; answers whether it was.
inline bool TarnCheckResult(const char* checkName, TARNResult result, TARNResult expected, const char* call,
                            const char* file, int line)
{
    if (result == expected)
        return true;
    char text[1024];
    std::snprintf(text, sizeof text, "%s: %s returned error: %p, called from file: %s at line %d \n", checkName, call,
                  reinterpret_cast<void*>(static_cast<std::intptr_t>(result)), file, line);
    ::lumocore::debug::ReportAssertion(text, file, line);
    return false;
}

/// Checks a call with its own text and place.
#define TARN_CHECKRESULT(call) TarnCheckResult((call), #call, __FILE__, __LINE__)
