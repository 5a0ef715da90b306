#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/StreamErrors.h"
#include "platform/windows/Regions.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

namespace {

using testing::ElementsAre;

// Three concrete selections, A, B and C, listed in that order, and the test's abstract selection over them. Each
// suite notes its name in `calls` when it is asked, and answers what the test set for it.

constexpr ClassID kParts[] = {IdFromName<ClassID>("SuitesPartA"), IdFromName<ClassID>("SuitesPartB"),
                              IdFromName<ClassID>("SuitesPartC")};
constexpr auto kASB = IdFromName<ClassID>("SuitesASB");

struct Answers {
    int32_t integer = 0;
    ErrorCode result = kSuccess;
    ZqRect bounds = kEmptyRect;
    ZqPoint center;
    ZqString name;
    std::vector<UID> items;
    bool throws = false;
};

struct Recorded {
    std::vector<std::string> calls;
    std::map<ClassID, Answers> answers;
    /// Which parts the integrator lists, by index into `kParts`.
    std::vector<int> listed{0, 1, 2};
    std::vector<const void*> arguments;
    std::vector<bool> cuttingSeen;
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
    const auto at = std::ranges::find(kParts, GetClass(part)) - std::begin(kParts);
    State().calls.push_back(std::string(1, static_cast<char>('A' + at)));
    const Answers& answers = State().answers[GetClass(part)];
    if (answers.throws)
        throw std::runtime_error("part failed");
    return answers;
}

class PartScrap final : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanClear() override { return Note(this).integer; }
    bool CanCopy(IClipboardController* c) override { return Seen(c).integer; }
    bool CanCut(IClipboardController* c) override { return Seen(c).integer; }
    bool CanPaste(IClipboardController* c) override { return Seen(c).integer; }
    bool CanDeselectAll() override { return Note(this).integer; }
    ErrorCode Clear() override { return Note(this).result; }
    ErrorCode Copy(IClipboardController* c) override { return Seen(c).result; }
    ErrorCode Cut(IClipboardController* c) override
    {
        State().cuttingSeen.push_back(c->IsCutting());
        return Seen(c).result;
    }
    ErrorCode Paste(IClipboardController* c, const IZqUnknown*) override { return Seen(c).result; }
    ErrorCode DeselectAll() override { return Note(this).result; }

private:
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
        bounds.right += 1;
        return Note(this).result;
    }
};

class PartReferencePoint final : public CZqUnknown<IReferencePointSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanShowReferencePoint(const IZqUnknown*) const override { return Note(this).integer; }
    int32_t GetReferencePoint(const IZqUnknown*) override { return Note(this).integer; }
    int32_t IsLine(const IZqUnknown*) override { return Note(this).integer; }
    ZqLine GetReferenceLine(const IZqUnknown*) override { return {2, static_cast<ZqReal>(Note(this).integer)}; }
    ZqPoint GetReferencePosition(const IZqUnknown*, int32_t position) override
    {
        return {static_cast<ZqReal>(position), static_cast<ZqReal>(Note(this).integer)};
    }
    int32_t MoveReferencePointTo(const IZqUnknown*, int32_t, const ZqPoint*) override { return Note(this).integer; }
    int32_t SetReferencePoint(const IZqUnknown*, int32_t) override { return Note(this).integer; }
};

class PartSelectionData final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = Note(this).bounds; }
    ZqPoint GetCenter(ZqPoint& center, const IZqUnknown*) const override { return center = Note(this).center; }
    HRGN GetRegion(const IZqUnknown*) const override
    {
        const ZqRect& box = Note(this).bounds;
        if (box == kEmptyRect)
            return nullptr;
        HRGN region = CreateRectRgn(int(box.left), int(box.top), int(box.right), int(box.bottom));
        State().regions.push_back(region);
        return region;
    }
    void GetItems(UIDList& items) const override
    {
        for (const UID item : Note(this).items)
            items.Append(item);
    }
};

class PartZOrder final : public CZqUnknown<IZOrderSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanBringToFront(const IZqUnknown*) override { return Note(this).integer; }
    bool CanBringForward(const IZqUnknown*) override { return Note(this).integer; }
    bool CanSendBackward(const IZqUnknown*) override { return Note(this).integer; }
    bool CanSendToBack(const IZqUnknown*) override { return Note(this).integer; }
    ErrorCode BringToFront(const IZqUnknown*) override { return Note(this).result; }
    ErrorCode BringForward(const IZqUnknown*) override { return Note(this).result; }
    ErrorCode SendBackward(const IZqUnknown*) override { return Note(this).result; }
    ErrorCode SendToBack(const IZqUnknown*) override { return Note(this).result; }
};

