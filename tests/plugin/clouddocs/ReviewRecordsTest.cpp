#include "plugin/clouddocs/api/ReviewRecords.h"

#include "tests/plugin/clouddocs/ReviewScene.h"

namespace {

using namespace review_scene;
using ReviewRecordsTest = ReviewSceneTest;

TEST_F(ReviewRecordsTest, TheConfigurationFollowsTheIdentityEnvironmentAtEachBuild)
{
    LocalIdentity::Instance().staging = true;
    review::Configuration staged = review::BuildConfiguration();
    EXPECT_EQ(staged.environment, "stage");
    EXPECT_EQ(staged.appKey, kStagingKey);
    EXPECT_EQ(staged.peopleGraphAPIKey, kStagingKey);

    LocalIdentity::Instance().staging = false;
    const review::Configuration produced = review::BuildConfiguration();
    EXPECT_EQ(produced.environment, "prod");
    EXPECT_EQ(produced.appKey, kProductionKey);
    EXPECT_EQ(produced.peopleGraphAPIKey, kProductionKey);

    EXPECT_EQ(AsScriptSees(produced, review::ConfigurationToJsObject),
              std::string(R"({"environment":"prod","annotationTypes":{"draw":true,"pin":true,"strikethrough":true,)"
                          R"("replace":true,"highlight":true},"appKey":")")
                  + kProductionKey + R"(","peopleGraphAPIKey":")" + kProductionKey
                  + R"(","platform":"","osVersion":"","appId":"TYPX","appVersion":"","device":"Desktop",)"
                    R"("annotationsEnabled":true,"hasReviewAccess":true,"enableAnalytics":true,)"
                    R"("isDocumentActive":true,"isDocumentSupported":true,"allowShare":true,"s4rEnabled":true,)"
                    R"("isVisible":false,"cloudDocSupported":false,"disableCommentCreation":true,)"
                    R"("enableReadUnread":true,"documentState":"documentOpen","locale":"en_US"})");
}

TEST_F(ReviewRecordsTest, TheDocumentStateCountsOpenDocumentsUnlessTheHomeScreenShows)
{
    struct Case {
        bool homeScreen;
        int32_t openDocuments;
        const char* state;
    };
    for (const Case& item :
         {Case{false, 2, "documentOpen"}, Case{true, 2, "noDocument"}, Case{false, 0, "noDocument"}}) {
        SCOPED_TRACE(item.state);
        TheScene().homeScreen = item.homeScreen;
        TheScene().openDocuments = item.openDocuments;
        const review::Configuration configuration = review::BuildConfiguration();
        EXPECT_EQ(configuration.documentState, item.state);
        EXPECT_EQ(configuration.isDocumentActive, std::string(item.state) == "documentOpen");
    }
}

TEST_F(ReviewRecordsTest, TheAssetListsEverySpreadAndNamesTheShownOneOnlyForACloudAsset)
{
    review::AssetMetadata local = review::BuildAssetMetadata();
    EXPECT_EQ(local.name, "Brochure.tysd");
    EXPECT_EQ(local.documentId, "");
    EXPECT_EQ(local.nodeId, "");
    EXPECT_EQ(local.reviewType, "");
    EXPECT_EQ(local.mimeType, "");
    ASSERT_EQ(local.validNodes.size(), 3U);
    EXPECT_EQ(AsScriptSees(local, review::AssetMetadataToJsObject),
              R"({"id":"","nodeId":"","validNodes":[{"id":"0","title":"Spread#1"},{"id":"1","title":"Spread#2"},)"
              R"({"id":"2","title":"Spread#3"}],"isSaving":false,"isEsm":false,"name":"Brochure.tysd",)"
              R"("mimeType":"","documentId":"","useProductViewUrl":false,"useNodeIndex":true,"reviewType":""})");

    LocalReview::Instance().documents["Brochure.tysd"] = {true, "review:a/b", "", ""};
    const review::AssetMetadata cloud = review::BuildAssetMetadata();
    EXPECT_EQ(cloud.documentId, "review:a/b");
    EXPECT_EQ(cloud.nodeId, "101") << "the UID of the spread that the view shows";
    EXPECT_EQ(cloud.reviewType, "artifact");
    EXPECT_EQ(cloud.mimeType, "application/x-tessary");

    TheScene().hasView = false;
    EXPECT_EQ(review::BuildAssetMetadata().nodeId, "0");
    TheScene().spreads = 0;
    EXPECT_THAT(AsScriptSees(review::BuildAssetMetadata(), review::AssetMetadataToJsObject),
                testing::HasSubstr(R"("validNodes":[])"));
}

