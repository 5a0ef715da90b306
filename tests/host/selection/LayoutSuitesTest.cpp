/*
 * Drives the suites of a layout selection, and the clipboard behind them, against real documents.
 * A typical test selects frames with `Select`, calls a suite queried from `csb_`, then reads the
 * document back: item count, bounds, stacking, selection and the name of the last undo step. Where
 * text crosses to the desktop's clipboard, an `OffscreenDisplay` must live through those calls.
 * The clipboard and the preferences belong to the session, not to a document, so tests that change
 * a preference set it back. The last test parses text styles and needs no document.
 */
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/documents/IPlacedMedia.h"
#include "host/documents/PlacedMedia.h"
#include "host/selection/FrameScrap.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/StoredObject.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/INewColourData.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/document/ISwatchColour.h"
#include "hostlib/document/ISwatchLookup.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/IArrowKeyPreferences.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IClipboardPreferences.h"
#include "hostlib/selection/IDocumentLayoutSuite.h"
#include "hostlib/selection/IDuplicatePreferences.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/selection/IPasteModePrefs.h"
#include "hostlib/selection/IPendingPasteItems.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/IStepAndRepeatSuite.h"
#include "hostlib/selection/ITextFrameOptionsAvailability.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/IZOrderSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/input/Clipboard.h"
#include "tests/host/selection/LayoutSelectionFixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::ElementsAre;

// The default selection's boss is declared beside the layout selection's own tests.

/// Notes the messages that the layout selection forwards to its abstract selection's observers, and how often it
/// asks to be notified at idle time.
class ForwardedMessages final : public CObserver {
public:
    using CObserver::CObserver;

    // The fixture attaches this observer under the internal selection protocol alone, which is why
    // `changedBy` can be cast without looking at the protocol or the change.
    void Update(ClassID, ISubject*, ZqIID, void* changedBy) override
    {
        const auto* message = static_cast<const InternalSelectionMessage*>(changedBy);
        if (message->GetMessageType() == InternalSelectionMessage::Type::kNeedsNotify)
            ++requests;
        // A forwarding message wraps the selection message meant for the outer observers. Only its
        // type is copied out, so nothing kept here points into a message after the call returns.
        if (message->GetMessageType() == InternalSelectionMessage::Type::kForward)
            forwarded.push_back(static_cast<const SelectionMessage*>(message->GetMessage())->GetMessageType());
    }

    int requests = 0;
    std::vector<SelectionMessage::Type> forwarded;
};

// The id must be derived from the same name that `LayoutSuitesTest` hands to the fixture, which
// creates `messages_` from it.
const BossClass kForwarded{IdFromName<ClassID>("TestForwardedMessages"), {Implementation<ForwardedMessages>()}};

/// A view that shows the pasteboard's part that the test says.
class TestViewCoordinates final : public CZqUnknown<IViewCoordinates> {
public:
    using CZqUnknown::CZqUnknown;

    // Window and pasteboard coordinates are the same here, so the bounds that the paste tests
    // expect can be worked out from `visible` without any scaling or scrolling.
    ZqPoint PasteboardToWindow(ZqPoint pasteboard) const override { return pasteboard; }
    ZqPoint WindowToPasteboard(ZqPoint inWindow) const override { return inWindow; }
    ZqRect GetVisibleArea() const override { return visible; }

    // Open to the tests, which scroll the view by assigning to it. At first the middle of the view
    // is at (300, 200).
    ZqRect visible{0, 0, 600, 400};
};

const BossClass kTestView{IdFromName<ClassID>("TestLayoutView"), {Implementation<TestViewCoordinates>()}};

/// A document with a layout selection of it, whose suites are asked directly as the abstract selection would.
class LayoutSuitesTest : public LayoutSelectionFixture<ForwardedMessages> {
protected:
    LayoutSuitesTest()
        : LayoutSelectionFixture(IdFromName<ClassID>("TestForwardedMessages"))
    {
    }

    template <class Suite>
    InterfacePtr<Suite> SuiteOf() const
    {
        // The suites are interfaces of the same boss as `csb_`, so whatever they do applies to the
        // fixture's own selection.
        return InterfacePtr<Suite>(csb_.get());
    }
    // Replaces the selection, so an empty list clears it. Only the UIDs are taken from the
    // references, with `dataBase_` as their database: items of another document must not be
    // passed.
    void Select(std::initializer_list<UIDRef> items)
    {
        UIDList list(dataBase_);
        for (const UIDRef& item : items)
            list.Append(item.GetUID());
        selection_->Select(list, ILayoutSelection::Mode::kReplace);
    }
    // Takes the database on its own because pasted items may lie in a second document, where the
    // same UID would mean another item.
    static ZqRect BoundsOf(UID item, IDataBase* dataBase)
    {
        return InterfacePtr<IPageItemGeometry>(UIDRef(dataBase, item))->GetBoundingBox();
    }
    ZqRect BoundsOf(const UIDRef& item) const { return BoundsOf(item.GetUID(), dataBase_); }
    /// The front layer's items, back to front.
    std::vector<UID> Stacking() const
    {
        // Child 0 is the backmost item. `Frame` adds in front of what is there, so frames made as
        // a, b, c read back in that order.
        const InterfacePtr<IPageItemHierarchy> layer(DocumentModel::TargetLayer(*dataBase_));
        std::vector<UID> order;
        for (int32_t i = 0; i < layer->GetChildCount(); ++i)
            order.push_back(layer->GetChildUID(i));
        return order;
    }
    [[nodiscard]] std::string LastStep() const
    {
        // Step 0 is the latest one. Tests compare its name both to see what a command is called
        // and to see that a refused one left no step.
        return FromSession<IUndoHistory>()->GetUndoStepName(0, Target()).GetUTF8String();
    }
    void Undo() const { FromSession<IUndoHistory>()->Undo(1, Target()); }

    // The base class is constructed first, so its `context_` exists by the time the session is
    // asked for the clipboard.
    InterfacePtr<IClipboardController> clipboard_ = FromSession<IClipboardController>();
};

TEST_F(LayoutSuitesTest, TheSessionKeepsTheArrowKeyIncrementTheDuplicateOffsetAndTheItemsAPasteLeftWaiting)
{
    const auto preferences = FromSession<IArrowKeyPreferences>();
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->GetArrowKeyIncrement(), 1.0);
    preferences->SetArrowKeyIncrement(0.5);
    for (const double refused : {0.0, -2.0})
        preferences->SetArrowKeyIncrement(refused);
    EXPECT_EQ(preferences->GetArrowKeyIncrement(), 0.5)
        << "an increment that moves nothing, or backwards, is not taken";
    // Puts the increment back to the value found at the start of the test.
    preferences->SetArrowKeyIncrement(1.0);

    const auto duplicate = FromSession<IDuplicatePreferences>();
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->GetDuplicateOffset(), (ZqPoint{12, 12})) << "a duplicate goes twelve points right and down";

    const auto pending = FromSession<IPendingPasteItems>();
    ASSERT_TRUE(pending);
    pending->Append({nullptr, UID{7}});
    // The list holds one entry, at index 0, so index 1 is just past its end: removing there leaves
    // the entry alone and reading there gives an empty reference.
    pending->RemoveNth(1);
    EXPECT_EQ(pending->GetNth(1), UIDRef{}) << "outside the list there is nothing, and nothing to remove";
    EXPECT_EQ(pending->GetNth(0).GetUID(), UID{7});
    pending->RemoveNth(0);
    EXPECT_EQ(pending->Length(), 0);
}

