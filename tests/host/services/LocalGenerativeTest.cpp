#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/services/GeneratedPictures.h"
#include "host/services/LocalExtensions.h"
#include "host/services/LocalGenerativeRequests.h"
#include "host/services/LocalGenerativeService.h"
#include "hostlib/extensions/IExtensionActivityLog.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "platform/lumo/scrivet/Image.h"

#include <gtest/gtest.h>

namespace {

using Picture = IGeneratedImageRecord::Picture;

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
    EXPECT_EQ(GeneratedPictures::Draw("a red sky", 1, 120, 80), first);
    EXPECT_NE(GeneratedPictures::Draw("a red sky", 2, 120, 80), first);
    EXPECT_NE(GeneratedPictures::Draw("a blue sea", 1, 120, 80), first);

    // Sizes that no picture can have are brought within reason.
    const Size tiny = SizeOf(GeneratedPictures::Draw("", 1, 0, -5));
    EXPECT_EQ(tiny.width, 8);
    EXPECT_EQ(tiny.height, 8);
    EXPECT_EQ(SizeOf(GeneratedPictures::Draw("dunes", 3, 100000, 10)).width, 2048);
}

class LocalGenerativeTest : public testing::Test {
protected:
    LocalGenerativeTest() { LocalGenerativeService::Instance().Reset(); }
    ~LocalGenerativeTest() override
    {
        list_->CloseAll();
        LocalGenerativeService::Instance().Reset();
        LocalExtensions::Instance().Reset();
    }

    UIDRef NewFrame(IDocument* document, IFrameContent::Kind kind = IFrameContent::Kind::kEmpty)
    {
        return FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)),
                                          {0, 0, 100, 100}, kind, ZqString::Literal("words"));
    }

    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    Utils<IGeneratedAssetUtils> variations_;
};

TEST_F(LocalGenerativeTest, AFrameThatShowsAGeneratedPictureHasItsVariationsToStepThrough)
{
    ASSERT_TRUE(variations_);
    IDocument* document = list_->New();
    const UIDRef frame = NewFrame(document);
    const UIDRef other = NewFrame(list_->New());
    EXPECT_EQ(variations_->GetLinkURI(frame), "");
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(
                  frame, "dunes", {{1, "generated:d/1", "1"}, {2, "generated:d/2", "2"}, {3, "generated:d/3", "3"}}),
              kSuccess);

    EXPECT_EQ(variations_->GetLinkURI(frame), "generated:d/1");
    const auto record = variations_->GetVariations("generated:d/2");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->prompt, "dunes");
    ASSERT_EQ(record->variations.size(), 3u);
    EXPECT_EQ(record->variations[2].uri, "generated:d/3");
    EXPECT_EQ(record->currentId, 1);
    EXPECT_FALSE(variations_->GetVariations("generated:elsewhere/1"));

    EXPECT_EQ(variations_->GetAdjacentVariation("generated:d/1", true), "generated:d/2");
    EXPECT_EQ(variations_->GetAdjacentVariation("generated:d/2", false), "generated:d/1");
    EXPECT_FALSE(variations_->GetAdjacentVariation("generated:d/1", false));
    EXPECT_FALSE(variations_->GetAdjacentVariation("generated:d/3", true));

    EXPECT_EQ(variations_->PlaceVariation(frame, "generated:d/3"), frame);
    EXPECT_EQ(variations_->GetLinkURI(frame), "generated:d/3");
    EXPECT_EQ(variations_->GetVariations("generated:d/1")->currentId, 3);
    // A frame takes only its own pictures.
    EXPECT_EQ(variations_->PlaceVariation(other, "generated:d/1"), kInvalidUIDRef);
    EXPECT_EQ(variations_->PlaceVariation(frame, "generated:elsewhere/1"), kInvalidUIDRef);
    EXPECT_EQ(variations_->GetLinkURI(other), "");
}

TEST_F(LocalGenerativeTest, AFramesOwnPictureOrTextIsNoGeneratedImage)
{
    ASSERT_TRUE(variations_);
    IDocument* document = list_->New();
    const UIDRef picture = NewFrame(document, IFrameContent::Kind::kPicture);
    const UIDRef text = NewFrame(document, IFrameContent::Kind::kText);
    EXPECT_EQ(variations_->GetLinkURI(picture), "");
    EXPECT_EQ(variations_->GetLinkURI(text), "");
    EXPECT_FALSE(variations_->GetVariations("words"));
}

// Without a view in front there is no selected frame for a request to fill: it is dropped, and nothing runs.
TEST_F(LocalGenerativeTest, ARequestWithoutASelectedGraphicFrameIsDropped)
{
    const Utils<IExtensionActivityLog> activity;
    const auto requests = FromApplication<ILocalGenerativeRequests>();
    ASSERT_TRUE(activity);
    ASSERT_TRUE(requests);
    list_->New();
    const std::size_t tasks = TaskMonitor::Instance().GetTasks().size();
    activity->NoteCommand(kGenAIPanelExtension, "textToImageGenerate", R"({"prompt":"dunes"})");
    activity->NoteCommand(kGenAIPanelExtension, "abortOperation", std::nullopt);
    EXPECT_FALSE(requests->IsRunning());
    EXPECT_FALSE(requests->Poll());
    EXPECT_EQ(TaskMonitor::Instance().GetTasks().size(), tasks);
    EXPECT_EQ(LocalExtensions::Instance().commands.size(), 2u) << "the commands are recorded all the same";
}

} // namespace