class PartHandles final : public CZqUnknown<ISelectionBoxHandleShapeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode DrawHandles(const IZqUnknown*, int32_t) override { return Note(this).result; }
    ErrorCode EraseHandles(const IZqUnknown*, int32_t) override { return Note(this).result; }
    bool HasHandles(const IZqUnknown*) override { return Note(this).integer; }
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
        return {.cursorID = static_cast<uint32_t>(Note(this).integer)};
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
    bool CanStepAndRepeatGrid(const IZqUnknown*, int32_t, int32_t) override { return Note(this).integer; }
    ErrorCode StepAndRepeat(const IZqUnknown*, int32_t, int32_t, const ZqPoint* offset) override
    {
        State().arguments.push_back(offset);
        return Note(this).result;
    }
};

/// A clipboard that only keeps its cutting flag.
class TestClipboard final : public CZqUnknown<IClipboardController> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsValid() const override { return true; }
    void SetCutting(bool cutting) override { cutting_ = cutting; }
    bool IsCutting() const override { return cutting_; }
    bool HasScrap() const override { return false; }
    ErrorCode CopyItems(const UIDList&) override { return kFailure; }
    ErrorCode PasteInto(IDataBase*, const IZqUnknown*, UIDList&) override { return kFailure; }
    std::string GetScrap() const override { return {}; }
    void SetScrap(std::string) override { }

private:
    bool cutting_ = false;
};

class PartLister final : public CZqUnknown<ISuiteImplementationLister> {
public:
    using CZqUnknown::CZqUnknown;

    SuiteImplementationList QuerySuiteImplementations(ZqIID suite) override
    {
        SuiteImplementationList list;
        for (const int index : State().listed)
            list.emplace_back(CreateBoss(kParts[index]).get(), suite);
        return list;
    }
};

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

const BossClass kAbstract{kASB,
                          {Implementation<PartLister>(), kScrapSuiteASBImpl, kContextMenuSuiteASBImpl,
                           kDragDropSourceSuiteASBImpl, kReferencePointSuiteASBImpl, kSelectionDataSuiteASBImpl,
                           kZOrderSelectionSuiteASBImpl, kStepAndRepeatSuiteASBImpl,
                           kSelectionBoxHandleShapeSuiteASBImpl}};
const BossClass kDefault{IdFromName<ClassID>("SuitesDefaultCSB"),
                         {kScrapSuiteDefaultCSBImpl, kContextMenuSuiteDefaultCSBImpl}};
const BossClass kClipboard{IdFromName<ClassID>("SuitesClipboard"), {Implementation<TestClipboard>()}};

class SelectionSuitesTest : public testing::Test {
protected:
    SelectionSuitesTest() { State() = {}; }
    ~SelectionSuitesTest() override
    {
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        State() = {};
    }

    template <class Suite>
    InterfacePtr<Suite> ASB() const
    {
        return InterfacePtr<Suite>(asb_.get());
    }
    static Answers& Of(int part) { return State().answers[kParts[part]]; }
    static std::vector<std::string> Calls() { return std::exchange(State().calls, {}); }

    ExecutionContext context_;
    InterfacePtr<IZqUnknown> asb_ = CreateObject<IZqUnknown>(kASB);
    InterfacePtr<IClipboardController> clipboard_ =
        CreateObject<IClipboardController>(IdFromName<ClassID>("SuitesClipboard"));
};

TEST_F(SelectionSuitesTest, AClipboardQuestionIsYesAtTheFirstSelectionThatSaysSoFromTheLast)
{
    State().listed = {0, 1};
    const auto scrap = ASB<IScrapSuite>();
    Of(1).integer = 1;
    EXPECT_TRUE(scrap->CanCut(clipboard_.get()));
    EXPECT_THAT(Calls(), ElementsAre("B"));
    Of(1).integer = 0;
    EXPECT_FALSE(scrap->CanCut(clipboard_.get()));
    EXPECT_THAT(Calls(), ElementsAre("B", "A"));
    // Each selection gets the caller's own clipboard.
    EXPECT_THAT(State().arguments, ElementsAre(clipboard_.get(), clipboard_.get(), clipboard_.get()));
    State().listed = {};
    EXPECT_FALSE(scrap->CanPaste(clipboard_.get()));
    EXPECT_EQ(scrap->Clear(), kSuccess);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SelectionSuitesTest, AClipboardActionStopsAtTheFirstFailureAndLeavesItAsTheGlobalError)
{
    Of(1).result = kDiskFullError;
    EXPECT_EQ(ASB<IScrapSuite>()->Clear(), kDiskFullError);
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kDiskFullError);
}

