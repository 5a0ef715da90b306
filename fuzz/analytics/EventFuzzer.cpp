// Events of arbitrary text go through the instance and the ingest client; whenever the text is valid UTF-8, every
// body posted must be valid JSON, and nothing may throw.

#include "libs/analytics/Analytics.h"
#include "libs/analytics/BasicAnalyticsInstance.h"
#include "libs/analytics/IngestClient.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Stands in for the network: it reports success for each post and keeps the body for the check at
// the end.
class BodyKeeper : public analytics::IHTTPClient {
public:
    bool post(const std::string&, const std::string&, const std::string&, const std::string& body) override
    {
        bodies.push_back(body);
        return true;
    }
    std::vector<std::string> bodies;
};

// By default dump throws a type_error on a string that is not valid UTF-8, so the library that
// checks the bodies also judges the input.
[[nodiscard]] bool isValidUtf8(const std::string& text)
{
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

/// The input cut at 0xFF bytes into subcategory, subtype, then keys and values in turn.
[[nodiscard]] std::vector<std::string> fieldsOf(const std::uint8_t* data, std::size_t size)
{
    // Starts with one empty field, so fields[0] exists even for empty input. The byte 0xFF never
    // occurs in valid UTF-8, so cutting there splits no character.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF)
            fields.emplace_back();
        else
            fields.back() += static_cast<char>(data[i]);
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    analytics::enableSending();
    const std::vector<std::string> fields = fieldsOf(data, size);
    analytics::AnalyticsAttributes attributes;
    for (std::size_t i = 2; i + 1 < fields.size(); i += 2)
        attributes[fields[i]] = fields[i + 1];
    // An odd count leaves the last field without a partner: of five fields, 2 and 3 form a pair
    // and 4 becomes the error description.
    if (fields.size() % 2 == 1 && fields.size() > 2)
        attributes["event.error_desc"] = fields.back();

    analytics::AnalyticsInitParams settings;
    settings.userId = "user";
    settings.appName = "fuzz";
    settings.project = fields[0];
    auto keeper = std::make_shared<BodyKeeper>();
    analytics::BasicAnalyticsInstance instance;
    instance.setClient(new analytics::IngestClient(settings, keeper));
    instance.setGuidGenerator([] { return "guid"; });
    // Being offline holds the first event back, so that going online later sends it as a batch.
    // The second event then covers the path of a single one.
    instance.setNetworkAvailable(false);
    instance.init(settings);
    const std::string subtype = fields.size() > 1 ? fields[1] : "subtype";
    instance.sendEvent(fields[0].empty() ? "sub" : fields[0], subtype.empty() ? "type" : subtype, attributes);
    instance.setNetworkAvailable(true);            // the batch
    instance.sendEvent("sub", "type", attributes); // alone

    // Invalid text ends the run here without a check of the bodies, but it has already been
    // through the calls above, where a throw would count as a failure.
    bool allValid = true;
    for (const std::string& field : fields)
        allValid = allValid && isValidUtf8(field);
    if (!allValid)
        return 0;
    for (const std::string& body : keeper->bodies) {
        if (!nlohmann::json::accept(body))
            std::abort();
    }
    return 0;
}
