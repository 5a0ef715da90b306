#pragma once

#include "hostlib/object_model/ErrorCode.h"

// Their texts are in resources/hostlib/Errors.enUS.strings.
inline constexpr ErrorCode kFileNotFoundError{701};
inline constexpr ErrorCode kFileAccessError{702};
inline constexpr ErrorCode kDiskFullError{703};
inline constexpr ErrorCode kFileReadError{704};
inline constexpr ErrorCode kFileWriteError{705};
inline constexpr ErrorCode kDamagedDataError{706};
inline constexpr ErrorCode kUnknownFormatError{707};
