/*
 * Places and relinks cloud assets through the plug-in's own entry points, with a local cloud store
 * and test implementations of the host's importer, relinker, open documents and session
 * interfaces. A test keeps files in the store, passes their references as a JSON selection, and
 * the code under test reaches the test implementations through the object model. These read their
 * answers from two static records, TheScene() and TheRelink(), and write there what they were
 * asked, which the test then compares. The fixture clears the scene after each test, while the
 * relink tests clear their own record at their end.
 */
#include "plugin/clouddocs/api/CloudAssetPlacement.h"
#include "host/services/CloudStore.h"
#include "host/services/LocalCloud.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/URI.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/links/IRelinkTargets.h"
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
#include <optional>

namespace {

// A picture kept under this media type has its placement logged and is imported at level 0; one
// kept as image/png logs nothing and is imported at level 2.
constexpr const char* kGeneratedImage = "application/vnd.corvane.glowen-generation-image+rhm";

/// What the host does with what is placed: what each import answers, what was imported (the URI and the level), and
/// the performance marks.
struct Scene {
    // One entry for each import, in order. An import beyond the end of the list fails, so a scene
    // left empty refuses everything.
    std::vector<bool> answers;
    /// What each importer was asked for, by the context given.
    std::vector<const IZqUnknown*> importContexts;
    // Its size also picks the next entry of answers, so clearing it alone would start the answers
    // again from the first.
    std::vector<std::pair<std::string, int32_t>> imported;
    int32_t marks = 0;
};

// The object model creates the importer and the other implementations, so a test cannot hand them
// its data directly; this static is how both sides meet.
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
    // Returns true even when the import fails, so a caller learns of the failure from the global
    // error code alone. With answers {true, false}, the first import finds no earlier ones and
    // takes entry 0, which succeeds; the second takes entry 1 and sets kImportUnsupportedError; a
    // third would find no entry and fail too.
    bool Import(const URI& uri, IDataBase*, Action, UILevel level, uint32_t, UID, UID) override
    {
        Scene& scene = TheScene();
        // Read before the import is recorded below, since recording it moves the index on by one.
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
    // The context is recorded before the class is checked, so a query for another provider shows
    // up in importContexts too, although it gets nothing back.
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
    // The names are checked here, so a mark under any other name fails whichever test is running;
    // the count shows how many downloads were marked.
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
// Null until a test sets it. The fixture does not clear it, so a test that sets it resets it
// before it ends.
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

/// A relink that waits for the picker: the document it is in, the object to relink now and every target, the one of
/// now last; what the host's relinker was asked, and what is left for it to go through.
struct Relink {
    // Set by the test before each call and cleared through MarkRelinkDone, so finding it false
    // afterwards shows that the relink was ended.
    bool pending = false;
    std::shared_ptr<IDataBase> dataBase;
    UID object = kInvalidUID;
    UIDList targets;
    // A count and not a flag, so that ending the same relink twice is noticed.
    int done = 0;
    /// What the pending relink names: the document by its key, and the link (none for an embedded object).
    std::int32_t documentId = 7;
    UID link = kInvalidUID;
    /// What the host's relinker answers.
    ErrorCode answer = kSuccess;
    std::vector<std::string> relinkedTo;
    std::vector<UIDList> continuedEmbedded;
    // Empty optional and empty list differ: HoldsTargets() answers true for a held list with no
    // targets in it, and false only after Clear() or before the first Hold().
    std::optional<UIDList> held;
};

// Shared by the source, the holder, the relinker and the document list below, so that one
// assignment in a test changes what all of them answer.
Relink& TheRelink()
{
    static Relink relink;
    return relink;
}

// Equal to the default documentId of Relink, so a relink left at its defaults names the open
// document, and this key plus one names a document that is not open.
constexpr std::int32_t kRelinkDocumentKey = 7;

class TestRelinkSource final : public CZqUnknown<ILinkTargetSource> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsRelinkPending() const override { return TheRelink().pending; }
    // Answers kRead whether or not a relink is pending, and leaves it pending. IsRelinkPending()
    // is what tells a caller that there is nothing to do.
    std::int32_t ReadPendingRelink(std::string& request, std::int32_t& documentId, UID& link, UID& object,
                                   UIDList& targets) const override
    {
        request = "relink";
        documentId = TheRelink().documentId;
        link = TheRelink().link;
        object = TheRelink().object;
        targets = TheRelink().targets;
        return kRead;
    }
    void MarkRelinkDone() override
    {
        TheRelink().pending = false;
        ++TheRelink().done;
    }
    void SetPendingRelink(const std::string&, std::int32_t, UID, UID, const UIDList&) override { }
};

// Keeps the targets still to be gone through. The flag given to Hold() is dropped and
// AreEmbedded() answers true, so the targets handed on are expected at RelinkEmbeddedTargets().
class TestRelinkHolder final : public CZqUnknown<IRelinkTargetHolder> {
public:
    using CZqUnknown::CZqUnknown;
    bool HoldsTargets() const override { return TheRelink().held.has_value(); }
    UIDList GetTargets() const override { return TheRelink().held.value_or(UIDList()); }
    bool AreEmbedded() const override { return true; }
    void Hold(const UIDList& targets, bool) override { TheRelink().held = targets; }
    void Clear() override { TheRelink().held.reset(); }
};

class TestRelinker final : public CZqUnknown<IAssetRelinkUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // Records the path before answering, so a relink that is told it failed is still listed in
    // relinkedTo.
    ErrorCode RelinkToAsset(const std::string& path, const IZqUnknown*, const IZqUnknown*) override
    {
        TheRelink().relinkedTo.push_back(path);
        return TheRelink().answer;
    }
    void ContinueRelink(const UIDList&, uint32_t) override { }
    // The one way of going on that is recorded. ContinueRelink() and RelinkLinkedTargets() do
    // nothing, so targets sent there leave continuedEmbedded empty and fail the test that expects
    // them.
    void RelinkEmbeddedTargets(const UIDList& targets, uint32_t, const std::string&) override
    {
        TheRelink().continuedEmbedded.push_back(targets);
    }
    void RelinkLinkedTargets(const UIDList&, uint32_t, int32_t, const std::string&) override { }
};

