/*
 * Makes HTTP requests for extension scripts and settles each with a JSON text that carries its
 * requestId. Start turns the script's JSON into a Described, refuses it with a reason if it does
 * not hold up, and otherwise files an entry in running_ and invokes the transfer. The completion
 * goes to the main thread, takes the entry out of the table and settles it; Cancel does the same
 * at once with an error. The entry is what links a transfer to its promise: whoever removes it
 * settles it, and a completion that finds none does nothing.
 */
#include "hostlib/extensions/IZekNetworkHandler.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPSession.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/session/HTTPSessionFactory.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/extensions/Fnv1aHash.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <variant>

namespace {

using nlohmann::json;

constexpr char kUserAgent[] = "Tessary-Extensions/1.0";
constexpr std::int64_t kDefaultTimeoutSeconds = 30;
constexpr std::int64_t kLongestTimeoutSeconds = 600;

// Replaces invalid UTF-8 by U+FFFD instead of throwing, since response bodies and error texts may
// hold any bytes. A body that is not UTF-8 text therefore reaches the script altered.
std::string Dump(const json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Rejection(const std::string& requestId, std::string_view error)
{
    return Dump({{"requestId", requestId}, {"error", error}});
}

bool IsWebAddress(std::string_view url)
{
    return url.starts_with("https://") || url.starts_with("http://");
}

/// A script's time-out in milliseconds as whole seconds, rounded up, from 1 to the longest; any number will do.
std::int64_t TimeoutSeconds(double milliseconds)
{
    if (std::isnan(milliseconds))
        return kDefaultTimeoutSeconds;
    // 1500 ms gives 1.5 and rounds up to 2 s; 0 and negative numbers end at 1 s, and 1e300 at 600
    // s. Clamping comes before the cast because a double too large for the integer type has no
    // defined conversion.
    const double seconds = std::ceil(milliseconds / 1000.0);
    return static_cast<std::int64_t>(std::clamp(seconds, 1.0, static_cast<double>(kLongestTimeoutSeconds)));
}

/// A request as the description gives it; a reason when it cannot be made.
struct Described {
    std::string requestId;
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    std::int64_t timeoutSeconds = kDefaultTimeoutSeconds;
};

// Gives the checked request, or the reason for refusing it as a string. Values of the wrong kind
// are found first, then an unknown method, a missing id and a bad address, so only the first
// problem is reported.
std::variant<Described, std::string> Describe(const std::string& text)
{
    const json description = json::parse(text, nullptr, false);
    // Text that does not parse gives a discarded value, which is not an object either, so one test
    // covers both cases.
    if (!description.is_object())
        return std::string("the request is not described in JSON");
    Described request;
    try {
        // value() falls back to the default only when the key is absent. A key that is there with
        // another kind of value, null included, throws and ends in the catch below.
        request.requestId = description.value("requestId", std::string());
        request.method = description.value("method", std::string("GET"));
        request.url = description.value("url", std::string());
        // Headers that are not an object are passed over, but a single header value that is not a
        // string refuses the whole request.
        if (const auto headers = description.find("headers"); headers != description.end() && headers->is_object())
            for (const auto& [name, value] : headers->items())
                request.headers.emplace_back(name, value.get<std::string>());
        // A string is sent as it is, and other JSON is sent as its text: {"a":1} becomes those
        // seven characters. Null counts as no body, while an empty string is still a body. No
        // content type is added here.
        if (const auto body = description.find("body"); body != description.end() && !body->is_null())
            request.body = body->is_string() ? body->get<std::string>() : Dump(*body);
        if (const auto timeout = description.find("timeout"); timeout != description.end() && timeout->is_number())
            request.timeoutSeconds = TimeoutSeconds(timeout->get<double>());
    } catch (const json::exception&) {
        return std::string("a value of the request is of the wrong kind");
    }
    // Methods are matched in upper case only, so "get" is refused.
    static const std::vector<std::string_view> kMethods{"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD"};
    if (std::ranges::find(kMethods, request.method) == kMethods.end())
        return std::string("the method \"" + request.method + "\" is not one of GET, POST, PUT, PATCH, DELETE, HEAD");
    if (request.requestId.empty())
        return std::string("the request has no \"requestId\"");
    if (!IsWebAddress(request.url))
        return std::string("the address is not an http or https address");
    return request;
}

// The status is passed on without being judged. Header values are filed by name, so if a name
// comes twice, the later value stays.
std::string Resolution(const std::string& requestId, const CorvaneRHM::HTTPResponse& response)
{
    json headers = json::object();
    for (const auto& [name, value] : response.getHeaders())
        headers[name] = value;
    return Dump({{"requestId", requestId},
                 {"status", response.getStatusCode()},
                 {"headers", headers},
                 {"body", response.getData()}});
}

/// On the session: the HTTP requests of extension panels, made over the HTTP layer's session, one at a time per id.
class ZekNetworkHandler final : public CZqUnknown<IZekNetworkHandler> {
public:
    using CZqUnknown::CZqUnknown;

    void Start(const std::string& description, Settle settle) override
    {
        auto described = Describe(description);
        if (auto* reason = std::get_if<std::string>(&described)) {
            // The text is parsed again because a refused description leaves no Described to take
            // the id from. The id is echoed as whatever JSON it was: a requestId of 7 is refused
            // as the wrong kind, yet comes back as 7, so that the script can match the answer.
            const json parsed = json::parse(description, nullptr, false);
            const json id = parsed.is_object() ? parsed.value("requestId", json("")) : json("");
            return settle(false, Dump({{"requestId", id}, {"error", *reason}}));
        }
        const Described request = std::get<Described>(std::move(described));
        // The id is the table's key, so a second request under it would overwrite the first one's
        // settle. The id is free again once the first is settled or cancelled.
        if (running_->contains(request.requestId))
            return settle(false, Rejection(request.requestId, "a request of that id is running"));
        const auto session = Session();
        const auto made = session ? session->request(request.method, request.url) : nullptr;
        if (!made)
            return settle(false, Rejection(request.requestId, "the request could not be made"));
        for (const auto& [name, value] : request.headers)
            made->setHeader(name, value);
        if (request.body)
            made->setData(*request.body, CorvaneRHM::Optional<std::string>());
        made->setTimeout(request.timeoutSeconds);

        // The transfer ends on a thread of the HTTP layer; the promise is settled on the main thread, unless the
        // request was cancelled or the session has ended meanwhile.
        const std::weak_ptr<Running> running = running_;
        const std::string id = request.requestId;
        // Filed before invoke, because the completion reaches settle only through the table.
        auto& entry = (*running_)[id];
        entry.settle = std::move(settle);
        entry.context = made->invoke(
            [running, id](const std::shared_ptr<CorvaneRHM::HTTPResponse>& response,
                          const std::shared_ptr<CorvaneRHM::Error>& error) {
                // Any response without an error resolves, so a 404 that arrives as a response
                // resolves with status 404. Having neither a response nor an error rejects with
                // "no response".
                const bool resolved = response && !error;
                // The text is built here, on the HTTP layer's thread, so the main thread gets a
                // finished string and the response need not be kept.
                std::string outcome = resolved
                                          ? Resolution(id, *response)
                                          : Rejection(id, error ? error->getDescription() : std::string("no response"));
                lumocore::threads::AsyncCallFromMainThread([running, id, resolved, outcome = std::move(outcome)] {
                    const auto table = running.lock();
                    if (!table)
                        return;
                    const auto found = table->find(id);
                    if (found == table->end())
                        return;
                    // Settle is moved out and the entry erased before the call, so that the
                    // script's side may at once start another request under the same id.
                    const Settle settle = std::move(found->second.settle);
                    table->erase(found);
                    if (settle)
                        settle(resolved, outcome);
                });
            },
            nullptr);
    }

    void Cancel(std::string_view requestId) override
    {
        const auto found = running_->find(requestId);
        if (found == running_->end())
            return;
        // The entry leaves the table before cancel() and settle run, so neither can come upon it
        // there again. An id that is not running is ignored.
        auto entry = std::move(found->second);
        running_->erase(found);
        if (entry.context)
            entry.context->cancel();
        if (entry.settle)
            entry.settle(false, Rejection(std::string(requestId), "cancelled"));
    }

private:
    // What a running request needs later: settle for its one answer, and the context so that
    // Cancel can stop the transfer.
    struct Entry {
        Settle settle;
        std::shared_ptr<CorvaneRHM::HTTPTransferContext> context;
    };
    using Running = std::unordered_map<std::string, Entry, Fnv1aHash, std::equal_to<>>;

    // Made at the first request and shared by later ones. If making it fails, that request is
    // rejected and the next one tries again.
    std::shared_ptr<CorvaneRHM::HTTPSession> Session()
    {
        if (!session_)
            session_ = CorvaneRHM::createHTTPSession("", "", kUserAgent);
        return session_;
    }

    std::shared_ptr<CorvaneRHM::HTTPSession> session_;
    // Shared so that completions can hold it weakly: once the handler is gone, their lock() fails
    // and they settle nothing.
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

const AddIn kOnSession{kSessionBoss, {Implementation<ZekNetworkHandler>()}};

} // namespace
