// The suites whose requests, or whose answers, belong to particular concrete selections: snapshots, highlighting,
// tool changes and the tab panel.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/windows/window/Regions.h"
#include "plugin/selection/api/IPrivateSelectionAccess.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"
#include "tests/plugin/selection/HeardMessages.h"
#include "tests/plugin/selection/suites/ListedParts.h"
#include "tests/plugin/selection/suites/SuitesOverParts.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubCSBSelection.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using testing::ElementsAre;

// Concrete selections A and B, listed in that order, under the test's abstract selection. Each notes what it was
// asked in `calls` and answers what the test set for it.

constexpr ClassID kParts[] = {IdFromName<ClassID>("OwnedPartA"), IdFromName<ClassID>("OwnedPartB")};
constexpr auto kASB = IdFromName<ClassID>("OwnedSuitesASB");
constexpr auto kViewBoss = IdFromName<ClassID>("OwnedSuitesView");

// What a part answers until the test sets something else: a yes, and bounds that cover nothing.
// The same number serves the questions answered with an int16_t, which come back whole, and those
// answered with a bool, where 4 and 1 are both a yes.
struct Answers {
    int16_t answer = 1;
    ZqRect bounds = kEmptyRect;
};

// The one state that every fake below and the test body share, reached through State(). Parts are
// told apart by their ClassID alone, so two bosses of the same class share one entry in `answers`
// and one letter in `calls`.
struct Recorded {
    std::vector<std::string> calls;
    std::map<ClassID, Answers> answers;
    std::vector<int> listed{0, 1};
    /// Those that the abstract selection still has.
    std::set<ClassID> present{kParts[0], kParts[1]};
    // Borrowed, not owned: the test that sets it must keep that view alive while the suites may
    // still ask for the front view.
    const IZqUnknown* frontView = nullptr;
    // The handles exactly as ViewCache received them. By the time a test looks, the region behind
    // a handle may already be deleted, so use them to test ownership and not to read a shape.
    std::vector<std::pair<HRGN, bool>> invalidated;
    // Addresses kept only to check that the caller's own object was passed on, in the order in
    // which the parts were called. They extend no lifetime.
    std::vector<const void*> arguments;
};

// ListedParts takes this function as a template argument and calls it on each query, so a change
// to `listed` takes effect at the next call to a suite. The local static is built at the first
// call, whichever code makes it.
Recorded& State()
{
    static Recorded state;
    return state;
}

// Turns the position in `kParts` into a letter: index 0 gives 'A', index 1 gives 'B'. A class that
// is not in the array would be found at the end, index 2, and be noted as 'C'.
char NameOf(ClassID part)
{
    return static_cast<char>('A' + (std::ranges::find(kParts, part) - std::begin(kParts)));
}

// The class of the boss decides whose answers are used, which lets one implementation serve both
// parts. A part with no entry gets a default one from operator[]. The reference stays good while
// other entries are added, since std::map does not move its elements.
const Answers& Note(const IZqUnknown* part, const std::string& what)
{
    // The inner parentheses matter: they build a std::string first, so the letter is put in front
    // of it, as in "B restore 7 2 3".
    State().calls.push_back(NameOf(GetClass(part)) + (" " + what));
    return State().answers[GetClass(part)];
}

// Holds nothing but the class of the part that took it, which is what the abstract suites need to
// find the way back to that part.
struct PartSnapshot final : SelectionSnapshotData {
    explicit PartSnapshot(ClassID owner)
        : owner(owner)
    {
    }
    [[nodiscard]] ClassID GetOwningCSBClass() const override { return owner; }
    ClassID owner;
};