/// The document of the relink, the root of its database: its key, and its links, which show the object.
class TestRelinkDocument final : public CZqUnknown<IDocumentKey> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetDocumentKey() const override { return kRelinkDocumentKey; }
};

class TestRelinkLinks final : public CZqUnknown<IDocumentLinks> {
public:
    using CZqUnknown::CZqUnknown;
    std::vector<UID> QueryResources(const LinkResourceQuery&, uint32_t) const override { return {}; }
    // The relinked object stands for its own link: asked for that object, the list holds the same
    // UID; asked for another, it is empty but still belongs to the database.
    UIDList GetLinksOfResource(UID resource, bool) const override
    {
        return resource == TheRelink().object ? UIDList(TheRelink().dataBase.get(), {resource})
                                              : UIDList(TheRelink().dataBase.get());
    }
    std::vector<UID> GetResources() const override { return {TheRelink().object}; }
    ErrorCode UpdateResource(UID, uint32_t) override { return kSuccess; }
};

const inline auto kRelinkDocumentBoss = IdFromName<ClassID>("CloudRelinkTestDocument");
// The tests create the root and the targets from this one class, so every object in the relink's
// database has the same interfaces and is told apart by its UID.
const BossClass kRelinkDocumentClass{
    kRelinkDocumentBoss,
    {Implementation<TestDocument>(), Implementation<TestRelinkDocument>(), Implementation<TestRelinkLinks>()}};

