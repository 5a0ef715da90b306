// The asset panel's events as the host's handlers take them: places and embeds through the host's import, relinks
// answered request by request, and whatever shape of payload a panel may send.
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/links/AssetFolder.h"
#include "host/links/AssetRelink.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekVeskExtension.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/extensions/ExtensionHost.h"
#include "tests/plugin/extensions/FakeEngine.h"
#include "tests/plugin/extensions/vesk/VeskFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using vesk_test::PlacePayload;
using vesk_test::SuppliedAsset;

// Each test plays the panel: it raises events or hands a payload straight to the import service,
// then reads the result from the document's items, their links, the alerts shown and the global
// error code. The constructor points host-wide settings at the test's own (asset folder, alert
// presenter, event handlers) and the destructor puts them back, so a new setting changed here
// needs its counterpart there.
class AssetPanelTest : public vesk_test::FrontDocumentTest {
protected:
    AssetPanelTest()
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        // The test's own assets: two pictures, a drawing that no frame shows, and, beside the folder, a picture
        // that no address may reach.
        assets_.Write("buoy.png", SuppliedAsset("buoy.png"));
        // SuppliedAsset reads from AssetFolder::Folder(), so the copies are made before
        // SetFolderForTesting sends that folder elsewhere. This one also changes its name, and
        // "harbour-badge.png" does not exist in the test's folder.
        assets_.Write("badge.png", SuppliedAsset("harbour-badge.png"));
        assets_.Write("chart.svg", SuppliedAsset("tide-chart.svg"));
        outside_.Write("secret.png", SuppliedAsset("buoy.png"));
        // The link has an ordinary name inside the asset folder but leads outside it. A check of
        // the address text alone would let it through; only resolving the path shows where it
        // ends.
        std::filesystem::create_symlink(outside_ / "secret.png", assets_ / "link.png");
        AssetFolder::SetFolderForTesting(assets_.Path());
        // From here on, events raised through the event manager reach the wrapper's handlers; the
        // destructor unregisters them.
        FromSession<IZekVeskExtensionEventsWrapper>()->RegisterEventHandlers();

        OpenDocument();
        // Alerts are collected instead of shown, and 1 is returned as the answer to each. The text
        // is kept as translated, so the English messages that the tests expect rest on the locale
        // set above.
        presenter_ = CAlert::SetPresenter([this](const ZqString& message) {
            alerts_.push_back(message.Translated().GetUTF8String());
            return 1;
        });
    }
    ~AssetPanelTest() override
    {
        // The test's presenter captures this, so it has to be gone before the fixture is.
        CAlert::SetPresenter(presenter_);
        FromSession<IZekVeskExtensionEventsWrapper>()->UnregisterEventHandlers();
        CloseDocuments();
        AssetFolder::SetFolderForTesting(std::nullopt);
    }

    // The default extension is the id that AssetPanelReadyTest writes into its manifest; a test
    // passes another one to play a foreign sender. The product is fixed to "TYPX", so an event for
    // another product has to be raised directly.
    void Raise(const std::string& type, const std::string& data, const std::string& extension = "7c41e0b9")
    {
        FromApplication<IZekEventManager>()->RaiseEvent(ZekEvent{"TYPX", extension, type, data});
    }
    void Place(const std::string& data) { Raise("com.corvane.vesk.place", data); }

    // Counts the page items of the whole document. In these tests every item comes from an import,
    // so Items() - 1 is also the index in Loaded() of the newest one.
    [[nodiscard]] int32_t Items() const { return DocumentModel::CountPageItems(*dataBase_); }
    // The loaded items hang on the document's root and add up over several places: after four
    // single places, the next import starts at index 4.
    [[nodiscard]] UIDRef Loaded(int32_t index) const
    {
        const InterfacePtr<ILoadedPlaceItems> loaded(UIDRef(dataBase_, dataBase_->GetRootUID()));
        return loaded->GetNthItem(index);
    }
    // Gives one text for three states, so that a single comparison covers them: "none" without a
    // link, the address for a linked item, and the address followed by " embedded" for an embedded
    // one.
    [[nodiscard]] std::string LinkOf(const UIDRef& item) const
    {
        const InterfacePtr<ILinkedResource> resource(Utils<IItemLinkUtils>()->GetLinkResource(item));
        if (!resource)
            return "none";
        return resource->GetURI().GetURI() + (resource->IsEmbedded() ? " embedded" : "");
    }
    [[nodiscard]] int32_t LinkCreation() const
    {
        int32_t option = -1;
        Utils<ILinkEmbedUtils>()->GetLinkCreationOption(option);
        return option;
    }

    // As members, both folders outlive the destructor's body, so the host is pointed away from
    // them before they are removed.
    TempFolder assets_;
    TempFolder outside_;
    CAlert::Presenter presenter_;
    std::vector<std::string> alerts_;
};

