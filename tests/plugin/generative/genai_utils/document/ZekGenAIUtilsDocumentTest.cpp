#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/documents/PlacedMedia.h"
#include "host/layout/LayoutView.h"
#include "host/links/LinkFiles.h"
#include "host/links/LinkObjects.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/document/IFrameTextLines.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Image.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "tests/plugin/generative/PictureDocumentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using picture_document::PictureDocumentTest;
using picture_document::SolidPNG;
using picture_document::WriteFile;

/// A case of a table: what it is, what the utility is given, and whether it answers yes.
template <typename Given>
struct Case {
    const char* what;
    Given given;
    bool yes;
};

/// A document in a view, whose selection the generative utility asks about.
class ZekGenAIUtilsDocumentTest : public PictureDocumentTest {
protected:
    UIDRef EmptyFrame(const ZqRect& bounds = {20, 20, 140, 100}) const
    {
        return FrameCommands::CreateFrame(Layer(), bounds);
    }
    UIDRef MediaFrame(int32_t kind) const
    {
        return PlaceMediaFrame(Layer(), {20, 20, 140, 100},
                               {.kind = kind,
                                .path = ZqString::Literal("clip"),
                                .playOnPageLoad = false,
                                .playsInLoop = false,
                                .hiddenWhenInactive = false,
                                .poster = 0});
    }
    Utils<IZekGenAIUtils> generative_;
};

// A frame that plays a film or a sound holds something: it is no empty graphic frame, and no shape that an effect
// fills.
TEST_F(ZekGenAIUtilsDocumentTest, AFrameHoldingAFilmOrASoundIsNoEmptyGraphicFrameNorAShape)
{
    ASSERT_TRUE(generative_);
    const Case<UIDRef> cases[] = {
        {"an empty frame", EmptyFrame(), true},
        {"a film", MediaFrame(IMediaSuite::kVideo), false},
        {"a sound", MediaFrame(IMediaSuite::kSound), false},
        {"a film from an address", MediaFrame(IMediaSuite::kVideoFromURL), false},
    };
    for (const auto& [what, frame, empty] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(frame);
        Select(frame);
        EXPECT_EQ(generative_->IsSelectedEmptyGraphicFrame(), empty);
        EXPECT_EQ(generative_->IsShapeEligibleForEffects(frame), empty);
        std::string category;
        EXPECT_EQ(generative_->GetGenerativeEffectTarget(&category), empty);
        EXPECT_EQ(category, empty ? "Shape" : "");
    }
}

// A group that holds one plain shape is a shape; one that holds more, or one that holds a picture, is not. A frame
// that stands in no layer is no item the user arranges, and takes no effect however plain it is.
TEST_F(ZekGenAIUtilsDocumentTest, AShapeIsAPlainFrameOrAGroupOfOneAndStandsInALayer)
{
    ASSERT_TRUE(generative_);
    const auto grouped = [](const UIDList& items) {
        UIDRef group;
        EXPECT_EQ(SelectionCommands::Group(items, group), kSuccess);
        return group;
    };
    UIDRef loose;
    {
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Loose"));
        loose = UIDRef(&DataBase(), DataBase().NewUID(kFrameBoss));
    }
    const Case<UIDRef> cases[] = {
        {"a group of one empty frame", grouped(UIDList(EmptyFrame())), true},
        {"a group of two empty frames", grouped([&] {
             UIDList two(EmptyFrame());
             two.Append(EmptyFrame({200, 20, 300, 100}).GetUID());
             return two;
         }()),
         false},
        {"a group of one picture", grouped(UIDList(Place(SolidPNG(12, 8), {}))), false},
        {"an empty frame in no layer", loose, false},
    };
    for (const auto& [what, item, shape] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(item);
        Select(item);
        EXPECT_EQ(generative_->IsShapeEligibleForEffects(item), shape);
    }
    Select(cases[0].given);
    std::string category;
    EXPECT_TRUE(generative_->GetGenerativeEffectTarget(&category));
    EXPECT_EQ(category, "Shape");
}