// Shows one open document while the relink has a database and none otherwise, so assigning an
// empty Relink also closes the document.
class TestOpenDocuments final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetDocCount() const override { return TheRelink().dataBase ? 1 : 0; }
    IDocument* GetNthDoc(int32_t index) const override
    {
        const auto& dataBase = TheRelink().dataBase;
        if (index != 0 || !dataBase)
            return nullptr;
        // Goes by the root of the database, so a test has to call SetRootUID() before the document
        // is looked for.
        document_ = InterfacePtr<IDocument>(UIDRef(dataBase.get(), dataBase->GetRootUID()));
        return document_.get();
    }

private:
    // GetNthDoc() hands out a plain pointer, so the reference is kept here to outlast the call.
    // The next successful call replaces it.
    mutable InterfacePtr<IDocument> document_;
};

// Adds the implementations to bosses that the host already has, so the code under test finds them
// by its usual queries and no test has to pass them in.
const AddIn kOnUtils{
    kUtilsBoss, {Implementation<TestFront>(), Implementation<TestSelectionAccess>(), Implementation<TestRelinker>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<TestUsageLog>(), Implementation<TestActiveContext>(),
                        Implementation<TestRelinkSource>(), Implementation<TestRelinkHolder>()}};
const AddIn kOnApplication{kApplicationBoss, {Implementation<TestOpenDocuments>()}};

// Gives each test a profile folder, a cloud store and a titled front document of its own.
class CloudAssetPlacementTest : public MainLoopTest {
protected:
    CloudAssetPlacementTest()
    {
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        // The store lies inside this test's temporary profile folder, so assets kept by one test
        // are not found by the next.
        LocalCloud::Instance().UseStore(TyFile(profile_.Path() / "Cloud"));
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        // The title is what makes this count as a front document; the last test empties it to have
        // none.
        TheFront().title = "Flyer.tysd";
        // The download's bar opens at once, in the plug-in's progress dialog.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "feedback");
    }
    ~CloudAssetPlacementTest() override
    {
        // The body of a destructor runs before the members are destroyed, so the document is
        // released while the execution context still exists.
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
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the store reads it. The name in the content makes each picture's
        // bytes different.
        std::ofstream(file, std::ios::binary) << "picture " << name;
        const auto saved =
            LocalCloud::Instance().Store()->Save({.name = name, .from = TyFile(file), .mediaType = mediaType});
        EXPECT_TRUE(saved.Succeeded()) << name;
        // A failed save has already been reported, without stopping the test, because a fatal
        // assertion cannot be used in a function that returns a value. The empty string then
        // stands for no reference.
        return saved.asset ? saved.asset->Reference() : std::string();
    }

    // Writes the JSON array a picker would answer with: for a and b it is
    // [{"uri":"a"},{"uri":"b"}], and for no references []. The references are not escaped, so they
    // must hold no quotes or backslashes.
    static std::string Selection(const std::vector<std::string>& references)
    {
        std::string text = "[";
        // The text is one character long only before the first entry, which is why that one gets
        // no comma.
        for (const auto& reference : references)
            text += std::string(text.size() > 1 ? "," : "") + R"({"uri":")" + reference + R"("})";
        return text + "]";
    }

    /// The values of the placement events logged, in order.
    static std::vector<std::string> PlacementEvents()
    {
        std::vector<std::string> values;
        for (const TySDMEvent& event : SDMUsageLoggingManager::GetInstance().Events()) {
            // Other parts of the program log to the same manager, so events of another workflow
            // are passed over.
            if (event.GetWorkflow() != "glowen-asset-placement")
                continue;
            // Stays in the list when an event carries no event.value, so such an event makes a
            // comparison fail instead of going unseen.
            std::string value = "?";
            for (const auto& [key, text] : event.GetData())
                if (key == "event.value")
                    value = text;
            values.push_back(value);
        }
        return values;
    }

    // Declared before context_, so it is destroyed after it and the profile folder is still there
    // while the execution context is taken down.
    TempFolder profile_;
    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
};