// The asset that can be placed stands between two that cannot, so the test also shows that a
// failure neither stops the assets after it nor takes back those before it.
TEST_F(AssetPanelTest, PlacingThreeOfWhichTwoAreUnsupportedPlacesOneAndTellsTheCountsOnceAsOneStep)
{
    Place(PlacePayload({"qxms:chart.svg", "qxms:buoy.png", "qxms:chart.svg"}));

    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(LinkOf(Loaded(0)), "qxms:buoy.png");
    EXPECT_EQ(alerts_,
              std::vector<std::string>{"2 of 3 assets could not be imported: this kind of file cannot be placed."});
    // Two assets failed, yet the global error code stays at success: the alert alone tells of
    // them.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);

    const auto history = FromSession<IUndoHistory>();
    const UIDRef target(dataBase_, dataBase_->GetRootUID());
    // Three assets were tried and one was placed, but the user gets one step to undo, and undoing
    // it empties the document again.
    ASSERT_EQ(history->GetUndoStepCount(target), 1);
    EXPECT_EQ(history->GetUndoStepName(0, target).GetUTF8String(), "Import");
    history->Undo(1, target);
    EXPECT_EQ(Items(), 0);
}

TEST_F(AssetPanelTest, EmbedsOnlyForTheTextTrueAndEachItemThatTheEmbedLoaded)
{
    struct Case {
        const char* embed;
        const char* link;
    };
    for (const Case& c :
         {Case{"TRUE", "qxms:badge.png"}, Case{"yes", "qxms:badge.png"}, Case{"true", "qxms:badge.png embedded"}}) {
        // Each pass adds one item, so the last index is the one just placed. Only the exact
        // lower-case "true" embeds; "TRUE" and "yes" give a plain link.
        Place(PlacePayload({"qxms:badge.png"}, c.embed));
        EXPECT_EQ(LinkOf(Loaded(Items() - 1)), c.link) << c.embed;
    }
    // The JSON boolean true is no text "true".
    Place(R"({"source":"com.corvane.vesk","type":"asset","embed":true,"assetList":[{"path":"qxms:buoy.png"}]})");
    EXPECT_EQ(LinkOf(Loaded(Items() - 1)), "qxms:buoy.png");

    // These paths have no scheme, and the links still come out with "qxms:". Four items were
    // placed before, one in each of the three passes and one for the JSON boolean, so the two
    // embedded ones are numbers 4 and 5 and the total is 6.
    Raise("com.corvane.vesk.embed", PlacePayload({"buoy.png", "badge.png"}, "true"));
    EXPECT_EQ(Items(), 6);
    EXPECT_EQ(LinkOf(Loaded(4)), "qxms:buoy.png embedded");
    EXPECT_EQ(LinkOf(Loaded(5)), "qxms:badge.png embedded");
}

