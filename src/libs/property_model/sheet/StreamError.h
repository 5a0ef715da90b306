#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

/// Where a statement stands in a sheet's description. Whoever builds the sheet fills it in; the sheet only copies it.
struct line_position_t {
    int line = 0;
    int column = 0;
    std::shared_ptr<const std::string> source_name;
};

/// An error in a sheet's description, with the position of every expression that was being evaluated.
class stream_error_t : public std::logic_error {
public:
    stream_error_t(const std::string& message, const line_position_t& position);

    /// Takes over the message of `inner`, and its positions when it has any.
    stream_error_t(const std::exception& inner, const line_position_t& position);

    /// Innermost first.
    [[nodiscard]] const std::vector<line_position_t>& positions() const { return positions_; }

private:
    std::vector<line_position_t> positions_;
};

} // namespace corvane
