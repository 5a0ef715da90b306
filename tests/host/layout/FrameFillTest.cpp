// A document's swatches and the fill of its frames: made and applied by commands that undo, kept with the document,
// and drawn under what a frame shows.
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutPainter.h"
#include "host/layout/LayoutViewport.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IColourModeQuery.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IItemAttributeUtils.h"
#include "hostlib/document/INewColourData.h"
#include "hostlib/document/ISwatchLookup.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/theme/Theme.h"
#include "tests/support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

// Black alone at 7.5 %, with the other three inks at zero, leaves 1 - 0.075 = 0.925 of white. The
// tests below rely on that figure, both for the painted pixel and for the RGB grey that must not
// match.
const SwatchColour kProcessGrey{SwatchColour::kCMYKSpace, {0, 0, 0, 0.075}};

// The members build the whole setting in the order they are declared, so that order matters: the
// context comes first, then the host's records are registered in its model, and only then is the
// list fetched and a document made. A test body therefore starts with one new, open document.
class FrameFillTest : public testing::Test {
protected:
    // The documents are closed in the destructor's body because the members, the context among
    // them, are destroyed only after it has run.
    ~FrameFillTest() override { list_->CloseAll(); }

    // Looked up afresh at each call, so it follows `document_` when a test points it at another
    // document. It needs that document to be open.
    [[nodiscard]] IDataBase& DataBase() const { return *DocumentList::DataBaseOf(*document_); }
    [[nodiscard]] UIDRef DocumentRef() const { return {&DataBase(), DataBase().GetRootUID()}; }
    [[nodiscard]] UIDRef Frame(const ZqRect& bounds, IFrameContent::Kind kind = IFrameContent::Kind::kEmpty) const
    {
        return FrameCommands::CreateFrame(DocumentModel::TargetLayer(DataBase()), bounds, kind,
                                          kind == IFrameContent::Kind::kText ? ZqString::Literal("Text") : ZqString());
    }
    /// The swatch that the new-colour command makes, or the invalid reference when it failed.
    [[nodiscard]] UIDRef NewSwatch(const SwatchColour& colour, const UIDRef& document) const
    {
        // The command carries its own input and output: the colour is set on its data interface,
        // the item list names the document, and the new swatch can be read from the same interface
        // once processing has succeeded.
        const InterfacePtr<ICommand> command =
            Utils<IGraphicDefaultsUtils>()->CreateColourCommand(kNewColourCmdBoss, 0);
        const InterfacePtr<INewColourData> data(command);
        data->SetColour(colour);
        command->SetItemList(UIDList(document));
        return CmdUtils::ProcessCommand(command) == kSuccess ? data->GetNewSwatch() : UIDRef();
    }
    [[nodiscard]] UID FillOf(const UIDRef& frame) const
    {
        // The interface is used without a check, so the reference must be to a frame. A frame with
        // no fill gives `kInvalidUID`.
        return InterfacePtr<IFrameGraphicAttributes>(frame)->GetFillSwatch();
    }
    /// The colour of the pixel at a point of the pasteboard, as 0xRRGGBB, with the spread painted at 1:1.
    [[nodiscard]] uint32_t PaintedAt(ZqPoint point) const
    {
        LayoutViewport viewport;
        // The view is as large as the pasteboard area, 612 by 792, which lets the surface below
        // hold one pixel for each point.
        viewport.SetViewSize({612, 792});
        viewport.SetPasteboard({0, 0, 612, 792});
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 612, 792);
        cairo_t* cairo = cairo_create(surface);
        LayoutPainter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView())
            .PaintSpread(DocumentModel::FirstSpread(DataBase()), viewport.VisibleArea());
        // Cairo asks for a flush before the pixels are read directly, so that pending drawing has
        // reached them.
        cairo_surface_flush(surface);
        const ZqPoint pixel = viewport.PasteboardToView().Transform(point);
        // The stride counts bytes, so the row is found on the byte pointer and only then read as
        // 32-bit pixels.
        const auto* row =
            cairo_image_surface_get_data(surface) + int(pixel.y) * cairo_image_surface_get_stride(surface);
        // In RGB24 the top eight bits of a pixel are unused, and the mask keeps them out of the
        // comparison.
        const uint32_t colour = reinterpret_cast<const uint32_t*>(row)[int(pixel.x)] & 0xffffff;
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return colour;
    }

    ExecutionContext context_;
    // The comma expression registers the module as a side effect of initialising a member, which
    // places it between the context and the list.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = list_->New();
    InterfacePtr<IUndoHistory> history_ = FromSession<IUndoHistory>();
};

