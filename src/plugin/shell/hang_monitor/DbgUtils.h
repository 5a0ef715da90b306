#pragma once

#include "platform/windows/core/Types.h"

#include <string>
#include <string_view>

/// Texts for the lines of a stack report.
namespace DbgUtils {

/// The last part of a path.
[[nodiscard]] std::string basename(std::string_view path);
/// The function that holds the address, demangled; empty when unknown.
[[nodiscard]] std::string func_name_from_address(HANDLE process, std::uint64_t address);

} // namespace DbgUtils
