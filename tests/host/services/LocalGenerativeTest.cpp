/*
 * Checks generated pictures from drawing to deletion, and the records kept of panel requests and
 * usage events. The drawing test needs no session; the others share a fixture that registers the
 * host module and works on documents made through DocumentList. Frames hold a set of variations of
 * which one is shown, and the utilities find, step through, place and delete them by URI. The
 * service, the extension record and the usage log are single instances for the whole process, so
 * they have to be reset or cleared between tests. No document has a view in front, so image
 * requests end where a selected frame would be needed.
 */
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/services/GeneratedPictures.h"
#include "host/services/LocalExtensions.h"
#include "host/services/LocalGenerativeRequests.h"
#include "host/services/LocalGenerativeService.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/extensions/IExtensionActivityLog.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/generative/ISDMUsageLoggingUtils.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "platform/lumo/scrivet/Image.h"

#include <gtest/gtest.h>

namespace {

using Picture = IGeneratedImageRecord::Picture;

// Stays 0 by 0 for bytes that do not decode, so a failed drawing shows up as a wrong size.
struct Size {
    int width = 0, height = 0;
};

/// The size of the PNG picture, or 0 by 0 when the bytes are none.
Size SizeOf(const std::string& png)
{
    const auto picture = lumoui::scrivet::DecodeImage(png);
    if (!picture)
        return {};
    const auto size = picture->GetSize();
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

TEST(GeneratedPicturesTest, EachPromptAndVariationHasAPictureOfItsOwnAtTheSizeAsked)
{
    const std::string first = GeneratedPictures::Draw("a red sky", 1, 120, 80);
    const Size size = SizeOf(first);
    EXPECT_EQ(size.width, 120);
    EXPECT_EQ(size.height, 80);
    // The same prompt, variation and size give the same bytes, so a picture can be drawn again;
    // changing the variation or the prompt alone changes them.
    EXPECT_EQ(GeneratedPictures::Draw("a red sky", 1, 120, 80), first);
    EXPECT_NE(GeneratedPictures::Draw("a red sky", 2, 120, 80), first);
    EXPECT_NE(GeneratedPictures::Draw("a blue sea", 1, 120, 80), first);

    // Sizes that no picture can have are brought within reason.
    const Size tiny = SizeOf(GeneratedPictures::Draw("", 1, 0, -5));
    // Zero and -5 are both raised to the smallest side, 8.
    EXPECT_EQ(tiny.width, 8);
    EXPECT_EQ(tiny.height, 8);
    // A width of 100000 is cut to 2048, the largest side.
    EXPECT_EQ(SizeOf(GeneratedPictures::Draw("dunes", 3, 100000, 10)).width, 2048);
}

class LocalGenerativeTest : public testing::Test {
protected:
    // The service outlives each test, so what an earlier one told it is dropped first.
    LocalGenerativeTest() { LocalGenerativeService::Instance().Reset(); }
    ~LocalGenerativeTest() override
    {
        // Documents are closed here, while the execution context and the other members still
        // exist.
        list_->CloseAll();
        LocalGenerativeService::Instance().Reset();
        LocalExtensions::Instance().Reset();
    }

    // Puts a 100 by 100 frame on the document's target layer. The text "words" is passed for each
    // kind, and a later test uses it as something that is no generated picture's URI.
    UIDRef NewFrame(IDocument* document, IFrameContent::Kind kind = IFrameContent::Kind::kEmpty)
    {
        return FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)),
                                          {0, 0, 100, 100}, kind, ZqString::Literal("words"));
    }

    ExecutionContext context_;
    // Has to stay before the list and the utilities below, which are looked up once the module is
    // registered.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    Utils<IGeneratedAssetUtils> variations_;
};