TEST_F(LayoutSuitesTest, CopiedFramesPasteIntoAnotherDocumentWithAllTheyHoldAndTheirUndoTakesThemAway)
{
    const UIDRef a = Frame({10, 20, 110, 70}, ZqString::Literal(u"Caf\u00e9\nmenu"));
    const UIDRef b = Frame({200, 20, 260, 90});
    const auto scrap = SuiteOf<IScrapSuite>();
    // Nothing is selected yet, so there is nothing to copy, though the document has two frames.
    EXPECT_FALSE(scrap->CanCopy(clipboard_.get()));
    Select({a, b});
    ASSERT_TRUE(scrap->CanCopy(clipboard_.get()));
    // Declared before `Copy`, which also puts the frames' text on the desktop's clipboard, and
    // kept to the end of the test so that the text can be read back.
    const display::OffscreenDisplay display;
    ASSERT_EQ(scrap->Copy(clipboard_.get()), kSuccess);
    // Other programs get the text of the frames.
    EXPECT_EQ(windows::ClipboardText(), u"Caf\u00e9\nmenu");

    IDocument* other = list_->New();
    IDataBase* otherBase = DocumentList::DataBaseOf(*other);
    UIDList pasted(otherBase);
    // The new items are reported in `pasted`, in the order in which the frames were copied, and
    // they keep their coordinates.
    ASSERT_EQ(clipboard_->PasteInto(otherBase, nullptr, pasted), kSuccess);
    ASSERT_EQ(pasted.Length(), 2);
    EXPECT_EQ(BoundsOf(pasted.At(0), otherBase), (ZqRect{10, 20, 110, 70}));
    const InterfacePtr<IFrameContent> content(pasted.GetRef(0));
    EXPECT_EQ(content->GetKind(), IFrameContent::Kind::kText);
    EXPECT_EQ(content->GetContent(), ZqString::Literal(u"Caf\u00e9\nmenu"));
    EXPECT_EQ(DocumentModel::CountPageItems(*otherBase), 2);
    // The undo is aimed at the other document, since `Target()` names the fixture's. One step
    // takes both pasted frames away.
    FromSession<IUndoHistory>()->Undo(1, UIDRef(otherBase, GetUID(other)));
    EXPECT_EQ(DocumentModel::CountPageItems(*otherBase), 0);
}

TEST_F(LayoutSuitesTest, AFilledFrameKeepsItsFillThroughCopyAndPasteInTheTargetDocumentsSwatchOfItsColour)
{
    const SwatchColour grey{SwatchColour::kCMYKSpace, {0, 0, 0, 0.075}};
    // The swatches are looked up on the database's root object, so the same lambda serves both
    // documents.
    const auto swatchesOf = [](IDataBase* dataBase) {
        return InterfacePtr<ISwatchLookup>(UIDRef(dataBase, dataBase->GetRootUID()))->GetSwatches();
    };
    const auto fillOf = [](const UIDRef& frame) {
        return InterfacePtr<IFrameGraphicAttributes>(frame)->GetFillSwatch();
    };
    const InterfacePtr<ICommand> newColour = Utils<IGraphicDefaultsUtils>()->CreateColourCommand(kNewColourCmdBoss, 0);
    InterfacePtr<INewColourData>(newColour)->SetColour(grey);
    newColour->SetItemList(UIDList(Target()));
    // The colour and the document are set before processing. The new swatch is read after it,
    // because the command is what makes the swatch.
    ASSERT_EQ(CmdUtils::ProcessCommand(newColour), kSuccess);
    const UIDRef swatch = InterfacePtr<INewColourData>(newColour)->GetNewSwatch();
    const UIDRef filled = Frame({10, 20, 110, 70});
    ASSERT_EQ(SelectionCommands::SetFillSwatch(UIDList(filled), swatch, ZqString::Literal("Fill")), kSuccess);
    // The second frame has no fill, which lets the paste show that a missing fill stays missing
    // and does not pick up its neighbour's.
    Select({filled, Frame({200, 20, 260, 90})});
    const auto scrap = SuiteOf<IScrapSuite>();
    const display::OffscreenDisplay display;
    ASSERT_EQ(scrap->Copy(clipboard_.get()), kSuccess);

    // In its own document the copy takes the same swatch, exactly as it was.
    UIDList pasted(dataBase_);
    ASSERT_EQ(clipboard_->PasteInto(dataBase_, nullptr, pasted), kSuccess);
    ASSERT_EQ(pasted.Length(), 2);
    EXPECT_EQ(fillOf(pasted.GetRef(0)), swatch.GetUID());
    EXPECT_EQ(fillOf(pasted.GetRef(1)), kInvalidUID);
    // The copy refers to the swatch that was there: pasting into the same document must not add a
    // second one of the same colour.
    EXPECT_EQ(swatchesOf(dataBase_).size(), 1u);

    // Another document gains a swatch of the colour, once, and loses it with the paste's undo.
    IDocument* other = list_->New();
    IDataBase* otherBase = DocumentList::DataBaseOf(*other);
    for (int paste = 0; paste < 2; ++paste) {
        UIDList there(otherBase);
        ASSERT_EQ(clipboard_->PasteInto(otherBase, nullptr, there), kSuccess);
        // The first paste makes the swatch. The second finds one of that colour and uses it, so
        // the count is 1 both times.
        ASSERT_EQ(swatchesOf(otherBase).size(), 1u) << paste;
        const UIDRef made(otherBase, swatchesOf(otherBase).front());
        EXPECT_EQ(InterfacePtr<ISwatchColour>(made)->GetColour(), grey);
        EXPECT_EQ(fillOf(there.GetRef(0)), made.GetUID()) << paste;
    }
    // Two pastes were two steps. The swatch came with the first of them, so it takes both undos to
    // empty the list.
    FromSession<IUndoHistory>()->Undo(2, UIDRef(otherBase, GetUID(other)));
    EXPECT_TRUE(swatchesOf(otherBase).empty());
}

TEST_F(LayoutSuitesTest, APasteIntoTheSameDocumentSelectsTheCopies)
{
    const UIDRef a = Frame({10, 20, 110, 70});
    Select({a});
    ASSERT_EQ(SuiteOf<IScrapSuite>()->Copy(clipboard_.get()), kSuccess);
    ASSERT_EQ(SuiteOf<IScrapSuite>()->Paste(clipboard_.get(), nullptr), kSuccess);
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 2);
    // The selection moves from the original to the copy as part of the paste, so undoing the paste
    // gives the original back as the selection.
    EXPECT_EQ(selection_->GetItems().Length(), 1);
    EXPECT_FALSE(selection_->IsSelected(a.GetUID()));
    EXPECT_EQ(LastStep(), "Paste");
    Undo();
    EXPECT_TRUE(selection_->IsSelected(a.GetUID()));
}

