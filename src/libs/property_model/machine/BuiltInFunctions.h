#pragma once

#include "libs/property_model/values/AnyRegular.h"

// The functions that every machine knows, by the way they take their arguments.

namespace corvane {

using array_function_t = any_regular_t (*)(const array_t& arguments);
using dictionary_function_t = any_regular_t (*)(const dictionary_t& arguments);

/// Null when `name` is not built in.
[[nodiscard]] array_function_t find_array_function(name_t name);
[[nodiscard]] dictionary_function_t find_dictionary_function(name_t name);

} // namespace corvane
