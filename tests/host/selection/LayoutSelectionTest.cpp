/*
 * Checks how a document's layout selection, the text selection beside it and the default selection
 * of a database behave as frames are made, deleted and undone. The tests create frames through the
 * fixture, act through `selection_` or `csb_`, and read back the selected UIDs, the bounds and the
 * number of change messages. `InternalMessages` is attached while the fixture is constructed, so
 * its count runs from the start of a test and is never reset. Closing a document comes last in a
 * test, since the selections must then answer with nothing in hand.
 */
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "tests/host/selection/LayoutSelectionFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::vector<UID> UIDsOf(const UIDList& list)
{
    return {list.begin(), list.end()};
}

/// Counts what the layout selection tells its abstract selection.
class InternalMessages final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // The cast alone reads nothing. The message is dereferenced last in the condition, after
        // the protocol and the change have shown that it comes from the layout selection.
        const auto* message = static_cast<const InternalSelectionMessage*>(changedBy);
        if (protocol == kInternalSelectionProtocol && change == kLayoutCSBBoss
            && message->GetMessageType() == InternalSelectionMessage::Type::kSelectionChanged)
            ++count;
    }

    int count = 0;
};

// The plug-in gives the default selection its behaviour; here it is only a boss.
const BossClass kDefaultCSB{kDefaultCSBBoss, {}};

// The name must match the one that the test class passes to the fixture: both ids are derived from
// it, and the fixture creates `messages_` from that id.
const BossClass kMessages{IdFromName<ClassID>("TestInternalMessages"), {Implementation<InternalMessages>()}};

class LayoutSelectionTest : public LayoutSelectionFixture<InternalMessages> {
protected:
    LayoutSelectionTest()
        : LayoutSelectionFixture(IdFromName<ClassID>("TestInternalMessages"))
    {
    }

    std::vector<UID> Selected() const { return UIDsOf(selection_->GetItems()); }
};

TEST_F(LayoutSelectionTest, OnlyLayoutViewsGetALayoutSelection)
{
    ASSERT_TRUE(csb_);
    EXPECT_TRUE(CreateCSB(kLayoutSelectionBoss, kTextCSBBoss));
    // No provider makes anything for a note view's abstract selection, neither a layout selection
    // nor a text one.
    EXPECT_TRUE(CreateCSBs(kNoteViewSelectionBoss).empty());
}

TEST_F(LayoutSelectionTest, ClicksReplaceOrAddAndEachChangeIsToldOnce)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    const UIDRef b = Frame({20, 0, 30, 10});
    EXPECT_FALSE(csb_->IsEnabled());
    selection_->Select(UIDList(a), ILayoutSelection::Mode::kReplace);
    selection_->Select(UIDList(b), ILayoutSelection::Mode::kAdd);
    // `a` is selected already, so adding it changes nothing and tells nothing: the order stays a,
    // b and the count stays at 2. The later replacement and `DeselectAll` bring it to 4.
    selection_->Select(UIDList(a), ILayoutSelection::Mode::kAdd);
    EXPECT_THAT(Selected(), ElementsAre(a.GetUID(), b.GetUID()));
    EXPECT_EQ(messages_->count, 2);
    EXPECT_TRUE(csb_->IsEnabled());
    selection_->Select(UIDList(b), ILayoutSelection::Mode::kReplace);
    EXPECT_THAT(Selected(), ElementsAre(b.GetUID()));
    csb_->DeselectAll();
    EXPECT_FALSE(csb_->IsEnabled());
    EXPECT_EQ(messages_->count, 4);
}

TEST_F(LayoutSelectionTest, SelectAllTakesTheTopItemsAndTheBoundsAreTheirUnion)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    const UIDRef b = Frame({20, 5, 30, 40});
    csb_->SelectAll(nullptr);
    EXPECT_THAT(Selected(), ElementsAre(a.GetUID(), b.GetUID()));
    const InterfacePtr<ISelectionDataSuitePrivate> data(csb_.get());
    ZqRect bounds;
    // The left and top come from `a`, the right and bottom from `b`: min(0, 20), min(0, 5),
    // max(10, 30) and max(10, 40).
    EXPECT_EQ(data->GetBounds(bounds, nullptr), (ZqRect{0, 0, 30, 40}));
}

TEST_F(LayoutSelectionTest, ADeletedItemLeavesTheSelection)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    const UIDRef b = Frame({20, 0, 30, 10});
    selection_->Select(UIDList(dataBase_, {a.GetUID(), b.GetUID()}), ILayoutSelection::Mode::kReplace);
    EXPECT_EQ(selection_->GetBounds(), (ZqRect{0, 0, 30, 10}));
    // Nothing here calls `Select` again: the deletion itself must take `a` out of the items and
    // shrink the bounds to those of `b`.
    FrameCommands::DeleteItems(UIDList(a));
    EXPECT_THAT(Selected(), ElementsAre(b.GetUID()));
    EXPECT_FALSE(selection_->IsSelected(a.GetUID()));
    EXPECT_EQ(selection_->GetBounds(), (ZqRect{20, 0, 30, 10}));
    // Undoing the deletion brings the item back into the selection's bounds, and moving it moves them.
    FromSession<IUndoHistory>()->Undo(1, Target());
    // `a` goes down to {0, 100, 10, 110}, and its union with `b` at {20, 0, 30, 10} is {0, 0, 30,
    // 110}.
    FrameCommands::MoveItems(UIDList(a), {0, 100});
    EXPECT_EQ(selection_->GetBounds(), (ZqRect{0, 0, 30, 110}));
}

