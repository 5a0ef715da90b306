/*
 * Checks the codes that tell what kind of selection the context bar has to deal with. The first
 * half feeds hand-made facts to the classifying functions, one table for each kind of selection.
 * The second half attaches the real observer to the selection manager and lets it gather its facts
 * from frames, groups and a text selection in a test document. There a change reaches the observer
 * during idle time, so the tests select, run idle and then read the code and the update count.
 * Some rows set the facts of several rules at once to fix which rule goes first.
 */
#include "plugin/selection/observers/ContextCodes.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/selection/observers/ContextBarLayoutSelectionObserver.h"
#include "tests/plugin/selection/observers/ObserverFixture.h"
#include "tests/support/InMemoryFrameParts.h"

namespace {

using namespace std::chrono_literals;
using Tool = ContextSelectionFacts::Tool;

// Starts from the default facts, so a row names just what differs from a plain item. The setter is
// a plain function pointer, so the lambdas passed in cannot capture anything.
ContextItemFacts Item(void (*set)(ContextItemFacts&))
{
    ContextItemFacts item;
    set(item);
    return item;
}

// Sets the interface and the model, because without them the classification stops early with 0 or
// 27 and the range never counts.
ContextTextFacts Text(
    int32_t start, int32_t end, void (*set)(ContextTextFacts&) = [](ContextTextFacts&) {})
{
    ContextTextFacts text{.hasTextInterface = true, .hasModel = true, .start = start, .end = end};
    set(text);
    return text;
}

TEST(ContextCodesTest, ASingleItemGoesByTheFirstRuleThatApplies)
{
    struct Case {
        const char* what;
        ContextItemFacts item;
        Tool tool;
        int32_t code;
    };
    // The order of the rules matters as much as the codes. The guide is also a text frame and
    // gives 21, not 8. The item that can move both ways is also a graphic frame and gives 41, not
    // 4. The generative tool turns a graphic frame into 18.
    const Case cases[] = {
        {"a plain item", {}, Tool::kOther, 2},
        {"an item whose stacking can change both ways",
         Item([](auto& i) { i.stackingItem = i.canMoveForwardAndBack = i.graphicFrame = true; }), Tool::kOther, 41},
        {"an item at the front", Item([](auto& i) { i.stackingItem = true; }), Tool::kOther, 40},
        {"anything under the generative tool", Item([](auto& i) { i.graphicFrame = true; }), Tool::kGenerative, 18},
        {"a guide", Item([](auto& i) { i.guide = i.textFrame = true; }), Tool::kOther, 21},
        {"a frame with a placed graphic", Item([](auto& i) { i.graphicFrame = i.holdsPlacedGraphic = true; }),
         Tool::kOther, 3},
        {"a graphic frame without content of its own, first child a frame", Item([](auto& i) {
             // With `graphicFrame` alone the answer would be 4. The child that is a frame and the
             // lack of content of its own together make it 5.
             i.graphicFrame = i.hasChildren = i.firstChildIsFrame = true;
             i.hasOwnContent = false;
         }),
         Tool::kOther, 5},
        {"a graphic frame that shows a generated image",
         Item([](auto& i) { i.graphicFrame = i.generatedImage = true; }), Tool::kOther, 7},
        {"a graphic frame", Item([](auto& i) { i.graphicFrame = true; }), Tool::kOther, 4},
        {"a threaded text frame", Item([](auto& i) { i.textFrame = i.threaded = true; }), Tool::kOther, 9},
        {"a text frame that can be generated", Item([](auto& i) { i.textFrame = i.canBeGenerated = true; }),
         Tool::kOther, 10},
        {"a text frame", Item([](auto& i) { i.textFrame = true; }), Tool::kContentEdit, 8},
        {"anything else under the content tool", Item([](auto& i) { i.plainFrame = true; }), Tool::kContentEdit, 18},
        {"a locale item of the alternate kind", Item([](auto& i) { i.localeDependent = i.alternateLocaleKind = true; }),
         Tool::kOther, 25},
        {"a locale item", Item([](auto& i) { i.localeDependent = true; }), Tool::kOther, 24},
        {"a container of a plain frame", Item([](auto& i) { i.firstChildContainer = i.hasChildren = true; }),
         Tool::kOther, 6},
        {"an item of kind 4", Item([](auto& i) { i.kind = 4; }), Tool::kOther, 13},
        {"an item in a parent of kind 1", Item([](auto& i) { i.inParent = true, i.parentKind = 1; }), Tool::kOther, 17},
        {"an item in a parent of no kind", Item([](auto& i) { i.inParent = true; }), Tool::kOther, 23},
        {"a plain frame", Item([](auto& i) { i.plainFrame = true; }), Tool::kOther, 22},
    };
    // A mismatch does not stop the loop, so one run shows each row that fails, under its
    // description.
    for (const auto& [what, item, tool, code] : cases)
        EXPECT_EQ(ClassifyContextItem(item, tool), code) << what;
}

TEST(ContextCodesTest, ItemsOfAKindOfTheirOwnGoByTheKind)
{
    // Indexed by the kind: entry 4 is 13 and entry 1 is 17, in line with the rows for kind 4 and
    // parent kind 1 in the test above. The loop bound has to follow the length of this list.
    const int32_t codes[] = {18, 17, 12, 12, 13, 13, 14, 15, 20, 11, 11};
    for (int32_t kind = 0; kind < 11; ++kind)
        EXPECT_EQ(ClassifyContextKind(kind, false, false), codes[kind]) << kind;
    // The first flag matters to kind 8, which gives 19 instead of 20. The second matters to kind
    // 9, which gives 16 instead of 11.
    EXPECT_EQ(ClassifyContextKind(8, true, false), 19);
    EXPECT_EQ(ClassifyContextKind(9, false, true), 16);
}

TEST(ContextCodesTest, TextGoesByItsRangeAndWhatItHolds)
{
    struct Case {
        const char* what;
        ContextTextFacts text;
        int32_t code;
    };
    // The three object rows have the empty range 3 to 3, which as a caret would give 0, so a
    // selected object has to be recognized before the range is looked at. The range then separates
    // a caret, a single character such as 4 to 5, and a longer run such as 4 to 9.
    const Case cases[] = {
        {"no text interface", {}, 0},
        {"no text model", ContextTextFacts{.hasTextInterface = true}, 27},
        {"an object in a table cell", Text(3, 3, [](auto& t) { t.objectSelection = t.inTableCell = true; }), 28},
        {"an anchored object", Text(3, 3, [](auto& t) { t.objectSelection = t.anchoredObject = true; }), 29},
        {"an object with formatting",
         Text(3, 3,
              [](auto& t) {
                  t.objectSelection = true;
                  t.formattingIsDefault = false;
              }),
         30},
        {"a caret", Text(7, 7), 0},
        {"a hyperlink", Text(2, 9, [](auto& t) { t.hyperlink = true; }), 31},
        {"one special character", Text(4, 5, [](auto& t) { t.singleSpecialCharacter = true; }), 32},
        {"one footnote", Text(4, 5, [](auto& t) { t.singleFootnote = true; }), 33},
        {"one character", Text(4, 5), 26},
        {"a run with a missing font", Text(4, 9, [](auto& t) { t.fontIsMissing = true; }), 35},
        {"a run", Text(4, 9), 26},
        {"a run with found changes", Text(4, 9, [](auto& t) { t.hasFoundChanges = true; }), 34},
        {"a run without found changes, formatted",
         Text(4, 9,
              [](auto& t) {
                  // The same range gives 26 with default facts and 34 with found changes. Here the
                  // formatting decides, with the code it also has for a selected object.
                  t.hasFoundChanges = false;
                  t.formattingIsDefault = false;
              }),
         30},
    };
    for (const auto& [what, text, code] : cases)
        EXPECT_EQ(ClassifyContextText(text), code) << what;
}

TEST(ContextCodesTest, TheSelectionOfTheViewGoesByItsKind)
{
    // Just a mark that gives the lists a database to name. No database stands behind it, so
    // `ClassifyContext` has to get by with the facts and the number of items.
    IDataBase* const document = reinterpret_cast<IDataBase*>(0x10);
    const UIDList one(document, {UID{5}});
    const UIDList two(document, {UID{5}, UID{6}});
    struct Case {
        const char* what;
        ContextSelectionFacts selection;
        int32_t code;
    };
    // The first rows carry two items, which alone would give 39, to show what overrules them: a
    // missing manager gives 0, a missing view 1 and story text 26. A single item needs its
    // `itemFacts` as well, since its code comes from them. A range of cells that spans none counts
    // as nothing selected.
    const Case cases[] = {
        {"no selection manager", {.hasSelectionManager = false, .items = two}, 0},
        {"no view", {.hasView = false, .items = two}, 1},
        {"story text over page items", {.storyText = Text(4, 9), .items = two}, 26},
        {"two frames", {.items = two}, 39},
        {"one text frame", {.items = one, .itemFacts = {Item([](auto& i) { i.textFrame = true; })}}, 8},
        {"note text", {.noteText = Text(4, 5)}, 26},
        {"heading cells", {.tableRange = {{.spansCells = true, .headingCells = true}}}, 37},
        {"body cells", {.tableRange = {{.spansCells = true}}}, 38},
        {"an empty range of cells", {.tableRange = {{}}}, 0},
        {"placed content", {.otherSelection = true}, 44},
        {"nothing, in a placed-content session", {.hasSecondObject = true}, 2},
        {"nothing", {}, 0},
    };
    for (const auto& [what, selection, code] : cases)
        EXPECT_EQ(ClassifyContext(selection), code) << what;
}

constexpr auto kTestFrameBoss = IdFromName<ClassID>("TestContextFrameBoss");
constexpr auto kTestGroupBoss = IdFromName<ClassID>("TestContextGroupBoss");

/// Asked while a classification runs; it can start another, as the bar's own refresh may.
std::function<void()> gWhileClassifying;

// Frame content that gives a test a way into the middle of a classification, since the observer
// asks for the kind while it gathers its facts.
class TestContent final : public InMemoryFrameContent {
public:
    using InMemoryFrameContent::InMemoryFrameContent;

