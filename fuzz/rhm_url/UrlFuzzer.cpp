// Any bytes, as a base URL and a reference on the lines that follow it, parse into components that tile the text and
// resolve against an absolute base into a reference without dot segments.

#include "libs/rhm/core/UrlReference.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace CorvaneRHM;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkComponents(const UrlReference& url)
{
    require(url.schemeEnd() <= url.authorityEnd() && url.authorityEnd() <= url.pathEnd()
            && url.pathEnd() <= url.queryEnd() && url.queryEnd() <= url.text().size());
    std::string joined;
    joined.append(url.scheme()).append(url.authority()).append(url.path()).append(url.query()).append(url.fragment());
    require(joined == url.text());
    require(url.scheme().empty() || url.scheme().back() == ':');
    require(url.authority().empty() || url.authority().starts_with("//"));
    require(url.query().empty() || url.query().front() == '?');
    require(url.fragment().empty() || url.fragment().front() == '#');
    require(url.path().find_first_of("?#") == std::string_view::npos);
}

bool hasDotSegment(std::string_view path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..")
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string baseText = input.substr(0, split);
    const std::string referenceText = split == std::string::npos ? std::string() : input.substr(split + 1);

    const UrlReference base = parseUrl(baseText);
    const UrlReference reference = parseUrl(referenceText);
    checkComponents(base);
    checkComponents(reference);

    const UrlReference resolved = resolveUrl(base, reference);
    checkComponents(resolved);
    require(resolved.fragment() == reference.fragment());
    require(resolved.text().size() <= base.text().size() + reference.text().size() + 1);
    // Against an absolute base, as a session's is. (A relative result can come out with a colon in its first
    // segment and read back as a scheme, which RFC 3986 section 4.2 leaves to the caller.)
    const bool absoluteBase = !base.scheme().empty() && !base.authority().empty();
    if (absoluteBase && !reference.path().empty())
        require(!hasDotSegment(resolved.path()));
    (void)isHttpsUrl(resolved);
    return 0;
}