TEST_F(LayoutSelectionTest, UndoAndRedoOfACommandGiveBackTheSelectionFromBeforeAndAfterIt)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    selection_->Select(UIDList(a), ILayoutSelection::Mode::kReplace);
    UIDRef b;
    {
        // The sequence joins the new frame and the new selection into one step, so a single undo
        // reverts both. The braces end it before the history is used.
        const CmdUtils::SequenceContext sequence;
        b = Frame({20, 0, 30, 10});
        selection_->Select(UIDList(b), ILayoutSelection::Mode::kReplace);
    }
    const auto history = FromSession<IUndoHistory>();
    history->Undo(1, Target());
    EXPECT_THAT(Selected(), ElementsAre(a.GetUID()));
    history->Redo(1, Target());
    EXPECT_THAT(Selected(), ElementsAre(b.GetUID()));
    // Selecting outside a command is no step of its own.
    selection_->Clear();
    // The cleared selection left no step, so this undoes the sequence again and brings back `a`,
    // the selection from before it.
    history->Undo(1, Target());
    EXPECT_THAT(Selected(), ElementsAre(a.GetUID()));
}

TEST_F(LayoutSelectionTest, ASelectionWhoseDocumentClosedHoldsNothingAndLetsGoSafely)
{
    const UIDRef a = Frame({0, 0, 10, 10});
    {
        // Selecting within a sequence ties the selection to an undo step, so the document closes
        // with such a step in its history.
        const CmdUtils::SequenceContext sequence;
        selection_->Select(UIDList(Frame({20, 0, 30, 10})), ILayoutSelection::Mode::kReplace);
    }
    static_cast<void>(a);
    list_->Close(*document_);
    EXPECT_THAT(Selected(), testing::IsEmpty());
    EXPECT_FALSE(csb_->IsEnabled());
    csb_->Shutdown();
    // With `csb_` null the fixture's destructor passes over its own detaching and shutdown, so the
    // selection is not shut down a second time.
    csb_ = nullptr;
}

TEST_F(LayoutSelectionTest, TheTextSelectionHoldsARangeOfATextFramesText)
{
    const auto text = CreateCSB(kLayoutSelectionBoss, kTextCSBBoss);
    const InterfacePtr<ITextSelectionSuite> suite(text.get(), ITextSelectionSuite::kAlternateIID);
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->GetCSBClass(), kTextCSBBoss);
    const UIDRef story = Frame({0, 0, 50, 20}, ZqString::Literal("Hello"));
    const UIDRef empty = Frame({60, 0, 80, 20});

    struct Case {
        UIDRef story;
        TextRange range;
        ErrorCode expected;
    };
    // "Hello" has five characters, so a range may end at 5 but not at 6. Reversed and negative
    // ranges fail, and a frame without text refuses even {0, 0}.
    const Case cases[] = {
        {story, {1, 4}, kSuccess}, {story, {0, 5}, kSuccess},  {story, {0, 6}, kFailure},
        {story, {3, 2}, kFailure}, {story, {-1, 2}, kFailure}, {empty, {0, 0}, kFailure},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suite->SelectTextRange(c.story, c.range, 0, {c.range.start, c.range.start}), c.expected)
            << c.range.start << ' ' << c.range.end;
    // The last range taken was {0, 5}. The refused ones after it have not cleared the selection.
    EXPECT_TRUE(text->IsEnabled());
    text->DeselectAll();
    EXPECT_FALSE(text->IsEnabled());

    // An empty range is a caret, which counts as a selection too, until its document closes.
    EXPECT_EQ(suite->SelectTextRange(story, {2, 2}, 0, {2, 2}), kSuccess);
    list_->Close(*document_);
    EXPECT_FALSE(text->IsEnabled());
    text->Shutdown();
}

TEST_F(LayoutSelectionTest, EachOpenDatabaseHasOneDefaultSelection)
{
    const Utils<IGraphicDefaultsUtils> defaults;
    ASSERT_TRUE(defaults);
    const auto first = defaults->QueryDefaultCSBBoss(dataBase_);
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsSameBoss(first, defaults->QueryDefaultCSBBoss(dataBase_)));
    // A null database is a separate question: its answer must not be this document's default
    // selection.
    EXPECT_FALSE(IsSameBoss(first, defaults->QueryDefaultCSBBoss(nullptr)));
    EXPECT_EQ(defaults->GetDataBaseOf(first), dataBase_);
    list_->CloseAll();
    // The test still holds the default selection after its document has closed, so the lookup must
    // give null and not the old database.
    EXPECT_EQ(defaults->GetDataBaseOf(first), nullptr);
}

} // namespace
