#include "plugin/clouddocs/api/ReviewHostFunctions.h"

#include "platform/zek/seal/Promise.h"
#include "plugin/extensions/client/api/IZekClientHelper.h"
#include "tests/plugin/clouddocs/ReviewScene.h"

#include <nlohmann/json.hpp>

namespace {

using namespace review_scene;
using nlohmann::json;

/// The review panel's script calls the host functions through the `host` object, by the numbers the client host API
/// gives them.
class ReviewHostFunctionsTest : public ReviewSceneTest {
protected:
    ReviewHostFunctionsTest()
    {
        helper_ = FromApplication<IZekClientHelper>();
        if (helper_)
            helper_->Init();
    }
    ~ReviewHostFunctionsTest() override { helper_.reset(); }

    /// Runs the script, lets the main thread do what it posted, and answers the value of `result` as JSON.
    std::string Outcome(const std::string& source, const std::string& result = "JSON.stringify(out)")
    {
        RunWhileTheMainLoopTurns("globalThis.out = {};" + source);
        Settle();
        return Run(result);
    }

    InterfacePtr<IZekClientHelper> helper_;
};

TEST_F(ReviewHostFunctionsTest, ThePanelGetsThePagesTheConfigurationAndNoIdentityWhileSignedOut)
{
    ASSERT_TRUE(helper_);
    const json out = json::parse(Outcome(R"(
        host.promise(8).then(v => out.asset = v);
        host.promise(9).then(v => out.configuration = v);
        host.promise(10).then(v => out.identity = v, e => out.identity = 'rejected ' + e);
    )"));
    const json& nodes = out["asset"]["validNodes"];
    ASSERT_EQ(nodes.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nodes[i]["id"], std::to_string(i));
        EXPECT_EQ(nodes[i]["title"], "Spread#" + std::to_string(i + 1));
    }
    EXPECT_EQ(out["configuration"]["appId"], "TYPX");
    EXPECT_EQ(out["configuration"]["environment"], "prod");
    EXPECT_EQ(out["identity"], "rejected undefined");

    LocalIdentity::Instance().staging = true;
    LocalIdentity::Instance().SignIn("GUID-7", "tok");
    const json again = json::parse(Outcome(R"(
        host.promise(9).then(v => out.configuration = v);
        host.promise(10).then(v => out.identity = v, e => out.identity = 'rejected');
        host.promise(11).then(v => out.theme = v);
    )"));
    EXPECT_EQ(again["configuration"]["environment"], "stage");
    EXPECT_EQ(again["configuration"]["appKey"], kStagingKey);
    EXPECT_EQ(again["identity"], json::parse(R"({"token":"Bearer tok","id":"GUID-7"})"));
    EXPECT_TRUE(again["theme"].is_string());
}

TEST_F(ReviewHostFunctionsTest, TheArtifactPromiseCarriesTheAssetUnderReview)
{
    LocalReview::Instance().documents["Brochure.tysd"] = {true, "review:7", "urn:aaid:sc:x/y", "Brochure"};
    const json out = json::parse(Outcome("host.promise(7).then(v => out.artifact = v);"));
    EXPECT_EQ(out["artifact"]["id"], "urn:aaid:sc:x/y");
    EXPECT_EQ(out["artifact"]["sourceId"], "review:7");
    EXPECT_EQ(out["artifact"]["mimeType"], "application/pdf");
    EXPECT_FALSE(out["artifact"].contains("reviewType"));
}

TEST_F(ReviewHostFunctionsTest, AppliedAnnotationsReachTheHostAsOneObjectEach)
{
    LocalReview::Instance().documents["Brochure.tysd"] = {true, "review:7", "urn:asset:1", "Brochure"};
    Outcome(R"(host.info(27, [
        1, null, "text",
        {id: "a", assetId: "sent", unmapped: "false", creator: {name: "Ada"},
         target: {source: "s", selector: {type: "pin", boundingBox: [1, 2], rect: {x: 1}, opacity: "75",
                  quadPoints: [1, "n", 3], inkList: [[{x: 1, y: 2}], 5, []],
                  node: {index: 2.9, indices: [{index: -2.7, quadPoints: [4]}, 7]}}}},
        {id: "b"}
    ]);)");
    ASSERT_EQ(LocalReview::Instance().applied.size(), 1U);
    const json payload = json::parse(LocalReview::Instance().applied.front());
    EXPECT_EQ(payload["assetId"], "urn:asset:1");
    ASSERT_EQ(payload["commentData"].size(), 2U);
    const json& first = payload["commentData"][0];
    EXPECT_EQ(first["id"], "a");
    EXPECT_EQ(first["assetId"], "") << "the panel's own is never taken";
    EXPECT_EQ(first["unmapped"], true) << "a non-empty string is true";
    // Every member is written; those the panel left out carry the runtime's text for nothing given.
    EXPECT_EQ(first["creator"]["name"], "Ada");
    EXPECT_EQ(first["creator"].size(), 5U);
    const json& selector = first["target"]["selector"];
    EXPECT_EQ(selector["boundingBox"], json::parse("[1, 2, 0, 0]"));
    EXPECT_EQ(selector["rect"], json::parse("[0, 0, 0, 0]"));
    EXPECT_EQ(selector["opacity"], 75);
    EXPECT_EQ(selector["quadPoints"], json::parse("[1, 0, 3]"));
    EXPECT_EQ(selector["inkList"], json::parse(R"([[{"x": 1, "y": 2}], []])"));
    EXPECT_EQ(selector["node"]["index"], 2);
    EXPECT_EQ(selector["node"]["indices"][0]["index"], -2);
    EXPECT_EQ(selector["node"]["indices"][1]["rect"], json::parse("[0, 0, 0, 0]"));
    // An annotation without a target still writes every key.
    const json& bare = payload["commentData"][1]["target"];
    EXPECT_EQ(bare["source"], "");
    EXPECT_EQ(bare["selector"].size(), 12U);
    EXPECT_EQ(bare["selector"]["node"].size(), 4U);
}

