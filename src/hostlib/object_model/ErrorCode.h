#pragma once

#include <cstdint>

/// The result of an operation. A folder names further codes itself: `constexpr ErrorCode kDiskFullError{34};`.
enum ErrorCode : std::int32_t {
    kSuccess = 0,
    kFailure = 1,
    kCancel = 2,
};