TEST_F(LayoutSuitesTest, APasteIntoAViewLandsBesideWhatItFollowsOrInTheMiddleAndAPasteInPlaceWhereItWasCopied)
{
    const UIDRef a = Frame({10, 20, 110, 70});
    Select({a});
    const auto scrap = SuiteOf<IScrapSuite>();
    ASSERT_EQ(scrap->Copy(clipboard_.get()), kSuccess);
    // Created through its boss as the paste would see any view. The test casts it back to its
    // class to move the visible area.
    const auto view = CreateObject<IViewCoordinates>(IdFromName<ClassID>("TestLayoutView"));
    const auto pasteAt = [&] {
        EXPECT_EQ(scrap->Paste(clipboard_.get(), view.get()), kSuccess);
        return selection_->GetBounds();
    };
    const auto form = clipboard_->QueryActiveHandler();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->PastesInView()) << "until a paste says otherwise";

    // The copy goes 12 right and 12 down from {10, 20, 110, 70}, which makes {22, 32, 122, 82}.
    // The next one is 12 further on again.
    EXPECT_EQ(pasteAt(), (ZqRect{22, 32, 122, 82})) << "beside the original";
    EXPECT_EQ(pasteAt(), (ZqRect{34, 44, 134, 94})) << "a step on";
    Undo();
    // The undone copy stood at {34, 44, 134, 94}. The count goes on from the copy still there, so
    // this lands in the same place and not at {46, 56, 146, 106}.
    EXPECT_EQ(pasteAt(), (ZqRect{34, 44, 134, 94})) << "the undone copy is passed over";
    EXPECT_EQ(LastStep(), "Paste");

    static_cast<TestViewCoordinates*>(view.get())->visible = {1000, 1000, 1600, 1400};
    // The frame is 100 by 50 and the view's middle is (1300, 1200), so the left edge is 1300 - 50
    // = 1250 and the top is 1200 - 25 = 1175. A place beside the earlier copies would be out of
    // view.
    EXPECT_EQ(pasteAt(), (ZqRect{1250, 1175, 1350, 1225})) << "in the middle of the view";
    form->SetPastesInView(false);
    EXPECT_EQ(pasteAt(), (ZqRect{10, 20, 110, 70})) << "in place";
    form->SetPastesInView(true);

    // Cut, the frame comes back where it was while that is in view.
    Select({a});
    // The cut removes the original, so a paste has nothing to step aside from and uses the frame's
    // own bounds.
    ASSERT_EQ(scrap->Cut(clipboard_.get()), kSuccess);
    static_cast<TestViewCoordinates*>(view.get())->visible = {0, 0, 600, 400};
    EXPECT_EQ(pasteAt(), (ZqRect{10, 20, 110, 70}));
    // The original and four pastes make five, the undone paste not counted. The cut takes one away
    // and the last paste adds one.
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 5);
}

TEST_F(LayoutSuitesTest, UnknownOrDamagedClipboardDataIsRefusedAndTheDocumentStaysAsItWas)
{
    const UIDRef a = Frame({10, 20, 110, 70});
    Select({a});
    ASSERT_EQ(SuiteOf<IScrapSuite>()->Copy(clipboard_.get()), kSuccess);
    // A scrap known to be valid, taken from a real copy. Dropping its last four characters removes
    // exactly the closing "end" and its line break.
    const std::string good = clipboard_->GetScrap();
    // This line is good in itself, as the accepted group at the end of the test shows, so the
    // damaged entries that contain it are refused for what surrounds it.
    const std::string frame = "frame 1 2 30 40 1 6869\n";
    const std::string header = std::string(FrameScrap::kHeader) + "\n";
    const std::string damaged[] = {
        "",
        "plain text from elsewhere",
        "tessary-scrap 2\n" + frame + "end\n",
        good.substr(0, good.size() - 4), // cut short: no end line
        header + "end\n",
        header + frame + "end\ntrailing",
        header + "frame 1 2 30\nend\n",
        header + "frame nan 2 30 40 0 -\nend\n",
        header + "frame 1 2 1e300 40 0 -\nend\n",
        header + "frame 1 2 30 40 7 -\nend\n",
        header + "frame 1 2 30 40 1 abc\nend\n",
        header + "frame 1 2 30 40 1 zz\nend\n",
        // Fills of an unknown space, a component past 1, too few components, no number, no space.
        header + "frame 1 2 30 40 0 - - 3920302e3520302e3520302e35\nend\n",
        header + "frame 1 2 30 40 0 - - 35203220302030\nend\n",
        header + "frame 1 2 30 40 0 - - 36203020302030\nend\n",
        header + "frame 1 2 30 40 0 - - 35206e616e20302030\nend\n",
        header + "frame 1 2 30 40 0 - - 78203020302030\nend\n",
        header + "frame 1 2 30 40 0 - - zz\nend\n",
        header + "frame 5 5 5 40 0 -\nend\n", // no area
        header + "group 3\n" + frame + frame + "end\n",
        header + "group -1\n" + frame + "end\n",
        header + "group 99999999999\n" + frame + "end\n",
        header + "circle 1 2 3\nend\n",
    };
    const auto scrap = SuiteOf<IScrapSuite>();
    // Counted before the loop, so that the check after it can show that none of the refused pastes
    // added an undo step.
    const int32_t steps = FromSession<IUndoHistory>()->GetUndoStepCount(Target());
    for (const std::string& text : damaged) {
        // Each text is tried on all the ways in: asking for a scrap, getting ready, asking whether
        // a paste can be done, and pasting without regard to the answers. The item count stays at
        // 1, the frame made at the start.
        clipboard_->SetScrap(text);
        EXPECT_FALSE(clipboard_->HasScrap()) << text;
        EXPECT_EQ(clipboard_->PrepareToPaste(), kFailure) << text;
        EXPECT_FALSE(scrap->CanPaste(clipboard_.get())) << text;
        EXPECT_NE(scrap->Paste(clipboard_.get(), nullptr), kSuccess) << text;
        EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 1) << text;
    }
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepCount(Target()), steps);
    EXPECT_TRUE(selection_->IsSelected(a.GetUID()));

    // Groups nest no deeper than a document allows.
    std::string deep = header;
    // The loop includes its upper bound, so it writes two groups more than the limit: with a limit
    // of 10, i would run from 0 to 11 and give 12. The text is whole in other respects, so only
    // its depth can be the reason for the refusal.
    for (int32_t i = 0; i <= DocumentModel::kMaxGroupNesting + 1; ++i)
        deep += "group 1\n";
    clipboard_->SetScrap(deep + frame + "end\n");
    EXPECT_FALSE(clipboard_->HasScrap());

    // The counterpart to the refusals: a group whose count matches the frames that follow it is
    // accepted.
    clipboard_->SetScrap(header + "group 2\n" + frame + frame + "end\n");
    EXPECT_TRUE(clipboard_->HasScrap());
}

