#include "plugin/clouddocs/api/ReviewRecords.h"

#include "host/services/LocalCloud.h"
#include "host/services/LocalIdentity.h"
#include "host/services/LocalReview.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "plugin/clouddocs/api/CloudServiceEnvironment.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/platform/zek/ScriptFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kProductionKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kStagingKey = "fedcba9876543210fedcba9876543210";
/// The review panel asks for the identity token of this service type.
constexpr int32_t kReviewServiceType = 11;

/// What the host shows: whether a document is in front, its spreads, the spread that its view shows.
struct Scene {
    bool hasDocument = true;
    bool hasView = true;
    std::string title = "Brochure.tysd";
    int32_t spreads = 3;
    int32_t shownSpread = 1;
    bool homeScreen = false;
    int32_t openDocuments = 1;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

/// Spread i has the UID 100 + i.
UID SpreadUID(int32_t index)
{
    return UID(100 + index);
}

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    ZqString GetName() const override { return ZqString::Literal(TheScene().title); }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

class TestSpreads final : public CZqUnknown<IDocumentSpreads> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetSpreadCount() const override { return TheScene().spreads; }
    UID GetNthSpreadUID(int32_t index) const override
    {
        return index >= 0 && index < TheScene().spreads ? SpreadUID(index) : kInvalidUID;
    }
    void AppendSpread(UID) override { }
    void InsertSpread(UID, int32_t) override { }
    void RemoveSpread(UID) override { }
    int32_t GetSpreadIndex(UID spread) const override
    {
        const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(spread)) - 100;
        return index >= 0 && index < TheScene().spreads ? index : -1;
    }
};

// The document's asset identity is the local review service's own, added to every document.
const BossClass kDocumentClass{kDocumentBoss, {Implementation<TestDocument>(), Implementation<TestSpreads>()}};

InterfacePtr<IDocument>& TheDocument()
{
    static InterfacePtr<IDocument> document;
    return document;
}

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override
    {
        return TheScene().hasDocument && TheScene().hasView ? TheDocument().get() : nullptr;
    }
    const IZqUnknown* GetFrontDocument() const override
    {
        return TheScene().hasDocument ? TheDocument().get() : nullptr;
    }
    UID GetCurrentSpread(const IZqUnknown*) const override { return SpreadUID(TheScene().shownSpread); }
};

class TestHomeScreen final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;
    ZqString GetStartExperienceWorkspaceName() const override { return {}; }
    void SetStartupWorkspaceName(const ZqString&) override { }
    ZqString GetStartupWorkspaceName() const override { return {}; }
    bool IsSpecialWorkspaceName(const ZqString&) const override { return false; }
    bool IsHomeScreenShown() const override { return TheScene().homeScreen; }
};

class TestOpenDocuments final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetDocCount() const override { return TheScene().openDocuments; }
    IDocument* GetNthDoc(int32_t) const override { return nullptr; }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<TestFront>(), Implementation<TestHomeScreen>()}};
const AddIn kOnApplication{kApplicationBoss, {Implementation<TestOpenDocuments>()}};

/// The host's front document, identity and review service as the test sets them, and a panel's script context in
/// which the records become script objects.
class ReviewRecordsTest : public ScriptFixture {
protected:
    ReviewRecordsTest()
    {
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        // The local cloud reads who collaborates on what from the profile.
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        SetCloudServiceSettings({{"https://store.example", "https://app.example", kProductionKey, ""},
                                 {"https://store-stage.example", "https://app-stage.example", kStagingKey, ""},
                                 true});
    }
    ~ReviewRecordsTest() override
    {
        TheDocument().reset();
        TheScene() = {};
        LocalIdentity::Instance().Reset();
        LocalCloud::Instance().Reset();
        LocalReview::Instance().Reset();
        SetCloudServiceSettings({});
    }

    /// The record as the panel receives it, as JSON text.
    template <typename Record, typename Converter>
    std::string AsScriptSees(const Record& record, Converter convert)
    {
        return OnScript([&] {
            napi_value global = nullptr;
            napi_get_global(env_, &global);
            napi_set_named_property(env_, global, "received", convert(*ScriptFixture::context_, record));
            return ScriptFixture::context_->Script().Evaluate("JSON.stringify(received)", "panel.js").ToString();
        });
    }

    TempFolder profile_;
    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
};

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
    for (const Case& item : {Case{false, 2, "documentOpen"}, Case{true, 2, "noDocument"}, Case{false, 0, "noDocument"}}) {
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
        {0.51, "light"},        {0.5100000001, "light"}, {0.0, "darkest"}, {1.0, "lightest"}, {0.5, "dark"},
        {0.500000005, "dark"}, {0.50000002, ""},        {0.75, ""}};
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
