#pragma once

#include <boost/function.hpp>

#include <string>

// The process-wide routine behind the "localize" function. Without one, texts stay as they are.

namespace corvane {

using localization_routine_t = boost::function<std::string(const std::string&)>;

/// Not synchronised: store the routine before any machine runs. An empty one removes it.
void localization_register(const localization_routine_t& routine);
[[nodiscard]] bool localization_ready();
[[nodiscard]] std::string localization_invoke(const std::string& text);

} // namespace corvane