TEST_F(AssetPanelTest, TheLinkCreationOptionComesBackHoweverAnAssetsImportEnds)
{
    // The user's option copies assets into the document; an embed forces a link for each asset's import only.
    Utils<ILinkEmbedUtils>()->SetLinkCreationOption(ILinkEmbedUtils::kCopyIntoDocument);
    // The three lists end an import in three ways: a kind of file that cannot be placed, a file
    // that is missing, and a success. The option has to be back after each of them.
    for (const auto& paths : {std::vector<std::string>{"qxms:chart.svg"}, std::vector<std::string>{"qxms:gone.png"},
                              std::vector<std::string>{"qxms:badge.png"}}) {
        Raise("com.corvane.vesk.embed", PlacePayload(paths, "true"));
        EXPECT_EQ(LinkCreation(), ILinkEmbedUtils::kCopyIntoDocument) << paths.front();
    }
    // Only the third list loaded anything, which is why its item has index 0.
    EXPECT_EQ(LinkOf(Loaded(0)), "qxms:badge.png embedded");

    // Without an embed the option holds, and the asset comes in without a link.
    Place(PlacePayload({"qxms:buoy.png"}));
    EXPECT_EQ(LinkOf(Loaded(1)), "none");
}

TEST_F(AssetPanelTest, PlacedItemsGetAnElementOfTheStructureOnlyWhileThePreferenceAsks)
{
    const Utils<IXmlStructureUtils> structure;
    Place(PlacePayload({"qxms:buoy.png"}));
    EXPECT_EQ(structure->GetXMLReference(Loaded(0)), IXmlStructureUtils::kNullReference);

    FromSession<IPlacedStructurePreference>()->SetExamineStructure(true);
    // The drawing in the middle fails, so the two pictures become items 1 and 2 after the untagged
    // item 0, three in all.
    Place(PlacePayload({"qxms:buoy.png", "qxms:chart.svg", "qxms:badge.png"}));
    // Switched off before the first ASSERT, since a failing ASSERT leaves the test at once and
    // would leave the preference on.
    FromSession<IPlacedStructurePreference>()->SetExamineStructure(false);
    ASSERT_EQ(Items(), 3);
    const auto first = structure->GetXMLReference(Loaded(1));
    const auto second = structure->GetXMLReference(Loaded(2));
    EXPECT_NE(first, IXmlStructureUtils::kNullReference);
    EXPECT_NE(second, IXmlStructureUtils::kNullReference);
    EXPECT_NE(first, second);
    // An item that has its element already is not tagged again.
    EXPECT_EQ(structure->TagItems(UIDList(Loaded(1)), kInvalidUIDRef, 0, 0), kFailure);
    // The refused tagging is told by its return value only and leaves no global error behind.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);

    // Undoing the import takes the elements away with the items.
    FromSession<IUndoHistory>()->Undo(1, UIDRef(dataBase_, dataBase_->GetRootUID()));
    // One undo takes back the second import as a whole; the item placed first, in a step of its
    // own, stays.
    EXPECT_EQ(Items(), 1);
}