TEST_F(LocalGenerativeTest, AFrameThatShowsAGeneratedPictureHasItsVariationsToStepThrough)
{
    ASSERT_TRUE(variations_);
    IDocument* document = list_->New();
    const UIDRef frame = NewFrame(document);
    // Lies in a second document, to show that pictures belong to the document and frame that hold
    // them.
    const UIDRef other = NewFrame(list_->New());
    EXPECT_EQ(variations_->GetLinkURI(frame), "");
    // Gives the frame three variations at once, each with its number and URI.
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(
                  frame, "dunes", {{1, "generated:d/1", "1"}, {2, "generated:d/2", "2"}, {3, "generated:d/3", "3"}}),
              kSuccess);

    // The first picture of the list is the one shown.
    EXPECT_EQ(variations_->GetLinkURI(frame), "generated:d/1");
    // The URI of one variation finds the whole set: asked for the second, the record has all
    // three, and its current number is still 1, the one the frame shows.
    const auto record = variations_->GetVariations("generated:d/2");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->prompt, "dunes");
    ASSERT_EQ(record->variations.size(), 3u);
    EXPECT_EQ(record->variations[2].uri, "generated:d/3");
    EXPECT_EQ(record->currentId, 1);
    EXPECT_FALSE(variations_->GetVariations("generated:elsewhere/1"));
    // It is a generated asset of its own document only.
    EXPECT_TRUE(variations_->IsGeneratedAsset("generated:d/2", DocumentList::DataBaseOf(*document)));
    // The asset exists but in the other document, so the answer depends on the database; a null
    // database answers no.
    EXPECT_FALSE(variations_->IsGeneratedAsset("generated:d/2", other.GetDataBase()));
    EXPECT_FALSE(variations_->IsGeneratedAsset("generated:d/2", nullptr));

    // True steps forward and false steps back. There is no wrap at the ends, so the first has
    // nothing before it and the third nothing after it.
    EXPECT_EQ(variations_->GetAdjacentVariation("generated:d/1", true), "generated:d/2");
    EXPECT_EQ(variations_->GetAdjacentVariation("generated:d/2", false), "generated:d/1");
    EXPECT_FALSE(variations_->GetAdjacentVariation("generated:d/1", false));
    EXPECT_FALSE(variations_->GetAdjacentVariation("generated:d/3", true));

    // Success is answered with the frame itself, and a refusal with kInvalidUIDRef.
    EXPECT_EQ(variations_->PlaceVariation(frame, "generated:d/3"), frame);
    EXPECT_EQ(variations_->GetLinkURI(frame), "generated:d/3");
    // Asked through the first picture's URI, the record now gives 3, so the current number follows
    // the frame and not the URI asked with.
    EXPECT_EQ(variations_->GetVariations("generated:d/1")->currentId, 3);
    // A frame takes only its own pictures.
    EXPECT_EQ(variations_->PlaceVariation(other, "generated:d/1"), kInvalidUIDRef);
    EXPECT_EQ(variations_->PlaceVariation(frame, "generated:elsewhere/1"), kInvalidUIDRef);
    // The refused placement left the other frame without a generated picture.
    EXPECT_EQ(variations_->GetLinkURI(other), "");
}

TEST_F(LocalGenerativeTest, AFramesOwnPictureOrTextIsNoGeneratedImage)
{
    ASSERT_TRUE(variations_);
    IDocument* document = list_->New();
    const UIDRef picture = NewFrame(document, IFrameContent::Kind::kPicture);
    const UIDRef text = NewFrame(document, IFrameContent::Kind::kText);
    // The frame does hold a picture, but not a generated one, so it has no URI to give.
    EXPECT_EQ(variations_->GetLinkURI(picture), "");
    EXPECT_EQ(variations_->GetLinkURI(text), "");
    EXPECT_FALSE(variations_->GetVariations("words"));
}

// Without a view in front there is no selected frame for a request to fill: it is dropped, and nothing runs.
TEST_F(LocalGenerativeTest, ARequestWithoutASelectedGraphicFrameIsDropped)
{
    // Commands enter through the activity log, while their effect is watched on the request
    // object, so this covers the way from one to the other.
    const Utils<IExtensionActivityLog> activity;
    const auto requests = FromApplication<ILocalGenerativeRequests>();
    ASSERT_TRUE(activity);
    ASSERT_TRUE(requests);
    list_->New();
    // Compared as a difference, so tasks that were already listed do not matter.
    const std::size_t tasks = TaskMonitor::Instance().GetTasks().size();
    activity->NoteCommand(kGenAIPanelExtension, "textToImageGenerate", R"({"prompt":"dunes"})");
    // Aborting while nothing runs is accepted, and the command carries no payload.
    activity->NoteCommand(kGenAIPanelExtension, "abortOperation", std::nullopt);
    EXPECT_FALSE(requests->IsRunning());
    EXPECT_FALSE(requests->Poll());
    EXPECT_EQ(TaskMonitor::Instance().GetTasks().size(), tasks);
    EXPECT_EQ(LocalExtensions::Instance().commands.size(), 2u) << "the commands are recorded all the same";
}

