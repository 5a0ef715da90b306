// Whatever valid text events carry, the bodies posted are valid JSON that read back as that text.

#include "libs/analytics/Analytics.h"
#include "libs/analytics/BasicAnalyticsInstance.h"
#include "libs/analytics/IngestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

using namespace analytics;
using nlohmann::json;

namespace {

// Sends 300 events of random text through a BasicAnalyticsInstance and an IngestClient, with
// BodyKeeper as the HTTP client, so the finished bodies stay in memory. The loop switches the
// network on and off as it goes, which gives both single posts and batches. Afterwards the bodies
// are parsed, and each record is traced back to its event by that event's random key.
class BodyKeeper : public IHTTPClient {
public:
    bool post(const std::string&, const std::string&, const std::string&, const std::string& body) override
    {
        bodies.push_back(body);
        return true;
    }
    std::vector<std::string> bodies;
};

/// Random valid UTF-8, rich in what JSON must escape.
std::string randomText(std::mt19937& engine, std::size_t length)
{
    // The zero byte needs the counted constructor: a plain "\0" literal would become an empty
    // string and the byte would not be tested.
    static const std::string pieces[] = {"a",
                                         "Z",
                                         " ",
                                         "/",
                                         "\"",
                                         "\\",
                                         "\t",
                                         "\n",
                                         "\x01",
                                         "\x1f",
                                         "\x7f",
                                         "\xc3\xa9",
                                         "\xe2\x82\xac",
                                         "\xf0\x9f\x98\x80",
                                         std::string(1, '\0')};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    // Pieces are added whole, so characters stay intact but the result may pass length by up to
    // three bytes: 11 bytes plus a four-byte piece gives 15 for a length of 12.
    while (text.size() < length)
        text += pieces[pick(engine)];
    return text;
}

} // namespace

TEST(AnalyticsEscaping, RandomTextAlwaysMakesValidBodies)
{
    enableSending();
    auto keeper = std::make_shared<BodyKeeper>();
    AnalyticsInitParams settings;
    settings.userId = "user-1";
    settings.appName = "Tessary";
    BasicAnalyticsInstance instance;
    instance.setClient(new IngestClient(settings, keeper));
    instance.setGuidGenerator([] { return "guid"; });
    instance.setNetworkAvailable(false);
    ASSERT_EQ(instance.init(settings), 0);

    std::mt19937 engine(20261228);
    std::uniform_int_distribution<std::size_t> length(0, 1500);
    std::vector<AnalyticsAttributes> sent;
    for (int i = 0; i < 300; ++i) {
        AnalyticsAttributes attributes{{randomText(engine, 12), randomText(engine, length(engine))},
                                       {"event.error_desc", randomText(engine, length(engine))},
                                       {"content.action", randomText(engine, length(engine))}};
        // The copy must be taken before the next statement moves attributes away, or there would
        // be nothing to compare the bodies with.
        sent.push_back(attributes);
        instance.sendEvent(randomText(engine, 8) + "s", randomText(engine, 8) + "t", std::move(attributes));
        if (i % 7 == 0)
            instance.setNetworkAvailable(i % 2 == 0); // some alone, the others in batches
    }
    instance.setNetworkAvailable(true);

    std::size_t records = 0;
    for (const std::string& body : keeper->bodies) {
        json parsed;
        // The parser also rejects broken UTF-8, so a text cut inside a character fails here.
        ASSERT_NO_THROW(parsed = json::parse(body)) << body;
        for (const json& record : parsed.at("events")) {
            const json& data = record.at("data");
            // Find the event by its own random key; cut texts must be a prefix of what was sent.
            const auto match = std::ranges::find_if(sent, [&](const AnalyticsAttributes& attributes) {
                // The two fixed names are skipped to reach the random key. Its value must match
                // whole, even at 1500 bytes; only the fixed names may be cut.
                for (const auto& [key, value] : attributes) {
                    if (key != "event.error_desc" && key != "content.action")
                        return data.contains(key) && data.at(key) == value;
                }
                return false;
            });
            ASSERT_NE(match, sent.end());
            for (const char* key : {"event.error_desc", "content.action"}) {
                const std::string value = data.at(key);
                EXPECT_TRUE(match->at(key).starts_with(value)) << key;
                if (match->at(key).size() <= 150) { // escaped, at most six bytes each: within 1024
                    EXPECT_EQ(value, match->at(key));
                }
            }
            ++records;
        }
    }
    // The search above would accept the same event twice, so lost or repeated events show only in
    // this count.
    EXPECT_EQ(records, sent.size());
}