class PartSnapshotSuite final : public CZqUnknown<ISelectionSnapshotSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void SetTargetingBoss(IZqUnknown* boss) override
    {
        State().arguments.push_back(boss);
        Note(this, "target");
    }
    std::unique_ptr<SelectionSnapshotData> TakeSnapshot() override
    {
        Note(this, "take");
        return std::make_unique<PartSnapshot>(GetClass(this));
    }
    void RestoreSnapshot(const SelectionSnapshotData& part, int64_t context, int16_t how, int16_t options) override
    {
        // Both parts run this same code, so a snapshot part handed to the wrong selection would
        // leave plausible notes. This check on the owner catches it.
        EXPECT_EQ(part.GetOwningCSBClass(), GetClass(this));
        Note(this, "restore " + std::to_string(context) + ' ' + std::to_string(how) + ' ' + std::to_string(options));
    }
    int16_t CanRestoreSnapshot(const SelectionSnapshotData&) override { return Note(this, "can").answer; }
    int16_t CanRestoreSnapshotWith(const SelectionSnapshotData&, SnapshotKey key) override
    {
        // Puts one byte of the key into the note, so a key with 9 at index 15 reads "can with 9"
        // and shows that the key arrived with the question.
        return Note(this, "can with " + std::to_string(static_cast<int>(key[15]))).answer;
    }
};

class PartHighlighter final : public CZqUnknown<ISelectionHighlighter> {
public:
    using CZqUnknown::CZqUnknown;

    void HighlightSelection(const IZqUnknown*, int32_t how) override { Note(this, "highlight " + std::to_string(how)); }
    void HighlightSnapshot(const IZqUnknown*, const SelectionSnapshotData* part) override
    {
        State().arguments.push_back(part);
        Note(this, "highlight snapshot");
    }
    void InvalidateSelection(const IZqUnknown*) override { Note(this, "invalidate"); }
};

class PartData final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = Bounds(); }
    HRGN GetRegion(const IZqUnknown*) const override
    {
        const ZqRect box = Bounds();
        // Empty bounds give no region at all rather than an empty one. Otherwise each call makes a
        // new region that belongs to the caller, who has to delete it.
        return box == kEmptyRect ? nullptr
                                 : CreateRectRgn(int(box.left), int(box.top), int(box.right), int(box.bottom));
    }
    void GetItems(UIDList&) const override { }

private:
    [[nodiscard]] ZqRect Bounds() const { return State().answers[GetClass(this)].bounds; }
};

class PartToolChange final : public CZqUnknown<IToolChangeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void ToolChanged(ITool* tool, const IZqUnknown* view) override
    {
        // Two entries per call, tool first, so the view of the first part called is at index 1.
        State().arguments.insert(State().arguments.end(), {tool, view});
        Note(this, "tool changed");
    }
    void ToolChangedForSelection(ITool* tool, ISelectionManager* manager) override
    {
        State().arguments.insert(State().arguments.end(), {tool, manager});
        Note(this, "tool changed for selection");
    }
};

class PartTabPanel final : public CZqUnknown<ITabPanelSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetPanelName() override
    {
        Note(this, "name");
        // The only answer that depends directly on the class, so a test can tell from the name
        // which part the integrator chose.
        return GetClass(this) == kParts[0] ? "A" : "B";
    }
    // The comma operator keeps the note and drops its answer; what comes back is a default
    // ZqString.
    ZqString GetPanelState() override { return Note(this, "state"), ZqString(); }
    bool CanApplyAttributes() override { return Note(this, "can apply").answer; }
    int16_t ShowsPanel() override { return Note(this, "shows").answer; }
    int16_t HasAttributes() override { return Note(this, "has").answer; }
    void PanelShown(int32_t) override { Note(this, "shown"); }
    bool ApplyAttribute(int32_t, int16_t) override { return Note(this, "apply").answer; }
    void PanelHidden() override { Note(this, "hidden"); }
};

using PartLister = ListedParts<State, kParts>;

// The way from a class in a snapshot back to a living selection. It follows `present`, while
// PartLister follows `listed`, so a test can take a selection away here and still have it listed
// for other requests.
class PartAccess final : public CZqUnknown<IPrivateSelectionAccess> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        // A new boss on each query, which still finds its answers because they are kept by class.
        // A class that was erased from `present` yields null.
        return State().present.contains(csb) ? CreateObject<ICSBSelection>(csb) : nullptr;
    }
    InterfacePtr<IDefaultCSB> QueryDefaultCSB() const override { return nullptr; }
    SuiteImplementationList GetSuiteImplementations(ISelectionManager::SuiteMode, ZqIID) const override { return {}; }
};

class ViewCache final : public CZqUnknown<IViewRedrawCache> {
public:
    using CZqUnknown::CZqUnknown;