TEST_F(LocalGenerativeTest, AssetsAreImagesAndDeletingOneTakesItFromEveryFrameThatHoldsIt)
{
    ASSERT_TRUE(variations_);
    IDocument* document = list_->New();
    const UIDRef shows = NewFrame(document);
    const UIDRef sibling = NewFrame(document);
    ASSERT_EQ(
        FrameCommands::ShowGeneratedPictures(shows, "dunes", {{1, "generated:d/1", "1"}, {2, "generated:d/2", "2"}}),
        kSuccess);
    ASSERT_EQ(
        FrameCommands::ShowGeneratedPictures(sibling, "dunes", {{1, "generated:d/1", "1"}, {2, "generated:d/2", "2"}}),
        kSuccess);
    // Both frames now hold the same two pictures, but one shows the first and this one the second.
    // The counts below rest on that difference.
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(sibling, 2), kSuccess);
    EXPECT_EQ(variations_->GetAssetKind("generated:d/2"), kGeneratedImageKind);
    // An ordinary file name has no asset kind, which is told apart from a kind by an empty
    // optional.
    EXPECT_EQ(variations_->GetAssetKind("photo.png"), std::nullopt);

    UIDList placed;
    // Counts frames that show the picture: the sibling holds it too but shows the second, so the
    // answer is 1.
    EXPECT_EQ(variations_->CountPlacements("generated:d/1", placed), 1);
    EXPECT_EQ(placed.GetRef(0), shows);
    EXPECT_EQ(variations_->CountPlacements("generated:elsewhere/1", placed), 0);

    // The frame that showed it moves on to the one left; the sibling keeps showing its own.
    variations_->CountPlacements("generated:d/1", placed);
    // The list names just the frame that shows the picture, yet it also leaves the sibling's set,
    // and afterwards no record is found for it.
    variations_->DeleteVariation("generated:d/1", placed, true);
    EXPECT_EQ(variations_->GetLinkURI(shows), "generated:d/2");
    EXPECT_EQ(variations_->GetLinkURI(sibling), "generated:d/2");
    EXPECT_EQ(variations_->GetVariations("generated:d/2")->variations.size(), 1u);
    EXPECT_FALSE(variations_->GetVariations("generated:d/1"));

    // The last one goes: the frames become empty frames.
    variations_->CountPlacements("generated:d/2", placed);
    // Two now, since the first frame has moved on to the picture that the sibling shows already.
    EXPECT_EQ(placed.Length(), 2);
    variations_->DeleteVariation("generated:d/2", placed, true);
    // A frame that loses its last variation turns back into an empty one instead of pointing at a
    // picture that is gone.
    EXPECT_EQ(InterfacePtr<IFrameContent>(shows)->GetKind(), IFrameContent::Kind::kEmpty);
    EXPECT_EQ(variations_->GetLinkURI(sibling), "");

    // Each deletion is a step of the history.
    const InterfacePtr<IUndoHistory> history = FromSession<IUndoHistory>();
    ASSERT_TRUE(history);
    IDataBase* dataBase = DocumentList::DataBaseOf(*document);
    const UIDRef root(dataBase, dataBase->GetRootUID());
    history->Undo(2, root);
    // Undoing the last deletion brings the second picture back, and undoing the one before it
    // returns the frame to the first.
    EXPECT_EQ(variations_->GetLinkURI(shows), "generated:d/2");
    history->Undo(2, root);
    EXPECT_EQ(variations_->GetLinkURI(shows), "generated:d/1");
}