// A run of text takes an effect only on one line of its frame: the same 25 letters at 48 points qualify in a frame
// wide enough for them, and not where the frame breaks them over more lines.
TEST_F(ZekGenAIUtilsDocumentTest, TextThatTheFrameBreaksOverLinesTakesNoEffect)
{
    ASSERT_TRUE(generative_);
    const Case<ZqReal> cases[] = {
        {"on one line", 1400, true},
        {"over more lines", 300, false},
    };
    for (const auto& [what, width, target] : cases) {
        SCOPED_TRACE(what);
        const UIDRef frame = FrameCommands::CreateFrame(Layer(), {20, 20, 20 + width, 300}, IFrameContent::Kind::kText,
                                                        ZqString::Literal("ABCDEFGHIJKLMNOPQRSTUVWXY"));
        ASSERT_EQ(FrameCommands::SetTextStyle(UIDList(frame), {}, 48), kSuccess);
        ASSERT_EQ(InterfacePtr<IFrameTextLines>(frame)->GetLineStarts().size() == 1, target);
        Select(frame);
        std::string category;
        EXPECT_EQ(generative_->GetGenerativeEffectTarget(&category), target);
        EXPECT_EQ(category, target ? "TextFrame" : "");
    }
}

// A linked picture takes image requests when its file is a JPEG, a PNG or a WebP file that is still there; one kept in
// the document without a link takes them too.
TEST_F(ZekGenAIUtilsDocumentTest, ALinkedPictureTakesImageRequestsByItsFileType)
{
    ASSERT_TRUE(generative_);
    const std::string png = SolidPNG(12, 8);
    const fs::path gone = WriteFile(files_ / "gone.png", png);
    const Case<UIDRef> cases[] = {
        {"a PNG file", Place(png, WriteFile(files_ / "photo.png", png)), true},
        {"a JPEG file", Place(png, WriteFile(files_ / "photo.jpg", "\xFF\xD8\xFF\xE0 jfif")), true},
        {"a WebP file", Place(png, WriteFile(files_ / "photo.webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16))), true},
        {"a drawing", Place(png, WriteFile(files_ / "logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>")), false},
        {"a PNG file that has gone", Place(png, gone), false},
        {"an embedded PNG file", Place(png, WriteFile(files_ / "kept.png", png), true), true},
        {"a picture without a link", Place(png, {}), true},
        {"an empty frame", EmptyFrame(), false},
        {"a film", MediaFrame(IMediaSuite::kVideo), false},
    };
    fs::remove(gone);
    // A generated picture takes requests whatever file its link names, unless that file has gone.
    const auto generatedBehind = [&](const fs::path& file) {
        const UIDRef frame = EmptyFrame();
        EXPECT_EQ(FrameCommands::ShowGeneratedPictures(frame, "dunes", {{1, "generated:dunes/1", png}}), kSuccess);
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Link"));
        Links::SetItemResource(frame, Links::ResourceFor(DataBase(), LinkFiles::FileURI(file)).GetUID());
        return frame;
    };
    const Case<UIDRef> generated[] = {
        {"a generated picture linked to a drawing", generatedBehind(files_ / "logo.svg"), true},
        {"a generated picture linked to a file that has gone", generatedBehind(gone), false},
    };
    for (const auto& [what, frame, eligible] : generated) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(generative_->IsGenAIPageItem(frame));
        Select(frame);
        EXPECT_EQ(generative_->IsImageEligibleForGenAI(frame), eligible);
    }
    for (const auto& [what, frame, eligible] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(frame);
        Select(frame);
        EXPECT_EQ(generative_->IsImageEligibleForGenAI(frame), eligible);
    }

    // Text that takes an effect is selected: no image is offered image requests meanwhile.
    const UIDRef photo = cases[0].given;
    const UIDRef headline =
        FrameCommands::CreateFrame(Layer(), {20, 120, 300, 200}, IFrameContent::Kind::kText, ZqString::Literal("Sale"));
    ASSERT_EQ(FrameCommands::SetTextStyle(UIDList(headline), {}, 48), kSuccess);
    Select(headline);
    ASSERT_TRUE(generative_->GetGenerativeEffectTarget(nullptr));
    EXPECT_FALSE(generative_->IsImageEligibleForGenAI(photo));
}

// A picture fitted whole into a frame of other proportions leaves bands of the frame uncovered, into which it can be
// expanded; filled or stretched, it covers the frame.
TEST_F(ZekGenAIUtilsDocumentTest, AFrameHasAreaToExpandWhereItsFittedPictureLeavesItUncovered)
{
    ASSERT_TRUE(generative_);
    using Fitting = IFrameFitting::Fitting;
    const std::string picture = SolidPNG(120, 80);
    const ZqRect same{20, 20, 140, 100};
    const ZqRect wide{20, 20, 220, 100};
    const ZqRect tall{20, 20, 140, 300};
    const struct {
        const char* what;
        ZqRect bounds;
        Fitting fitting;
        bool expand;
    } cases[] = {
        {"fitted into a frame of its own proportions", same, Fitting::kFitProportionally, false},
        {"fitted into a wider frame", wide, Fitting::kFitProportionally, true},
        {"fitted into a taller frame", tall, Fitting::kFitProportionally, true},
        {"filling a wider frame", wide, Fitting::kFillProportionally, false},
        {"stretched to a wider frame", wide, Fitting::kContentToFrame, false},
    };
    for (const auto& [what, bounds, fitting, expand] : cases) {
        SCOPED_TRACE(what);
        const UIDRef frame = Place(picture, {}, false, bounds);
        ASSERT_EQ(SelectionCommands::SetFitting(UIDList(frame), fitting, ZqString::Literal("Fit")), kSuccess);
        EXPECT_EQ(generative_->FrameHasAreaToExpand(frame, true), expand);
    }

    // A generated picture is measured as it shows.
    const UIDRef generated = EmptyFrame(wide);
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(generated, "dunes", {{1, "generated:dunes/1", picture}}), kSuccess);
    ASSERT_EQ(SelectionCommands::SetFitting(UIDList(generated), Fitting::kFitProportionally, ZqString::Literal("Fit")),
              kSuccess);
    EXPECT_TRUE(generative_->FrameHasAreaToExpand(generated, true));

    EXPECT_FALSE(generative_->FrameHasAreaToExpand(EmptyFrame(), true)) << "nothing to expand";
    EXPECT_FALSE(generative_->FrameHasAreaToExpand(MediaFrame(IMediaSuite::kVideo), true));
}

// A picture is a generated asset of the document it was generated in only: a frame of this document that names a
// picture generated in another open document gives its URI with a report.
TEST_F(ZekGenAIUtilsDocumentTest, ASelectedPictureIsAGeneratedAssetOfItsOwnDocumentOnly)
{
    ASSERT_TRUE(generative_);
    std::vector<std::string> reported;
    const lumocore::debug::AssertionListener listener(
        [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion.text); });
    const std::string picture = SolidPNG(120, 80);
    IDocument* other = list_->New();
    const UIDRef elsewhere =
        FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*other)), {20, 20, 140, 100});
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(elsewhere, "sea", {{1, "generated:sea/1", picture}}), kSuccess);
    const UIDRef own = EmptyFrame();
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(own, "dunes", {{1, "generated:dunes/1", picture}}), kSuccess);

    Select(own);
    EXPECT_EQ(generative_->GetSelectedGenAIAssetURI(), "generated:dunes/1");
    EXPECT_TRUE(reported.empty());

    const UIDRef naming =
        FrameCommands::PlacePicture(Layer(), {20, 200, 140, 280}, ZqString::Literal("generated:sea/1"), picture);
    Select(naming);
    EXPECT_EQ(generative_->GetSelectedGenAIAssetURI(), "generated:sea/1");
    EXPECT_EQ(reported, std::vector<std::string>{"Selected asset should be a valid GenAI asset"});
    EXPECT_FALSE(generative_->IsGenAIPageItem(naming));
}

} // namespace
