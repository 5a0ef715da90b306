/*
 * Runs the real integrating suites of an abstract selection over three fake concrete selections
 * and checks whom they ask, in what order, and how they combine the answers. A test sets answers
 * and the list of parts in one shared state, calls a suite, and reads back the notes that the
 * parts left there. The first group of tests takes up the special rules one by one; the table
 * tests then run whole suites through the same two situations, three parts listed and none. Bosses
 * without any list check the suites of the empty selection. Reading the notes with Calls() also
 * clears them, so the order of the checks matters.
 */
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/StreamErrors.h"
#include "platform/windows/window/Regions.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"
#include "tests/plugin/selection/suites/ListedParts.h"
#include "tests/plugin/selection/suites/SuitesOverParts.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/NotedScriptEvents.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace {

using testing::Each;
using testing::ElementsAre;

// Three concrete selections, A, B and C, listed in that order, and the test's abstract selection over them. Each
// suite notes its name in `calls` when it is asked, and answers what the test set for it.

constexpr ClassID kParts[] = {IdFromName<ClassID>("SuitesPartA"), IdFromName<ClassID>("SuitesPartB"),
                              IdFromName<ClassID>("SuitesPartC")};
constexpr auto kASB = IdFromName<ClassID>("SuitesASB");

// An aggregate, which the tests rely on in two ways. Designated initialisers such as {.integer =
// 1, .bounds = ...} must follow the order of these members, and assigning one to a part puts every
// member it leaves out back to its default.
struct Answers {
    // Serves all number and yes-or-no answers. A question that returns bool turns 3 into true,
    // while one that returns a number hands back the 3.
    int32_t integer = 0;
    ErrorCode result = kSuccess;
    ZqRect bounds = kEmptyRect;
    ZqPoint center;
    ZqString name;
    std::vector<UID> items;
    // Makes Note() throw once the call is in `calls`, for checking what a suite leaves behind when
    // a part fails that way.
    bool throws = false;
};

// Shared by all the parts and the test body. Entries from different operations go into the same
// vectors in the order of the calls, so an expected list has to account for each recording call
// since the vector was last empty.
struct Recorded {
    std::vector<std::string> calls;
    std::map<ClassID, Answers> answers;
    /// Which parts the integrator lists, by index into `kParts`.
    std::vector<int> listed{0, 1, 2};
    // Addresses for comparison only. Some of the pointers put here are made up, so they must not
    // be followed.
    std::vector<const void*> arguments;
    // Paste flags and the select-copies value of Duplicate share this list.
    std::vector<int32_t> integers;
    /// What the stacking suite saw beside the view: flags, target and context.
    std::vector<std::tuple<int32_t, const IZqUnknown*, const IZqUnknown*>> passed;
    // What the clipboard's cutting flag was each time a part was asked to cut.
    std::vector<bool> cuttingSeen;
    // The regions in the order the parts made them, so a test can tell which handle was returned
    // and which was deleted. Keeping a handle here does not keep its region.
    std::vector<HRGN> regions;
};

Recorded& State()
{
    static Recorded state;
    return state;
}

/// Notes the call and answers what the test set.
const Answers& Note(const IZqUnknown* part)
{
    // The position in `kParts` becomes the letter, 0 to 2 giving A to C. A class outside the array
    // would come out as 'D'.
    const auto at = std::ranges::find(kParts, GetClass(part)) - std::begin(kParts);
    State().calls.push_back(std::string(1, static_cast<char>('A' + at)));
    const Answers& answers = State().answers[GetClass(part)];
    // The note comes before the throw, so a part that throws still shows up as called.
    if (answers.throws)
        throw std::runtime_error("part failed");
    return answers;
}

// Each method notes its call and gives back either the part's number or its error code. Those that
// use Seen() also leave the address of one argument, so that a test can check what the abstract
// suite passed on.
class PartScrap final : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanClear() override { return Note(this).integer; }
    bool CanCopy(IClipboardController* c) override { return Seen(c).integer; }
    bool CanCut(IClipboardController* c) override { return Seen(c).integer; }
    bool CanPaste(IClipboardController* c) override { return Seen(c).integer; }
    bool CanPasteInside(IClipboardController* c, const IZqUnknown*, const ZqPoint& where) override
    {
        // This method leaves two addresses, first the point and then the clipboard that Seen()
        // adds. Expected lists of arguments depend on that order.
        State().arguments.push_back(&where);
        return Seen(c).integer;
    }
    bool CanDuplicate() override { return Note(this).integer; }
    bool CanDeselectAll() override { return Note(this).integer; }
    bool CanPasteWithoutFormatting() const override { return Note(this).integer; }
    bool CanPasteIntoDocument() const override { return Note(this).integer; }
    bool CanPasteInPlace() const override { return Note(this).integer; }
    bool IsPasteTargetAt(const IZqUnknown* view, const ZqPoint&) const override
    {
        State().arguments.push_back(view);
        return Note(this).integer;
    }
    void PrepareDrop(const IZqUnknown* source, const IZqUnknown*) override
    {
        // The source is noted, not the second view, since a drop gives back nothing by which a
        // test could otherwise check it.
        State().arguments.push_back(source);
        Note(this);
    }
    void BuildFlavorListForInternalize(IDataExchangeController*, std::vector<int16_t>& flavors) const override
    {
        // Adds one entry per part asked. The length of the list therefore shows how many parts
        // contributed, and the value shows which.
        flavors.push_back(static_cast<int16_t>(Note(this).integer));
    }
    ErrorCode Clear() override { return Note(this).result; }
    ErrorCode Copy(IClipboardController* c) override { return Seen(c).result; }
    ErrorCode Cut(IClipboardController* c) override
    {
        // Read before the call is noted, so the flag is on record even for a part that throws. It
        // also means that a part needs a real clipboard here: a null one may only be used with no
        // part listed.
        State().cuttingSeen.push_back(c->IsCutting());
        return Seen(c).result;
    }
    ErrorCode Paste(IClipboardController* c, const IZqUnknown*, int16_t flags) override
    {
        State().integers.push_back(flags);
        return Seen(c).result;
    }
    ErrorCode Duplicate(const ZqPoint& offset, const IZqUnknown*, uint8_t selectCopies) override
    {
        State().integers.push_back(selectCopies);
        return Seen(&offset).result;
    }
    ErrorCode DeselectAll() override { return Note(this).result; }
    ErrorCode PasteInside(IClipboardController*, const IZqUnknown*, const ZqPoint& where) override
    {
        // Only the point is recorded here, unlike in CanPasteInside, which leaves the clipboard as
        // well.
        return Seen(&where).result;
    }
    ErrorCode CopyToScrap(IDataExchangeController* exchange) override { return Seen(exchange).result; }
    ErrorCode PasteFromScrap(IDataExchangeController* exchange, const IZqUnknown*, int16_t flags) override
    {
        State().integers.push_back(flags);
        return Seen(exchange).result;
    }
    ErrorCode PasteFromScrapAt(IDataExchangeController*, const IZqUnknown*, const ZqPoint& where) override
    {
        return Seen(&where).result;
    }

private:
    // The address is stored before Note() runs, so it is kept even if the part is set to throw.
    const Answers& Seen(const void* argument)
    {
        State().arguments.push_back(argument);
        return Note(this);
    }
};

