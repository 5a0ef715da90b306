/*
 * Feeds whole URLs to the custom URL handler and checks what they cause: the open requests
 * recorded in LocalCloud, the assertions raised, and the workflow flag in LocalExtensions.
 * LocalCloud is one shared instance, so the fixture resets it before and after each test. A test
 * that handles several URLs has to clear or set the shared state again between them.
 */
#include "host/services/LocalCloud.h"
#include "host/services/LocalExtensions.h"
#include "hostlib/clouddocs/ICustomURLUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/application/IHostApplication.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

class TyUrlSchemeEventTest : public testing::Test {
protected:
    void SetUp() override
    {
        cloud.Reset();
        // A fatal failure here keeps the test body from running, so Handle can use urls without a
        // check of its own.
        ASSERT_TRUE(urls);
    }
    void TearDown() override { cloud.Reset(); }

    void Handle(std::string_view url) { urls->HandleCustomURL(url); }

    // Declared before urls, so it is constructed first and destroyed last.
    ExecutionContext context;
    Utils<ICustomURLUtils> urls;
    LocalCloud& cloud = LocalCloud::Instance();
};

TEST_F(TyUrlSchemeEventTest, OpensByLocalIdWithDecodedName)
{
    Handle("vlmid://app?action=openCloudDoc&localId=7&displayName=A%20B");
    ASSERT_EQ(cloud.opened.size(), 1u);
    EXPECT_EQ(cloud.opened[0], (CloudDocumentOpenRequest{.localId = "7", .displayName = "A B"}));
}

TEST_F(TyUrlSchemeEventTest, OpensByCloudUrlWithItsAssetAndPath)
{
    Handle(
        "vlmid://app?action=openCloudDoc&cloudURL=https%3A%2F%2Fcloud.example%2Fid%2Furn-42%3Fpath%3D%252Fdocs%252Fa");
    ASSERT_EQ(cloud.opened.size(), 1u);
    EXPECT_EQ(cloud.opened[0], (CloudDocumentOpenRequest{.assetId = "urn-42", .path = "/docs/a"}));
}

TEST_F(TyUrlSchemeEventTest, CloudUrlWinsOverLocalIdAndUndefinedPathIsEmpty)
{
    for (const char* path : {"undefined", "%2Fundefined"}) {
        // Requests pile up in the shared list, and the size check below expects exactly one for
        // each round.
        cloud.opened.clear();
        Handle(std::string("vlmid://app?action=openCloudDoc&localId=9&displayName=N&cloudURL=")
               + "x%2Fid%2Fa1%3Fpath%3D" + path);
        ASSERT_EQ(cloud.opened.size(), 1u) << path;
        // The local id 9 is missing from the expected request, while the display name is still
        // passed on.
        EXPECT_EQ(cloud.opened[0], (CloudDocumentOpenRequest{.assetId = "a1", .displayName = "N"})) << path;
    }
}

TEST_F(TyUrlSchemeEventTest, RejectsWhatItCannotOpenWithItsReason)
{
    struct Case {
        std::string_view url;
        std::string_view reason;
    };
    // Scheme and host are compared with their case, so "Vlmid" and "App" are refused. The last
    // three rows have a good scheme and host and lack a parameter instead.
    const Case cases[] = {
        {"VLMID://app?action=openCloudDoc&localId=7&displayName=A", "Invalid URL scheme passed into app"},
        {"Vlmid://app?action=openCloudDoc&localId=7&displayName=A", "Invalid URL scheme passed into app"},
        {"file:///etc/passwd?action=openCloudDoc&localId=7&displayName=A", "Invalid URL scheme passed into app"},
        {"vlmid://APP?action=openCloudDoc&localId=7&displayName=A", "Invalid host passed into app"},
        {"vlmid://App?action=openCloudDoc&localId=7&displayName=A", "Invalid host passed into app"},
        {"vlmid://app?localId=7&displayName=A", "URL scheme requires an action query!"},
        {"vlmid://app?action=openCloudDoc&displayName=A", "requires a cloudURL or assetId or localId"},
        {"vlmid://app?action=openCloudDoc&localId=7", "requires a displayName"},
    };
    for (const auto& [url, reason] : cases) {
        const ExpectedAssertions expected{std::string(reason)};
        Handle(url);
    }
    EXPECT_TRUE(cloud.opened.empty());
}

TEST_F(TyUrlSchemeEventTest, DropsSilentlyWhatIsNotForIt)
{
    const ExpectedAssertions none{};
    Handle("vlmid://app?action=share&localId=7&displayName=A");

    cloud.connected = false;
    Handle("vlmid://app?action=openCloudDoc&localId=7&displayName=A");

    // Without cloud documents not even a broken URL is reported.
    cloud.connected = true;
    cloud.available = false;
    Handle("vlmid://app?action=openCloudDoc&localId=7&displayName=A");
    Handle("VLMID://nowhere");
    EXPECT_TRUE(cloud.opened.empty());
}

TEST_F(TyUrlSchemeEventTest, ALinkToADocumentEndsThePickersWorkflowUnlessTheProgramIsEnding)
{
    constexpr std::string_view kLink = "vlmid://app?action=openCloudDoc&localId=7&displayName=A";
    struct Case {
        ApplicationState state;
        bool connected;
        std::string_view url;
        bool stillActive;
    };
    // What counts is that the link names a document while the program is starting or running;
    // whether the cloud is connected makes no difference to the flag.
    const Case cases[] = {
        {ApplicationState::kStarting, true, kLink, false},
        {ApplicationState::kRunning, true, kLink, false},
        // The opener is not reached, but the link has still named the document the picker waited for.
        {ApplicationState::kRunning, false, kLink, false},
        {ApplicationState::kQuitting, true, kLink, true},
        {ApplicationState::kShuttingDown, true, kLink, true},
        {ApplicationState::kRunning, true, "vlmid://app?action=share&localId=7&displayName=A", true},
    };
    const auto application = FromApplication<IHostApplication>();
    ASSERT_TRUE(application);
    LocalExtensions& extensions = LocalExtensions::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " " << c.url);
        application->SetState(c.state);
        cloud.connected = c.connected;
        // Set anew for each row, because a row that ends the workflow leaves the flag false for
        // the next one.
        extensions.cloudWorkflowActive = true;
        Handle(c.url);
        EXPECT_EQ(extensions.cloudWorkflowActive, c.stillActive);
    }
    {
        // The flag is still true from the last row above, so the check after this block shows that
        // a refused link leaves the workflow alone. A row that ends the workflow must therefore
        // not come last.
        const ExpectedAssertions expected{"requires a displayName"};
        application->SetState(ApplicationState::kRunning);
        Handle("vlmid://app?action=openCloudDoc&localId=7");
    }
    EXPECT_TRUE(extensions.cloudWorkflowActive);
    // The fixture resets just the cloud, so the extensions are put back here.
    extensions.Reset();
}

} // namespace
