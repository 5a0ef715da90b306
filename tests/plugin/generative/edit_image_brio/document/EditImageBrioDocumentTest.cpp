/*
 * Runs the edit on pictures placed in an open document, from the menu action to the replaced
 * frame. A test selects a frame, starts the edit with EditWith, writes a file as the editor would
 * and hands its JSON answer to ApplyEditedImage. The launch remembered by the menu action ties the
 * two halves together, so the selection has to be made before EditWith. The results are read from
 * the frames' bytes, the link resources and the files on disk.
 */
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/documents/IPlacedPicture.h"
#include "host/layout/LayoutView.h"
#include "host/links/LinkFiles.h"
#include "host/links/LinkObjects.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/scrivet/Image.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioLaunch.h"
#include "plugin/generative/edit_image_brio/EditImageBrioMenuComponent.h"
#include "plugin/generative/edit_image_brio/EditImageBrioUIUtilsImpl.h"
#include "tests/plugin/generative/PictureDocumentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using picture_document::PictureDocumentTest;
using picture_document::SolidPNG;
using picture_document::WriteFile;

// Opened as binary because PNG bytes are compared, and a text mode could change their line ends.
std::string Contents(const fs::path& file)
{
    std::ifstream input(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(input), {});
}

/// A document in a view, whose pictures are placed as File > Place does, with every alert answered: the choice of
/// what to do with an edit as the test says, any other with its default button.
class EditImageBrioDocumentTest : public PictureDocumentTest {
protected:
    EditImageBrioDocumentTest()
    {
        previous_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            // Keeps the translated text and not the request, because the tests search it for a
            // file name.
            shown_.push_back(request.message.Translated().GetUTF8String());
            return CAlert::Answer{.button = request.buttons.size() == 3 ? choice_ : request.defaultButton};
        });
    }
    // Presenter and launch are shared by the whole process, and the presenter points to this
    // fixture, so both are reset before it is destroyed.
    ~EditImageBrioDocumentTest() override
    {
        CAlert::SetDialogPresenter(previous_);
        EditImageBrioLaunch::Forget();
    }

    // The action gets no target of its own and works on the current selection. Whether the editor
    // opened can be seen from EditImageBrioLaunch::Current(), which is empty if it did not.
    static void EditWith()
    {
        EditImageBrioMenuComponent(nullptr).DoAction(nullptr, EditImageBrio::kEditWithAction, {}, nullptr);
    }

    // These are the bytes the frame holds, not those of the file it links to, so a frame that was
    // not refreshed still shows the old picture.
    static std::string Shown(const UIDRef& frame) { return InterfacePtr<IPlacedPicture>(frame)->GetBytes(); }
    fs::path Editing() const { return EditImageBrio::GetEditTempFolder().GetPath(); }
    // Leaves out isEmbedded and isFlattened, so an embedded picture is recognised by what was
    // remembered at launch and not by the answer.
    static std::string Answer(const fs::path& edited, const fs::path& original)
    {
        fenlab::serialize::JsonValue answer;
        answer["tempImagePath"] = fenlab::serialize::JsonValue(edited.string());
        answer["originalImagePath"] = fenlab::serialize::JsonValue(original.string());
        return fenlab::serialize::JsonEncode(answer);
    }

    EditImageBrioUIUtilsImpl utils_{nullptr};
    int32_t choice_ = 3;
    std::vector<std::string> shown_;

private:
    CAlert::DialogPresenter previous_;
};

TEST_F(EditImageBrioDocumentTest, ReplaceActsOnTheImageThatWasOpenedAndRefreshesEveryLinkToIt)
{
    // Each file gets a colour of its own, so comparing bytes tells which picture ended up where.
    // The top byte of the colour is its opacity.
    const std::string red = SolidPNG(12, 8, 0xFFFF0000);
    const std::string blue = SolidPNG(12, 8, 0xFF0000FF);
    const std::string green = SolidPNG(12, 8, 0xFF00FF00);
    const fs::path photo = WriteFile(files_ / "photo.png", red);
    const fs::path other = WriteFile(files_ / "other.png", blue);
    const UIDRef opened = Place(red, photo);
    // A second frame on the same file. It is not selected at any point, so a new picture in it can
    // come only from refreshing the link.
    const UIDRef twin = Place(red, photo);
    const UIDRef elsewhere = Place(blue, other);

    Select(opened);
    EditWith();
    const auto launch = EditImageBrioLaunch::Current();
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->editedFile.GetPath(), photo);

    // The user selects another image while the editor has the first; the answer names that one's file besides.
    Select(elsewhere);
    const fs::path edited = WriteFile(Editing() / "photo-edited.png", green);
    choice_ = 2;
    // Both the selection and the answer now point to the other image, so the remembered launch is
    // the one thing that still leads to photo.png.
    utils_.ApplyEditedImage(Answer(edited, other));

    EXPECT_EQ(Contents(photo), green);
    EXPECT_EQ(Contents(other), blue);
    EXPECT_EQ(Shown(opened), green);
    EXPECT_EQ(Shown(twin), green);
    EXPECT_EQ(Shown(elsewhere), blue);
    EXPECT_FALSE(fs::exists(edited));
    // The launch ends with the answer, so a later answer cannot be applied to this image.
    EXPECT_FALSE(EditImageBrioLaunch::Current());
}