TEST_F(LayoutSuitesTest, TextFromAnotherProgramPastesAsANewTextFrameUntilFramesAreCopiedAgain)
{
    const display::OffscreenDisplay display;
    const auto scrap = SuiteOf<IScrapSuite>();
    const UIDRef empty = Frame({10, 20, 110, 70});
    Select({empty});
    windows::SetClipboardText(u"From elsewhere");
    // The desktop has text that the clipboard has not taken in yet, and a paste is already
    // possible in that state.
    EXPECT_TRUE(clipboard_->NeedsInternalize());
    EXPECT_TRUE(scrap->CanPaste(clipboard_.get()));
    // Getting ready takes the text in as the scrap: a text frame of its own.
    ASSERT_EQ(clipboard_->PrepareToPaste(), kSuccess);
    EXPECT_FALSE(clipboard_->NeedsInternalize());
    const auto taken = FrameScrap::Read(clipboard_->GetScrap());
    ASSERT_TRUE(taken && taken->size() == 1);
    EXPECT_EQ(taken->front().content.GetWideString(), u"From elsewhere");
    EXPECT_EQ(clipboard_->GetClipboardDescription().GetWideString(), u"Text");
    ASSERT_EQ(scrap->Paste(clipboard_.get(), nullptr), kSuccess);
    ASSERT_EQ(selection_->GetItems().Length(), 1);
    const InterfacePtr<IFrameContent> text(selection_->GetItems().GetRef(0));
    EXPECT_EQ(text->GetKind(), IFrameContent::Kind::kText);
    EXPECT_EQ(text->GetContent().GetWideString(), u"From elsewhere");
    EXPECT_EQ(LastStep(), "Paste");

    // Frames copied since are newer than the desktop's text, which stays as it was: they paste.
    Select({empty});
    // The empty frame has no text to hand to the desktop, so the old text remains there. The
    // copied frame must win all the same, or the next paste would bring the text again.
    ASSERT_EQ(scrap->Copy(clipboard_.get()), kSuccess);
    EXPECT_EQ(windows::ClipboardText(), u"From elsewhere");
    ASSERT_EQ(scrap->Paste(clipboard_.get(), nullptr), kSuccess);
    ASSERT_EQ(selection_->GetItems().Length(), 1);
    const UIDRef copy = selection_->GetItems().GetRef(0);
    EXPECT_EQ(InterfacePtr<IFrameContent>(copy)->GetKind(), IFrameContent::Kind::kEmpty);
    EXPECT_EQ(BoundsOf(copy), (ZqRect{10, 20, 110, 70}));
    // The empty frame, the pasted text and the pasted copy.
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 3);
}

TEST_F(LayoutSuitesTest, CutAndClearTakeTheFramesOutUnderTheirNamesAndUndoGivesThemBack)
{
    const UIDRef a = Frame({10, 20, 110, 70});
    const UIDRef b = Frame({200, 20, 260, 90});
    const auto scrap = SuiteOf<IScrapSuite>();
    Select({a});
    // `Cut` copies before it removes, so the scrap is filled afterwards. `Clear` only removes.
    ASSERT_EQ(scrap->Cut(clipboard_.get()), kSuccess);
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 1);
    EXPECT_EQ(LastStep(), "Cut");
    EXPECT_TRUE(clipboard_->HasScrap());
    Select({b});
    ASSERT_EQ(scrap->Clear(), kSuccess);
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 0);
    EXPECT_EQ(LastStep(), "Clear");
    // Clearing left nothing selected, so a second `Clear` must fail and add no step that the undos
    // below would meet.
    EXPECT_FALSE(scrap->CanClear());
    EXPECT_NE(scrap->Clear(), kSuccess);
    // Undone in reverse order, the clear and then the cut, and each undo brings back the selection
    // that its command had removed.
    Undo();
    EXPECT_TRUE(selection_->IsSelected(b.GetUID()));
    Undo();
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 2);
    EXPECT_TRUE(selection_->IsSelected(a.GetUID()));
}

TEST_F(LayoutSuitesTest, TheReferencePointIsOneOfTheNinePointsOfTheBoundsAndMovesTheFrames)
{
    const UIDRef a = Frame({100, 100, 200, 150});
    const UIDRef b = Frame({300, 200, 400, 300});
    const auto point = SuiteOf<IReferencePointSuite>();
    EXPECT_FALSE(point->CanShowReferencePoint(nullptr));
    Select({a, b});
    EXPECT_TRUE(point->CanShowReferencePoint(nullptr));
    // Positions run row by row from the top left. The two frames' bounds are {100, 100, 400, 300},
    // so 2 is the top right corner, 4 the middle (250, 200) and 8 the bottom right corner.
    const std::pair<int32_t, ZqPoint> positions[] = {
        {0, {100, 100}}, {2, {400, 100}}, {4, {250, 200}}, {8, {400, 300}}};
    for (const auto& [position, at] : positions)
        EXPECT_EQ(point->GetReferencePosition(nullptr, position), at) << position;

    EXPECT_EQ(point->GetReferencePoint(nullptr), 0);
    // Nine positions make 0 to 8 the valid range. The refused values leave the chosen one as it
    // was.
    EXPECT_NE(point->SetReferencePoint(nullptr, 9), kSuccess);
    EXPECT_NE(point->SetReferencePoint(nullptr, -1), kSuccess);
    ASSERT_EQ(point->SetReferencePoint(nullptr, 4), kSuccess);
    EXPECT_EQ(point->GetReferencePoint(nullptr), 4);

    const ZqPoint to{500, 500};
    ZqPoint moved{-1, -1};
    // The middle goes from (250, 200) to (500, 500), a distance of (250, 300) that is reported in
    // `moved`. Both frames shift by it: `a` from {100, 100, 200, 150} to {350, 400, 450, 450}.
    ASSERT_EQ(point->MoveReferencePointTo(nullptr, 4, &to, &moved), kSuccess);
    EXPECT_EQ(moved, (ZqPoint{250, 300}));
    EXPECT_EQ(BoundsOf(a), (ZqRect{350, 400, 450, 450}));
    EXPECT_EQ(BoundsOf(b), (ZqRect{550, 500, 650, 600}));
    // Without a destination nothing moves, and `moved` is reset to zero so that the caller does
    // not read the distance of the earlier move.
    EXPECT_NE(point->MoveReferencePointTo(nullptr, 4, nullptr, &moved), kSuccess);
    EXPECT_EQ(moved, ZqPoint{});
    EXPECT_EQ(point->GetPositionCount(nullptr), IReferencePointSuite::kPositionCount);
    Undo();
    EXPECT_EQ(BoundsOf(a), (ZqRect{100, 100, 200, 150}));
}

TEST_F(LayoutSuitesTest, StackingMovesKeepTheSelectedFramesInTheirOrderAndUndo)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    const UIDRef b = Frame({0, 0, 10, 10});
    const UIDRef c = Frame({0, 0, 10, 10});
    const UIDRef d = Frame({0, 0, 10, 10});
    const auto order = SuiteOf<IZOrderSelectionSuite>();
    const UID A = a.GetUID(), B = b.GetUID(), C = c.GetUID(), D = d.GetUID();
    Select({a, b});
    EXPECT_TRUE(order->CanBringToFront(nullptr));
    // `a` and `b` are the two backmost frames already, so sending them back would change nothing
    // and is not offered.
    EXPECT_FALSE(order->CanSendToBack(nullptr));
    EXPECT_FALSE(order->CanSendBackward(nullptr));
    // The two pass the next frame in front as one block: A B C D becomes C A B D. Moving them one
    // at a time without regard to each other could swap them.
    ASSERT_EQ(order->BringForward(nullptr), kSuccess);
    EXPECT_THAT(Stacking(), ElementsAre(C, A, B, D));
    EXPECT_EQ(LastStep(), "Bring Forward");
    ASSERT_EQ(order->BringToFront(nullptr), kSuccess);
    EXPECT_THAT(Stacking(), ElementsAre(C, D, A, B));
    EXPECT_FALSE(order->CanBringForward(nullptr));
    EXPECT_NE(order->BringToFront(nullptr), kSuccess);
    Select({d});
    ASSERT_EQ(order->SendToBack(nullptr), kSuccess);
    EXPECT_THAT(Stacking(), ElementsAre(D, C, A, B));
    // Three undos for the three moves that succeeded. The refused `BringToFront` in between left
    // no step.
    Undo();
    Undo();
    Undo();
    EXPECT_THAT(Stacking(), ElementsAre(A, B, C, D));
}

