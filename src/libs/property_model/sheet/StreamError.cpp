/*
 * Builds errors that collect the positions of nested expressions while they pass outwards.
 */
#include "libs/property_model/sheet/StreamError.h"

namespace corvane {

stream_error_t::stream_error_t(const std::string& message, const line_position_t& position)
    : std::logic_error(message)
    , positions_{position}
{
}

stream_error_t::stream_error_t(const std::exception& inner, const line_position_t& position)
    : std::logic_error(inner.what())
{
    try {
        if (const auto* positioned = dynamic_cast<const stream_error_t*>(&inner))
            positions_ = positioned->positions_;
        // An error from position A, rethrown by an expression at B, ends with the positions A, B.
        positions_.push_back(position);
    } catch (const std::bad_alloc&) {
        // The message matters more than where it came from.
    }
}

} // namespace corvane