TEST_F(SelectionSuitesTest, ACutMarksTheClipboardAsCuttingWhileTheSelectionsRunEvenWhenOneThrows)
{
    EXPECT_EQ(ASB<IScrapSuite>()->Cut(clipboard_.get()), kSuccess);
    EXPECT_THAT(State().cuttingSeen, ElementsAre(true, true, true));
    EXPECT_FALSE(clipboard_->IsCutting());

    Of(1).throws = true;
    EXPECT_THROW((void)ASB<IScrapSuite>()->Cut(clipboard_.get()), std::runtime_error);
    EXPECT_FALSE(clipboard_->IsCutting());

    const ExpectedAssertions expected{"fClipboard && fClipboard->IsValid()"};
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
    EXPECT_EQ(scrap->Copy(clipboard_.get()), kFailure);
    EXPECT_EQ(scrap->Clear(), kFailure);
    EXPECT_EQ(scrap->DeselectAll(), kFailure);
    // It belongs to no open document here, so there is nowhere to paste.
    EXPECT_FALSE(scrap->CanPaste(clipboard_.get()));
}

TEST_F(SelectionSuitesTest, TheContextMenuIsTheFirstThatASelectionOffersInListOrder)
{
    const auto menu = ASB<IContextMenuSuite>();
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
    EXPECT_THAT(Calls(), ElementsAre("A", "B", "A", "B", "C"));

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
    constexpr ErrorCode kWide{0x12340005};
    Of(0).result = kWide;
    ZqRect bounds{0, 0, 10, 10};
    EXPECT_EQ(drag->AddSelectionToDrag(nullptr, bounds), kWide);
    EXPECT_THAT(Calls(), ElementsAre("C", "B", "A"));
    // Each grew the same bounds.
    EXPECT_EQ(bounds.right, 13);
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);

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
    EXPECT_EQ(point->MoveReferencePointTo(nullptr, 0, nullptr), 7);
    EXPECT_EQ(point->SetReferencePoint(nullptr, 0), 7);
    Of(1).integer = IReferencePointSuite::kLine;
    EXPECT_EQ(point->GetReferenceLine(nullptr), ZqLine(2, 1));
    Calls();

    {
        const ExpectedAssertions expected{"several kinds", "several kinds",        "several kinds",
                                          "several kinds", "selection not a line", "several kinds"};
        State().listed = {0, 1};
        EXPECT_EQ(point->GetReferencePoint(nullptr), 0);
        EXPECT_EQ(point->IsLine(nullptr), 5);
        EXPECT_EQ(point->GetReferencePosition(nullptr, 3), (ZqPoint{0, 0}));
        EXPECT_EQ(point->GetReferenceLine(nullptr), ZqLine(1, 0));
        EXPECT_TRUE(Calls().empty());
    }
    // Any of them may show it.
    Of(0).integer = 1;
    Of(1).integer = 0;
    EXPECT_TRUE(point->CanShowReferencePoint(nullptr));
    EXPECT_THAT(Calls(), ElementsAre("B", "A"));

    const ExpectedAssertions expected{"selection not a line"};
    State().listed = {};
    EXPECT_EQ(point->GetReferencePosition(nullptr, 3), (ZqPoint{0, 0}));
    EXPECT_EQ(point->GetReferenceLine(nullptr), ZqLine(1, 0));
}

TEST_F(SelectionSuitesTest, TheSelectionsBoundsAreTheUnionOfThoseThatCoverSomething)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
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
    Of(1) = {.bounds = {0, 0, 10, 10}, .center = {1, 2}};
    Of(2).bounds = {10, 10, 30, 30};
    ZqPoint center;
    State().listed = {1};
    EXPECT_EQ(data->GetCenter(center, nullptr), (ZqPoint{1, 2}));
    State().listed = {1, 2};
    EXPECT_EQ(data->GetCenter(center, nullptr), (ZqPoint{15, 15}));
    State().listed = {};
    EXPECT_EQ(data->GetCenter(center, nullptr), kEmptyRect.GetCenter());
}