class PartContextMenu final : public CZqUnknown<IContextMenuSuite> {
public:
    using CZqUnknown::CZqUnknown;

    int16_t HasContextMenu() override { return static_cast<int16_t>(Note(this).integer); }
    ZqString GetContextMenuName() override { return Note(this).name; }
};

class PartDragSource final : public CZqUnknown<IDragDropSourceSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanDragSelection() const override { return Note(this).integer; }
    ErrorCode AddSelectionToDrag(IDataExchangeHandler*, ZqRect& bounds) override
    {
        // Grows the caller's rectangle in place, whatever the part then answers, so the right edge
        // counts the parts reached: 10 becomes 13 after three of them.
        bounds.right += 1;
        return Note(this).result;
    }
};

class PartReferencePoint final : public CZqUnknown<IReferencePointSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanShowReferencePoint(const IZqUnknown*) const override { return Note(this).integer; }
    int32_t GetReferencePoint(const IZqUnknown*) override { return Note(this).integer; }
    int32_t GetPositionCount(const IZqUnknown*) override { return Note(this).integer; }
    int32_t IsLine(const IZqUnknown*) override { return Note(this).integer; }
    bool CanMoveReferencePoint(const IZqUnknown*) const override { return Note(this).integer; }
    // The leading 2 sets a part's own line apart from the fallback line that the tests expect,
    // which starts with 1.
    ZqLine GetReferenceLine(const IZqUnknown*) override { return {2, static_cast<ZqReal>(Note(this).integer)}; }
    ZqPoint GetReferencePosition(const IZqUnknown*, int32_t position) override
    {
        // Puts the position asked for and the part's number side by side: position 3 with the
        // number 7 gives {3, 7}, so one comparison checks both the argument and the source.
        return {static_cast<ZqReal>(position), static_cast<ZqReal>(Note(this).integer)};
    }
    int32_t MoveReferencePointTo(const IZqUnknown*, int32_t, const ZqPoint*, ZqPoint* moved) override
    {
        // The out parameter is recorded but not written to, which is why a null one is accepted
        // here.
        State().arguments.push_back(moved);
        return Note(this).integer;
    }
    int32_t SetReferencePoint(const IZqUnknown*, int32_t) override { return Note(this).integer; }
};

class PartSelectionData final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    // Fills the caller's rectangle and returns a copy of it, so a test can check both ways out.
    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = Note(this).bounds; }
    ZqPoint GetCenter(ZqPoint& center, const IZqUnknown*) const override { return center = Note(this).center; }
    // What is drawn reaches one point beyond the bounds, so that a test tells the two kinds apart.
    ZqRect GetVisibleBounds(ZqRect& bounds, const IZqUnknown*) const override
    {
        bounds = Note(this).bounds;
        // Empty bounds have to stay exactly kEmptyRect. If they grew, a part that covers nothing
        // would start to count in the union.
        if (bounds != kEmptyRect)
            bounds.Inset(-1, -1);
        return bounds;
    }
    ZqPoint GetVisibleCenter(ZqPoint& center, const IZqUnknown*) const override
    {
        // Shifted by one in each direction, so a visible centre of {8, 8} cannot be mistaken for
        // the plain centre {7, 7}.
        return center = Note(this).center + ZqPoint{1, 1};
    }
    bool IsShownIn(const IZqUnknown* view) const override
    {
        State().arguments.push_back(view);
        return Note(this).integer;
    }
    bool HoldsItems() const override { return Note(this).integer; }
    int16_t GetItemKind() const override { return static_cast<int16_t>(Note(this).integer); }
    HRGN GetRegion(const IZqUnknown*) const override
    {
        const ZqRect& box = Note(this).bounds;
        if (box == kEmptyRect)
            return nullptr;
        // Coordinates are cut to whole numbers. The region belongs to the caller from here on; the
        // handle stored next is only for the tests to look at.
        HRGN region = CreateRectRgn(int(box.left), int(box.top), int(box.right), int(box.bottom));
        State().regions.push_back(region);
        return region;
    }
    void GetItems(UIDList& items) const override
    {
        // Appends and does not clear, so if the abstract suite went on to a further part, that
        // part's items would be added to the list.
        for (const UID item : Note(this).items)
            items.Append(item);
    }
};

/// Notes the arguments beside the view, so that a test sees them passed on.
class PartZOrder final : public CZqUnknown<IZOrderSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanBringToFront(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).integer;
    }
    bool CanBringForward(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).integer;
    }
    bool CanSendBackward(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).integer;
    }
    bool CanSendToBack(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).integer;
    }
    // The moves above and below a layer have nothing beside the view to record, so they add
    // nothing to `passed`. The count at the end of the stacking test depends on this.
    bool CanMoveToLayerAbove(const IZqUnknown*) override { return Note(this).integer; }
    bool CanMoveToLayerBelow(const IZqUnknown*) override { return Note(this).integer; }
    // The layer takes the place of the flags, with null for the target and the context, so one
    // list can hold both kinds of call.
    bool CanMoveToLayer(const IZqUnknown*, int32_t layer) override { return Seen(layer, nullptr, nullptr).integer; }
    ErrorCode BringToFront(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).result;
    }
    ErrorCode BringForward(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).result;
    }
    ErrorCode SendBackward(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).result;
    }
    ErrorCode SendToBack(const IZqUnknown*, int32_t f, const IZqUnknown* t, const IZqUnknown* c) override
    {
        return Seen(f, t, c).result;
    }
    ErrorCode MoveToLayerAbove(const IZqUnknown*) override { return Note(this).result; }
    ErrorCode MoveToLayerBelow(const IZqUnknown*) override { return Note(this).result; }
    ErrorCode MoveToLayer(const IZqUnknown*, int32_t layer) override { return Seen(layer, nullptr, nullptr).result; }

private:
    const Answers& Seen(int32_t flags, const IZqUnknown* target, const IZqUnknown* context)
    {
        State().passed.push_back({flags, target, context});
        return Note(this);
    }
};

// Only the calls and the answers matter here. The out parameters of the hit tests are left
// untouched, so a test may pass null for them.
class PartHandles final : public CZqUnknown<ISelectionBoxHandleShapeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode DrawHandles(const IZqUnknown*, int32_t) override { return Note(this).result; }
    ErrorCode EraseHandles(const IZqUnknown*, int32_t) override { return Note(this).result; }
    bool HasHandles(const GraphicsData&) override { return Note(this).integer; }
    ErrorCode ShowHandles(const IZqUnknown*, int16_t) override { return Note(this).result; }
    bool CanResize() override { return Note(this).integer; }
    int32_t GetHandleSize(const IZqUnknown*, int32_t) override { return Note(this).integer; }
    int32_t GetHandleCount(const IZqUnknown*) override { return Note(this).integer; }
    int32_t HitTestHandle(const IZqUnknown*, ZqPoint, int32_t, int32_t*, ZqPoint*) override
    {
        return Note(this).integer;
    }
    bool IsOverHandle(const IZqUnknown*, ZqPoint, int32_t*, int32_t*, int32_t, int32_t, int32_t) override
    {
        return Note(this).integer;
    }
    bool IsOverSelection(const IZqUnknown*, ZqPoint, int32_t, int32_t) override { return Note(this).integer; }
    CursorSpec GetHandleCursor(const IZqUnknown*, ZqPoint, int32_t, int32_t) override
    {
        // The part's number becomes the cursor's ID and the rest of the specification stays at its
        // defaults, which is enough to tell this cursor from the fallback.
        return {.cursorID = static_cast<int32_t>(Note(this).integer)};
    }
    ZqPolygon4 GetBoxPolygon(ZqPolygon4& polygon, const IZqUnknown*) override
    {
        return polygon = CornersOf(Note(this).bounds);
    }
};