TEST_F(AssetPanelTest, PayloadsOfAnyShapeGiveTheirAlertOrNothingAndNoFileOutsideTheAssetsIsRead)
{
    // The full path of a file that exists and is a valid picture, so an address built from it
    // fails because of where it leads and not because nothing is there.
    const std::string escape = (outside_.Path() / "secret.png").string();
    struct Case {
        std::string data;
        std::vector<std::string> alerts;
        ErrorCode error = kSuccess;
    };
    // Each case that expects this text names a single asset, hence "1 of 1".
    const std::string inaccessible = "1 of 1 assets could not be imported: the file could not be found or read.";
    // Only text that is no JSON sets the error code. JSON of another shape is passed over without
    // error or alert, as are list entries whose path is empty, absent or no text. The backslashes
    // are unescaped twice, by C++ and by JSON, so the path meant is sub\buoy.png. In the last case
    // two assets fail for different reasons, and no alert is expected.
    const std::vector<Case> cases{
        {"not json", {}, kFailure},
        {"", {}, kFailure},
        {"[1,2]", {}},
        {R"({"source":"elsewhere","type":"asset","assetList":[{"path":"qxms:buoy.png"}]})", {}},
        {R"({"source":7,"type":"asset","assetList":[{"path":"qxms:buoy.png"}]})", {}},
        {R"({"source":"com.corvane.vesk","type":"picture","assetList":[{"path":"qxms:buoy.png"}]})", {}},
        {R"({"source":"com.corvane.vesk","type":"asset","assetList":{"path":"qxms:buoy.png"}})", {}},
        {R"({"source":"com.corvane.vesk","type":"asset","assetList":[]})", {}},
        {R"({"source":"com.corvane.vesk","type":"asset","assetList":[{"path":""},{},7,{"path":3}]})", {}},
        {PlacePayload({"qxms:../" + std::string(outside_.Path().filename()) + "/secret.png"}), {inaccessible}},
        {PlacePayload({"qxms:" + escape}), {inaccessible}},
        {PlacePayload({"file://" + escape}), {inaccessible}},
        {PlacePayload({"qxms://elsewhere/buoy.png"}), {inaccessible}},
        {PlacePayload({"qxms:..%2Fsecret.png"}), {inaccessible}},
        {PlacePayload({"qxms:sub\\\\buoy.png"}), {inaccessible}},
        {PlacePayload({"qxms:missing.png"}), {inaccessible}},
        {PlacePayload({"qxms:link.png"}), {inaccessible}},
        {PlacePayload({"qxms:chart.svg", "qxms:missing.png"}), {}},
    };
    for (const Case& c : cases) {
        // Alerts pile up in the fixture and the error code is global, so both are reset before
        // each case; otherwise the first failure would show in all that follow.
        alerts_.clear();
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        const auto stream = StreamUtil::CreatePointerStreamRead(c.data);
        // The payload goes to the import service directly, without the event in between, so the
        // error code and the alerts seen are those of the import.
        FromSession<IZekVeskExtensionImportHelper>()->ImportFromStream(nullptr, *stream, 0);
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), c.error) << c.data;
        EXPECT_EQ(alerts_, c.alerts) << c.data;
        EXPECT_EQ(Items(), 0) << c.data;
    }
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
}

/// A payload that notes how many bytes each read asks of it.
class CountingStream final : public IZqStream {
public:
    explicit CountingStream(std::string bytes)
        : bytes_(std::move(bytes))
    {
    }

    [[nodiscard]] bool IsReading() const override { return true; }
    [[nodiscard]] size_t GetSize() const override { return bytes_.size(); }
    [[nodiscard]] size_t GetPosition() const override { return position_; }
    // Clamping to the size keeps position_ within the bytes, which ReadBytes needs: substr throws
    // when its start lies past the end.
    void Seek(size_t position) override { position_ = std::min(position, bytes_.size()); }
    std::string_view ReadBytes(size_t count) override
    {
        // Notes the count as asked for, before substr cuts it to what is left. A final 952
        // therefore shows that the reader worked out the rest itself instead of asking for a full
        // block.
        asked.push_back(count);
        // The view points into bytes_, so it is valid only while the stream lives. It is shorter
        // than count near the end and empty at the end.
        const std::string_view read = std::string_view(bytes_).substr(position_, count);
        position_ += read.size();
        return read;
    }
    void WriteBytes(std::string_view) override { }

    std::vector<size_t> asked;

private:
    std::string bytes_;
    size_t position_ = 0;
};