    [[nodiscard]] Kind GetKind() const override
    {
        // Empty in all tests but one, and calling an empty `std::function` would throw.
        if (gWhileClassifying)
            gWhileClassifying();
        return InMemoryFrameContent::GetKind();
    }
};

/// The text selection of the view: a range of one frame's text, told as the view's own text selection tells it.
class TestTextCSB final : public TestCSB {
public:
    using TestCSB::TestCSB;

    // Goes through `Select`, so that clearing the selection is announced like any other change.
    void DeselectAll() override { Select({}, {}); }
    // There is a selection as long as there is a story, even if the range in it is just a caret.
    [[nodiscard]] bool IsEnabled() const override { return static_cast<bool>(story); }

    void Select(const UIDRef& selected, TextRange selectedRange)
    {
        story = selected;
        range = selectedRange;
        // Comes last, so that whoever reads the selection because of it finds the new story and
        // range.
        Changed(true);
    }

    UIDRef story;
    TextRange range;
};

class TestTextSuite final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetCSBClass() const override { return kTextCSBBoss; }
    // The tests select text through `TestTextCSB::Select`, so this way is closed.
    ErrorCode SelectTextRange(const UIDRef&, const TextRange&, int32_t, const TextRange&) override { return kFailure; }
    bool GetTextTarget(UIDRef& story, TextRange& range) const override
    {
        // The suite holds no state and asks the selection on its own boss. The cast relies on that
        // selection being a `TestTextCSB`, so the two have to stay together on `kTextCSBBoss`.
        const auto* csb = static_cast<const TestTextCSB*>(InterfacePtr<ICSBSelection>(this).get());
        story = csb->story;
        range = csb->range;
        // Without a story the caller's story and range are still overwritten, with empty ones, and
        // the answer is false.
        return static_cast<bool>(story);
    }
};