// The panel's own image requests are drawn here, for the selected graphic frame (there is none without a view in
// front); anything else it hands on is the remote service's, and refused.
TEST_F(LocalGenerativeTest, ThePanelsImageRequestsNeedAFrameAndAnythingElseIsRefused)
{
    ASSERT_TRUE(variations_);
    constexpr char kNoFrame[] = "Select a graphic frame for the images first.";
    constexpr char kRemote[] = "The generative service is not reachable from this machine.";
    // The first two rows name image commands with an object as payload, so they get as far as
    // needing a frame. The third has the right command but a string as payload and is refused like
    // an unknown one, as are texts that are no JSON object.
    const struct {
        const char* command;
        const char* output;
    } cases[] = {
        {R"({"command":"textToImageGenerate","payload":{"prompt":"dunes"}})", kNoFrame},
        {R"({"command":"generateEffect","payload":{"prompt":"marble"}})", kNoFrame},
        {R"({"command":"textToImageGenerate","payload":"dunes"})", kRemote},
        {R"({"command":"deleteEverything","payload":{}})", kRemote},
        {R"({"command":7})", kRemote},
        {"[1,2,3]", kRemote},
        {"not json", kRemote},
        {"", kRemote},
    };
    for (const auto& [command, expected] : cases) {
        // Names the row in a failure message, since the checks are the same for each.
        SCOPED_TRACE(command);
        std::string output;
        // Both kinds of refusal return false, so the message in the output is what tells them
        // apart.
        EXPECT_FALSE(variations_->RunPanelCommand(command, output));
        EXPECT_EQ(output, expected);
    }
    // Each command is recorded before or despite its refusal, the malformed and empty ones
    // included: eight rows, eight records.
    EXPECT_EQ(LocalGenerativeService::Instance().panelCommands.size(), std::size(cases));
}

// What a panel is about to ask is kept beside the count of its text requests, in order, until the service is reset.
TEST_F(LocalGenerativeTest, TheTextsOfRequestsAreKeptInOrderBesideTheirCount)
{
    const Utils<IGenerativeFeatureUtils> features;
    ASSERT_TRUE(features);
    features->NoteRequestText("Shorten this headline");
    features->NoteTextRequest();
    features->NoteRequestText("");
    // Refers to the live instance, not to a copy, so the reset further down shows through it.
    const LocalGenerativeService& service = LocalGenerativeService::Instance();
    // An empty text is kept as an entry of its own, so positions in the list match the calls.
    EXPECT_EQ(service.requestTexts, (std::vector<std::string>{"Shorten this headline", ""}));
    // Two texts but a count of 1: noting a text does not count as a request, which has its own
    // call.
    EXPECT_EQ(service.textRequests, 1);
    LocalGenerativeService::Instance().Reset();
    EXPECT_TRUE(service.requestTexts.empty());
}

TEST_F(LocalGenerativeTest, EveryWayOfLoggingUsageEndsInTheOneLogInOrderAndKeepsItsWay)
{
    using Channel = SDMUsageLoggingManager::Channel;
    SDMUsageLoggingManager& log = SDMUsageLoggingManager::GetInstance();
    // The log is shared by the whole process, so entries of earlier tests must go before the order
    // is compared.
    log.Clear();
    // The last argument is what GetWorkflow gives back, so it serves as a label for the way each
    // event came in.
    const auto event = [](const char* name) { return TySDMEvent("Creation", "Test", "click", name); };
    variations_->LogAnalyticsEvent(event("assets"));
    Utils<ISDMUsageLoggingUtils>()->LogLaunchEvent(event("launch"));
    log.LogUsageEvent(event("manager"), true);
    Utils<ISDMUsageLoggingUtils>()->LogEvent(event("utility"));
    Utils<ExtensionPanelUtils>()->LogUsageEvent(event("panels"));

    // Logging through the extension panels ends in the manager's channel, which is why that
    // channel stands here twice.
    const std::pair<Channel, const char*> expected[] = {{Channel::kGeneratedAssets, "assets"},
                                                        {Channel::kUtilityLaunch, "launch"},
                                                        {Channel::kManager, "manager"},
                                                        {Channel::kUtilityEvent, "utility"},
                                                        {Channel::kManager, "panels"}};
    const auto entries = log.Entries();
    // Fatal on purpose: the loop indexes the expected rows by the log's length, and more entries
    // than rows would read past them.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].channel, expected[i].first) << i;
        EXPECT_EQ(entries[i].event.GetWorkflow(), expected[i].second) << i;
    }
    // The events labelled "manager" and "panels".
    EXPECT_EQ(log.Events(Channel::kManager).size(), 2u);

    // Resetting the generative service forgets what it was told, and only that.
    LocalGenerativeService::Instance().Reset();
    EXPECT_TRUE(log.Events(Channel::kGeneratedAssets).empty());
    // Of the five entries, the one that came through the generated assets is gone and four stay.
    EXPECT_EQ(log.Entries().size(), 4u);
    // Leaves nothing for later tests, as the fixture does not clear this log.
    log.Clear();
}

} // namespace