TEST_F(ReviewRecordsTest, TheArtifactTakesTheAssetIdentifierWhileTheAssetKeepsItsOwnForm)
{
    LocalReview::Instance().documents["Brochure.tysd"] = {true, "review:42", "urn:asset:9/x", "Brochure for review"};
    const review::ArtifactMetadata artifact = review::BuildArtifactMetadata();
    EXPECT_EQ(artifact.id, "urn:asset:9/x");
    EXPECT_EQ(artifact.name, "Brochure for review");
    EXPECT_EQ(artifact.mimeType, "application/pdf");
    EXPECT_EQ(artifact.sourceId, "review:42");
    EXPECT_EQ(artifact.documentId, "review:42");
    const review::AssetMetadata asset = review::BuildAssetMetadata();
    EXPECT_EQ(asset.id, "");
    EXPECT_EQ(asset.mimeType, "application/x-tessary");

    EXPECT_EQ(AsScriptSees(artifact, review::ArtifactMetadataToJsObject),
              R"({"id":"urn:asset:9/x","nodeId":"101","validNodes":[{"id":"0","title":"Spread#1"},)"
              R"({"id":"1","title":"Spread#2"},{"id":"2","title":"Spread#3"}],"isSaving":false,"isEsm":false,)"
              R"("name":"Brochure for review","sourceId":"review:42","mimeType":"application/pdf",)"
              R"("useNodeIndex":true,"documentId":"review:42","action":"","status":""})");

    // Without an asset identifier the artifact keeps the asset's id, name and media type.
    LocalReview::Instance().documents["Brochure.tysd"].assetId.clear();
    const review::ArtifactMetadata plain = review::BuildArtifactMetadata();
    EXPECT_EQ(plain.id, "");
    EXPECT_EQ(plain.name, "Brochure.tysd");
    EXPECT_EQ(plain.mimeType, "application/x-tessary");
}

TEST_F(ReviewRecordsTest, WithoutAFrontDocumentBothRecordsKeepTheirDefaults)
{
    TheScene().hasDocument = false;
    const review::ArtifactMetadata artifact = review::BuildArtifactMetadata();
    EXPECT_EQ(artifact.name, "");
    EXPECT_TRUE(artifact.validNodes.empty());
    EXPECT_TRUE(artifact.useNodeIndex);
    EXPECT_EQ(AsScriptSees(review::BuildAssetMetadata(), review::AssetMetadataToJsObject),
              R"({"id":"","nodeId":"","validNodes":[],"isSaving":false,"isEsm":false,"name":"","mimeType":"",)"
              R"("documentId":"","useProductViewUrl":false,"useNodeIndex":true,"reviewType":""})");
}

TEST_F(ReviewRecordsTest, TheIdentityDataNeedsASignedInUserAndCarriesABearerToken)
{
    EXPECT_EQ(review::BuildKYRData().token, "") << "nobody is signed in";

    LocalIdentity::Instance().SignIn("GUID-1", "other");
    LocalIdentity::Instance().serviceTokens[kReviewServiceType] = "t0k";
    const review::KYRData data = review::BuildKYRData();
    EXPECT_EQ(data.token, "Bearer t0k");
    EXPECT_EQ(data.id, "GUID-1");
    EXPECT_EQ(AsScriptSees(data, review::NapiMakeKYRDataObject), R"({"token":"Bearer t0k","id":"GUID-1"})");

    // An empty identity token still gives a token to send.
    LocalIdentity::Instance().serviceTokens[kReviewServiceType] = "";
    LocalIdentity::Instance().token = "";
    EXPECT_EQ(review::BuildKYRData().token, "Bearer ");
}

TEST_F(ReviewRecordsTest, OnlyTheFourBrightnessesOfAThemeGiveItsName)
{
    const std::pair<double, const char*> cases[] = {
        {0.51, "light"}, {0.5100000001, "light"}, {0.0, "darkest"}, {1.0, "lightest"},
        {0.5, "dark"},   {0.500000005, "dark"},   {0.50000002, ""}, {0.75, ""}};
    for (const auto& [brightness, name] : cases) {
        SCOPED_TRACE(brightness);
        EXPECT_EQ(review::ThemeNameOfBrightness(brightness), name);
    }
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    preferences->SetUIBrightness(1.0);
    EXPECT_EQ(review::BuildThemeName(), "lightest");
}

TEST_F(ReviewRecordsTest, LinksAndTheDocumentsSecretFollowTheirOwnSources)
{
    LocalIdentity::Instance().staging = true;
    EXPECT_EQ(cloudservice::AssetLink(cloudservice::StorageOrigin(), "urn:aaid:a/b"),
              "https://store-stage.example/id/urn:aaid:a/b");
    EXPECT_EQ(cloudservice::AssetLink(cloudservice::WebAppOrigin(), "x"), "https://app-stage.example/id/x");
    LocalIdentity::Instance().staging = false;
    EXPECT_EQ(cloudservice::AssetLink(cloudservice::StorageOrigin(), "x"), "https://store.example/id/x");

    // The secret follows the installation, whatever the identity service's environment.
    CloudServiceSettings settings = GetCloudServiceSettings();
    settings.production.documentsClientSecret = "production secret";
    settings.staging.documentsClientSecret = "staging secret";
    for (const bool staging : {false, true}) {
        LocalIdentity::Instance().staging = staging;
        settings.productionInstallation = true;
        SetCloudServiceSettings(settings);
        EXPECT_EQ(cloudservice::DocumentsClientSecret(), "production secret");
        settings.productionInstallation = false;
        SetCloudServiceSettings(settings);
        EXPECT_EQ(cloudservice::DocumentsClientSecret(), "staging secret");
    }
}

} // namespace
