#pragma once

#include "libs/property_model/values/Vector.h"

#include <string>
#include <string_view>

namespace corvane::inline version_1 {

/// Narrow text, one pointer wide.
class string_t {
public:
    string_t() = default;
    string_t(std::string_view text);
    string_t(const char* text)
        : string_t(std::string_view(text))
    {
    }
    string_t(const std::string& text)
        : string_t(std::string_view(text))
    {
    }
    string_t(const char* first, const char* last)
        : string_t(std::string_view(first, last))
    {
    }

    [[nodiscard]] const char* c_str() const { return bytes_.empty() ? "" : bytes_.begin(); }
    [[nodiscard]] std::string_view view() const { return {c_str(), bytes_.empty() ? 0 : bytes_.size() - 1}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    /// The bytes stored: none for an empty text, otherwise the characters and their terminator.
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

    /// Makes room for `length` characters.
    void reserve(std::size_t length);
    void append(std::string_view text);
    void push_back(char character) { append({&character, 1}); }

    friend bool operator==(const string_t&, const string_t&) = default;

private:
    vector<char> bytes_;
};

} // namespace corvane::inline version_1
