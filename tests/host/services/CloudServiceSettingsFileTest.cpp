/*
 * Writes small JSON files, has ReadCloudServiceSettings read them, and checks both the settings it
 * leaves behind and what it prints to standard error. The settings are shared by the whole
 * process: the reader stores them and GetCloudServiceSettings fetches a copy to compare. So a test
 * must read first and fetch afterwards, and fetch again after a further read. A refused value is
 * named on standard error, and its setting falls back to its default, which is empty for some
 * members and a shipped value for others.
 */
#include "host/services/CloudServiceSettingsFile.h"

#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// The keys are 32 lower-case hexadecimal digits. The two environments get different values, so a
// mix-up between them would fail the comparisons.
constexpr const char* kProductionKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kStagingKey = "fedcba9876543210fedcba9876543210";
// Both secrets are 36 characters long, prefix included; the refusal test uses one of 35.
constexpr const char* kProductionSecret = "PRDx-Abcdefghijklmnopqrstuvwxyz_0123";
constexpr const char* kStagingSecret = "STGx-0123456789_abcdefghijklmnopqrst";

class CloudServiceSettingsFileTest : public testing::Test {
protected:
    // Puts the defaults back, since the settings outlive the fixture and would otherwise reach the
    // next test in the process.
    ~CloudServiceSettingsFileTest() override { SetCloudServiceSettings({}); }

    /// Reads the file and answers what went to standard error.
    std::string Read(std::string_view json)
    {
        // The name is the same for every call, so a later Read in a test replaces the file of the
        // earlier one. Writing comes before the capture, which then covers the reader alone.
        const TyFile file(folder_.Write("CloudServices.json", json));
        testing::internal::CaptureStderr();
        ReadCloudServiceSettings(file);
        return testing::internal::GetCapturedStderr();
    }

    TempFolder folder_;
};

TEST_F(CloudServiceSettingsFileTest, TakesBothEnvironmentsAndTheInstallationsFlag)
{
    // The raw literals are closed and reopened to splice in the constants. Line breaks inside them
    // are plain white space to JSON.
    const std::string said = Read(std::string(R"({"production": {"storageOrigin": "https://store.example",
        "webAppOrigin": "https://app.example", "reviewApiKey": ")")
                                  + kProductionKey + R"(",
        "documentsClientSecret": ")"
                                  + kProductionSecret + R"("},
        "staging": {"storageOrigin": "https://store-stage.example:8443", "reviewApiKey": ")"
                                  + kStagingKey + R"(", "documentsClientSecret": ")" + kStagingSecret + R"("},
        "productionInstallation": false})");
    // Leaving members out, as staging does with webAppOrigin, is not reported.
    EXPECT_EQ(said, "");
    const CloudServiceSettings settings = GetCloudServiceSettings();
    EXPECT_EQ(settings.production.storageOrigin, "https://store.example");
    EXPECT_EQ(settings.production.webAppOrigin, "https://app.example");
    EXPECT_EQ(settings.production.reviewApiKey, kProductionKey);
    EXPECT_EQ(settings.production.documentsClientSecret, kProductionSecret);
    EXPECT_EQ(settings.staging.storageOrigin, "https://store-stage.example:8443");
    EXPECT_EQ(settings.staging.webAppOrigin, "");
    EXPECT_EQ(settings.staging.reviewApiKey, kStagingKey);
    EXPECT_EQ(settings.staging.documentsClientSecret, kStagingSecret);
    // False has to come from the file, because the flag is true when no usable value is given.
    EXPECT_FALSE(settings.productionInstallation);
}

TEST_F(CloudServiceSettingsFileTest, RefusesAValueNotOfItsFormWithoutShowingIt)
{
    // Upper-case hexadecimal, a secret one character short, an origin with a path and one over plain HTTP.
    const std::string said = Read(R"({"production": {"reviewApiKey": "0123456789ABCDEF0123456789ABCDEF",
        "documentsClientSecret": "PRDx-Abcdefghijklmnopqrstuvwxyz_012", "storageOrigin": "https://store.example/",
        "webAppOrigin": "http://app.example"}, "productionInstallation": "yes"})");
    // Members of an environment are reported with its name in front, so the message tells
    // production from staging.
    for (const char* member : {"production.reviewApiKey", "production.documentsClientSecret",
                               "production.storageOrigin", "production.webAppOrigin", "productionInstallation"})
        EXPECT_THAT(said, HasSubstr(member));
    // Half of the key is enough to look for, so a shortened quotation of the value would fail too.
    EXPECT_THAT(said, Not(HasSubstr("0123456789ABCDEF")));
    EXPECT_THAT(said, Not(HasSubstr("Abcdefghij")));
    const CloudServiceSettings settings = GetCloudServiceSettings();
    EXPECT_EQ(settings.production.reviewApiKey, "");
    EXPECT_EQ(settings.production.documentsClientSecret, "");
    EXPECT_EQ(settings.production.storageOrigin, "");
    EXPECT_EQ(settings.production.webAppOrigin, "");
    // The string "yes" is not taken for a boolean, and the flag stays true.
    EXPECT_TRUE(settings.productionInstallation);
}

TEST_F(CloudServiceSettingsFileTest, AMissingOrDamagedFileLeavesEverySettingEmpty)
{
    // Starts from settings that differ from the defaults, so the checks below show that a missing
    // file clears them rather than leaving the old ones. The braces are positional and depend on
    // the order in which the members are declared.
    SetCloudServiceSettings({{"https://old.example", "", kProductionKey, ""}, {}, false});
    ReadCloudServiceSettings(TyFile(folder_ / "none.json"));
    EXPECT_EQ(GetCloudServiceSettings().production.reviewApiKey, "");
    EXPECT_TRUE(GetCloudServiceSettings().productionInstallation);

    // An array that is never closed: the text fails as JSON and is no object either.
    EXPECT_THAT(Read("[1, 2"), HasSubstr("not a JSON object"));
    EXPECT_EQ(GetCloudServiceSettings().production.storageOrigin, "");
}