TEST_F(ReviewHostFunctionsTest, AppliedAnnotationsJoinTheStoredCommentsEvenBeforeTheseWereRead)
{
    profile_.Write("ReviewComments.json", R"({"Brochure.tysd": [{"id": "c1", "author": "Bo", "text": "Stored"}]})");
    Outcome("host.info(27, [{id: 'a', bodyValue: 'New'}]);");
    std::vector<std::string> ids;
    for (const LocalReview::Comment& comment : LocalReview::Instance().CommentsOf("Brochure.tysd"))
        ids.push_back(comment.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"c1", "a"}));
}

TEST_F(ReviewHostFunctionsTest, AnnotationsOfTheWrongShapeOrWithoutADocumentReachNothing)
{
    Outcome("host.info(27, {0: {id: 'a'}, length: 1}); host.info(27); host.info(27, 'x');");
    EXPECT_TRUE(LocalReview::Instance().applied.empty());
    TheScene().hasDocument = false;
    Outcome("host.info(27, [{id: 'a'}]);");
    EXPECT_TRUE(LocalReview::Instance().applied.empty());
}

TEST_F(ReviewHostFunctionsTest, HostileValuesReadAsNothingAndTheReadGoesOn)
{
    // A getter that throws, a symbol that has no text, a proxy that refuses every question and a cycle.
    Outcome(R"(
        const cycle = {id: "cycle"}; cycle.target = {selector: {node: cycle}};
        const refusing = new Proxy({}, {get() { throw new Error("no"); }, has() { throw new Error("no"); }});
        host.info(27, [
            {get id() { throw new Error("refused"); }, bodyValue: "after the refusal"},
            {id: Symbol("s"), target: refusing, creator: refusing},
            cycle,
            refusing,
        ]);
        host.info(19, {payload: refusing});
        host.info(28, {assetId: Symbol("a"), updatedIds: refusing});
    )");
    ASSERT_EQ(LocalReview::Instance().applied.size(), 1U);
    const json payload = json::parse(LocalReview::Instance().applied.front());
    ASSERT_EQ(payload["commentData"].size(), 4U);
    EXPECT_EQ(payload["commentData"][0]["bodyValue"], "after the refusal");
    EXPECT_EQ(payload["commentData"][2]["id"], "cycle");
    EXPECT_EQ(payload["commentData"][2]["target"]["selector"]["node"]["index"], 0);
    EXPECT_TRUE(LocalReview::Instance().selected.empty());
    ASSERT_EQ(LocalReview::Instance().syncResults.size(), 1U);
    EXPECT_EQ(json::parse(LocalReview::Instance().syncResults[0])["updatedIds"], json::array());
    EXPECT_FALSE(Logged().empty()) << "the refusals are logged";
}