TEST_F(LayoutSuitesTest, StepAndRepeatFillsTheGridWithCopiesAndSelectsThem)
{
    const UIDRef a = Frame({0, 0, 10, 20});
    const auto repeat = SuiteOf<IStepAndRepeatSuite>();
    EXPECT_FALSE(repeat->CanStepAndRepeat());
    Select({a});
    // A grid of 1 by 1 is the original alone, a count of 0 gives no grid, and 1000 by 1000 asks
    // for a million items, past what is allowed.
    EXPECT_FALSE(repeat->CanStepAndRepeatGrid(nullptr, 1, 1));
    EXPECT_FALSE(repeat->CanStepAndRepeatGrid(nullptr, 0, 5));
    EXPECT_FALSE(repeat->CanStepAndRepeatGrid(nullptr, 1000, 1000));
    const ZqPoint offset{15, 30};
    // Calling without asking first must meet the same limits. A missing offset is refused too, and
    // the item count shows that neither call left copies behind.
    EXPECT_NE(repeat->StepAndRepeat(nullptr, 40000, 40000, &offset), kSuccess);
    EXPECT_NE(repeat->StepAndRepeat(nullptr, 2, 2, nullptr), kSuccess);
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 1);

    // The original fills the first cell of the 2 by 2 grid, which leaves three copies, made row by
    // row: one step right (15, 0), one step down (0, 30), then both (15, 30).
    ASSERT_EQ(repeat->StepAndRepeat(nullptr, 2, 2, &offset), kSuccess);
    const UIDList copies = selection_->GetItems();
    ASSERT_EQ(copies.Length(), 3);
    EXPECT_EQ(BoundsOf(copies.At(0), dataBase_), (ZqRect{15, 0, 25, 20}));
    EXPECT_EQ(BoundsOf(copies.At(1), dataBase_), (ZqRect{0, 30, 10, 50}));
    EXPECT_EQ(BoundsOf(copies.At(2), dataBase_), (ZqRect{15, 30, 25, 50}));
    EXPECT_EQ(LastStep(), "Step and Repeat");
    Undo();
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 1);
    EXPECT_TRUE(selection_->IsSelected(a.GetUID()));
}

TEST_F(LayoutSuitesTest, EditsOfWhatIsSelectedAreToldOnceWhenTheSelectionNotifies)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    Select({a});
    // Delivers the message for the `Select` above, so that the list cleared below holds nothing
    // but what the edits cause.
    csb_->NotifyPending(nullptr);
    EXPECT_THAT(messages_->forwarded, ElementsAre(SelectionMessage::Type::kSelectionChanged));
    messages_->forwarded.clear();

    for (int i = 0; i < 3; ++i)
        FrameCommands::MoveItems(UIDList(a), {5, 5});
    // The moves ask for notice each time, but what they ask for is gathered: the first
    // `NotifyPending` forwards one message for all three and the second has nothing left to tell.
    EXPECT_GE(messages_->requests, 3);
    csb_->NotifyPending(nullptr);
    csb_->NotifyPending(nullptr);
    EXPECT_THAT(messages_->forwarded, ElementsAre(SelectionMessage::Type::kSelectionAttributesChanged));

    // Edits of a document with nothing selected in it are nobody's business here.
    selection_->Clear();
    // Clearing the selection is a change of its own and is pending here. It is delivered and
    // forgotten first, so that only the move is measured.
    csb_->NotifyPending(nullptr);
    messages_->forwarded.clear();
    messages_->requests = 0;
    FrameCommands::MoveItems(UIDList(a), {5, 5});
    EXPECT_EQ(messages_->requests, 0);
}

TEST_F(LayoutSuitesTest, SelectedTextGoesToTheDesktopsClipboardAsPlainTextAndComesBackInItsPlace)
{
    const display::OffscreenDisplay display;
    // A second selection beside the fixture's layout selection, made by the provider of text
    // selections. The fixture does not know of it, so the test shuts it down itself at the end.
    const InterfacePtr<ICSBSelection> text = CreateCSB(kLayoutSelectionBoss, kTextCSBBoss);
    const UIDRef story = Frame({0, 0, 50, 20}, ZqString::Literal("Hello world"));
    const InterfacePtr<ITextSelectionSuite> range(text.get(), ITextSelectionSuite::kAlternateIID);
    const InterfacePtr<IScrapSuite> scrap(text.get());
    ASSERT_EQ(range->SelectTextRange(story, {6, 6}, 0, {6, 6}), kSuccess);
    // A caret between two characters selects no text, so there is nothing to copy.
    EXPECT_FALSE(scrap->CanCopy(clipboard_.get()));
    // In "Hello world" the characters from 6 up to 11 are "world", which leaves "Hello " with its
    // space after the cut.
    ASSERT_EQ(range->SelectTextRange(story, {6, 11}, 0, {6, 6}), kSuccess);
    ASSERT_EQ(scrap->Cut(clipboard_.get()), kSuccess);
    EXPECT_EQ(windows::ClipboardText(), u"world");
    const InterfacePtr<IFrameContent> content(story);
    EXPECT_EQ(content->GetContent(), ZqString::Literal("Hello "));
    EXPECT_EQ(LastStep(), "Cut");

    // Puts the caret at the start of the text, so that the paste goes in front and not where the
    // word was cut.
    ASSERT_EQ(range->SelectTextRange(story, {0, 0}, 0, {0, 0}), kSuccess);
    ASSERT_TRUE(scrap->CanPaste(clipboard_.get()));
    ASSERT_EQ(scrap->Paste(clipboard_.get(), nullptr), kSuccess);
    EXPECT_EQ(content->GetContent(), ZqString::Literal("worldHello "));
    // The caret stands after what was pasted, so a second paste follows the first.
    ASSERT_EQ(scrap->Paste(clipboard_.get(), nullptr), kSuccess);
    EXPECT_EQ(content->GetContent(), ZqString::Literal("worldworldHello "));
    // Two pastes and one cut are three steps. Selecting ranges between them added none.
    Undo();
    Undo();
    Undo();
    EXPECT_EQ(content->GetContent(), ZqString::Literal("Hello world"));
    text->Shutdown();
}

TEST_F(LayoutSuitesTest, RepeatingTheLastStepMakesOneCopyAtItsOffsetFromTheSelection)
{
    const UIDRef a = Frame({0, 0, 10, 20});
    const auto repeat = SuiteOf<IStepAndRepeatSuite>();
    Select({a});
    // A selection alone is not enough: there must have been a step and repeat before one can be
    // repeated.
    EXPECT_FALSE(repeat->CanRepeatLastStep());
    EXPECT_NE(repeat->RepeatLastStep(nullptr), kSuccess);
    const ZqPoint offset{15, 30};
    // One row of two columns gives a single copy at {15, 0, 25, 20}, which becomes the selection.
    // The repeat starts there.
    ASSERT_EQ(repeat->StepAndRepeat(nullptr, 1, 2, &offset), kSuccess);
    ASSERT_TRUE(repeat->CanRepeatLastStep());
    ASSERT_EQ(repeat->RepeatLastStep(nullptr), kSuccess);
    const UIDList copy = selection_->GetItems();
    ASSERT_EQ(copy.Length(), 1);
    // The repeat uses the whole offset whatever the grid was: {15, 0, 25, 20} moved by (15, 30) is
    // {30, 30, 40, 50}.
    EXPECT_EQ(BoundsOf(copy.At(0), dataBase_), (ZqRect{30, 30, 40, 50}));
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 3);
    // The repeat is a step of its own, so its undo leaves the copy of the first step and repeat in
    // place.
    Undo();
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 2);
}