TEST_F(AssetPanelTest, APayloadIsReadWholeInBlocksAndEndsAtItsFirstZeroByte)
{
    // Blocks of 1024 bytes, the last one short; a payload that fills its blocks ends with an empty read.
    for (const auto& [size, asked] : {std::pair{std::size_t{3000}, std::vector<size_t>{1024, 1024, 952}},
                                      std::pair{std::size_t{2048}, std::vector<size_t>{1024, 1024, 0}}}) {
        std::string payload = PlacePayload({"qxms:buoy.png"});
        // The spaces go in right after the opening brace, where JSON allows them, and bring the
        // payload to exactly size bytes. The payload must be shorter than size to begin with, or
        // the unsigned subtraction would wrap around.
        payload.insert(1, size - payload.size(), ' ');
        CountingStream stream(payload);
        FromSession<IZekVeskExtensionImportHelper>()->ImportFromStream(nullptr, stream, 0);
        // For 3000 bytes: 1024 + 1024 + 952. For 2048 bytes the two full blocks use up everything,
        // and the remaining request is for 0.
        EXPECT_EQ(stream.asked, asked) << size;
    }
    ASSERT_EQ(Items(), 2);

    // Long enough for several blocks, and one that ends on a block's edge.
    std::string padded = PlacePayload({"qxms:buoy.png"});
    padded.insert(1, 3000 - padded.size(), ' ');
    ASSERT_EQ(padded.size(), 3000);
    std::string edge = PlacePayload({"qxms:badge.png"});
    edge.insert(1, 2048 - edge.size(), ' ');
    Place(padded);
    Place(edge);
    // The zero byte is built with a count because a literal "\0" would be taken as an empty C
    // string and add nothing. If the reader went past it, the trailing text would make the payload
    // invalid JSON and nothing would be placed.
    Place(PlacePayload({"qxms:buoy.png"}) + std::string(1, '\0') + "trailing bytes that are no JSON");
    // Two items from the counted streams and one from each of the three events.
    EXPECT_EQ(Items(), 5);
}

TEST_F(AssetPanelTest, EventsFromAnotherExtensionOrWithoutADocumentDoNothing)
{
    // The type and data are those of a valid place; only the sender's id differs.
    Raise("com.corvane.vesk.place", PlacePayload({"qxms:buoy.png"}), "com.example.other");
    EXPECT_EQ(Items(), 0);

    // With no document in the front view a place has no target. It is dropped without an alert as
    // well, which the last check covers.
    view_->ShowDocument(nullptr);
    Place(PlacePayload({"qxms:buoy.png"}));
    EXPECT_EQ(Items(), 0);
    EXPECT_TRUE(alerts_.empty());
}

TEST_F(AssetPanelTest, TheReadyEventRecordsTheEndpointOnlyWithSchemeHostAndPort)
{
    const auto endpoint = FromSession<IAssetServerEndpoint>();
    // The first event lacks the port and the second is no JSON; neither may leave a partly filled
    // endpoint, so the host is still empty.
    Raise("com.corvane.vesk.ready", R"({"scheme":"qxms","host":"local"})");
    Raise("com.corvane.vesk.ready", "{broken");
    EXPECT_EQ(endpoint->GetHost(), "");
    // A port far beyond the range of an int32_t is clamped to the largest value instead of being
    // refused or converted blindly.
    Raise("com.corvane.vesk.ready", R"({"scheme":"qxms","host":"local","port":1e300})");
    EXPECT_EQ(endpoint->GetHost(), "local");
    EXPECT_EQ(endpoint->GetPort(), INT32_MAX);
}

/// The panel's script runs, as one that the test plays, so that what the host sends it can be read.
class AssetPanelReadyTest : public AssetPanelTest {
protected:
    AssetPanelReadyTest()
    {
        auto owned = std::make_unique<FakeEngine>();
        // The engine is handed over to the host just below, so this pointer only observes it and
        // must not be used once the destructor has set the engine to null.
        engine_ = owned.get();
        SetExtensionEngine(std::move(owned));
        extensions_.Write("assets/main.js", "");
        extensions_.Write("assets/manifest.json",
                          R"({"id": "7c41e0b9", "version": "1.0", "main": "main.js", "panels": [{"id": "main"}]})");
        // The extension's files have to be on disk before the host starts with this folder, and
        // the command that runs the panel's script can be given only after the start.
        ExtensionHost::Current()->Start({extensions_.Path()}, nullptr);
        FromApplication<IZekController>()->ExecuteCommand(kVeskPluginId, "assets", std::nullopt);
    }
    ~AssetPanelReadyTest() override
    {
        // The host is stopped while the engine is still set; only then is the engine taken away.
        ExtensionHost::Current()->Stop();
        SetExtensionEngine(nullptr);
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    }