TEST_F(CloudAssetPlacementTest, TwoGeneratedPicturesEachLogTheirStartAndEndAndAreImportedFromTheirCopiesHere)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    const std::string dunes = KeepInCloud("dunes.png", kGeneratedImage);
    // The first import succeeds and the second fails, so one call shows both endings.
    TheScene().answers = {true, false};

    cloudplacing::PlaceCloudAssets(Selection({harbour, dunes}));

    // The order shows that the pictures are handled one after the other: the first has ended
    // before the second starts.
    EXPECT_THAT(PlacementEvents(), testing::ElementsAre("Initiated", "successful", "Initiated", "failed"));
    ASSERT_EQ(TheScene().imported.size(), 2U);
    auto& store = *LocalCloud::Instance().Store();
    // The path is asked of the store and not written out, so the test holds wherever the store
    // keeps its copies. What the importer gets is the scheme followed by that path.
    const std::string copy = store.DownloadFile(*store.Find(harbour), 0).GetPath().string();
    EXPECT_EQ(TheScene().imported[0].first, "CorvaneCloudURI:" + copy);
    EXPECT_EQ(TheScene().imported[0].second, 0);
    // Two marks for two pictures: the download is marked even for the picture whose import then
    // failed.
    EXPECT_EQ(TheScene().marks, 2);
    // The document's kind: a test document has no file and is no cloud document.
    const auto events = SDMUsageLoggingManager::GetInstance().Events();
    ASSERT_FALSE(events.empty());
    const auto& first = events.front();
    EXPECT_EQ(first.GetCategory(), "Creation");
    EXPECT_EQ(first.GetSubcategory(), "Cloud Assets");
    EXPECT_THAT(first.GetData(),
                testing::Contains(std::pair<std::string, std::string>("content.name", "unsaved document")));
    // The importer set kImportUnsupportedError for the second picture, so success here means that
    // placing does not leave the failure behind in the global code.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

TEST_F(CloudAssetPlacementTest, APlainPictureIsImportedWithTheOptionsAndLogsNothing)
{
    const std::string buoy = KeepInCloud("buoy.png", "image/png");
    TheScene().answers = {true};
    // A real object is needed here, because with a null selection the check of the importer's
    // context could not tell the front selection from no context at all.
    FrontSelection() = CreateObject<ISelectionManager>(kFrontSelectionBoss);
    ASSERT_TRUE(FrontSelection());
    cloudplacing::PlaceCloudAssets(Selection({buoy}));
    ASSERT_EQ(TheScene().imported.size(), 1U);
    // Level 2, where a generated picture gets 0.
    EXPECT_EQ(TheScene().imported[0].second, 2);
    EXPECT_THAT(PlacementEvents(), testing::IsEmpty());
    // The importer is the one for the selection of the view in front.
    EXPECT_THAT(TheScene().importContexts, testing::ElementsAre(FrontSelection().get()));
    FrontSelection().reset();
}

TEST_F(CloudAssetPlacementTest, WhatCannotBeDownloadedOrReadPlacesNothing)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    // In turn: text that does not parse, an array with no entries, a reference the store does not
    // hold, and a single object where an array is expected.
    const char* selections[] = {"not JSON", "[]", R"([{"uri":"cloud:gone.png"}])", R"({"uri":"cloud:harbour.png"})"};
    for (const char* selection : selections) {
        cloudplacing::PlaceCloudAssets(selection);
        EXPECT_THAT(TheScene().imported, testing::IsEmpty()) << selection;
    }
    // Not even an "Initiated" may be logged, so a start is recorded only once there is something
    // to place.
    EXPECT_THAT(PlacementEvents(), testing::IsEmpty());
    // A cloud that is not connected downloads nothing either, even for an asset it holds.
    LocalCloud::Instance().connected = false;
    // The selection is well formed and the store holds the asset, so the lost connection is the
    // one thing that can stop it.
    cloudplacing::PlaceCloudAssets(Selection({harbour}));
    EXPECT_THAT(TheScene().imported, testing::IsEmpty());
}