TEST_F(LayoutSuitesTest, DuplicatingCopiesTheFramesAtTheOffsetAndSelectsTheCopiesOnlyWhenAsked)
{
    const UIDRef a = Frame({0, 0, 10, 20});
    const auto scrap = SuiteOf<IScrapSuite>();
    EXPECT_FALSE(scrap->CanDuplicate());
    EXPECT_NE(scrap->Duplicate({5, 5}, nullptr, 1), kSuccess);
    Select({a});
    ASSERT_TRUE(scrap->CanDuplicate());
    // An offset that is not finite would give the copy bounds without a place, so it is refused
    // before an item is made.
    EXPECT_NE(scrap->Duplicate({std::numeric_limits<ZqReal>::infinity(), 0}, nullptr, 1), kSuccess);
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 1);

    // The last argument says whether the copies become the selection. With 0 the original stays
    // selected, which is why the next call duplicates `a` again and not the copy.
    ASSERT_EQ(scrap->Duplicate({5, 6}, nullptr, 0), kSuccess);
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 2);
    EXPECT_EQ(LastStep(), "Duplicate");
    EXPECT_TRUE(selection_->IsSelected(a.GetUID()));
    ASSERT_EQ(scrap->Duplicate({5, 6}, nullptr, 1), kSuccess);
    const UIDList copy = selection_->GetItems();
    ASSERT_EQ(copy.Length(), 1);
    EXPECT_EQ(BoundsOf(copy.At(0), dataBase_), (ZqRect{5, 6, 15, 26}));
    // Takes away the second duplicate only. The original and the first duplicate remain, and the
    // original is selected again.
    Undo();
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 2);
    EXPECT_TRUE(selection_->IsSelected(a.GetUID()));
}

TEST_F(LayoutSuitesTest, FramesAreShownHeldAndStackedWhateverTheFurtherArgumentsButStayOnTheirLayer)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    const UIDRef b = Frame({0, 0, 10, 10});
    const auto data = SuiteOf<ISelectionDataSuitePrivate>();
    EXPECT_FALSE(data->HoldsItems());
    EXPECT_FALSE(data->IsShownIn(nullptr));
    Select({a});
    EXPECT_TRUE(data->HoldsItems());
    EXPECT_TRUE(data->IsShownIn(nullptr));
    ZqRect visible;
    ZqRect bounds;
    // A plain frame has nothing drawn beyond its edge, so both bounds agree.
    EXPECT_EQ(data->GetVisibleBounds(visible, nullptr), data->GetBounds(bounds, nullptr));

    const auto order = SuiteOf<IZOrderSelectionSuite>();
    // The further arguments make no difference: the answer and the move are the same as with the
    // view alone.
    EXPECT_TRUE(order->CanBringToFront(nullptr, 3, csb_.get(), nullptr));
    ASSERT_EQ(order->BringToFront(nullptr, 3, csb_.get(), nullptr), kSuccess);
    EXPECT_THAT(Stacking(), ElementsAre(b.GetUID(), a.GetUID()));
    // Moving to another layer is refused both when it is asked about and when it is tried, so a
    // caller that skips the question changes nothing either.
    EXPECT_FALSE(order->CanMoveToLayerAbove(nullptr));
    EXPECT_FALSE(order->CanMoveToLayer(nullptr, 0));
    EXPECT_NE(order->MoveToLayerBelow(nullptr), kSuccess);
    EXPECT_NE(order->MoveToLayer(nullptr, 0), kSuccess);
}

TEST_F(LayoutSuitesTest, LayoutControlDataIsRefusedAsNotDoneAndChangesNothing)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    Select({a});
    // The name of the step that made the frame. Comparing it afterwards shows that the refused
    // call put no differently named step on top.
    const std::string before = LastStep();
    EXPECT_NE(SuiteOf<IDocumentLayoutSuite>()->ProcessLayoutControlData(nullptr), kSuccess);
    EXPECT_EQ(LastStep(), before);
    EXPECT_EQ(BoundsOf(a), (ZqRect{0, 0, 10, 10}));
}

} // namespace

TEST_F(LayoutSuitesTest, TextFromAnotherProgramKeepsItsFormattingOnlyWhereThePasteAndItsModeSaySo)
{
    const display::OffscreenDisplay display;
    // The desktop holds the plain text and, beside it, the same text's formatting as style
    // declarations.
    windows::SetClipboardText(u"Quarterly figures", "font-family: Serif; font-size: 20pt; color: #b03a2e");
    const TextStyle formatted{.family = "Serif", .size = 20, .color = 0xb03a2e};
    const auto scrap = SuiteOf<IScrapSuite>();
    EXPECT_TRUE(scrap->CanPasteWithoutFormatting());
    const auto mode = FromSession<IPasteModePrefs>();
    const auto preferences = FromSession<IClipboardPreferences>();
    struct Case {
        const char* what;
        int16_t flags;
        int32_t mode;
        bool byDefault;
        bool kept;
    };
    // The cases show what decides: flag 1 drops the formatting even in the mode that keeps it, an
    // explicit mode overrides the preference, and only the mode that follows the preferences lets
    // `byDefault` decide.
    const Case cases[] = {
        {"a paste, by the preferences", 0, IPasteModePrefs::kFollowPreferences, true, true},
        {"a paste, preferring text", 0, IPasteModePrefs::kFollowPreferences, false, false},
        {"a paste in text-only mode", 0, IPasteModePrefs::kTextOnly, true, false},
        {"a paste in formatted mode", 0, IPasteModePrefs::kWithFormatting, false, true},
        {"a paste without formatting", 1, IPasteModePrefs::kWithFormatting, true, false},
    };
    for (const Case& each : cases) {
        mode->SetPasteMode(each.mode);
        preferences->SetPastesWithFormattingByDefault(each.byDefault);
        // Pasting for each case from the same desktop text shows that an earlier paste without
        // formatting does not lose the formatting for a later one.
        ASSERT_EQ(scrap->Paste(clipboard_.get(), nullptr, each.flags), kSuccess) << each.what;
        ASSERT_EQ(selection_->GetItems().Length(), 1) << each.what;
        const UIDRef frame = selection_->GetItems().GetRef(0);
        EXPECT_EQ(InterfacePtr<IFrameContent>(frame)->GetContent(), ZqString::Literal(u"Quarterly figures"));
        EXPECT_EQ(InterfacePtr<IFrameTextStyle>(frame)->GetStyle(), each.kept ? formatted : TextStyle{}) << each.what;
        // Empties the document again, so the next case starts from the same state.
        Undo();
        EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 0) << each.what;
    }
    mode->SetPasteMode(IPasteModePrefs::kFollowPreferences);
    preferences->SetPastesWithFormattingByDefault(true);

    // Plain text has no formatting to drop.
    windows::SetClipboardText(u"Plain");
    EXPECT_FALSE(scrap->CanPasteWithoutFormatting());
}