TEST_F(FrameFillTest, AnEmptyFrameFilledWithAProcessGreyDrawsThatGreyUntilTheFillIsUndone)
{
    const UIDRef placeholder = Frame({100, 100, 300, 200});
    const UIDRef text = Frame({100, 300, 300, 400}, IFrameContent::Kind::kText);
    const Utils<IItemAttributeUtils> attributes;
    // The class depends on what the frame holds: an empty frame and a text frame answer
    // differently for the same interface. Another interface, or an object that is no frame, has no
    // class.
    EXPECT_EQ(attributes->GetAttributeClass(placeholder, IFrameGraphicAttributes::kIID), kPlaceholderFrameClass);
    EXPECT_EQ(attributes->GetAttributeClass(text, IFrameGraphicAttributes::kIID), kContentFrameClass);
    EXPECT_EQ(attributes->GetAttributeClass(placeholder, IFrameContent::kIID), std::nullopt);
    EXPECT_EQ(attributes->GetAttributeClass(DocumentRef(), IFrameGraphicAttributes::kIID), std::nullopt);

    const UIDRef grey = NewSwatch(kProcessGrey, DocumentRef());
    ASSERT_TRUE(grey);
    const InterfacePtr<ISwatchLookup> swatches(DocumentRef());
    EXPECT_EQ(swatches->FindSwatch(kProcessGrey), grey);
    // Exactly that colour: the same grey in the other space, or a shade off, is another.
    EXPECT_FALSE(swatches->FindSwatch({SwatchColour::kRGBSpace, {0.925, 0.925, 0.925}}));
    EXPECT_FALSE(swatches->FindSwatch({SwatchColour::kCMYKSpace, {0, 0, 0, 0.08}}));

    // The frame's diagonal from its top left corner passes through (150, 125), five points below
    // this one.
    const ZqPoint inside{150, 120}; // Off the empty frame's cross.
    EXPECT_EQ(PaintedAt(inside), 0xffffffu);
    ASSERT_EQ(attributes->ApplySwatch(UIDList(placeholder), grey, kFillSwatchAttribute), kSuccess);
    EXPECT_EQ(FillOf(placeholder), grey.GetUID());
    // 0.925 × 255 = 235.9, which rounds to 236, or 0xec in each channel.
    EXPECT_EQ(PaintedAt(inside), 0xecececu); // 92.5% of white.

    // The fill was applied last, so the first step back removes it alone and the swatch stays
    // until the second.
    history_->Undo(1, DocumentRef());
    EXPECT_EQ(FillOf(placeholder), kInvalidUID);
    EXPECT_EQ(PaintedAt(inside), 0xffffffu);
    // Undoing the colour takes the swatch out of the document.
    history_->Undo(1, DocumentRef());
    EXPECT_FALSE(swatches->FindSwatch(kProcessGrey));
}

