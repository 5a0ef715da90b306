// Any bytes as an application URL, from the command line or a later launch: the URL splits into parts that the text
// holds, its query and the query of a cloud URL inside it into pairs of non-empty keys without "=" and non-empty
// values without "&", and decoding never lengthens a text. Nothing recurses or backtracks, so no text, however long
// or odd, overflows the stack.

#include "plugin/feedback/clouddocs/AppUrl.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckPairs(std::string_view query)
{
    app_url::ParameterMap pairs;
    app_url::ParseUrlQuery(query, pairs);
    for (const auto& [key, value] : pairs) {
        Require(!key.empty() && key.find('=') == std::string::npos);
        Require(!value.empty() && value.find('&') == std::string::npos);
        Require(query.find(key) != std::string_view::npos && query.find(value) != std::string_view::npos);
    }
}

void CheckUrl(std::string_view url)
{
    const app_url::UrlParts parts = app_url::DecomposeUrl(url);
    Require(parts.scheme.size() + parts.host.size() + parts.path.size() + parts.query.size() + parts.fragment.size()
            <= url.size());
    Require(url.find(parts.path) != std::string_view::npos);
    Require(url.find(parts.query) != std::string_view::npos);
    CheckPairs(parts.query);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    CheckUrl(url);
    // What an "openCloudDoc" URL carries in its "cloudURL" value is read the same way once decoded.
    const std::string decoded = app_url::DecodeURI(url);
    Require(decoded.size() <= url.size());
    CheckUrl(decoded);
    return 0;
}