TEST_F(EditImageBrioDocumentTest, AnEmbeddedReplaceThatCannotBeMadeKeepsTheOriginalAndTheEdit)
{
    const std::string red = SolidPNG(12, 8, 0xFFFF0000);
    const fs::path source = files_ / "gone.png";
    // The last argument embeds the picture. Nothing is written at the source path, so the bytes
    // have to come from the document.
    const UIDRef image = Place(red, source, true);
    Select(image);
    EditWith();
    ASSERT_TRUE(EditImageBrioLaunch::Current());
    EXPECT_TRUE(EditImageBrioLaunch::Current()->embedded);

    // An edit that is no picture cannot be shown in the frame: the replace is taken back as a whole.
    const fs::path edited = WriteFile(Editing() / "gone-edited.png", "not a picture");
    choice_ = 2;
    utils_.ApplyEditedImage(Answer(edited, source));

    EXPECT_EQ(Shown(image), red);
    // The frame's picture is not the whole state: the link must also still be stored in the
    // document and name its old source, or the replace was taken back just in part.
    const auto resource = utils_.QueryImageLinkResource(image);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->GetStoreState(), ILinkedResource::kStoredInDocument);
    EXPECT_EQ(resource->GetURI(), LinkFiles::FileURI(source));
    EXPECT_EQ(Contents(edited), "not a picture");
    // The choice comes first, then the alert that names the file in which the edit was kept.
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_NE(shown_[1].find(edited.filename().string()), std::string::npos) << shown_[1];
}

TEST_F(EditImageBrioDocumentTest, TheEditorOpensOnlyOnAFileThatWasWritten)
{
    // An embedded picture whose bytes cannot be written out gives no file, and the editor does not open.
    const UIDRef empty = Place("", files_ / "empty.png", true);
    Select(empty);
    EditWith();
    EXPECT_FALSE(EditImageBrioLaunch::Current());
    // Not even an empty file may stay behind under the picture's name.
    EXPECT_FALSE(fs::exists(Editing() / "empty.png"));

    const std::string red = SolidPNG(12, 8, 0xFFFF0000);
    const UIDRef kept = Place(red, files_ / "kept.png", true);
    Select(kept);
    EditWith();
    const auto launch = EditImageBrioLaunch::Current();
    ASSERT_TRUE(launch);
    // An embedded picture is opened as a copy in the editing folder, under its own name and with
    // its bytes unchanged.
    EXPECT_EQ(launch->editedFile.GetPath(), Editing() / "kept.png");
    EXPECT_EQ(Contents(Editing() / "kept.png"), red);
}

TEST_F(EditImageBrioDocumentTest, AnEmbeddedPictureFlattenedOntoItsOwnNameIsTheFileThatOpens)
{
    // The name says a layered document, so the picture is flattened; its PNG has the extracted file's own name.
    const UIDRef image = Place(SolidPNG(30, 20, 0xFF336699), files_ / "poster.crlx.png", true);
    Select(image);
    EditWith();
    const auto launch = EditImageBrioLaunch::Current();
    ASSERT_TRUE(launch);
    EXPECT_TRUE(launch->flattened);
    // Extraction and flattening both use this path, so the flattened picture has to take the place
    // of the extracted file without being lost in the clean-up.
    EXPECT_EQ(launch->editedFile.GetPath(), Editing() / "poster.crlx.png");
    // Flattening draws the picture anew, so its bytes cannot be compared with the source. It is
    // enough that they decode to an image with some width.
    const auto flattened = lumoui::scrivet::DecodeImage(Contents(Editing() / "poster.crlx.png"));
    ASSERT_TRUE(flattened);
    EXPECT_GT(flattened->GetPixels().width, 0);
}

TEST_F(EditImageBrioDocumentTest, OnlyAGraphicFramesOneChildStandsForIt)
{
    const std::string red = SolidPNG(12, 8, 0xFFFF0000);
    const UIDRef picture = Place(red, files_ / "photo.png");
    Select(picture);
    EXPECT_EQ(utils_.GetSelectedImage(), picture);

    // A group of one is no graphic frame.
    const UIDRef group = DocumentModel::GroupItems(UIDList(picture));
    ASSERT_TRUE(group);
    Select(group);
    EXPECT_EQ(utils_.GetSelectedImage(), kInvalidUIDRef);
}

} // namespace