    // Only records. The region stays the caller's, so this fake must not delete it.
    void InvalidateRegion(HRGN region, bool now) override { State().invalidated.emplace_back(region, now); }
};

class TestFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return State().frontView; }
};

// One list for both bosses, so that A and B carry the same suites and differ only in class. The
// lister can then create either one for whichever of these suites is asked about.
#define PART_SUITES                                                                                                    \
    {                                                                                                                  \
        Implementation<StubCSBSelection>(), Implementation<PartSnapshotSuite>(), Implementation<PartHighlighter>(),    \
            Implementation<PartData>(), Implementation<PartToolChange>(), Implementation<PartTabPanel>()               \
    }
const BossClass kA{kParts[0], PART_SUITES};
const BossClass kB{kParts[1], PART_SUITES};
#undef PART_SUITES

// The boss under test: the real integrating suites, together with the fakes that tell them which
// parts exist. The subject implementation is there for the highlight message, which is sent to
// observers of this boss.
const BossClass kAbstract{kASB,
                          {Implementation<PartLister>(), Implementation<PartAccess>(), kSubjectImpl,
                           kSelectionDataSuiteASBImpl, kSelectionSnapshotSuiteASBImpl, kSelectionHighlighterASBImpl,
                           kToolChangeSuiteASBImpl, kTabPanelSuiteIntegratorImpl}};
const BossClass kView{kViewBoss, {Implementation<ViewCache>()}};
const BossClass kListener{IdFromName<ClassID>("OwnedSuitesListener"), {Implementation<HeardMessages>()}};
// An add-in to the utilities boss and not a boss of its own, so code that asks the utilities for
// the front view gets the one in State().
const AddIn kFrontDocument{kUtilsBoss, {Implementation<TestFrontDocument>()}};

class SelectionOwnedSuitesTest : public SuitesOverParts<State, kParts, kASB> { };

TEST_F(SelectionOwnedSuitesTest, ASnapshotHasOnePartForEachSelectionAndGivesThemBackFromTheLast)
{
    const auto suite = ASB<ISelectionSnapshotSuite>();
    const auto snapshot = suite->TakeSnapshot();
    EXPECT_THAT(Calls(), ElementsAre("A take", "B take"));
    // The cast to a reference throws std::bad_cast if the snapshot is of another type, so the test
    // fails here and does not read parts that are not there.
    const auto& parts = dynamic_cast<const SelectionSnapshotSet&>(*snapshot).GetParts();
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0]->GetOwningCSBClass(), kParts[0]);

    suite->RestoreSnapshot(*snapshot, 7, 2, 3);
    // Taking runs A then B, giving back runs B then A, and each part gets the same three numbers.
    EXPECT_THAT(Calls(), ElementsAre("B restore 7 2 3", "A restore 7 2 3"));

    // The targeting boss reaches every selection, first to last.
    suite->SetTargetingBoss(asb_.get());
    EXPECT_THAT(Calls(), ElementsAre("A target", "B target"));

    // A set of parts has no single owner, so asking for one raises this assertion and answers 0.
    const ExpectedAssertions expected{"should not be called"};
    EXPECT_EQ(snapshot->GetOwningCSBClass(), ClassID{0});
}

TEST_F(SelectionOwnedSuitesTest, WhetherASnapshotCanComeBackStopsAtTheFirstNoFromTheLastPart)
{
    const auto suite = ASB<ISelectionSnapshotSuite>();
    const auto snapshot = suite->TakeSnapshot();
    // Calls() hands over the notes and starts afresh, so this drops "A take" and "B take" before
    // the questions begin.
    Calls();

    // B is asked first and its 0 settles the matter, so A leaves no note.
    Of(1).answer = 0;
    EXPECT_EQ(suite->CanRestoreSnapshot(*snapshot), 0);
    EXPECT_THAT(Calls(), ElementsAre("B can"));

    // Two different yes answers show which one survives: B gives 4, A, asked after it, gives 5,
    // and 5 comes back.
    Of(1).answer = 4;
    Of(0).answer = 5;
    ISelectionSnapshotSuite::SnapshotKey key{};
    key[15] = std::byte{9};
    EXPECT_EQ(suite->CanRestoreSnapshotWith(*snapshot, key), 5);
    EXPECT_THAT(Calls(), ElementsAre("B can with 9", "A can with 9"));

    // No parts means nobody to object, so an empty set can be restored.
    EXPECT_EQ(suite->CanRestoreSnapshot(SelectionSnapshotSet()), 1);

    // A part whose selection is gone cannot be given back, and is not.
    State().present.erase(kParts[0]);
    // B says yes with 4, then A's part finds no selection and turns the whole answer into 0.
    EXPECT_EQ(suite->CanRestoreSnapshot(*snapshot), 0);
    // Restoring does not ask first: B's part is given back although A's cannot be.
    suite->RestoreSnapshot(*snapshot, 0, 0, 0);
    EXPECT_THAT(Calls(), ElementsAre("B can", "B restore 0 0 0"));
}