TEST_F(CloudAssetPlacementTest, ARelinkTakesTheChosenAssetForItsLastTargetAndHandsTheOthersOn)
{
    const std::string grey = KeepInCloud("grey.png", "image/png");
    Relink& relink = TheRelink();
    relink.dataBase = DBUtils::CreateDataBase({"TEST"});
    const UID root = relink.dataBase->NewUID(kRelinkDocumentBoss);
    // The open document is found through the root of the database, so without this the relink
    // would have no document to work in.
    relink.dataBase->SetRootUID(root);
    const UID first = relink.dataBase->NewUID(kRelinkDocumentBoss);
    const UID second = relink.dataBase->NewUID(kRelinkDocumentBoss);
    relink.object = relink.dataBase->NewUID(kRelinkDocumentBoss);
    // In handedOn, nullopt means that nothing is left: no continuation is asked for and the holder
    // is cleared. A list means that exactly those targets are passed on and stay held.
    struct Case {
        std::string selection;
        std::vector<UID> targets;
        std::vector<std::string> relinkedTo;
        std::optional<std::vector<UID>> handedOn;
    };
    const std::string chosen = Selection({grey});
    // Nothing chosen is a download that failed: the target keeps its link, and the relink still goes on.
    for (const Case& item : {Case{"[]", {relink.object}, {}, std::nullopt},
                             Case{"[]", {first, relink.object}, {}, std::vector<UID>{first}},
                             Case{chosen, {relink.object}, {grey}, std::nullopt},
                             Case{chosen, {first, second, relink.object}, {grey}, std::vector<UID>{first, second}}}) {
        SCOPED_TRACE(testing::Message() << item.selection << " " << item.targets.size());
        relink.pending = true;
        relink.done = 0;
        relink.relinkedTo.clear();
        relink.continuedEmbedded.clear();
        relink.targets = UIDList(relink.dataBase.get(), item.targets);
        // Starts as the full list, so the checks below can see whether the holder was cleared or
        // cut down to the targets still to do.
        relink.held = relink.targets;
        cloudplacing::RelinkToCloudAsset(item.selection);
        // Holds for the empty choice too: a relink that stayed pending would be taken up by the
        // next choice made in the picker.
        EXPECT_EQ(relink.done, 1);
        EXPECT_FALSE(relink.pending);
        EXPECT_EQ(relink.relinkedTo, item.relinkedTo);
        if (!item.handedOn) {
            EXPECT_TRUE(relink.continuedEmbedded.empty());
            EXPECT_FALSE(relink.held);
            continue;
        }
        ASSERT_EQ(relink.continuedEmbedded.size(), 1u);
        // Compared as plain UIDs, since the expected values are kept without a database.
        EXPECT_EQ(std::vector<UID>(relink.continuedEmbedded[0].begin(), relink.continuedEmbedded[0].end()),
                  *item.handedOn);
        ASSERT_TRUE(relink.held);
        EXPECT_EQ(std::vector<UID>(relink.held->begin(), relink.held->end()), *item.handedOn);
    }
    // With nothing pending, a choice relinks nothing.
    relink.relinkedTo.clear();
    // The last round left its object and targets in place and ended the relink, so only the
    // pending flag keeps this choice from being used.
    cloudplacing::RelinkToCloudAsset(chosen);
    EXPECT_TRUE(relink.relinkedTo.empty());
    TheRelink() = {};
}