class TextProvider final : public CZqUnknown<ICSBProvider> {
public:
    using CZqUnknown::CZqUnknown;

    // Makes the text selection whatever is asked for, since this provider has no other kind to
    // offer.
    InterfacePtr<ICSBSelection> CreateCSB(IDataBase*, const UIDRef&, ClassID) override
    {
        return CreateObject<ICSBSelection>(kTextCSBBoss);
    }
};

const BossClass kTestText{
    kTextCSBBoss,
    {Implementation<TestTextCSB>(), kSubjectImpl, Implementation<TestTextSuite>(ITextSelectionSuite::kAlternateIID)}};
const BossClass kTestTextProvider{IdFromName<ClassID>("TestObserverTextProvider"),
                                  {Provides<kCSBProviderService>(), Implementation<TextProvider>()}};

const BossClass kTestFrame{kTestFrameBoss,
                           {Implementation<TestContent>(), Implementation<InMemoryPageItemHierarchy>()}};
// Has a hierarchy but no frame content, which is what sets a group apart from a frame here.
const BossClass kTestGroup{kTestGroupBoss, {Implementation<InMemoryPageItemHierarchy>()}};

class ContextBarObserverTest : public ObserverTest {
protected:
    // The observer is a member and so exists before this body runs. The destructor detaches it
    // with the same protocol, so the manager is not left with an observer of a finished test.
    ContextBarObserverTest() { InterfacePtr<ISubject>(manager_)->AttachObserver(observer_, kSelectionMessageProtocol); }

