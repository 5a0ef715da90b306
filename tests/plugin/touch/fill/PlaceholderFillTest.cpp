// The touch utilities fill the placeholder frames among page items with the document's light grey, in the colour
// space of the document's mode, making the swatch once.
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IColourModeQuery.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/ISwatchColour.h"
#include "hostlib/document/ISwatchLookup.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/application/ITouchWSUtils.h"

#include <gtest/gtest.h>

namespace {

/// The host's library is registered after this program, whose registrations take the host's plug-in id.
constexpr PluginID kHostLibraryModule{2};

using Kind = IFrameContent::Kind;

// Holds one new document per test. The members are initialised in the order they are declared, and
// that order matters: the context first, then the host's module, and only then the document list
// and the document made from it.
class PlaceholderFillTest : public testing::Test {
protected:
    // The body of a destructor runs before the members go, so the documents close while context_
    // still exists.
    ~PlaceholderFillTest() override { list_->CloseAll(); }

    [[nodiscard]] UIDRef Document() const { return {dataBase_, dataBase_->GetRootUID()}; }
    UIDRef Frame(Kind kind)
    {
        const ZqString content = kind == Kind::kText      ? ZqString::Literal("Text")
                                 : kind == Kind::kPicture ? ZqString::Literal("sea.png")
                                                          : ZqString();
        // Every frame gets the same bounds, since these tests look at content and fill, not at
        // place. The UID also goes into mixed_, which must therefore belong to the current
        // dataBase_.
        const UIDRef frame =
            FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase_), {10, 10, 100, 100}, kind, content);
        mixed_.Append(frame.GetUID());
        return frame;
    }
    /// Two placeholders among a text frame and a picture frame.
    void MakeMixedFrames()
    {
        // A braced list is evaluated from left to right, so the positions are fixed: 0 and 2 are
        // empty, 1 is text, 3 is the picture. All four frames are kept here, despite the member's
        // name, so that Fills() can also show which ones were left alone.
        placeholders_ = {Frame(Kind::kEmpty), Frame(Kind::kText), Frame(Kind::kEmpty), Frame(Kind::kPicture)};
    }
    // Gives the fills in the order of placeholders_, with kInvalidUID for a frame that has no fill
    // swatch.
    [[nodiscard]] std::vector<UID> Fills() const
    {
        std::vector<UID> fills;
        for (const UIDRef& frame : placeholders_)
            fills.push_back(InterfacePtr<IFrameGraphicAttributes>(frame)->GetFillSwatch());
        return fills;
    }
    [[nodiscard]] std::vector<UID> Swatches() const { return InterfacePtr<ISwatchLookup>(Document())->GetSwatches(); }

    ExecutionContext context_;
    // The comma expression makes a member initialiser out of a void call, so that the registration
    // happens before list_ and dataBase_ are set up.
    bool registered_ = (context_.Model().RegisterModule(kHostLibraryModule, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDataBase* dataBase_ = DocumentList::DataBaseOf(*list_->New());
    UIDList mixed_{dataBase_};
    std::vector<UIDRef> placeholders_;
    Utils<ITouchWSUtils> touch_;
};

TEST_F(PlaceholderFillTest, OnlyThePlaceholdersTakeTheGreyOfTheDocumentsColourMode)
{
    struct Case {
        bool rgb;
        SwatchColour grey;
    };
    // Both are the same light tint: 7.5 % black in CMYK, and 1 - 0.075 = 0.925 in each RGB
    // channel.
    for (const Case& mode : {Case{false, {SwatchColour::kCMYKSpace, {0, 0, 0, 0.075}}},
                             Case{true, {SwatchColour::kRGBSpace, {0.925, 0.925, 0.925}}}}) {
        // Closing the documents leaves dataBase_ and mixed_ pointing at the old one, so both are
        // replaced before any frame is made. MakeMixedFrames overwrites placeholders_.
        list_->CloseAll();
        dataBase_ = DocumentList::DataBaseOf(*list_->New());
        mixed_ = UIDList(dataBase_);
        InterfacePtr<IColourModeQuery>(Document())->SetRGBMode(mode.rgb);
        MakeMixedFrames();

        ASSERT_TRUE(touch_->ApplyPlaceholderFill(mixed_)) << mode.rgb;
        ASSERT_EQ(Swatches().size(), 1u) << mode.rgb;
        const UID grey = Swatches().front();
        EXPECT_EQ(InterfacePtr<ISwatchColour>(UIDRef(dataBase_, grey))->GetColour(), mode.grey) << mode.rgb;
        EXPECT_EQ(Fills(), (std::vector<UID>{grey, kInvalidUID, grey, kInvalidUID})) << mode.rgb;
    }
}

TEST_F(PlaceholderFillTest, TheDocumentsGreyIsFoundAgainNotMadeTwice)
{
    MakeMixedFrames();
    // The first call sees one placeholder and makes the swatch. Frame 2 is filled by the second
    // call alone, so its fill shows that the swatch was found again.
    ASSERT_TRUE(touch_->ApplyPlaceholderFill(UIDList(placeholders_[0])));
    ASSERT_TRUE(touch_->ApplyPlaceholderFill(mixed_));
    ASSERT_EQ(Swatches().size(), 1u);
    EXPECT_EQ(Fills()[2], Swatches().front());
}

TEST_F(PlaceholderFillTest, WithoutAPlaceholderItSucceedsAndMakesNoSwatch)
{
    Frame(Kind::kText);
    Frame(Kind::kPicture);
    EXPECT_TRUE(touch_->ApplyPlaceholderFill(mixed_));
    // An empty list is a success as well, like a list without placeholders.
    EXPECT_TRUE(touch_->ApplyPlaceholderFill(UIDList(dataBase_)));
    EXPECT_TRUE(Swatches().empty());
}

// Frames of a database that is no document, which keeps no swatches: the grey cannot be made.
TEST_F(PlaceholderFillTest, ItFailsWhenTheSwatchCannotBeMade)
{
    const std::shared_ptr<IDataBase> bare = DBUtils::CreateDataBase({"BARE"});
    const UID frame = bare->NewUID(IdFromName<ClassID>("FrameBoss"));
    // Makes sure that the frame can take a fill, so that the failure below comes from the swatch
    // and not from a missing interface.
    ASSERT_TRUE(InterfacePtr<IFrameGraphicAttributes>(UIDRef(bare.get(), frame)));
    EXPECT_FALSE(touch_->ApplyPlaceholderFill(UIDList(UIDRef(bare.get(), frame))));
    EXPECT_EQ(InterfacePtr<IFrameGraphicAttributes>(UIDRef(bare.get(), frame))->GetFillSwatch(), kInvalidUID);
}

// The grey is there, but the placeholders are locked and refuse it: that is no success.
TEST_F(PlaceholderFillTest, ItFailsWhenThePlaceholdersRefuseTheFill)
{
    MakeMixedFrames();
    UIDList placeholders(dataBase_);
    placeholders.Append(placeholders_[0].GetUID());
    placeholders.Append(placeholders_[2].GetUID());
    // Only the two empty frames are locked.
    ASSERT_EQ(SelectionCommands::SetLocked(placeholders, true, ZqString::Literal("Lock")), kSuccess);

    EXPECT_FALSE(touch_->ApplyPlaceholderFill(mixed_));
    // The swatch stays in the document although no frame took it.
    EXPECT_EQ(Swatches().size(), 1u);
    EXPECT_EQ(Fills(), (std::vector<UID>(4, kInvalidUID)));
}

} // namespace