TEST_F(SelectionSuitesTest, TheSelectionsRegionIsTheFirstRegionGrownByTheOthersWhichAreLetGo)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
    Of(1).bounds = {0, 0, 10, 10};
    Of(0).bounds = {20, 0, 30, 10};
    HRGN region = data->GetRegion(nullptr);
    ASSERT_THAT(State().regions, testing::SizeIs(2));
    EXPECT_EQ(region, State().regions[0]);
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 30);
    EXPECT_FALSE(PtInRegion(region, 15, 5));
    // The second one was deleted, so a second delete fails.
    EXPECT_FALSE(DeleteObject(State().regions[1]));
    EXPECT_TRUE(DeleteObject(region));

    State().listed = {2};
    EXPECT_EQ(data->GetRegion(nullptr), nullptr);
}

TEST_F(SelectionSuitesTest, TheSelectionsItemsAreThoseOfTheFirstFromTheLastThatHoldsAny)
{
    const auto data = ASB<ISelectionDataSuitePrivate>();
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
    Of(0).integer = 1;
    EXPECT_TRUE(order->CanSendToBack(nullptr));
    EXPECT_TRUE(repeat->CanStepAndRepeatGrid(nullptr, 1, 2));
    EXPECT_THAT(Calls(), ElementsAre("B", "A", "B", "A"));

    Of(1).result = kFailure;
    EXPECT_EQ(order->BringToFront(nullptr), kFailure);
    const ZqPoint offset{5, 5};
    EXPECT_EQ(repeat->StepAndRepeat(nullptr, 1, 2, &offset), kFailure);
    EXPECT_THAT(Calls(), ElementsAre("B", "B"));
    EXPECT_THAT(State().arguments, ElementsAre(&offset));

    State().listed = {};
    EXPECT_FALSE(order->CanBringForward(nullptr));
    EXPECT_FALSE(repeat->CanStepAndRepeat());
    EXPECT_EQ(order->SendBackward(nullptr), kSuccess);
    EXPECT_EQ(repeat->StepAndRepeat(nullptr, 1, 2, &offset), kSuccess);
}

TEST_F(SelectionSuitesTest, AHandleShapeIsKnownOnlyWhenOneSelectionMakesUpTheBox)
{
    const auto handles = ASB<ISelectionBoxHandleShapeSuite>();
    Of(0) = {.integer = 8, .bounds = {0, 0, 10, 20}};
    Of(1) = {.integer = 4, .bounds = {5, 5, 6, 6}};
    State().listed = {0};
    EXPECT_EQ(handles->GetHandleCount(nullptr), 8);
    EXPECT_EQ(handles->GetHandleCursor(nullptr, {}, 0, 0).cursorID, 8u);
    ZqPolygon4 polygon;
    EXPECT_EQ(handles->GetBoxPolygon(polygon, nullptr), CornersOf({0, 0, 10, 20}));
    EXPECT_EQ(polygon, CornersOf({0, 0, 10, 20}));
    Calls();

    State().listed = {0, 1};
    EXPECT_EQ(handles->GetHandleCount(nullptr), 0);
    const CursorSpec cursor = handles->GetHandleCursor(nullptr, {}, 0, 0);
    EXPECT_EQ(cursor.cursorID, 276u);
    EXPECT_TRUE(cursor.file.IsEmpty());
    EXPECT_EQ(handles->HitTestHandle(nullptr, {}, 3, nullptr, nullptr), 0);
    EXPECT_TRUE(Calls().empty());
    State().listed = {};
    EXPECT_EQ(handles->GetBoxPolygon(polygon, nullptr), ZqPolygon4{});

    // Drawing goes to each, a question to each until one says yes.
    State().listed = {0, 1, 2};
    Of(1).result = kFailure;
    EXPECT_EQ(handles->DrawHandles(nullptr, 0), kFailure);
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
    EXPECT_TRUE(handles->IsOverSelection(nullptr, {}, 3, 0));
    EXPECT_THAT(Calls(), ElementsAre("C", "B"));
}

} // namespace
