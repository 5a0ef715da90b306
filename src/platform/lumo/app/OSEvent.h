#pragma once

#include "platform/windows/core/Types.h"

namespace nalu::app {

/// A window message as the framework sees it, with the answer that its handler gives.
struct OSEvent {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
};

} // namespace nalu::app