    /// The data of each relink-mode event that the script was sent.
    [[nodiscard]] std::vector<nlohmann::json> ModesSent() const
    {
        std::vector<nlohmann::json> modes;
        // Throws if the panel's script never ran, so a failed set-up is not mistaken for "nothing
        // sent". A message without a type counts as one of another type.
        for (const auto& message : engine_->scripts.at(std::string(kVeskPluginId)).delivered)
            if (message.value("type", "") == "com.corvane.vesk.relink.mode")
                modes.push_back(message.at("event").at("data"));
        return modes;
    }

    FakeEngine* engine_ = nullptr;
    TempFolder extensions_;
};

TEST_F(AssetPanelReadyTest, AReadyPanelIsSentTheRelinkModeOnlyWhenOneWaitsForItAndThisProductRuns)
{
    const auto context = FromSession<IZekVeskExtensionContext>();
    const auto endpoint = FromSession<IAssetServerEndpoint>();
    const std::string ready = R"({"scheme":"qxms","host":"local","port":8})";

    // No mode stored, or one of another kind: the endpoint is kept and nothing is sent.
    Raise("com.corvane.vesk.ready", ready);
    // The first argument is the kind of the mode: 2 is not the kind a ready panel is told of,
    // whereas 1, used further down, is.
    context->SetRelinkMode(2, R"({"mode":"other"})");
    Raise("com.corvane.vesk.ready", ready);
    EXPECT_EQ(endpoint->GetPort(), 8);
    EXPECT_TRUE(ModesSent().empty());

    // A relink waits: the mode goes to the panel as it was stored, for the layout product and for all products.
    context->SetRelinkMode(1, R"({"mode":"relink","requestRef":"relink-9"})");
    Raise("com.corvane.vesk.ready", ready);
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kAllProducts, UILanguage::kEnglishUS));
    Raise("com.corvane.vesk.ready", ready);
    const nlohmann::json mode{{"mode", "relink"}, {"requestRef", "relink-9"}};
    // Two ready events came after the relink mode was stored, one under each product setting, so
    // the same mode was sent twice: sending it does not use it up.
    EXPECT_EQ(ModesSent(), (std::vector<nlohmann::json>{mode, mode}));

    // The editorial product records where the panel serves its assets and sends nothing.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    // Raised without Raise(), which would name "TYPX" as the product.
    FromApplication<IZekEventManager>()->RaiseEvent(
        ZekEvent{"QRLY", "7c41e0b9", "com.corvane.vesk.ready", R"({"scheme":"qxms","host":"editorial","port":9})"});
    EXPECT_EQ(endpoint->GetHost(), "editorial");
    EXPECT_EQ(endpoint->GetPort(), 9);
    // Still the two from before, although the relink mode is stored all this time.
    EXPECT_EQ(ModesSent().size(), 2u);
    // The mode belongs to the session's context and not to the fixture, so the test ends it
    // itself.
    context->EndRelinkSession();
}

TEST_F(AssetPanelTest, TheContextAnswersOnlyWhatItHolds)
{
    const auto context = FromSession<IZekVeskExtensionContext>();
    std::string requestRef = "untouched";
    int32_t documentId = 5;
    UID link{};
    UID resource{};
    UIDList targets;
    // On failure the output arguments keep their values; RequestRef() in AssetRelinkTest relies on
    // this to give an empty text when no request waits.
    EXPECT_EQ(context->GetPendingRelink(requestRef, documentId, link, resource, targets), kFailure);
    EXPECT_EQ(requestRef, "untouched");

    context->SetRelinkMode(1, "mode");
    std::string mode = "untouched";
    // Kind 1 is stored and kind 2 is asked for, so the answer is a failure and the text stays
    // untouched.
    EXPECT_EQ(context->GetRelinkMode(2, mode), kFailure);
    EXPECT_EQ(mode, "untouched");
    EXPECT_EQ(context->GetRelinkMode(1, mode), kSuccess);
    EXPECT_EQ(mode, "mode");

    context->SetPendingRelink("r1", 7, UID{3}, UID{4}, UIDList(dataBase_, {UID{3}}));
    EXPECT_EQ(context->GetPendingRelinkState(), 2);
    // Ending the session keeps the request waiting; clearing it keeps the mode.
    context->EndRelinkSession();
    EXPECT_FALSE(context->HasRelinkMode());
    // The request is still there but no longer complete: the end of the session emptied its
    // reference "r1" to "" and set its document 7 to -1, while link 3 is kept.
    ASSERT_EQ(context->GetPendingRelink(requestRef, documentId, link, resource, targets), kSuccess);
    EXPECT_EQ(requestRef, "");
    EXPECT_EQ(documentId, -1);
    EXPECT_EQ(link, UID{3});
    context->SetRelinkMode(1, "mode");
    context->ClearPendingRelink();
    EXPECT_FALSE(context->HasPendingRelink());
    EXPECT_TRUE(context->HasRelinkMode());
}