TEST_F(SelectionOwnedSuitesTest, OnlyASingleSelectionIsHighlightedAndASnapshotPartGoesToItsOwner)
{
    const auto highlighter = ASB<ISelectionHighlighter>();
    State().listed = {1};
    highlighter->HighlightSelection(nullptr, 3);
    EXPECT_THAT(Calls(), ElementsAre("B highlight 3"));

    // With two selections listed the request is refused with an assertion, and neither part hears
    // of it.
    State().listed = {0, 1};
    {
        const ExpectedAssertions expected{"Mixed-model selection not supported"};
        highlighter->HighlightSelection(nullptr, 3);
    }
    EXPECT_TRUE(Calls().empty());

    // A lone part and not a set, so its own class leads straight to A. The null that follows is
    // passed over without a note or an assertion.
    const PartSnapshot part(kParts[0]);
    highlighter->HighlightSnapshot(nullptr, &part);
    highlighter->HighlightSnapshot(nullptr, nullptr);
    EXPECT_THAT(Calls(), ElementsAre("A highlight snapshot"));
    EXPECT_THAT(State().arguments, ElementsAre(&part));
}

TEST_F(SelectionOwnedSuitesTest, InvalidatingAViewBehindTheFrontOneAlsoClearsItsCacheAndTheRegionIsDeleted)
{
    const auto highlighter = ASB<ISelectionHighlighter>();
    const auto front = CreateObject<IZqUnknown>(kViewBoss);
    const auto behind = CreateObject<IZqUnknown>(kViewBoss);
    State().frontView = front.get();
    // Two separate boxes, so both parts have a region to contribute to the one that is
    // invalidated.
    Of(0).bounds = {0, 0, 10, 10};
    Of(1).bounds = {20, 0, 30, 10};

    highlighter->InvalidateSelection(front.get());
    EXPECT_TRUE(State().invalidated.empty());

    highlighter->InvalidateSelection(behind.get());
    ASSERT_EQ(State().invalidated.size(), 1U);
    const auto [region, now] = State().invalidated.front();
    EXPECT_TRUE(now);
    // DeleteObject fails on a handle that is already deleted, which is how the test sees that the
    // region is gone.
    EXPECT_FALSE(DeleteObject(region)) << "the abstract selection deletes what it made";

    // Nothing selected covers nothing: no view is troubled.
    Of(0).bounds = Of(1).bounds = kEmptyRect;
    highlighter->InvalidateSelection(behind.get());
    EXPECT_EQ(State().invalidated.size(), 1U);
}