TEST_F(LayoutSuitesTest, TextFromAnotherProgramIsTakenInAfreshOnceTheClipboardIsSaidToHaveChanged)
{
    const display::OffscreenDisplay display;
    const auto scrap = SuiteOf<IScrapSuite>();
    // Relies on the paste selecting what it made: the style is read from the first selected item.
    const auto styleOfPaste = [&] {
        EXPECT_EQ(scrap->Paste(clipboard_.get(), nullptr), kSuccess);
        const UIDRef frame = selection_->GetItems().GetRef(0);
        return InterfacePtr<IFrameTextStyle>(frame)->GetStyle();
    };
    windows::SetClipboardText(u"Figures", "font-size: 20pt");
    EXPECT_EQ(styleOfPaste().size, 20);
    // The same text with other formatting reads as the scrap already taken.
    windows::SetClipboardText(u"Figures", "font-size: 30pt");
    // The clipboard recognises its own scrap by the text alone, so a change of formatting goes
    // unseen and the old size 20 is pasted until it is told that the desktop's clipboard has
    // changed.
    EXPECT_FALSE(clipboard_->NeedsInternalize());
    EXPECT_EQ(styleOfPaste().size, 20);
    clipboard_->ClipboardChanged(true);
    EXPECT_TRUE(clipboard_->NeedsInternalize());
    EXPECT_EQ(styleOfPaste().size, 30);
    EXPECT_FALSE(clipboard_->NeedsInternalize());

    // Frames copied here stay the scrap whatever the desktop's clipboard is said to have done.
    const UIDRef empty = Frame({10, 20, 110, 70});
    Select({empty});
    ASSERT_EQ(scrap->Copy(clipboard_.get()), kSuccess);
    // The notice makes the clipboard look again only when its scrap came from the desktop.
    // Otherwise it would throw away the frame just copied in favour of the older text.
    clipboard_->ClipboardChanged(true);
    EXPECT_FALSE(clipboard_->NeedsInternalize());
    ASSERT_EQ(scrap->Paste(clipboard_.get(), nullptr), kSuccess);
    EXPECT_EQ(InterfacePtr<IFrameContent>(selection_->GetItems().GetRef(0))->GetKind(), IFrameContent::Kind::kEmpty);
}

TEST_F(LayoutSuitesTest, AFramesTextStyleGoesWithItsCopiesAndIsKeptWithTheDocument)
{
    const display::OffscreenDisplay display;
    const UIDRef a = Frame({10, 20, 110, 70}, ZqString::Literal(u"Styled"));
    const TextStyle style{.family = "DejaVu Serif", .size = 18.5, .color = 0x102030};
    InterfacePtr<IFrameTextStyle>(a)->SetStyle(style);
    Select({a});
    ASSERT_EQ(SuiteOf<IScrapSuite>()->Copy(clipboard_.get()), kSuccess);
    ASSERT_EQ(SuiteOf<IScrapSuite>()->Paste(clipboard_.get(), nullptr), kSuccess);
    const UIDRef copy = selection_->GetItems().GetRef(0);
    // Without this check the test would pass on the original, whose style was set by hand.
    ASSERT_NE(copy, a);
    EXPECT_EQ(InterfacePtr<IFrameTextStyle>(copy)->GetStyle(), style);

    // Saved and read back, as the document's file keeps it.
    const InterfacePtr<IControllingUnknown> boss(copy);
    const std::string saved = CaptureState(*boss, IFrameTextStyle::kIID);
    // Clears the style between saving and restoring, so that the comparison below can succeed only
    // through the saved bytes.
    InterfacePtr<IFrameTextStyle>(copy)->SetStyle({});
    ASSERT_TRUE(RestoreState(*boss, IFrameTextStyle::kIID, saved));
    EXPECT_EQ(InterfacePtr<IFrameTextStyle>(copy)->GetStyle(), style);

    // A scrap written before styles reads as before; a style that is not whole refuses the scrap.
    const std::string header = std::string(FrameScrap::kHeader) + "\n";
    EXPECT_TRUE(FrameScrap::Read(header + "frame 1 2 30 40 1 6869\nend\n").has_value());
    EXPECT_FALSE(FrameScrap::Read(header + "frame 1 2 30 40 1 6869 zz\nend\n").has_value());
    // One style field may follow the content. A text that cannot be read as a style, or fields
    // beyond what a frame line takes, refuse the whole scrap and not just the style.
    EXPECT_FALSE(FrameScrap::Read(header + "frame 1 2 30 40 1 6869 6869 6869\nend\n").has_value());
}

TEST_F(LayoutSuitesTest, APlacedFilmIsTheSelectionsMediaUntilUndoAndIsKeptWithTheDocument)
{
    IPlacedMedia::Media film{.kind = IMediaSuite::kVideo,
                             .path = ZqString::Literal(u"/films/dunes.mp4"),
                             .playOnPageLoad = true,
                             .playsInLoop = false,
                             .hiddenWhenInactive = false,
                             .poster = IMediaSuite::kPosterFromMedia};
    const UIDRef frame = PlaceMediaFrame(DocumentModel::TargetLayer(*dataBase_), {10, 10, 200, 120}, film);
    ASSERT_TRUE(frame);
    EXPECT_EQ(LastStep(), "Place");
    const auto suite = SuiteOf<IMediaSuite>();
    ASSERT_TRUE(suite);
    // Placing the film does not select its frame, so the suite has no media to report yet.
    EXPECT_EQ(suite->GetMediaKind(), IMediaSuite::kNoMedia);

    // Only the one selected frame's media counts; a frame beside it makes none.
    const UIDRef empty = Frame({300, 10, 400, 120});
    Select({frame});
    EXPECT_EQ(suite->GetMediaKind(), IMediaSuite::kVideo);
    EXPECT_EQ(suite->GetMediaPath(), u"/films/dunes.mp4");
    EXPECT_TRUE(suite->GetMediaAttribute(IMediaSuite::kPlayOnPageLoad));
    EXPECT_FALSE(suite->GetMediaAttribute(IMediaSuite::kPlaysInLoop));
    EXPECT_FALSE(suite->GetMediaAttribute(IMediaSuite::kHiddenWhenInactive));
    EXPECT_EQ(suite->GetPosterKind(), IMediaSuite::kPosterFromMedia);
    // With two frames selected there is no single film to speak of, even though only one of them
    // holds media.
    Select({frame, empty});
    EXPECT_EQ(suite->GetMediaKind(), IMediaSuite::kNoMedia);

    // A frame with a film is no empty graphic frame; one with nothing is.
    const Utils<IPageItemKindTests> kinds;
    EXPECT_FALSE(kinds->IsEmptyGraphicFrame(frame));
    EXPECT_TRUE(kinds->IsEmptyGraphicFrame(empty));
    EXPECT_FALSE(kinds->IsPictureFrame(frame));

    // Saved and read back, as the document's file keeps it.
    const InterfacePtr<IControllingUnknown> boss(frame);
    const std::string saved = CaptureState(*boss, IPlacedMedia::kIID);
    // Sets the media to nothing first, so that the restored film can only come from the saved
    // state.
    InterfacePtr<IPlacedMedia>(frame)->SetMedia({});
    ASSERT_TRUE(RestoreState(*boss, IPlacedMedia::kIID, saved));
    EXPECT_EQ(InterfacePtr<IPlacedMedia>(frame)->GetMedia(), film);

    Select({});
    // The first undo removes the empty frame, made last, and the second the placed film.
    // Selecting, setting the media directly and restoring it left no steps in between.
    Undo();
    Undo();
    EXPECT_FALSE(frame.ExistsInDB());
}