class PartStepAndRepeat final : public CZqUnknown<IStepAndRepeatSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanStepAndRepeat() override { return Note(this).integer; }
    bool CanRepeatLastStep() override { return Note(this).integer; }
    bool CanKeepGroups() override { return Note(this).integer; }
    bool CanStepAndRepeatGrid(const IZqUnknown*, int32_t, int32_t) override { return Note(this).integer; }
    ErrorCode StepAndRepeat(const IZqUnknown*, int32_t, int32_t, const ZqPoint* offset) override
    {
        // The address of the caller's point, not its value: a copy made on the way would be
        // noticed.
        State().arguments.push_back(offset);
        return Note(this).result;
    }
    ErrorCode RepeatLastStep(const IZqUnknown* view) override
    {
        State().arguments.push_back(view);
        return Note(this).result;
    }
};

/// A clipboard that only keeps its cutting flag.
class TestClipboard final : public CZqUnknown<IClipboardController> {
public:
    using CZqUnknown::CZqUnknown;

    // Cut asserts that it has a clipboard and that the clipboard is valid, so this has to be true
    // for the ordinary cut tests to pass without an assertion.
    bool IsValid() const override { return true; }
    void SetCutting(bool cutting) override { cutting_ = cutting; }
    bool IsCutting() const override { return cutting_; }
    bool HasScrap() const override { return false; }
    bool NeedsInternalize() const override { return false; }
    // Preparing, copying and pasting fail outright, so a test that came to depend on real
    // clipboard contents would notice at once.
    ErrorCode PrepareToPaste() override { return kFailure; }
    ErrorCode CopyItems(const UIDList&) override { return kFailure; }
    ErrorCode PasteInto(IDataBase*, const IZqUnknown*, UIDList&) override { return kFailure; }
    std::string GetScrap() const override { return {}; }
    void SetScrap(std::string) override { }
    ZqString GetClipboardDescription() const override { return {}; }

private:
    bool cutting_ = false;
};

using PartLister = ListedParts<State, kParts>;

// The same suites on all three bosses, so a difference between two parts comes from their answers
// in State() alone. Because it expands to a braced list, it can stand directly as the second
// argument of the constructor.
#define PART_SUITES                                                                                                    \
    {                                                                                                                  \
        Implementation<PartScrap>(), Implementation<PartContextMenu>(), Implementation<PartDragSource>(),              \
            Implementation<PartReferencePoint>(), Implementation<PartSelectionData>(), Implementation<PartZOrder>(),   \
            Implementation<PartStepAndRepeat>(), Implementation<PartHandles>()                                         \
    }
const BossClass kA{kParts[0], PART_SUITES};
const BossClass kB{kParts[1], PART_SUITES};
const BossClass kC{kParts[2], PART_SUITES};
#undef PART_SUITES

// The lister is the only fake on this boss; the others are the implementations under test, which
// get their parts from it.
const BossClass kAbstract{kASB,
                          {Implementation<PartLister>(), kScrapSuiteASBImpl, kContextMenuSuiteASBImpl,
                           kDragDropSourceSuiteASBImpl, kReferencePointSuiteASBImpl, kSelectionDataSuiteASBImpl,
                           kZOrderSelectionSuiteASBImpl, kStepAndRepeatSuiteASBImpl,
                           kSelectionBoxHandleShapeSuiteASBImpl}};
// Has no lister: these suites answer for an empty selection by themselves, and the notes of A, B
// and C play no part in their answers.
const BossClass kDefault{IdFromName<ClassID>("SuitesDefaultCSB"),
                         {kScrapSuiteDefaultCSBImpl, kContextMenuSuiteDefaultCSBImpl}};
const BossClass kClipboard{IdFromName<ClassID>("SuitesClipboard"), {Implementation<TestClipboard>()}};

class SelectionSuitesTest : public SuitesOverParts<State, kParts, kASB> {
protected:
    // The clipboard actions leave their failure in the global error code, which outlives the
    // fixture. Without this reset, a later test that expects kSuccess there would depend on which
    // test ran before it.
    ~SelectionSuitesTest() override { ErrorUtils::ZqSetGlobalErrorCode(kSuccess); }
    // Held by the fixture, so the raw pointers that the tests pass on and find in `arguments` stay
    // valid for the whole test.
    InterfacePtr<IClipboardController> clipboard_ =
        CreateObject<IClipboardController>(IdFromName<ClassID>("SuitesClipboard"));
};

TEST_F(SelectionSuitesTest, AClipboardQuestionIsYesAtTheFirstSelectionThatSaysSoFromTheLast)
{
    State().listed = {0, 1};
    const auto scrap = ASB<IScrapSuite>();
    // B is asked first, being last in the list, and its yes ends the round, so A is not asked.
    // With B's answer back at 0, the second round goes on to A.
    Of(1).integer = 1;
    EXPECT_TRUE(scrap->CanCut(clipboard_.get()));
    EXPECT_THAT(Calls(), ElementsAre("B"));
    Of(1).integer = 0;
    EXPECT_FALSE(scrap->CanCut(clipboard_.get()));
    EXPECT_THAT(Calls(), ElementsAre("B", "A"));
    // Each selection gets the caller's own clipboard.
    EXPECT_THAT(State().arguments, ElementsAre(clipboard_.get(), clipboard_.get(), clipboard_.get()));
    // With nothing listed, a question is answered no but an action succeeds, as there was nobody
    // to fail. The suites of the empty selection answer an action with kFailure instead.
    State().listed = {};
    EXPECT_FALSE(scrap->CanPaste(clipboard_.get()));
    EXPECT_EQ(scrap->Clear(), kSuccess);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SelectionSuitesTest, AClipboardActionStopsAtTheFirstFailureAndLeavesItAsTheGlobalError)
{
    // C comes first and succeeds, B fails, and A is no longer reached. What C did stands, since
    // nothing calls it again.
    Of(1).result = kDiskFullError;
    EXPECT_EQ(ASB<IScrapSuite>()->Clear(), kDiskFullError);
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kDiskFullError);
}

TEST_F(SelectionSuitesTest, DeselectAllIsRecordedAsAScriptEventOnlyWhenItSucceeds)
{
    // Has to exist before the first call, as it is what collects the events.
    RecordingScriptEvents recording;
    EXPECT_EQ(ASB<IScrapSuite>()->DeselectAll(), kSuccess);
    const std::vector<RecordedUserEvent> deselectAll{SelectionScriptEvent("Deselect All", ScriptID{0x6E616461})};
    EXPECT_EQ(recording.Events(), deselectAll);

    // C succeeds before B fails, yet no event is added: the outcome of the whole action counts.
    // The list still holds the one event from the first call.
    Of(1).result = kFailure;
    EXPECT_EQ(ASB<IScrapSuite>()->DeselectAll(), kFailure);
    EXPECT_EQ(recording.Events(), deselectAll);

    Of(1).result = kSuccess;
    // The action succeeds again, but between these two calls it adds no event.
    recording.Recorder().BeginScriptRun();
    EXPECT_EQ(ASB<IScrapSuite>()->DeselectAll(), kSuccess);
    recording.Recorder().EndScriptRun();
    EXPECT_EQ(recording.Events(), deselectAll);
}

