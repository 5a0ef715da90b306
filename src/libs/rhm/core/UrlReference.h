#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A URL split into scheme, authority, path, query and fragment, each keeping its delimiters
/// ("https:", "//host", "/path", "?query", "#fragment"). A missing component is empty.

namespace CorvaneRHM {

class UrlReference {
public:
    UrlReference() = default;
    UrlReference(std::string text, std::size_t schemeEnd, std::size_t authorityEnd, std::size_t pathEnd,
                 std::size_t queryEnd);

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] std::string_view scheme() const { return part(0, schemeEnd_); }
    [[nodiscard]] std::string_view authority() const { return part(schemeEnd_, authorityEnd_); }
    [[nodiscard]] std::string_view path() const { return part(authorityEnd_, pathEnd_); }
    [[nodiscard]] std::string_view query() const { return part(pathEnd_, queryEnd_); }
    [[nodiscard]] std::string_view fragment() const { return part(queryEnd_, text_.size()); }

    [[nodiscard]] std::size_t schemeEnd() const { return schemeEnd_; }
    [[nodiscard]] std::size_t authorityEnd() const { return authorityEnd_; }
    [[nodiscard]] std::size_t pathEnd() const { return pathEnd_; }
    [[nodiscard]] std::size_t queryEnd() const { return queryEnd_; }

private:
    [[nodiscard]] std::string_view part(std::size_t from, std::size_t to) const
    {
        return std::string_view(text_).substr(from, to - from);
    }

    std::string text_;
    std::size_t schemeEnd_ = 0;
    std::size_t authorityEnd_ = 0;
    std::size_t pathEnd_ = 0;
    std::size_t queryEnd_ = 0;
};

[[nodiscard]] UrlReference parseUrl(const std::string& text);
/// The reference resolved against the base, strictly as RFC 3986 section 5.2 does it.
[[nodiscard]] UrlReference resolveUrl(const UrlReference& base, const UrlReference& reference);
[[nodiscard]] bool isHttpsUrl(const UrlReference& url);

} // namespace CorvaneRHM
