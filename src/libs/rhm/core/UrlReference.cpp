#include "libs/rhm/core/UrlReference.h"

#include "libs/rhm/core/TextCase.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace CorvaneRHM {
namespace {

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isLetterOrDigit(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::size_t schemeEndOf(const std::string& text)
{
    if (text.empty() || !isLetter(text[0]))
        return 0;
    std::size_t position = 1;
    while (position < text.size() && isLetterOrDigit(text[position]))
        ++position;
    return position < text.size() && text[position] == ':' ? position + 1 : 0;
}

// RFC 3986 section 5.2.4, with the output kept as segments that each carry their leading slash. The input is only
// ever shortened from the front, so every segment is a view of it and the work stays linear in its length.
std::string removeDotSegments(std::string_view input)
{
    std::vector<std::string_view> output;
    auto dropLast = [&output] {
        if (!output.empty())
            output.pop_back();
    };
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./") || input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = input.substr(0, 1);
        } else if (input.starts_with("/../")) {
            input.remove_prefix(3);
            dropLast();
        } else if (input == "/..") {
            input = input.substr(0, 1);
            dropLast();
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            const std::size_t end = std::min(input.find('/', input[0] == '/' ? 1 : 0), input.size());
            output.push_back(input.substr(0, end));
            input.remove_prefix(end);
        }
    }
    std::string result;
    for (const auto& segment : output)
        result += segment;
    return result;
}

std::string mergePaths(const UrlReference& base, std::string_view referencePath)
{
    if (!base.authority().empty() && base.path().empty())
        return "/" + std::string(referencePath);
    const std::string_view basePath = base.path();
    const std::size_t lastSlash = basePath.rfind('/');
    const std::string_view directory =
        lastSlash == std::string_view::npos ? std::string_view() : basePath.substr(0, lastSlash + 1);
    return std::string(directory) + std::string(referencePath);
}

} // namespace

UrlReference::UrlReference(std::string text, std::size_t schemeEnd, std::size_t authorityEnd, std::size_t pathEnd,
                           std::size_t queryEnd)
    : text_(std::move(text))
    , schemeEnd_(schemeEnd)
    , authorityEnd_(authorityEnd)
    , pathEnd_(pathEnd)
    , queryEnd_(queryEnd)
{
}

UrlReference parseUrl(const std::string& text)
{
    // Without a scheme everything is scanned again from the start: the letters before a slash are a path.
    const std::size_t schemeEnd = schemeEndOf(text);
    std::size_t position = schemeEnd;

    std::size_t authorityEnd = schemeEnd;
    if (text.compare(position, 2, "//") == 0) {
        authorityEnd = text.find_first_of("/?#", position + 2);
        if (authorityEnd == std::string::npos)
            authorityEnd = text.size();
        position = authorityEnd;
    }

    std::size_t pathEnd = text.find_first_of("?#", position);
    if (pathEnd == std::string::npos)
        pathEnd = text.size();
    std::size_t queryEnd = text.find('#', pathEnd);
    if (queryEnd == std::string::npos)
        queryEnd = text.size();
    return UrlReference(text, schemeEnd, authorityEnd, pathEnd, queryEnd);
}

UrlReference resolveUrl(const UrlReference& base, const UrlReference& reference)
{
    std::string_view scheme = base.scheme();
    std::string_view authority = base.authority();
    std::string path;
    std::string_view query = reference.query();

    if (!reference.scheme().empty()) {
        scheme = reference.scheme();
        authority = reference.authority();
        path = removeDotSegments(reference.path());
    } else if (!reference.authority().empty()) {
        authority = reference.authority();
        path = removeDotSegments(reference.path());
    } else if (reference.path().empty()) {
        path = base.path();
        if (reference.query().empty())
            query = base.query();
    } else if (reference.path().front() == '/') {
        path = removeDotSegments(reference.path());
    } else {
        const std::string merged = mergePaths(base, reference.path());
        path = removeDotSegments(merged);
    }

    std::string joined;
    joined.append(scheme).append(authority).append(path).append(query).append(reference.fragment());
    return parseUrl(joined);
}

bool isHttpsUrl(const UrlReference& url)
{
    return toLowerCopy(std::string(url.scheme())) == "https:";
}

} // namespace CorvaneRHM