TEST_F(SelectionSuitesTest, ACutMarksTheClipboardAsCuttingWhileTheSelectionsRunEvenWhenOneThrows)
{
    EXPECT_EQ(ASB<IScrapSuite>()->Cut(clipboard_.get()), kSuccess);
    // One entry per part, so the flag was up through the whole round and not just for the first
    // one asked.
    EXPECT_THAT(State().cuttingSeen, ElementsAre(true, true, true));
    EXPECT_FALSE(clipboard_->IsCutting());

    // C cuts normally and B then throws, so the exception leaves Cut halfway through. The flag
    // must come down on that path too, or later questions to this clipboard would still take it to
    // be cutting.
    Of(1).throws = true;
    EXPECT_THROW((void)ASB<IScrapSuite>()->Cut(clipboard_.get()), std::runtime_error);
    EXPECT_FALSE(clipboard_->IsCutting());

    // The clipboard is checked even when no selection would use it. The assertion is reported, and
    // the cut still ends with kSuccess because the list is empty.
    const ExpectedAssertions expected{"fClipboard && fClipboard->IsValid()"};
    // Needed before the null clipboard is passed, since the fake parts read the cutting flag from
    // it.
    State().listed = {};
    EXPECT_EQ(ASB<IScrapSuite>()->Cut(nullptr), kSuccess);
}

TEST_F(SelectionSuitesTest, TheEmptySelectionHasNothingToCopyClearOrDeselect)
{
    const auto scrap = CreateObject<IScrapSuite>(IdFromName<ClassID>("SuitesDefaultCSB"));
    EXPECT_FALSE(scrap->CanCopy(clipboard_.get()));
    EXPECT_FALSE(scrap->CanClear());
    EXPECT_FALSE(scrap->CanCut(clipboard_.get()));
    EXPECT_FALSE(scrap->CanDeselectAll());
    // Actions fail here, where an abstract selection with an empty list would report success.
    EXPECT_EQ(scrap->Copy(clipboard_.get()), kFailure);
    EXPECT_EQ(scrap->Clear(), kFailure);
    EXPECT_EQ(scrap->DeselectAll(), kFailure);
    // It belongs to no open document here, so there is nowhere to paste.
    EXPECT_FALSE(scrap->CanPaste(clipboard_.get()));
}

TEST_F(SelectionSuitesTest, TheContextMenuIsTheFirstThatASelectionOffersInListOrder)
{
    const auto menu = ASB<IContextMenuSuite>();
    // The menu is asked for from the front of the list, unlike the clipboard questions. A settles
    // both the question and the name, hence one "A" for each.
    Of(0).integer = 1;
    Of(0).name = ZqString::Literal(kDefaultContextMenu);
    EXPECT_EQ(menu->HasContextMenu(), 1);
    EXPECT_EQ(menu->GetContextMenuName(), ZqString::Literal("RtMouseDefault"));
    EXPECT_THAT(Calls(), ElementsAre("A", "A"));

    // An answer other than 1 does not count, and a null name is passed over.
    Of(0) = {.integer = 2};
    Of(1) = {.integer = 1};
    Of(2).name = ZqString::Literal("RtMouseLayout");
    EXPECT_EQ(menu->HasContextMenu(), 1);
    EXPECT_EQ(menu->GetContextMenuName(), ZqString::Literal("RtMouseLayout"));
    // Two rounds in one list: A and B for the question, then A, B and C for the name.
    EXPECT_THAT(Calls(), ElementsAre("A", "B", "A", "B", "C"));

    // No selection listed means no menu and a null name, whereas the empty selection's own suite,
    // checked last, offers the default menu.
    State().listed = {};
    EXPECT_EQ(menu->HasContextMenu(), 0);
    EXPECT_TRUE(menu->GetContextMenuName().IsNull());

    const auto empty = CreateObject<IContextMenuSuite>(IdFromName<ClassID>("SuitesDefaultCSB"));
    EXPECT_EQ(empty->HasContextMenu(), 1);
    EXPECT_EQ(empty->GetContextMenuName(), ZqString::Literal("RtMouseDefault"));
}

TEST_F(SelectionSuitesTest, ADragTakesEachSelectionFromTheLastUntilOneFailsWithItsWholeCode)
{
    const auto drag = ASB<IDragDropSourceSuite>();
    // Wider than 16 bits on purpose of the check: cut to its lower half, it would come back as 5.
    constexpr ErrorCode kWide{0x12340005};
    // A is the last one asked, so all three take part before the failure is returned.
    Of(0).result = kWide;
    ZqRect bounds{0, 0, 10, 10};
    EXPECT_EQ(drag->AddSelectionToDrag(nullptr, bounds), kWide);
    EXPECT_THAT(Calls(), ElementsAre("C", "B", "A"));
    // Each grew the same bounds.
    EXPECT_EQ(bounds.right, 13);
    // The failure is only returned. A drag leaves the global error code alone, unlike the
    // clipboard actions.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);

    // Now the first one asked fails, so the drag ends with C and neither B nor A is called.
    Of(2).result = kWide;
    EXPECT_EQ(drag->AddSelectionToDrag(nullptr, bounds), kWide);
    EXPECT_THAT(Calls(), ElementsAre("C"));
    Of(1).integer = 1;
    EXPECT_TRUE(drag->CanDragSelection());
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
}

TEST_F(SelectionSuitesTest, TheReferencePointBelongsToTheOneSelectionThatCarriesIt)
{
    const auto point = ASB<IReferencePointSuite>();
    State().listed = {1};
    Of(1).integer = 5; // The same as the fallback, and still its own.
    EXPECT_EQ(point->IsLine(nullptr), 5);
    Of(1).integer = 7;
    EXPECT_EQ(point->GetReferencePoint(nullptr), 7);
    EXPECT_EQ(point->GetReferencePosition(nullptr, 3), (ZqPoint{3, 7}));
    EXPECT_EQ(point->MoveReferencePointTo(nullptr, 0, nullptr, nullptr), 7);
    EXPECT_EQ(point->SetReferencePoint(nullptr, 0), 7);
    // The line is given only if IsLine answers kLine; the part then returns its own line, {2, 1}.
    Of(1).integer = IReferencePointSuite::kLine;
    EXPECT_EQ(point->GetReferenceLine(nullptr), ZqLine(2, 1));
    Calls();

    {
        // Four calls, but six assertions, because asking for the line also checks that the
        // selection is one, and that question meets the same mixed list.
        const ExpectedAssertions expected{"several kinds", "several kinds",        "several kinds",
                                          "several kinds", "selection not a line", "several kinds"};
        State().listed = {0, 1};
        EXPECT_EQ(point->GetReferencePoint(nullptr), 0);
        EXPECT_EQ(point->IsLine(nullptr), 5);
        EXPECT_EQ(point->GetReferencePosition(nullptr, 3), (ZqPoint{0, 0}));
        EXPECT_EQ(point->GetReferenceLine(nullptr), ZqLine(1, 0));
        // Two selections listed means no owner, so the fallbacks come back without either part
        // being asked, even though B still has an answer set.
        EXPECT_TRUE(Calls().empty());
    }
    // Any of them may show it.
    Of(0).integer = 1;
    Of(1).integer = 0;
    EXPECT_TRUE(point->CanShowReferencePoint(nullptr));
    EXPECT_THAT(Calls(), ElementsAre("B", "A"));

    // An empty list is not a mixture, so "several kinds" is not raised. Only the request for a
    // line still complains.
    const ExpectedAssertions expected{"selection not a line"};
    State().listed = {};
    EXPECT_EQ(point->GetReferencePosition(nullptr, 3), (ZqPoint{0, 0}));
    EXPECT_EQ(point->GetReferenceLine(nullptr), ZqLine(1, 0));
}