TEST_F(FrameFillTest, ASwatchIsAppliedOnlyAsAFillOfTheFramesOfItsOwnDocument)
{
    const UIDRef frame = Frame({100, 100, 300, 200});
    const UIDRef grey = NewSwatch(kProcessGrey, DocumentRef());
    IDocument* other = list_->New();
    IDataBase& otherBase = *DocumentList::DataBaseOf(*other);
    // The colour is the same as that of `grey`, so only the document it belongs to can make the
    // apply fail.
    const UIDRef foreign = NewSwatch(kProcessGrey, {&otherBase, otherBase.GetRootUID()});
    ASSERT_TRUE(grey && foreign);
    const Utils<IItemAttributeUtils> attributes;

    // Each of these four calls gets one thing wrong: the attribute, the swatch's document, the
    // swatch itself, or the item. The frame must still have no fill after them all.
    EXPECT_EQ(attributes->ApplySwatch(UIDList(frame), grey, kPlaceholderFrameClass), kFailure);
    EXPECT_EQ(attributes->ApplySwatch(UIDList(frame), foreign, kFillSwatchAttribute), kFailure);
    EXPECT_EQ(attributes->ApplySwatch(UIDList(frame), {}, kFillSwatchAttribute), kFailure);
    EXPECT_EQ(attributes->ApplySwatch(UIDList(DocumentRef()), grey, kFillSwatchAttribute), kFailure);
    EXPECT_EQ(FillOf(frame), kInvalidUID);
    // A locked frame keeps its fill: alone it fails the apply; beside another, only the other takes the swatch.
    const UIDRef locked = Frame({100, 300, 300, 400});
    ASSERT_EQ(SelectionCommands::SetLocked(UIDList(locked), true, ZqString::Literal("Lock")), kSuccess);
    EXPECT_EQ(attributes->ApplySwatch(UIDList(locked), grey, kFillSwatchAttribute), kFailure);
    UIDList both(frame);
    // Only the UID is appended, so the locked frame has to be in the same database as the first.
    both.Append(locked.GetUID());
    EXPECT_EQ(attributes->ApplySwatch(both, grey, kFillSwatchAttribute), kSuccess);
    EXPECT_EQ(FillOf(frame), grey.GetUID());
    EXPECT_EQ(FillOf(locked), kInvalidUID);
    // A colour the screen cannot show makes no swatch; nor does another command class or option.
    EXPECT_FALSE(NewSwatch({SwatchColour::kCMYKSpace, {0, 0, 0}}, DocumentRef()));
    EXPECT_FALSE(Utils<IGraphicDefaultsUtils>()->CreateColourCommand(kNewColourCmdBoss, 1));
    EXPECT_FALSE(Utils<IGraphicDefaultsUtils>()->CreateColourCommand(kPlaceholderFrameClass, 0));
}

TEST_F(FrameFillTest, SwatchesFillsAndTheColourModeAreSavedWithTheDocument)
{
    const UIDRef frame = Frame({100, 100, 300, 200});
    const UIDRef grey = NewSwatch(kProcessGrey, DocumentRef());
    ASSERT_EQ(Utils<IItemAttributeUtils>()->ApplySwatch(UIDList(frame), grey, kFillSwatchAttribute), kSuccess);
    InterfacePtr<IColourModeQuery>(DocumentRef())->SetRGBMode(true);
    TempFolder folder;
    const TyFile file(folder / "filled.tysd");
    ASSERT_EQ(list_->SaveAs(*document_, file), kSuccess);
    // After this `document_` and the database inside `frame` and `grey` belong to a closed
    // document. Only plain UIDs may be carried over.
    list_->CloseAll();

    document_ = list_->Open(file).document;
    ASSERT_NE(document_, nullptr);
    const UIDRef reopened = InterfacePtr<ISwatchLookup>(DocumentRef())->FindSwatch(kProcessGrey);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(InterfacePtr<IColourModeQuery>(DocumentRef())->IsRGBMode());
    // The old UID is paired with the reopened database, so this also checks that the frame keeps
    // its UID through saving and opening.
    EXPECT_EQ(FillOf({&DataBase(), frame.GetUID()}), reopened.GetUID());
}

} // namespace