    ~ContextBarObserverTest() override
    {
        InterfacePtr<ISubject>(manager_)->DetachObserver(observer_, kSelectionMessageProtocol);
    }

    UIDRef Frame(IFrameContent::Kind kind)
    {
        const UIDRef frame(document_.get(), document_->NewUID(kTestFrameBoss));
        InterfacePtr<IFrameContent>(frame)->SetContent(kind, "content");
        return frame;
    }

    // The children are passed on by their UID alone, so they have to belong to `document_`, as
    // those made by `Frame` and `Group` do.
    UIDRef Group(std::initializer_list<UIDRef> children)
    {
        const UIDRef group(document_.get(), document_->NewUID(kTestGroupBoss));
        for (const auto& child : children)
            InterfacePtr<IPageItemHierarchy>(group)->AddChild(child.GetUID());
        return group;
    }

    // An empty list clears the selection. The idle time at the end lets the change reach the
    // observer, so a test can read the code right after this call.
    void Select(std::vector<UIDRef> items)
    {
        UIDList list(document_.get());
        for (const auto& item : items)
            list.Append(item.GetUID());
        SelectFrames(!items.empty(), list);
        RunIdle(250ms);
    }

    InterfacePtr<ContextBarLayoutSelectionObserver> observer_ =
        CreateObject<ContextBarLayoutSelectionObserver>(IdFromName<ClassID>("TestContextBarObserverBoss"));
};

// Stands below the fixture that names it. That works because a fixture is created when its test
// runs, after the constants of this file have been set up.
const BossClass kContextBarObserver{IdFromName<ClassID>("TestContextBarObserverBoss"),
                                    {Implementation<ContextBarLayoutSelectionObserver>(IObserver::kIID)}};

TEST_F(ContextBarObserverTest, TheCodeFollowsTheSelectionOfTheDocumentsItems)
{
    struct Case {
        const char* what;
        std::vector<UIDRef> items;
        int32_t code;
    };
    const UIDRef text = Frame(IFrameContent::Kind::kText);
    // The facts come from the document here, so a text frame gives 24, the code of a locale item
    // in the table of single items, and not the 8 of a text frame with no other facts. A group
    // gives 6 whether it holds a text frame, an empty frame or another group.
    const Case cases[] = {
        {"a text frame", {text}, 24},
        {"a picture frame", {Frame(IFrameContent::Kind::kPicture)}, 4},
        {"an empty frame", {Frame(IFrameContent::Kind::kEmpty)}, 4},
        {"a group of frames", {Group({text})}, 6},
        {"a group of an empty frame", {Group({Frame(IFrameContent::Kind::kEmpty)})}, 6},
        {"a group of groups", {Group({Group({text})})}, 6},
        {"two frames", {text, Frame(IFrameContent::Kind::kEmpty)}, 39},
    };
    for (const auto& [what, items, code] : cases) {
        Select(items);
        EXPECT_EQ(observer_->GetContextCode(), code) << what;
        EXPECT_EQ(observer_->GetItems().Length(), static_cast<int32_t>(items.size())) << what;
        // Clears the selection between rows, so a code cannot be left over from the row before,
        // and checks that the code falls back to 0.
        Select({});
        EXPECT_EQ(observer_->GetContextCode(), 0) << what;
    }
}