TEST_F(CloudAssetPlacementTest, ARelinkToAGeneratedAssetLogsHowItEndedAndOneWhoseTargetIsGoneEndsAtOnce)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    Relink& relink = TheRelink();
    relink.dataBase = DBUtils::CreateDataBase({"TEST"});
    relink.dataBase->SetRootUID(relink.dataBase->NewUID(kRelinkDocumentBoss));
    relink.object = relink.dataBase->NewUID(kRelinkDocumentBoss);
    // The object is the only target, so nothing is handed on and the events come from this one
    // relink.
    relink.targets = UIDList(relink.dataBase.get(), {relink.object});
    for (const ErrorCode answer : {kSuccess, kFailure}) {
        // Events gather across calls, so they are cleared to let the single expected value be
        // compared each round.
        SDMUsageLoggingManager::GetInstance().Clear();
        relink.pending = true;
        relink.answer = answer;
        cloudplacing::RelinkToCloudAsset(Selection({harbour}));
        // A relink logs only how it ended, with no "Initiated" before it as there is when a
        // picture is placed.
        EXPECT_EQ(PlacementEvents(), std::vector<std::string>{answer == kSuccess ? "successful" : "failed"});
    }
    // The list is not cleared between the two rounds, so it shows that the relinker was reached
    // both times, also when it answered with a failure.
    EXPECT_EQ(relink.relinkedTo.size(), 2u);

    struct Case {
        std::int32_t documentId;
        UID link;
    };
    // The document was closed meanwhile, or the link is not one of its objects.
    for (const Case& item : {Case{kRelinkDocumentKey + 1, kInvalidUID}, Case{kRelinkDocumentKey, UID{987654}}}) {
        SCOPED_TRACE(item.documentId);
        SDMUsageLoggingManager::GetInstance().Clear();
        relink.pending = true;
        relink.done = 0;
        relink.relinkedTo.clear();
        relink.continuedEmbedded.clear();
        relink.documentId = item.documentId;
        relink.link = item.link;
        cloudplacing::RelinkToCloudAsset(Selection({harbour}));
        // The relink is ended although nothing could be done, so it does not wait on for a target
        // that is gone. No event is expected either, although the asset is a generated one.
        EXPECT_EQ(relink.done, 1);
        EXPECT_TRUE(relink.relinkedTo.empty());
        EXPECT_TRUE(relink.continuedEmbedded.empty());
        EXPECT_TRUE(PlacementEvents().empty());
    }
    TheRelink() = {};
}

TEST_F(CloudAssetPlacementTest, TheDocumentIsNamedByItsKindInThePlacementEvent)
{
    const std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
    // Created in a database and not on its own as in the fixture, because the cases give the
    // document its file by setting it on that database.
    const InterfacePtr<IDocument> document(UIDRef(dataBase.get(), dataBase->NewUID(kDocumentBoss)));
    const auto onDisk = profile_.Path() / "Flyer.tysd";
    std::ofstream(onDisk) << "flyer";
    const std::string live = KeepInCloud("Board.tysd", "document/vnd.corvane.tessary.live+rhm");
    const std::string plain = KeepInCloud("Plan.tysd", "document/vnd.corvane.tessary+rhm");
    const std::string other = KeepInCloud("Sheet.tysd", "text/plain");
    struct Case {
        TyFile file;
        std::string reference;
        std::string label;
    };
    // A file here names it, whatever the cloud holds; else the cloud's kind, or nothing for a kind it does not know.
    for (const Case& item :
         {Case{TyFile(onDisk), live, "local document"},
          Case{TyFile(profile_.Path() / "Gone.tysd"), "", "unsaved document"}, Case{TyFile(), live, "tysdl document"},
          Case{TyFile(), plain, "tysdc document"}, Case{TyFile(), other, ""}}) {
        dataBase->SetSysFile(item.file);
        TheFront().cloud = {.reference = item.reference};
        EXPECT_EQ(cloudplacing::DocumentKindLabel(document.get()), item.label) << item.reference;
    }
    // No document gives an empty label, the same answer as for a cloud kind that is not known.
    EXPECT_EQ(cloudplacing::DocumentKindLabel(nullptr), "");
}

TEST_F(CloudAssetPlacementTest, WithoutAFrontDocumentNothingIsPlaced)
{
    const std::string harbour = KeepInCloud("harbour.png", kGeneratedImage);
    TheFront().title.clear();
    // Declared before the call and kept until the end of the test, so the assertion raised while
    // placing is taken as expected.
    const ExpectedAssertions expected{"no front doc to place this file on"};
    cloudplacing::PlaceCloudAssets(Selection({harbour}));
    EXPECT_THAT(TheScene().imported, testing::IsEmpty());
}

} // namespace