TEST_F(CloudServiceSettingsFileTest, TheLearnMorePagesAreHttpsAddresses)
{
    using Page = std::string CloudServiceSettings::*;
    // Pairs the JSON name with a pointer to the matching member, so both pages go through the same
    // checks.
    for (const auto& [name, page] :
         {std::pair<std::string, Page>{"copyCollaborationLearnMorePage",
                                       &CloudServiceSettings::copyCollaborationLearnMorePage},
          std::pair<std::string, Page>{"liveEditingLearnMorePage", &CloudServiceSettings::liveEditingLearnMorePage}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(R"({")" + name + R"(": "https://help.example/copies?x=1"})"), "");
        // The query after the question mark is kept as written.
        EXPECT_EQ(GetCloudServiceSettings().*page, "https://help.example/copies?x=1");
        for (const char* refused :
             {"http://help.example/copies", "https://help.example/a page", "javascript:alert(1)"}) {
            SCOPED_TRACE(refused);
            EXPECT_THAT(Read(R"({")" + name + R"(": ")" + refused + R"("})"), HasSubstr(name));
            // The first refused address follows an accepted one, so an empty page here means the
            // earlier value did not survive the new read.
            EXPECT_EQ(GetCloudServiceSettings().*page, "");
        }
    }
}

} // namespace

// Stands after the unnamed namespace has closed, but can still use the fixture, whose names remain
// visible in this source file.
TEST_F(CloudServiceSettingsFileTest, TheIdentityClientsAreTheShippedOnesUnlessTheFileNamesOthersOfTheirForm)
{
    // An empty object is a valid file: nothing is reported and the shipped values apply.
    EXPECT_EQ(Read("{}"), "");
    CloudServiceSettings settings = GetCloudServiceSettings();
    EXPECT_EQ(settings.documentsClientId, "cdo-tessary-2");
    EXPECT_EQ(settings.documentsTokenScope, "nimbra_sdk,openid,CorvaneID,pps.read,ab.manage");
    EXPECT_EQ(settings.reviewCommentingClientId, "QsBxlfgfIykjctctys8");

    EXPECT_EQ(Read(R"({"documentsClientId": "cdo-other-3", "documentsTokenScope": "openid,other.read",
        "reviewCommentingClientId": "Review0123"})"),
              "");
    settings = GetCloudServiceSettings();
    EXPECT_EQ(settings.documentsClientId, "cdo-other-3");
    EXPECT_EQ(settings.documentsTokenScope, "openid,other.read");
    EXPECT_EQ(settings.reviewCommentingClientId, "Review0123");

    // A value that would not stand in a request as it is leaves the shipped one.
    const std::string said = Read(R"({"documentsClientId": "cdo tessary", "documentsTokenScope": "",
        "reviewCommentingClientId": 7})");
    for (const char* member : {"documentsClientId", "documentsTokenScope", "reviewCommentingClientId"})
        EXPECT_THAT(said, HasSubstr(member));
    // The shipped values return, not those accepted by the read before: a refusal falls back to
    // the default, never to the previous file.
    settings = GetCloudServiceSettings();
    EXPECT_EQ(settings.documentsClientId, "cdo-tessary-2");
    EXPECT_EQ(settings.documentsTokenScope, "nimbra_sdk,openid,CorvaneID,pps.read,ab.manage");
    EXPECT_EQ(settings.reviewCommentingClientId, "QsBxlfgfIykjctctys8");
}

TEST_F(CloudServiceSettingsFileTest, TakesTheAssistantsServiceAndRefusesWhatCannotStandInARequest)
{
    // The engine's name may contain colons and hyphens, and the key underscores and hyphens.
    EXPECT_EQ(Read(R"({"assistant": {"origin": "https://assist.example", "apiKey": "Key_0123-abc",
        "engineId": "Classification:face-crop:Service-0123456789abcdef0123456789abcdef"}})"),
              "");
    CloudServiceSettings::Assistant assistant = GetCloudServiceSettings().assistant;
    EXPECT_EQ(assistant.origin, "https://assist.example");
    EXPECT_EQ(assistant.apiKey, "Key_0123-abc");
    EXPECT_EQ(assistant.engineId, "Classification:face-crop:Service-0123456789abcdef0123456789abcdef");

    // Plain HTTP; a key that would break its header line; an engine with a blank.
    const std::string said = Read(R"({"assistant": {"origin": "http://assist.example",
        "apiKey": "Key\r\nX-Other: 1", "engineId": "engine one"}})");
    for (const char* member : {"assistant.origin", "assistant.apiKey", "assistant.engineId"})
        EXPECT_THAT(said, HasSubstr(member));
    // JSON turns the \r\n in the key into a real line break, and what follows it must not reach
    // the message.
    EXPECT_THAT(said, Not(HasSubstr("X-Other")));
    assistant = GetCloudServiceSettings().assistant;
    // Unlike the identity clients, the assistant has no shipped values to fall back on, so refused
    // members end up empty.
    EXPECT_EQ(assistant.origin, "");
    EXPECT_EQ(assistant.apiKey, "");
    EXPECT_EQ(assistant.engineId, "");

    // A string where the object belongs is reported under the name of the whole member, here
    // looked for with its quotation marks.
    EXPECT_THAT(Read(R"({"assistant": "https://assist.example"})"), HasSubstr("\"assistant\""));
}