TEST_F(LayoutSuitesTest, TextFrameOptionsAreAvailableForASelectedTextFrameWhileTheApplicationHasThem)
{
    const UIDRef text = Frame({10, 20, 110, 70}, ZqString::Literal(u"menu"));
    const UIDRef picture = Frame({200, 20, 260, 90});
    const auto options = SuiteOf<ITextFrameOptionsAvailability>();
    ASSERT_TRUE(options);
    ApplicationMenus application;
    Select({text});
    // A text frame is selected, but no action has been registered yet, and both are needed for the
    // options to be available.
    EXPECT_FALSE(options->IsTextFrameOptionsAvailable()) << "without the options to show";
    application.actions.AddAction({.id = ActionID{44289}, .name = u"Text Frame Options", .perform = [] {}});
    EXPECT_TRUE(options->IsTextFrameOptionsAvailable());
    Select({picture});
    EXPECT_FALSE(options->IsTextFrameOptionsAvailable());
    // One text frame among the selected items is enough, wherever it stands in the list.
    Select({picture, text});
    EXPECT_TRUE(options->IsTextFrameOptionsAvailable());
}

TEST_F(LayoutSuitesTest, AFittingChangesOnlyPictureFramesAsOneStepAndIsKeptWithTheDocument)
{
    using Fitting = IFrameFitting::Fitting;
    const UIDRef layer = DocumentModel::TargetLayer(*dataBase_);
    const UIDRef lake = FrameCommands::CreateFrame(layer, {0, 0, 120, 80}, IFrameContent::Kind::kPicture,
                                                   ZqString::Literal("lake.png"));
    const UIDRef dunes = FrameCommands::CreateFrame(layer, {0, 100, 120, 180}, IFrameContent::Kind::kPicture,
                                                    ZqString::Literal("dunes.png"));
    const UIDRef text = Frame({200, 0, 300, 50}, ZqString::Literal("Harbour"));
    const UIDRef empty = Frame({200, 100, 300, 150});
    const auto fittingOf = [](const UIDRef& frame) { return InterfacePtr<IFrameFitting>(frame)->GetFitting(); };
    UIDList all(dataBase_, {lake.GetUID(), dunes.GetUID(), text.GetUID(), empty.GetUID()});

    // A picture never fitted fills its frame; what holds no picture takes no fitting.
    EXPECT_EQ(fittingOf(lake), Fitting::kFillProportionally);
    // Keeps `lake` and `dunes` and drops the text frame and the empty one, which hold no picture.
    EXPECT_EQ(SelectionCommands::PictureFrames(all).Length(), 2);
    // With no picture frame in the list there is nothing to fit, and the command fails. In the
    // mixed list below, the other frames are passed over and the two pictures are fitted.
    EXPECT_NE(SelectionCommands::SetFitting(UIDList(dataBase_, {text.GetUID(), empty.GetUID()}),
                                            Fitting::kContentToFrame, ZqString::Literal("Fit Content to Frame")),
              kSuccess);

    ASSERT_EQ(SelectionCommands::SetFitting(all, Fitting::kFitProportionally,
                                            ZqString::Literal("Fit Content Proportionally")),
              kSuccess);
    EXPECT_EQ(fittingOf(lake), Fitting::kFitProportionally);
    EXPECT_EQ(fittingOf(dunes), Fitting::kFitProportionally);
    EXPECT_EQ(LastStep(), "Fit Content Proportionally");
    // Fitted so already: done, and no step to undo.
    ASSERT_EQ(SelectionCommands::SetFitting(UIDList(lake), Fitting::kFitProportionally,
                                            ZqString::Literal("Fit Content Proportionally again")),
              kSuccess);
    EXPECT_EQ(LastStep(), "Fit Content Proportionally");
    ASSERT_EQ(SelectionCommands::SetFitting(UIDList(lake), Fitting::kFillProportionally,
                                            ZqString::Literal("Fill Frame Proportionally")),
              kSuccess);
    EXPECT_EQ(fittingOf(dunes), Fitting::kFitProportionally);
    // Undoes the change to `lake` alone. The next undo reverts the fitting that both pictures got
    // in one step.
    Undo();
    EXPECT_EQ(fittingOf(lake), Fitting::kFitProportionally);
    Undo();
    EXPECT_EQ(fittingOf(lake), Fitting::kFillProportionally);
    EXPECT_EQ(fittingOf(dunes), Fitting::kFillProportionally);

    // Saved and read back; a fitting of a later version shows as a frame never fitted.
    InterfacePtr<IFrameFitting>(lake)->SetFitting(Fitting::kContentToFrame);
    const InterfacePtr<IControllingUnknown> boss(lake);
    const std::string saved = CaptureState(*boss, IFrameFitting::kIID);
    InterfacePtr<IFrameFitting>(lake)->SetFitting(Fitting::kFillProportionally);
    ASSERT_TRUE(RestoreState(*boss, IFrameFitting::kIID, saved));
    EXPECT_EQ(fittingOf(lake), Fitting::kContentToFrame);
    // Builds a saved state by hand that holds a number for which there is no fitting. It still
    // restores, but as the fitting of a frame never fitted. `lake` was at `kContentToFrame` just
    // before, so the change shows that the state was really read.
    MemoryWriteStream later;
    int32_t unknown = 7;
    later.Xfer(unknown);
    ASSERT_TRUE(RestoreState(*boss, IFrameFitting::kIID, later.GetBytes()));
    EXPECT_EQ(fittingOf(lake), Fitting::kFillProportionally);
}

TEST(TextStyleTest, TheFormattedFlavourGivesAUsableStyleWhateverItHolds)
{
    struct Case {
        const char* declarations;
        TextStyle style;
    };
    // Property names are read in either case, the first family of a list is taken without its
    // quotes, and a size without a unit counts as points. Pixels become points at three quarters:
    // 24px is 18. A size that is zero, huge or no number, a colour that is not six hex digits and
    // an unknown property are passed over, which leaves that field at its default.
    const Case cases[] = {
        {"font-family: Georgia; font-size: 18pt; color: #b03a2e", {"Georgia", 18, 0xb03a2e}},
        {"FONT-FAMILY:'Open Sans', sans-serif;font-size:24px", {"Open Sans", 18, std::nullopt}},
        {"font-size: 12", {"", 12, std::nullopt}},
        {"font-size: 0pt; color: red; font-family: \"\"", {}},
        {"font-size: 1e9pt; color: #12345; margin: 4px", {}},
        {"font-size: nanpt; colour: #000000; ;;: x", {}},
        {"", {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ParseTextStyle(each.declarations), each.style) << each.declarations;
        // Writing a style and reading it again must give the same style. This holds for the
        // default one too, which is written as an empty string and read back as such.
        EXPECT_EQ(ParseTextStyle(FormatTextStyle(each.style)), each.style) << "round trip of " << each.declarations;
    }
    EXPECT_EQ(FormatTextStyle({}), "");
}