TEST_F(SelectionSuitesTest, TheSelectionsBoundsAreTheUnionOfThoseThatCoverSomething)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
    // Left and bottom come from B, top and right from A: 10 and 20, then 5 and 40, giving {10, 5,
    // 40, 20}. C covers nothing and leaves the union as it is.
    Of(1).bounds = {10, 10, 20, 20};
    Of(0).bounds = {30, 5, 40, 15};
    ZqRect bounds;
    EXPECT_EQ(data->GetBounds(bounds, nullptr), (ZqRect{10, 5, 40, 20}));
    // One drawn from right to left comes back the right way round.
    Of(1).bounds = {40, 20, 30, 5};
    State().listed = {1};
    EXPECT_EQ(data->GetBounds(bounds, nullptr), (ZqRect{30, 5, 40, 20}));
    State().listed = {0, 1, 2};
    Of(1).bounds = kEmptyRect;
    Of(0).bounds = kEmptyRect;
    EXPECT_EQ(data->GetBounds(bounds, nullptr), kEmptyRect);
}

TEST_F(SelectionSuitesTest, OneSelectionGivesItsOwnCentreAndSeveralTheCentreOfTheirBounds)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
    // B's centre, {1, 2}, is deliberately not the middle of its bounds, {5, 5}, so the answer
    // shows where it came from.
    Of(1) = {.bounds = {0, 0, 10, 10}, .center = {1, 2}};
    Of(2).bounds = {10, 10, 30, 30};
    ZqPoint center;
    State().listed = {1};
    EXPECT_EQ(data->GetCenter(center, nullptr), (ZqPoint{1, 2}));
    // Several selections: the union of {0, 0, 10, 10} and {10, 10, 30, 30} is {0, 0, 30, 30}, with
    // its middle at {15, 15}. The centre that B was given no longer counts.
    State().listed = {1, 2};
    EXPECT_EQ(data->GetCenter(center, nullptr), (ZqPoint{15, 15}));
    State().listed = {};
    EXPECT_EQ(data->GetCenter(center, nullptr), kEmptyRect.GetCenter());
}

TEST_F(SelectionSuitesTest, TheSelectionsRegionIsTheFirstRegionGrownByTheOthersWhichAreLetGo)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
    // Asked from the last, C has no region, B makes the first and A the second. Only two handles
    // are recorded, as C returns null before it stores one.
    Of(1).bounds = {0, 0, 10, 10};
    Of(0).bounds = {20, 0, 30, 10};
    HRGN region = data->GetRegion(nullptr);
    ASSERT_THAT(State().regions, testing::SizeIs(2));
    // The result is B's own handle, grown in place, and not a new region.
    EXPECT_EQ(region, State().regions[0]);
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 30);
    // The point lies in the gap between the boxes, which end at 10 and start at 20, so the regions
    // were joined and not replaced by their common bounds.
    EXPECT_FALSE(PtInRegion(region, 15, 5));
    // The second one was deleted, so a second delete fails.
    EXPECT_FALSE(DeleteObject(State().regions[1]));
    // The caller owns the result. This both frees it and shows that it was still alive.
    EXPECT_TRUE(DeleteObject(region));

    State().listed = {2};
    EXPECT_EQ(data->GetRegion(nullptr), nullptr);
}

TEST_F(SelectionSuitesTest, TheSelectionsItemsAreThoseOfTheFirstFromTheLastThatHoldsAny)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
    // C holds no items, so B's two are the answer. A's item 9 is neither asked for nor added.
    Of(1).items = {UID{7}, UID{8}};
    Of(0).items = {UID{9}};
    UIDList items;
    data->GetItems(items);
    EXPECT_THAT(std::vector<UID>(items.begin(), items.end()), ElementsAre(UID{7}, UID{8}));
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
}

TEST_F(SelectionSuitesTest, StackingAndRepeatingAskUntilYesAndActUntilAFailure)
{
    const auto order = ASB<IZOrderSelectionSuite>();
    const auto repeat = ASB<IStepAndRepeatSuite>();
    State().listed = {0, 1};
    // B says no and A yes, so each of the two questions needs both parts, which gives the notes B,
    // A twice over.
    Of(0).integer = 1;
    EXPECT_TRUE(order->CanSendToBack(nullptr));
    EXPECT_TRUE(repeat->CanStepAndRepeatGrid(nullptr, 1, 2));
    EXPECT_THAT(Calls(), ElementsAre("B", "A", "B", "A"));

    // B is first in line and fails, so each action ends after one part. That is why the offset is
    // recorded once and not twice.
    Of(1).result = kFailure;
    EXPECT_EQ(order->BringToFront(nullptr), kFailure);
    const ZqPoint offset{5, 5};
    EXPECT_EQ(repeat->StepAndRepeat(nullptr, 1, 2, &offset), kFailure);
    EXPECT_THAT(Calls(), ElementsAre("B", "B"));
    EXPECT_THAT(State().arguments, ElementsAre(&offset));

    // The same rule as for the clipboard: no to a question, success for an action.
    State().listed = {};
    EXPECT_FALSE(order->CanBringForward(nullptr));
    EXPECT_FALSE(repeat->CanStepAndRepeat());
    EXPECT_EQ(order->SendBackward(nullptr), kSuccess);
    EXPECT_EQ(repeat->StepAndRepeat(nullptr, 1, 2, &offset), kSuccess);
}

