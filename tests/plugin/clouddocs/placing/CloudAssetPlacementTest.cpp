#include "plugin/clouddocs/api/CloudAssetPlacement.h"
#include "host/services/CloudStore.h"
#include "host/services/LocalCloud.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/URI.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/shell/FrontisPlugin.h"
#include "tests/plugin/clouddocs/FrontDocumentScene.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/MainLoop.h"
#include "tests/support/StubSelectionManager.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

constexpr const char* kGeneratedImage = "application/vnd.corvane.glowen-generation-image+rhm";

/// What the host does with what is placed: what each import answers, what was imported (the URI and the level), and
/// the performance marks.
struct Scene {
    std::vector<bool> answers;
    /// What each importer was asked for, by the context given.
    std::vector<const IZqUnknown*> importContexts;
    std::vector<std::pair<std::string, int32_t>> imported;
    int32_t marks = 0;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

using front_document_scene::TestDocument;
using front_document_scene::TestFront;
using front_document_scene::TheDocument;
using front_document_scene::TheFront;

const BossClass kDocumentClass{kDocumentBoss, {Implementation<TestDocument>()}};

/// Imports by answering as the scene says; a failed import leaves its reason in the global error code.
class TestImporter final : public CZqUnknown<IURIImportProvider> {
public:
    using CZqUnknown::CZqUnknown;
    bool Import(const URI& uri, IDataBase*, Action, UILevel level, uint32_t, UID, UID) override
    {
        Scene& scene = TheScene();
        const bool ok = scene.imported.size() < scene.answers.size() && scene.answers[scene.imported.size()];
        scene.imported.emplace_back(uri.GetURI(), static_cast<int32_t>(level));
        if (!ok)
            ErrorUtils::ZqSetGlobalErrorCode(kImportUnsupportedError);
        return true;
    }
};

const inline auto kTestImporterBoss = IdFromName<ClassID>("TestImporterBoss");
const BossClass kImporterClass{kTestImporterBoss, {Implementation<TestImporter>()}};

class TestSelectionAccess final : public CZqUnknown<ISelectionAccessUtils> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<IZqUnknown> QueryViewObject(const IZqUnknown*) override { return {}; }
    InterfacePtr<IZqUnknown> QueryTargetInterface(const IZqUnknown*, ZqIID) override { return {}; }
    InterfacePtr<IZqUnknown> QueryImportProvider(ClassID providerClass, const IZqUnknown* context) override
    {
        TheScene().importContexts.push_back(context);
        if (providerClass != kURIImportProviderBoss)
            return {};
        return InterfacePtr<IZqUnknown>(CreateObject<IURIImportProvider>(kTestImporterBoss).get());
    }
};

class TestUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsEnabled() const override { return true; }
    void LogEvent(std::string_view, std::string_view, std::string_view) override { }
    void MarkPerformance(std::string_view category, std::string_view workflow, std::string_view step,
                         std::int32_t) override
    {
        EXPECT_EQ(category, "Cloud Docs");
        EXPECT_EQ(workflow, "LinkCloudDocument_ZekCdo");
        EXPECT_EQ(step, "DownloadAssets");
        ++TheScene().marks;
    }
};

/// The selection of the view in front, which imports go into.
const inline auto kFrontSelectionBoss = IdFromName<ClassID>("CloudPlacementFrontSelection");
const BossClass kFrontSelectionClass{kFrontSelectionBoss, {Implementation<StubSelectionManager>()}};
InterfacePtr<ISelectionManager>& FrontSelection()
{
    static InterfacePtr<ISelectionManager> selection;
    return selection;
}

class TestActiveContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    IZqUnknown* GetContextView() const override { return nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return FrontSelection(); }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<TestFront>(), Implementation<TestSelectionAccess>()}};
const AddIn kOnSession{kSessionBoss, {Implementation<TestUsageLog>(), Implementation<TestActiveContext>()}};

class CloudAssetPlacementTest : public MainLoopTest {
protected:
    CloudAssetPlacementTest()
    {
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        LocalCloud::Instance().UseStore(TyFile(profile_.Path() / "Cloud"));
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        TheFront().title = "Flyer.tysd";
        // The download's bar opens at once, in the plug-in's progress dialog.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "feedback");
    }
    ~CloudAssetPlacementTest() override
    {
        TheDocument().reset();
        TheScene() = {};
        TheFront() = {};
        LocalCloud::Instance().Reset();
        SDMUsageLoggingManager::GetInstance().Clear();
    }