TEST_F(ReviewHostFunctionsTest, OnlyTheExactSelectTriggerSelects)
{
    Outcome(R"(
        host.info(19, {payload: {id: 'a', trigger: 'Select'}});
        host.info(19, {payload: {id: 'b', trigger: 'selected'}});
        host.info(19, {payload: {id: 'c'}});
        host.info(19, {payload: 'd', trigger: 'select'});
        host.info(19, {payload: {id: '', trigger: 'select'}});
        host.info(19, {payload: {id: 'e', trigger: 'select'}});
    )");
    EXPECT_EQ(LocalReview::Instance().selected, (std::vector<std::string>{"", "e"}));
}

TEST_F(ReviewHostFunctionsTest, TheNotificationsReachTheHostWithWhatThePanelSaid)
{
    Outcome(R"(
        host.info(18, {visibility: 1});
        host.info(29, {metadata: 'yes'});
        host.info(29, {});
        host.info(29, {metadata: {hasUnreadComments: 1}});
        host.info(28, {assetId: 'x:/y', updatedIds: 'a', failedIds: ['f', 2]});
        host.info(22, {data: {new: [{id: 'n'}], deleted: 'x'}, reason: 'sync', showAnnotations: true,
                       commentCounts: {total: {total: 4}}});
    )");
    const LocalReview& review = LocalReview::Instance();
    EXPECT_TRUE(review.panelVisible);
    EXPECT_TRUE(review.hasUnreadComments);
    ASSERT_EQ(review.syncResults.size(), 1U);
    EXPECT_EQ(json::parse(review.syncResults[0]),
              json::parse(R"({"assetId": "x:/y", "updatedIds": [], "failedIds": ["f", "2"]})"));
    ASSERT_EQ(review.countUpdates.size(), 1U);
    const json update = json::parse(review.countUpdates[0]);
    EXPECT_EQ(update["reason"], "sync");
    EXPECT_EQ(update["showAnnotations"], true);
    EXPECT_EQ(update["data"]["new"][0]["id"], "n");
    EXPECT_EQ(update["data"]["deleted"], json::array());
    EXPECT_EQ(update["data"]["visibleComments"], json::array());
    EXPECT_FALSE(update.contains("commentCounts"));
}

TEST_F(ReviewHostFunctionsTest, TheSaveAsRequestSharesForReviewOrSavesToTheCloudFirst)
{
    enum Front { kNone, kLocal, kInCloud };
    const struct {
        const char* call;
        Front front;
        const char* mode; // the share sheet's mode afterwards; it was "before"
        int openings;
        bool pickerShown;
    } cases[] = {
        {"host.info(25, {reviewType: 'artifact'})", kLocal, "artifact", 1, false},
        {"host.info(25, {reviewType: 'cloudDoc'})", kLocal, "before", 0, true},
        {"host.info(25, {reviewType: 'cloudDoc'})", kInCloud, "share", 1, false},
        {"host.info(25, {reviewType: 'cloudDoc'})", kNone, "share", 1, false},
        {"host.info(25, {reviewType: ''}); host.info(25, {reviewType: 'CloudDoc'}); host.info(25, 'artifact');"
         "host.info(25)",
         kLocal, "before", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call + std::string(" front ") + std::to_string(c.front));
        LocalSharing::Instance().Reset();
        LocalSharing::Instance().mode = "before";
        LocalExtensions::Instance().surfacesShown.clear();
        LocalCloud::Instance().assets.clear();
        if (c.front == kInCloud)
            LocalCloud::Instance().assets[TheScene().title] = {.id = "urn:aaid:sc:1"};
        TheScene().hasDocument = c.front != kNone;
        Outcome(std::string(c.call) + ";");
        EXPECT_EQ(LocalSharing::Instance().mode, c.mode);
        EXPECT_EQ(LocalSharing::Instance().sheetOpenings, c.openings);
        EXPECT_EQ(LocalExtensions::Instance().surfacesShown,
                  c.pickerShown ? std::vector<std::string>{"saveAsDocumentPicker"} : std::vector<std::string>{});
    }
}

TEST_F(ReviewHostFunctionsTest, CalledOnTheMainThreadTheRecordsAreBuiltAtOnce)
{
    // The main loop does not turn here: had they posted their work and waited for it, these would not return.
    for (auto ask : {review::ReviewGetArtifactMetadataAsync, review::ReviewGetAssetMetadataAsync,
                     review::ReviewGetConfigurationAsync, review::ReviewGetKYRDataAsync, review::ReviewGetThemeAsync})
        EXPECT_TRUE(ask());
}

} // namespace