TEST_F(SelectionSuitesTest, AHandleShapeIsKnownOnlyWhenOneSelectionMakesUpTheBox)
{
    const auto handles = ASB<ISelectionBoxHandleShapeSuite>();
    // The two parts get different numbers and boxes, so a result taken from either one could not
    // pass for the fallback.
    Of(0) = {.integer = 8, .bounds = {0, 0, 10, 20}};
    Of(1) = {.integer = 4, .bounds = {5, 5, 6, 6}};
    State().listed = {0};
    EXPECT_EQ(handles->GetHandleCount(nullptr), 8);
    EXPECT_EQ(handles->GetHandleCursor(nullptr, {}, 0, 0).cursorID, 8);
    ZqPolygon4 polygon;
    EXPECT_EQ(handles->GetBoxPolygon(polygon, nullptr), CornersOf({0, 0, 10, 20}));
    EXPECT_EQ(polygon, CornersOf({0, 0, 10, 20}));
    Calls();

    // Two boxes make no common handle shape, so count, cursor and hit test return fallbacks
    // without asking either part.
    State().listed = {0, 1};
    EXPECT_EQ(handles->GetHandleCount(nullptr), 0);
    const CursorSpec cursor = handles->GetHandleCursor(nullptr, {}, 0, 0);
    EXPECT_EQ(cursor.cursorID, 276);
    EXPECT_TRUE(cursor.file.IsEmpty());
    EXPECT_EQ(handles->HitTestHandle(nullptr, {}, 3, nullptr, nullptr), 0);
    EXPECT_TRUE(Calls().empty());
    // No selection at all also has no box: the polygon comes back in its default state although it
    // held A's corners before.
    State().listed = {};
    EXPECT_EQ(handles->GetBoxPolygon(polygon, nullptr), ZqPolygon4{});

    // Drawing goes to each, a question to each until one says yes.
    State().listed = {0, 1, 2};
    // B both fails and, through its 4, says yes, so the drawing and the question each stop at B
    // for a reason of their own. C has neither and is passed each time.
    Of(1).result = kFailure;
    EXPECT_EQ(handles->DrawHandles(nullptr, 0), kFailure);
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
    EXPECT_TRUE(handles->IsOverSelection(nullptr, {}, 3, 0));
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
}

// Each suite's operations in a table: what the three selections are asked, from the last, and what comes back. In
// every row A says yes (1) and B fails, so a question that any may answer reaches A, an action stops at B, and an
// operation for the first implementation only goes to A alone; with no selection listed, each gives its fallback.

template <class Suite>
struct DispatchRow {
    // Printed with each failed check, since all the rows share the same lines of code.
    const char* operation;
    // Returns int64_t so that yes-or-no answers, numbers and error codes fit one table. It runs
    // twice per row, so a lambda with lasting effects has to allow for the second run.
    std::function<int64_t(Suite&)> call;
    // The notes expected with all three selections listed. With none listed, the expectation is
    // the same for every row: no notes.
    std::vector<std::string> calls;
    int64_t result;
    int64_t fallback;
};

// A question passes C and B, which say no, and ends at A.
const std::vector<std::string> kAsked{"C", "B", "A"};
// An action ends at B's failure, although A would have succeeded.
const std::vector<std::string> kActed{"C", "B"};
// The first implementation in list order, so A, even though the other two patterns start with C.
const std::vector<std::string> kFirst{"A"};

class SuiteTableTest : public SelectionSuitesTest {
protected:
    // C keeps the defaults, no and success, so it stops neither a question nor an action. A table
    // that depends on these settings should change them only before it calls Check().
    SuiteTableTest()
    {
        Of(0).integer = 1;
        Of(1).result = kFailure;
    }

    template <class Suite>
    void Check(const std::vector<DispatchRow<Suite>>& rows)
    {
        // One suite object serves all the rows; it has to ask the lister anew each time, because
        // the list changes between calls.
        const auto suite = ASB<Suite>();
        for (const DispatchRow<Suite>& row : rows) {
            // Set again in each row, because the second half of the row before it left the list
            // empty.
            State().listed = {0, 1, 2};
            EXPECT_EQ(row.call(*suite), row.result) << row.operation;
            // Besides comparing, this empties the notes, which the check for no calls at the end
            // of the row depends on.
            EXPECT_EQ(Calls(), row.calls) << row.operation;
            State().listed = {};
            EXPECT_EQ(row.call(*suite), row.fallback) << row.operation << " with no selection";
            EXPECT_TRUE(Calls().empty()) << row.operation;
        }
    }
};

// Made-up addresses that differ from each other and from null. They may be passed on and compared,
// but nothing may call through them.
IDataExchangeController* const kExchange = reinterpret_cast<IDataExchangeController*>(0x10);
const IZqUnknown* const kView = reinterpret_cast<const IZqUnknown*>(0x20);

TEST_F(SuiteTableTest, TheClipboardSuiteAsksEachUntilYesActsUntilAFailureAndGivesADropToTheFirst)
{
    const ZqPoint where{3, 4};
    // Declared outside the table because the lambda fills it by reference and it is checked again
    // after the run.
    std::vector<int16_t> flavors;
    IClipboardController* clipboard = clipboard_.get();
    using Row = DispatchRow<IScrapSuite>;
    Check<IScrapSuite>({
        {"CanClear", [](IScrapSuite& s) { return s.CanClear(); }, kAsked, 1, 0},
        {"CanCopy", [&](IScrapSuite& s) { return s.CanCopy(clipboard); }, kAsked, 1, 0},
        {"CanCut", [&](IScrapSuite& s) { return s.CanCut(clipboard); }, kAsked, 1, 0},
        {"CanPaste", [&](IScrapSuite& s) { return s.CanPaste(clipboard); }, kAsked, 1, 0},
        {"CanPasteInside", [&](IScrapSuite& s) { return s.CanPasteInside(clipboard, kView, where); }, kAsked, 1, 0},
        {"CanDuplicate", [](IScrapSuite& s) { return s.CanDuplicate(); }, kAsked, 1, 0},
        {"CanDeselectAll", [](IScrapSuite& s) { return s.CanDeselectAll(); }, kAsked, 1, 0},
        {"CanPasteWithoutFormatting", [](IScrapSuite& s) { return s.CanPasteWithoutFormatting(); }, kAsked, 1, 0},
        {"CanPasteIntoDocument", [](IScrapSuite& s) { return s.CanPasteIntoDocument(); }, kAsked, 1, 0},
        {"CanPasteInPlace", [](IScrapSuite& s) { return s.CanPasteInPlace(); }, kAsked, 1, 0},
        {"IsPasteTargetAt", [&](IScrapSuite& s) { return s.IsPasteTargetAt(kView, where); }, kAsked, 1, 0},
        Row{"PrepareDrop", [](IScrapSuite& s) { return s.PrepareDrop(kView, nullptr), 0; }, kFirst, 0, 0},
        Row{"BuildFlavorListForInternalize",
            [&](IScrapSuite& s) {
                // Returns the length after the call: 1 once A has added its entry, and still 1 in
                // the second run, where nobody adds anything. That is why this row's fallback is 1
                // and not 0.
                return s.BuildFlavorListForInternalize(kExchange, flavors), int64_t(flavors.size());
            },
            kFirst, 1, 1},
        {"Clear", [](IScrapSuite& s) { return s.Clear(); }, kActed, kFailure, kSuccess},
        {"Copy", [&](IScrapSuite& s) { return s.Copy(clipboard); }, kActed, kFailure, kSuccess},
        {"Cut", [&](IScrapSuite& s) { return s.Cut(clipboard); }, kActed, kFailure, kSuccess},
        {"Paste", [&](IScrapSuite& s) { return s.Paste(clipboard, kView, 7); }, kActed, kFailure, kSuccess},
        {"Duplicate", [&](IScrapSuite& s) { return s.Duplicate(where, kView, 1); }, kActed, kFailure, kSuccess},
        {"DeselectAll", [](IScrapSuite& s) { return s.DeselectAll(); }, kActed, kFailure, kSuccess},
        {"PasteInside", [&](IScrapSuite& s) { return s.PasteInside(clipboard, kView, where); }, kActed, kFailure,
         kSuccess},
        {"CopyToScrap", [](IScrapSuite& s) { return s.CopyToScrap(kExchange); }, kActed, kFailure, kSuccess},
        {"PasteFromScrap", [](IScrapSuite& s) { return s.PasteFromScrap(kExchange, kView, 9); }, kActed, kFailure,
         kSuccess},
        {"PasteFromScrapAt", [&](IScrapSuite& s) { return s.PasteFromScrapAt(kExchange, kView, where); }, kActed,
         kFailure, kSuccess},
    });
    // The flavour list is filled once, by the first selection, and left alone when none is listed.
    EXPECT_EQ(flavors, std::vector<int16_t>{1});
}