// Starts with three items that all link to the same picture, so a relink of one shows as a
// difference from the others.
class AssetRelinkTest : public AssetPanelTest {
protected:
    AssetRelinkTest()
    {
        Place(PlacePayload({"qxms:buoy.png", "qxms:buoy.png", "qxms:buoy.png"}));
        for (int32_t i = 0; i < 3; ++i)
            items_.Append(Loaded(i).GetUID());
    }

    // The reference of the request now waiting, or an empty text if there is none. It is read anew
    // for each request, since an answer counts only with the matching reference.
    [[nodiscard]] std::string RequestRef() const
    {
        std::string requestRef;
        int32_t documentId = 0;
        UID link{};
        UID resource{};
        UIDList targets;
        FromSession<IZekVeskExtensionContext>()->GetPendingRelink(requestRef, documentId, link, resource, targets);
        return requestRef;
    }
    // Two entries without a usable path come before the real one, so every answer sent this way
    // also checks that the handler goes on to the first entry that has a path.
    void Answer(const std::string& requestRef, const std::string& path)
    {
        Raise("com.corvane.vesk.relink", R"({"success":"true","requestRef":")" + requestRef
                                             + R"(","assetList":[{},{"path":""},{"path":")" + path + R"("}]})");
    }

    // Initialised after the base class's constructor, which opens the document, so dataBase_ is
    // already set here.
    UIDList items_{dataBase_};
};

TEST_F(AssetRelinkTest, ThreeMatchingAnswersRelinkTheThreeItemsInTurnAndEndTheSession)
{
    const auto context = FromSession<IZekVeskExtensionContext>();
    AssetRelink::Start(items_);
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(context->HasPendingRelink()) << i;
        const std::string requestRef = RequestRef();
        // An answer with another reference must change neither the item nor the waiting request;
        // the right answer that follows would otherwise find nothing to match.
        Answer("older-" + requestRef, "qxms:badge.png");
        EXPECT_EQ(LinkOf(items_.GetRef(i)), "qxms:buoy.png") << i;
        EXPECT_EQ(RequestRef(), requestRef);
        // A matching answer relinks item i and, while items remain, puts the next request in its
        // place, which the ASSERT at the top of the next turn checks. After the third one, both
        // the request and the mode are gone.
        Answer(requestRef, "qxms:badge.png");
        EXPECT_EQ(LinkOf(items_.GetRef(i)), "qxms:badge.png") << i;
        const InterfacePtr<IFrameContent> content(items_.GetRef(i));
        EXPECT_EQ(content->GetContent().GetUTF8String(), "badge.png");
    }
    EXPECT_FALSE(context->HasPendingRelink());
    EXPECT_EQ(context->GetRelinkModeKind(), 0);
}