    /// Keeps a picture in the cloud under that name and media type; answers its reference.
    std::string KeepInCloud(const std::string& name, const std::string& mediaType)
    {
        const auto file = profile_.Path() / name;
        std::ofstream(file, std::ios::binary) << "picture " << name;
        const auto saved =
            LocalCloud::Instance().Store()->Save({.name = name, .from = TyFile(file), .mediaType = mediaType});
        EXPECT_TRUE(saved.Succeeded()) << name;
        return saved.asset ? saved.asset->Reference() : std::string();
    }

    static std::string Selection(const std::vector<std::string>& references)
    {
        std::string text = "[";
        for (const auto& reference : references)
            text += std::string(text.size() > 1 ? "," : "") + R"({"uri":")" + reference + R"("})";
        return text + "]";
    }

    /// The values of the placement events logged, in order.
    static std::vector<std::string> PlacementEvents()
    {
        std::vector<std::string> values;
        for (const TySDMEvent& event : SDMUsageLoggingManager::GetInstance().Events()) {
            if (event.GetWorkflow() != "glowen-asset-placement")
                continue;
            std::string value = "?";
            for (const auto& [key, text] : event.GetData())
                if (key == "event.value")
                    value = text;
            values.push_back(value);
        }
        return values;
    }

    TempFolder profile_;
    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
};

TEST_F(CloudAssetPlacementTest, TwoGeneratedPicturesEachLogTheirStartAndEndAndAreImportedFromTheirCopiesHere)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    const std::string dunes = KeepInCloud("dunes.png", kGeneratedImage);
    TheScene().answers = {true, false};

    cloudplacing::PlaceCloudAssets(Selection({harbour, dunes}));

    EXPECT_THAT(PlacementEvents(), testing::ElementsAre("Initiated", "successful", "Initiated", "failed"));
    ASSERT_EQ(TheScene().imported.size(), 2U);
    auto& store = *LocalCloud::Instance().Store();
    const std::string copy = store.DownloadFile(*store.Find(harbour), 0).GetPath().string();
    EXPECT_EQ(TheScene().imported[0].first, "CorvaneCloudURI:" + copy);
    EXPECT_EQ(TheScene().imported[0].second, 0);
    EXPECT_EQ(TheScene().marks, 2);
    // The document's kind: a test document has no file and is no cloud document.
    const auto events = SDMUsageLoggingManager::GetInstance().Events();
    ASSERT_FALSE(events.empty());
    const auto& first = events.front();
    EXPECT_EQ(first.GetCategory(), "Creation");
    EXPECT_EQ(first.GetSubcategory(), "Cloud Assets");
    EXPECT_THAT(first.GetData(),
                testing::Contains(std::pair<std::string, std::string>("content.name", "unsaved document")));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

TEST_F(CloudAssetPlacementTest, APlainPictureIsImportedWithTheOptionsAndLogsNothing)
{
    const std::string buoy = KeepInCloud("buoy.png", "image/png");
    TheScene().answers = {true};
    FrontSelection() = CreateObject<ISelectionManager>(kFrontSelectionBoss);
    ASSERT_TRUE(FrontSelection());
    cloudplacing::PlaceCloudAssets(Selection({buoy}));
    ASSERT_EQ(TheScene().imported.size(), 1U);
    EXPECT_EQ(TheScene().imported[0].second, 2);
    EXPECT_THAT(PlacementEvents(), testing::IsEmpty());
    // The importer is the one for the selection of the view in front.
    EXPECT_THAT(TheScene().importContexts, testing::ElementsAre(FrontSelection().get()));
    FrontSelection().reset();
}

TEST_F(CloudAssetPlacementTest, WhatCannotBeDownloadedOrReadPlacesNothing)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    const char* selections[] = {"not JSON", "[]", R"([{"uri":"cloud:gone.png"}])", R"({"uri":"cloud:harbour.png"})"};
    for (const char* selection : selections) {
        cloudplacing::PlaceCloudAssets(selection);
        EXPECT_THAT(TheScene().imported, testing::IsEmpty()) << selection;
    }
    EXPECT_THAT(PlacementEvents(), testing::IsEmpty());
    // A cloud that is not connected downloads nothing either, even for an asset it holds.
    LocalCloud::Instance().connected = false;
    cloudplacing::PlaceCloudAssets(Selection({harbour}));
    EXPECT_THAT(TheScene().imported, testing::IsEmpty());
}

TEST_F(CloudAssetPlacementTest, WithoutAFrontDocumentNothingIsPlaced)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    TheFront().title.clear();
    const ExpectedAssertions expected{"no front doc to place this file on"};
    cloudplacing::PlaceCloudAssets(Selection({harbour}));
    EXPECT_THAT(TheScene().imported, testing::IsEmpty());
}

} // namespace