TEST_F(SuiteTableTest, TheClipboardSuitePassesTheCallersOwnArgumentsOn)
{
    const auto scrap = ASB<IScrapSuite>();
    const ZqPoint where{3, 4};
    // C has default answers, so the question is answered no and the actions succeed. With one part
    // listed, each call leaves its addresses exactly once.
    State().listed = {2};
    EXPECT_FALSE(scrap->CanPasteInside(clipboard_.get(), kView, where));
    EXPECT_EQ(scrap->PasteInside(clipboard_.get(), kView, where), kSuccess);
    EXPECT_EQ(scrap->Duplicate(where, kView, 1), kSuccess);
    EXPECT_EQ(scrap->Paste(clipboard_.get(), kView, 7), kSuccess);
    EXPECT_EQ(scrap->PasteFromScrap(kExchange, kView, -2), kSuccess);
    EXPECT_EQ(scrap->CopyToScrap(kExchange), kSuccess);
    // The first two entries are both from CanPasteInside, the point and then the clipboard. The
    // next two are the points of PasteInside and Duplicate, then the clipboard of Paste and the
    // exchange controller of the last two calls.
    EXPECT_THAT(State().arguments,
                ElementsAre(&where, clipboard_.get(), &where, &where, clipboard_.get(), kExchange, kExchange));
    // The 1 is Duplicate's select-copies value, followed by the flags of the two pastes. The -2
    // shows that negative flags survive.
    EXPECT_THAT(State().integers, ElementsAre(1, 7, -2));
    // A paste with no flags of its own passes 0.
    EXPECT_EQ(scrap->Paste(clipboard_.get(), kView), kSuccess);
    EXPECT_EQ(State().integers.back(), 0);
}

TEST_F(SuiteTableTest, WithNothingSelectedTheClipboardAnswersForTheDocumentAlone)
{
    const auto empty = CreateObject<IScrapSuite>(IdFromName<ClassID>("SuitesDefaultCSB"));
    const ZqPoint where{1, 1};
    EXPECT_FALSE(empty->CanDuplicate());
    EXPECT_FALSE(empty->CanPasteWithoutFormatting());
    // The one yes among these questions: content may go into the document as a whole, with no
    // selection to receive it.
    EXPECT_TRUE(empty->CanPasteIntoDocument());
    EXPECT_FALSE(empty->CanPasteInPlace());
    EXPECT_FALSE(empty->IsPasteTargetAt(nullptr, where));
    EXPECT_FALSE(empty->CanPasteInside(clipboard_.get(), kView, where));
    EXPECT_EQ(empty->Duplicate(where, kView, 1), kFailure);
    EXPECT_EQ(empty->CopyToScrap(kExchange), kFailure);
    EXPECT_EQ(empty->PasteFromScrapAt(kExchange, kView, where), kFailure);
    EXPECT_EQ(empty->PasteInside(clipboard_.get(), kView, where), kFailure);
    EXPECT_EQ(empty->PasteFromScrap(kExchange, kView, 0), kFailure);
    // The 5 is there beforehand, so the check shows that the list is neither added to nor cleared.
    std::vector<int16_t> flavors{5};
    empty->BuildFlavorListForInternalize(kExchange, flavors);
    EXPECT_EQ(flavors, std::vector<int16_t>{5});
}

TEST_F(SuiteTableTest, TheReferencePointIsTheOneSelectionsOrElseTheFallbacks)
{
    const auto point = ASB<IReferencePointSuite>();
    ZqPoint moved;
    using Row = std::tuple<const char*, std::function<int64_t(IReferencePointSuite&)>, int64_t>;
    // Each row ends with the value expected when no single selection can answer. These differ per
    // operation, so a shared default of 0 would not pass.
    const std::vector<Row> single{
        {"GetReferencePoint", [](IReferencePointSuite& s) { return s.GetReferencePoint(kView); }, 0},
        {"GetPositionCount", [](IReferencePointSuite& s) { return s.GetPositionCount(kView); }, 10},
        {"IsLine", [](IReferencePointSuite& s) { return s.IsLine(kView); }, 5},
        {"MoveReferencePointTo",
         [&](IReferencePointSuite& s) { return s.MoveReferencePointTo(kView, 2, nullptr, &moved); }, 0},
        {"SetReferencePoint", [](IReferencePointSuite& s) { return s.SetReferencePoint(kView, 2); }, 0},
    };
    for (const auto& [operation, call, fallback] : single) {
        State().listed = {1};
        // 42 matches none of the fallbacks, so getting it back proves that B answered.
        Of(1).integer = 42;
        EXPECT_EQ(call(*point), 42) << operation;
        EXPECT_THAT(Calls(), ElementsAre("B")) << operation;
        // The result alone cannot show who answered now; the note from B does. It rules out a
        // suite that takes the fallback value as a sign of no answer.
        Of(1).integer = static_cast<int32_t>(fallback);
        EXPECT_EQ(call(*point), fallback) << operation << ": its own answer, though the same as the fallback";
        EXPECT_THAT(Calls(), ElementsAre("B")) << operation;
        State().listed = {};
        EXPECT_EQ(call(*point), fallback) << operation;
        {
            // Two listed selections give the same fallback as none, but only this case raises an
            // assertion. The block limits the expectation to that one call.
            const ExpectedAssertions mixed{"several kinds"};
            State().listed = {0, 1};
            EXPECT_EQ(call(*point), fallback) << operation;
        }
        EXPECT_TRUE(Calls().empty()) << operation;
    }
    // Only MoveReferencePointTo records anything, and it does so in the two rounds that reach B.
    // The fallback rounds add no address.
    EXPECT_THAT(State().arguments, Each(&moved));

    // Whether it shows, and whether it moves, any may answer.
    State().listed = {0, 1};
    // For a question that any may answer, two selections are no mixture: B's no leads on to A, and
    // no assertion is expected.
    Of(0).integer = 1;
    Of(1).integer = 0;
    EXPECT_TRUE(point->CanMoveReferencePoint(kView));
    EXPECT_THAT(Calls(), ElementsAre("B", "A"));
    Of(0).integer = 0;
    EXPECT_FALSE(point->CanMoveReferencePoint(kView));
    EXPECT_THAT(Calls(), ElementsAre("B", "A"));
    State().listed = {};
    EXPECT_FALSE(point->CanMoveReferencePoint(kView));
}