TEST_F(AssetRelinkTest, AnswersWithoutSuccessOrAssetsOrForAClosedDocumentAsThePanelMeansThem)
{
    const auto context = FromSession<IZekVeskExtensionContext>();
    AssetRelink::Start(items_);
    const std::string requestRef = RequestRef();

    // Success with an empty list, and then an array that merely contains the word "success": both
    // leave the session as it was, with mode and request in place.
    Raise("com.corvane.vesk.relink", R"({"success":"true","requestRef":")" + requestRef + R"(","assetList":[]})");
    Raise("com.corvane.vesk.relink", "[\"success\"]");
    EXPECT_TRUE(context->HasRelinkMode());
    EXPECT_TRUE(context->HasPendingRelink());

    // An answer that lacks "success" ends the session but leaves the request.
    Raise("com.corvane.vesk.relink", R"({"requestRef":")" + requestRef + R"("})");
    EXPECT_FALSE(context->HasRelinkMode());
    EXPECT_TRUE(context->HasPendingRelink());

    // The user gave up.
    AssetRelink::Start(items_);
    // Giving up needs no request reference, and it clears both the mode and the request.
    Raise("com.corvane.vesk.relink", R"({"success":"false"})");
    EXPECT_FALSE(context->HasRelinkMode());
    EXPECT_FALSE(context->HasPendingRelink());
    EXPECT_EQ(LinkOf(items_.GetRef(0)), "qxms:buoy.png");

    // The document went: the request is cleared, the mode kept.
    AssetRelink::Start(items_);
    // Read while the document is open, so that the answer below matches its request and only the
    // closed document can stop it.
    const std::string last = RequestRef();
    view_->ShowDocument(nullptr);
    list_->CloseAll();
    Answer(last, "qxms:badge.png");
    EXPECT_TRUE(context->HasRelinkMode());
    EXPECT_FALSE(context->HasPendingRelink());
    context->EndRelinkSession();
}

TEST_F(AssetRelinkTest, AnAnswerNestedDeeplyIsReadWithoutRunningTheStackOut)
{
    AssetRelink::Start(items_);
    const std::string requestRef = RequestRef();
    // A reader that calls itself for each level would need 100,000 nested calls here. The usable
    // path stands after the nested entry, so the relink also proves that the entry was passed over
    // and reading went on.
    constexpr int kDepth = 100'000;
    const std::string nested = R"({"deep":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    Raise("com.corvane.vesk.relink", R"({"success":"true","requestRef":")" + requestRef + R"(","assetList":[)" + nested
                                         + R"(,{"path":"qxms:badge.png"}]})");
    EXPECT_EQ(LinkOf(items_.GetRef(0)), "qxms:badge.png");
    FromSession<IZekVeskExtensionContext>()->EndRelinkSession();
}

TEST_F(AssetRelinkTest, ARelinkToAnAddressOutsideTheAssetsChangesNothing)
{
    AssetRelink::Start(items_);
    const std::string escape = (outside_.Path() / "secret.png").string();
    // A copy that the cloud downloaded is reached through its cloud reference alone, never named by the panel.
    ASSERT_FALSE(FileUtils::HasProfileFolder());
    const TempFolder profile;
    FileUtils::SetProfileFolder(TyFile(profile.Path()));
    const std::filesystem::path download =
        FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Cloud")).GetPath() / "Downloads" / "3" / "copy.png";
    std::filesystem::create_directories(download.parent_path());
    // The download really exists and is a valid picture, so its refusal below is due to the
    // address. The asset folder is the test's own by now, and "buoy.png" has the same name there.
    std::ofstream(download, std::ios::binary) << SuppliedAsset("buoy.png");
    for (const std::string& path : {"file://" + escape, "qxms:" + escape, std::string("qxms:../secret.png"),
                                    "CorvaneCloudURI:" + download.string()}) {
        Answer(RequestRef(), path);
        EXPECT_EQ(LinkOf(items_.GetRef(0)), "qxms:buoy.png") << path;
        // Starting over puts item 0 first again with a fresh request, so each address is tried on
        // the same item whatever the previous answer did to the session.
        AssetRelink::Start(items_);
    }
    FromSession<IZekVeskExtensionContext>()->EndRelinkSession();
    // Unset before the temporary folder behind it is removed at the end of the test.
    FileUtils::SetProfileFolder(TyFile());
}

} // namespace