TEST_F(ContextBarObserverTest, SelectedTextGoesByItsRangeAndAFrameSelectedBesideItDoesNotCount)
{
    const UIDRef frame = Frame(IFrameContent::Kind::kText);
    // The cast holds because the test's provider creates this selection from `kTextCSBBoss`, whose
    // implementation is `TestTextCSB`.
    auto* text = static_cast<TestTextCSB*>(manager_->QueryCSB(kTextCSBBoss).get());
    ASSERT_NE(text, nullptr);
    text->Select(frame, {2, 5});
    RunIdle(250ms);
    EXPECT_EQ(observer_->GetContextCode(), 26);
    // A caret in the text offers nothing.
    text->Select(frame, {3, 3});
    RunIdle(250ms);
    EXPECT_EQ(observer_->GetContextCode(), 0);
    text->Select(frame, {0, 7});
    Select({frame});
    // Text and frame are both selected now, and the text decides. Once it is deselected below, the
    // frame that is still selected gives its own 24.
    EXPECT_EQ(observer_->GetContextCode(), 26);
    text->Select({}, {});
    RunIdle(250ms);
    EXPECT_EQ(observer_->GetContextCode(), 24);
}

TEST_F(ContextBarObserverTest, AttributeChangesCountOnlyInTheIdleBroadcast)
{
    Select({Frame(IFrameContent::Kind::kText)});
    const int32_t updates = observer_->GetUpdateCount();
    // Sent directly and not by the idle task, so the count has to stay as it is.
    manager_->BroadcastSelectionMessage(nullptr);
    EXPECT_EQ(observer_->GetUpdateCount(), updates);

    SelectFrames(false);
    RunIdle(250ms);
    ChangeDefaults(kFillProtocol);
    RunIdle(250ms);
    // One update for the deselection and one for the changed default. Each had its own idle run.
    EXPECT_EQ(observer_->GetUpdateCount(), updates + 2);
}

TEST_F(ContextBarObserverTest, AChangeThatArrivesWhileAClassificationRunsIsDropped)
{
    // Asks for an update from inside the classification. If the observer took it up, that update
    // would ask for the kind again and so start another one, without end.
    gWhileClassifying = [this] { observer_->HandleSelectionChanged(nullptr, true); };
    Select({Frame(IFrameContent::Kind::kText)});
    // The lambda refers to this fixture while the function is global, so it has to go before the
    // test ends.
    gWhileClassifying = nullptr;
    EXPECT_EQ(observer_->GetContextCode(), 24);
    // The selection itself counts once, and the request made meanwhile adds nothing.
    EXPECT_EQ(observer_->GetUpdateCount(), 1);
}

TEST_F(ContextBarObserverTest, SelectionMessagesOfOtherSelectionsAreIgnored)
{
    SelectionMessage message(SelectionMessage::Type::kSelectionChanged);
    // The right protocol but another selection's class; the next call has the right class but
    // another protocol. Both have to match before the observer reacts.
    observer_->Update(kWorkspaceSelectionBoss, nullptr, kSelectionMessageProtocol, &message);
    observer_->Update(kLayoutSelectionBoss, nullptr, ZqIID{290}, &message);
    EXPECT_EQ(observer_->GetUpdateCount(), 0);
    observer_->Update(kLayoutSelectionBoss, nullptr, kSelectionMessageProtocol, &message);
    EXPECT_EQ(observer_->GetContextCode(), 0);
    // `Update` was called directly, so the change counts without an idle run. The code is 0
    // because nothing is selected.
    EXPECT_EQ(observer_->GetUpdateCount(), 1);
}

} // namespace