TEST_F(SuiteTableTest, WhatIsDrawnOfTheSelectionIsTheUnionOfTheVisibleBoundsAndItsCentre)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
    // With one point added on every side, A's box becomes {29, 4, 41, 16} and B's {9, 9, 21, 21}.
    // Their union is {9, 4, 41, 21}; C is empty and takes no part, though it is asked.
    Of(0) = {.integer = 1, .bounds = {30, 5, 40, 15}, .center = {7, 7}};
    Of(1).bounds = {10, 10, 20, 20};
    ZqRect bounds;
    EXPECT_EQ(data->GetVisibleBounds(bounds, nullptr), (ZqRect{9, 4, 41, 21}));
    EXPECT_EQ(bounds, (ZqRect{9, 4, 41, 21}));
    EXPECT_THAT(Calls(), ElementsAre("C", "B", "A"));
    ZqPoint center;
    // The middle of the visible union, not of the plain one: 9 and 41 give 25, 4 and 21 give 12.5.
    EXPECT_EQ(data->GetVisibleCenter(center, nullptr), (ZqPoint{25, 12.5}));
    // Alone, A answers with its own visible centre, {7, 7} moved by one, and not with the middle
    // of its box, {35, 10}.
    State().listed = {0};
    EXPECT_EQ(data->GetVisibleCenter(center, nullptr), (ZqPoint{8, 8}));
    EXPECT_EQ(center, (ZqPoint{8, 8}));
    State().listed = {};
    EXPECT_EQ(data->GetVisibleBounds(bounds, nullptr), kEmptyRect);
    EXPECT_EQ(data->GetVisibleCenter(center, nullptr), kEmptyRect.GetCenter());
}

TEST_F(SuiteTableTest, TheSelectionDataQuestionsAreAnsweredByTheFirstThatSaysSoFromTheLast)
{
    using Row = DispatchRow<ISelectionDataSuitePrivate>;
    Of(0).integer = 3; // A kind of item: the first answer that is not 0 comes back whole.
    Check<ISelectionDataSuitePrivate>({
        Row{"IsShownIn", [](ISelectionDataSuitePrivate& s) { return s.IsShownIn(kView); }, kAsked, 1, 0},
        Row{"HoldsItems", [](ISelectionDataSuitePrivate& s) { return s.HoldsItems(); }, kAsked, 1, 0},
        Row{"GetItemKind", [](ISelectionDataSuitePrivate& s) { return s.GetItemKind(); }, kAsked, 3, 0},
    });
    // C, B and A each saw the view once in the first row. The run with nothing listed adds none,
    // and the other two questions take no view.
    EXPECT_THAT(State().arguments, ElementsAre(kView, kView, kView));
}

TEST_F(SuiteTableTest, StepAndRepeatAsksEachUntilYesAndActsUntilAFailure)
{
    const ZqPoint offset{5, 5};
    using Row = DispatchRow<IStepAndRepeatSuite>;
    Check<IStepAndRepeatSuite>({
        Row{"CanStepAndRepeat", [](IStepAndRepeatSuite& s) { return s.CanStepAndRepeat(); }, kAsked, 1, 0},
        Row{"CanRepeatLastStep", [](IStepAndRepeatSuite& s) { return s.CanRepeatLastStep(); }, kAsked, 1, 0},
        Row{"CanKeepGroups", [](IStepAndRepeatSuite& s) { return s.CanKeepGroups(); }, kAsked, 1, 0},
        Row{"CanStepAndRepeatGrid", [](IStepAndRepeatSuite& s) { return s.CanStepAndRepeatGrid(kView, 2, 3); }, kAsked,
            1, 0},
        Row{"StepAndRepeat", [&](IStepAndRepeatSuite& s) { return s.StepAndRepeat(kView, 2, 3, &offset); }, kActed,
            kFailure, kSuccess},
        Row{"RepeatLastStep", [](IStepAndRepeatSuite& s) { return s.RepeatLastStep(kView); }, kActed, kFailure,
            kSuccess},
    });
    // Each action reaches C and B before it fails, so the offset appears twice, then the view
    // twice. The questions record no addresses.
    EXPECT_THAT(State().arguments, ElementsAre(&offset, &offset, kView, kView));
}

TEST_F(SuiteTableTest, TheStackingOrderAsksEachUntilYesAndActsUntilAFailureWithEveryArgument)
{
    // Further made-up addresses, worked out from the view's so that all three differ. Mixing up
    // the view, the target and the context would therefore show.
    const IZqUnknown* target = kView + 1;
    const IZqUnknown* context = kView + 2;
    using Z = IZOrderSelectionSuite;
    using Row = DispatchRow<Z>;
    Check<Z>({
        Row{"CanBringToFront", [&](Z& s) { return s.CanBringToFront(kView, 6, target, context); }, kAsked, 1, 0},
        Row{"CanBringForward", [&](Z& s) { return s.CanBringForward(kView, 6, target, context); }, kAsked, 1, 0},
        Row{"CanSendBackward", [&](Z& s) { return s.CanSendBackward(kView, 6, target, context); }, kAsked, 1, 0},
        Row{"CanSendToBack", [&](Z& s) { return s.CanSendToBack(kView, 6, target, context); }, kAsked, 1, 0},
        Row{"CanMoveToLayerAbove", [](Z& s) { return s.CanMoveToLayerAbove(kView); }, kAsked, 1, 0},
        Row{"CanMoveToLayerBelow", [](Z& s) { return s.CanMoveToLayerBelow(kView); }, kAsked, 1, 0},
        Row{"CanMoveToLayer", [](Z& s) { return s.CanMoveToLayer(kView, 6); }, kAsked, 1, 0},
        Row{"BringToFront", [&](Z& s) { return s.BringToFront(kView, 6, target, context); }, kActed, kFailure,
            kSuccess},
        Row{"BringForward", [&](Z& s) { return s.BringForward(kView, 6, target, context); }, kActed, kFailure,
            kSuccess},
        Row{"SendBackward", [&](Z& s) { return s.SendBackward(kView, 6, target, context); }, kActed, kFailure,
            kSuccess},
        Row{"SendToBack", [&](Z& s) { return s.SendToBack(kView, 6, target, context); }, kActed, kFailure, kSuccess},
        Row{"MoveToLayerAbove", [](Z& s) { return s.MoveToLayerAbove(kView); }, kActed, kFailure, kSuccess},
        Row{"MoveToLayerBelow", [](Z& s) { return s.MoveToLayerBelow(kView); }, kActed, kFailure, kSuccess},
        Row{"MoveToLayer", [](Z& s) { return s.MoveToLayer(kView, 6); }, kActed, kFailure, kSuccess},
    });
    // Each call saw the caller's flags, target and context; the layer moves saw their layer.
    for (const auto& [flags, seenTarget, seenContext] : State().passed) {
        // Flags and layer are both 6 in the table, so one check covers both kinds of entry.
        EXPECT_EQ(flags, 6);
        // An entry has either both pointers or neither; one without the other would mean that an
        // argument got lost on the way.
        EXPECT_TRUE((seenTarget == target && seenContext == context) || (!seenTarget && !seenContext));
    }
    // Four questions with full arguments reach three parts, 12 entries, and the four matching
    // actions reach two, 8 more. CanMoveToLayer adds 3 and MoveToLayer 2, which makes 25.
    EXPECT_EQ(State().passed.size(), 3u * 4 + 2 * 4 + 3 + 2);
}

} // namespace