TEST_F(SelectionOwnedSuitesTest, ASelectionsHighlightMessageReachesTheObserversWithItsPayload)
{
    const auto listener = CreateObject<IObserver>(IdFromName<ClassID>("OwnedSuitesListener"));
    const InterfacePtr<ISubject> subject(asb_.get());
    subject->AttachObserver(listener.get(), ISelectionHighlighter::kProtocol);
    int payload = 0;
    // Names part A as the source and the highlighter as the suite. The payload is only an address,
    // and the observer must receive that same address.
    const InternalSelectionMessage message(InternalSelectionMessage::Type::kSuiteMessage, ISelectionHighlighter::kIID,
                                           &payload, kParts[0]);
    ASB<ISelectionHighlighter>()->HandleIntegratorSuiteMessage(nullptr, kParts[0], nullptr, kInvalidIID, &message);

    const auto& heard = static_cast<HeardMessages*>(listener.get())->heard;
    ASSERT_EQ(heard.size(), 1U);
    // The observers see the abstract selection's class as the sender, not part A's, which was in
    // the message.
    EXPECT_EQ(heard[0], std::make_tuple(kASB, ISelectionHighlighter::kProtocol, static_cast<void*>(&payload)));

    // The same message under another suite's ID is not the highlighter's to forward, and raises an
    // assertion.
    const InternalSelectionMessage other(InternalSelectionMessage::Type::kSuiteMessage, ZqIID{459}, &payload,
                                         kParts[0]);
    const ExpectedAssertions expected{"SelectionHighlighterASB::HandleIntegratorSuiteMessage"};
    ASB<ISelectionHighlighter>()->HandleIntegratorSuiteMessage(nullptr, kParts[0], nullptr, kInvalidIID, &other);
    // `asb_` belongs to the fixture and outlives this body, so the listener is detached before its
    // own pointer goes.
    subject->DetachObserver(listener.get(), ISelectionHighlighter::kProtocol);
}

TEST_F(SelectionOwnedSuitesTest, EverySelectionHearsOfAToolChangeFromTheLast)
{
    const auto suite = ASB<IToolChangeSuite>();
    const auto view = CreateObject<IZqUnknown>(kViewBoss);
    suite->ToolChanged(nullptr, view.get());
    suite->ToolChangedForSelection(nullptr, nullptr);
    EXPECT_THAT(Calls(), ElementsAre("B tool changed", "A tool changed", "B tool changed for selection",
                                     "A tool changed for selection"));
    // Index 0 is the null tool and index 1 the view, both from B's call, the first made.
    EXPECT_EQ(State().arguments[1], view.get());
}

TEST_F(SelectionOwnedSuitesTest, TheTabPanelAsksTheFirstSelectionThatClaimsItAndElseTheLast)
{
    const auto suite = ASB<ITabPanelSuite>();
    // "Shows" is asked in list order: A declines with 0, B claims with 1, and the name is then
    // asked of B alone.
    Of(0).answer = 0;
    Of(1).answer = 1;
    EXPECT_EQ(suite->GetPanelName(), ZqString("B"));
    EXPECT_THAT(Calls(), ElementsAre("A shows", "B shows", "B name"));

    Of(1).answer = 0;
    {
        // Nobody claims the panel, which raises the assertion, yet B, the last one asked, still
        // gets the question. The claim asked for here is "has", where the panel's name went by
        // "shows".
        const ExpectedAssertions expected{"found && suiteToUse"};
        EXPECT_FALSE(suite->CanApplyAttributes());
    }
    EXPECT_THAT(Calls(), ElementsAre("A has", "B has", "B can apply"));

    // With no selection there is not even a last one to fall back on, so the answer is an empty
    // string.
    State().listed = {};
    const ExpectedAssertions expected{"found && suiteToUse"};
    EXPECT_EQ(suite->GetPanelState(), ZqString());
}

TEST_F(SelectionOwnedSuitesTest, TheTabPanelsQuestionsKeepTheFirstAnswerButItsActionAnswersOnlyYesOrNo)
{
    const auto suite = ASB<ITabPanelSuite>();
    Of(0).answer = 0;
    Of(1).answer = 5;
    // The 5 comes back whole from the question, while the action below reduces the same 5 to true.
    // Both go on past A's 0.
    EXPECT_EQ(suite->HasAttributes(), 5);
    EXPECT_EQ(suite->ApplyAttribute(1, 2), true);
    EXPECT_THAT(Calls(), ElementsAre("A has", "B has", "A apply", "B apply"));
    Of(1).answer = 0;
    EXPECT_EQ(suite->ShowsPanel(), 0);
    // Being shown or hidden is news and not a question, so both parts hear it in list order
    // although both answer 0.
    suite->PanelShown(1);
    suite->PanelHidden();
    EXPECT_THAT(Calls(), ElementsAre("A shows", "B shows", "A shown", "B shown", "A hidden", "B hidden"));
}

} // namespace
