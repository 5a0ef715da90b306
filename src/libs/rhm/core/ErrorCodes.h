/*
 * Names the numeric codes that error construction picks and later checks compare.
 */
#pragma once

#include <cstdint>

/// The codes of "CorvaneRHMErrorDomain" that the layer raises. The numbers are fixed: clients compare them.

namespace CorvaneRHM::ErrorCodes {

inline constexpr std::int32_t kCannotOpenFile = 3;
inline constexpr std::int32_t kFailedToExtractData = 4;
inline constexpr std::int32_t kFailedToHandleData = 5;
inline constexpr std::int32_t kCanceled = 39;
// With this code or the next, errorToString adds the list of failed components when the error
// carries one.
inline constexpr std::int32_t kComponentFailures = 41;
inline constexpr std::int32_t kComponentFailuresOther = 42;
// Also the fallback for a status without a code of its own, such as 404.
inline constexpr std::int32_t kNoHTTPResponse = 47;
inline constexpr std::int32_t kAuthenticationFailure = 48;
inline constexpr std::int32_t kInsufficientStorage = 49;
inline constexpr std::int32_t kUnsupportedRequestForm = 58;
// Status 408 maps here too, not to kTimeout.
inline constexpr std::int32_t kServerError = 63;
inline constexpr std::int32_t kTimeout = 76;
inline constexpr std::int32_t kConnectionLost = 77;
inline constexpr std::int32_t kCannotResolveDomain = 81;
inline constexpr std::int32_t kTooManyRequests = 134;
inline constexpr std::int32_t kStatusGroup137 = 137;
inline constexpr std::int32_t kStatus5 = 138;

} // namespace CorvaneRHM::ErrorCodes
