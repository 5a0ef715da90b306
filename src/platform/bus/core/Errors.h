#pragma once

#include "platform/bus/core/Ref.h"

#include <string>

namespace bus {

inline constexpr const char* kBusComponent = "WOQ";

/// The numbers of the errors that the bus and the libraries behind it make.
enum class ErrorID : std::uint32_t { kOutOfMemory, kUnknown, kNotOffered, kNoSuchMethod, kBadArgument };

/// The caller owns the one reference.
[[nodiscard]] WOQError* NewError(const char* component, ErrorID id, const std::string& message);
void ReportError(WOQError* error);

void PublishErrorSuite();

} // namespace bus
