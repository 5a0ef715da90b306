// Any bytes, read as a base URL, a reference and a response's header block on the lines that follow one another:
// the URLs parse into components that tile the text and resolve against an absolute base into a reference without
// dot segments; the header block, whatever its Content-Length and Retry-After, is answered to the enhanced session
// and ends in a completion or a retry, never in an exception.

#include "libs/rhm/core/UrlReference.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/session/EnhancedHTTPSessionImpl.h"
#include "libs/rhm/transport/Win32HTTPResponse.h"
#include "tests/libs/rhm/support/ScriptedPlatformSession.h"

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

/// Wants every entry and writes none, so that every log line of the session is composed.
class ComposingLogger : public Logger {
public:
    bool shouldLog(const char*, LogLevel) override { return true; }
    void log(const char*, LogLevel, const char*, int, const char*, const std::string&) override { }
};

/// A response made of a header block as the platform session reads it.
class BlockResponse : public HTTPResponse {
public:
    BlockResponse(std::int32_t status, HeaderMap headers)
        : status_(status)
        , headers_(std::move(headers))
    {
    }
    Optional<std::string> getHeader(const std::string& name) const override
    {
        const auto found = headers_.find(toLowerCopy(name));
        if (found == headers_.end())
            return {};
        return found->second;
    }
    HeaderMap getHeaders() const override { return headers_; }
    std::int32_t getStatusCode() const override { return status_; }
    std::uint64_t getContentLength() const override
    {
        const auto length = getHeader("content-length");
        return length.isValid() ? std::stoull(length.value()) : 0; // throws, as the platform's response does
    }
    std::string getData() const override { return {}; }

private:
    std::int32_t status_;
    HeaderMap headers_;
};

void answerHeaderBlock(const std::string& block)
{
    static ComposingLogger logger;
    static const Logger* const installed = setLogger(&logger);
    (void)installed;

    const std::u16string wide(block.begin(), block.end());
    HeaderMap headers;
    Win32HTTPResponse::parseRawHeaders(wide.data(), wide.size(), headers);

    EnhancedHTTPSessionSettings settings;
    settings.maxTotalRetryDelayMs = 0; // the delay is worked out, and no retry waits on a timer
    auto platform = std::make_shared<ScriptedPlatformSession>();
    auto session = std::make_shared<EnhancedHTTPSessionImpl>(platform, "https://api.example.test/", settings);
    int completions = 0;
    session->request("GET", "item")
        ->invoke([&completions](const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>&) { ++completions; },
                 nullptr);
    const auto attempts = platform->attempts();
    require(attempts.size() == 1);
    const std::int32_t status = 500 + static_cast<std::int32_t>(block.size() % 8) * (block.size() % 3 == 0 ? -50 : 1);
    ScriptedPlatformSession::answer(attempts[0], std::make_shared<BlockResponse>(status, std::move(headers)));
    require(completions == 1);
    platform->releaseHandlers();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string baseText = input.substr(0, split);
    const std::string rest = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::size_t blockStart = rest.find('\n');
    const std::string referenceText = rest.substr(0, blockStart);
    const std::string headerBlock = blockStart == std::string::npos ? std::string() : rest.substr(blockStart + 1);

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

    answerHeaderBlock(headerBlock);
    return 0;
}
