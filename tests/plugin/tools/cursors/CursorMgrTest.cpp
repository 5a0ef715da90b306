/*
 * Drives the cursor manager and its helpers against an offscreen display and reads back what that
 * display shows. A test gives a provider a CursorSpec and calls SetCursor; the manager asks the
 * provider, loads the cursor through Platform_LoadCursor or paints it, and Shown() turns the
 * result into text to compare. Counters in the provider, the manager and the paint function tell a
 * cached answer from a fresh one, and the display clock is advanced by hand for the delayed busy
 * cursor. Later tests cover the providers, scaling, custom cursors and hot spots. Flags at
 * namespace scope or in static members outlive a test, so tests set them before use or reset them
 * at the end.
 */
#include "hostlib/cursors/AcquireModalCursor.h"
#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/MemoryStreams.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/windows/input/Cursors.h"
#include "plugin/tools/cursors/CursorProviders.h"
#include "plugin/tools/cursors/CursorResources.h"
#include "plugin/tools/cursors/CustomCursorBuilder.h"
#include "plugin/tools/cursors/WCursorMgr.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;
using display::CursorShape;

// The expected texts rest on these two images: at scale one, 290 shows as "image 24 at 0,0" and
// 287 as "image 21 at 10,10".
constexpr std::int32_t kMove = 290;
constexpr std::int32_t kCrossHair = 287;
const CursorSpec kMoveSpec{.cursorID = kMove};
const CursorSpec kCrossHairSpec{.cursorID = kCrossHair};
// A cursor of the platform's own, so the display reports a shape for it and not an image.
const CursorSpec kResizeSpec{.cursorID = CursorSpec::kSizeNWSE};

/// The application's manager, counting what it loads from the resources.
class CountingCursorMgr final : public WCursorMgr {
public:
    using WCursorMgr::WCursorMgr;

    // Counts calls that reach the loader; a cursor taken from the manager's cache leaves it
    // unchanged.
    int loads = 0;

    using WCursorMgr::DisplayCursorSpec;

protected:
    HCURSOR Platform_LoadCursor(const CursorSpec& spec) override
    {
        // Counted before the load is tried, so a load that fails counts as well.
        ++loads;
        return WCursorMgr::Platform_LoadCursor(spec);
    }
};

// The cross-hair provider sits on the same boss as the manager; the cross-hair is what shows while
// no tool has set a provider.
const BossClass kCursorBoss{IdFromName<ClassID>("TestCursorMgrBoss"),
                            {Implementation<CountingCursorMgr>(), Implementation<CrossHairCursorProvider>()}};

/// A view's provider: answers the cursor it is told to, and counts how often it is asked.
class TestProvider : public ICursorProvider {
public:
    CursorSpec spec;
    // While this is false, the manager may keep the provider's last answer as the mouse moves.
    // Tests that change `spec` and expect it to be noticed set this to true.
    bool locationMatters = false;
    int asked = 0;

    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        // Hands out a pointer without counting a reference, which fits the empty AddRef and
        // Release below.
        return iid == kIID ? const_cast<TestProvider*>(this) : nullptr;
    }
    // The providers are members or locals of a test, so their scope ends their life and not a
    // count. One must therefore outlive its use by the manager.
    void AddRef() const override { }
    void Release() const override { }
    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override
    {
        ++asked;
        return spec;
    }
    bool LocationAffectsCursor(HRGN) override { return locationMatters; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec& single) override { spec = single; }
};

// Gives each test a started manager of its own on a fresh display. A test that calls Shutdown
// itself calls Startup again before it ends, so that the destructor's Shutdown has its match.
class CursorMgrTest : public testing::Test {
protected:
    CursorMgrTest() { cursors->Startup(); }
    // The destructor's body runs before the members are destroyed, so the manager is shut down
    // while `view`, `tool` and the display still exist.
    ~CursorMgrTest() override { cursors->Shutdown(); }

    /// What the display shows: its shape, or the hot spot of an image; "hidden" for none.
    [[nodiscard]] std::string Shown() const
    {
        const auto* cursor = display.CurrentCursor();
        if (!cursor)
            return "hidden";
        // The image is looked at first; the shape is used just for a cursor that has none.
        if (cursor->image)
            return "image " + std::to_string(cursor->image->Width()) + " at " + std::to_string(cursor->hotSpot.x) + ","
                   + std::to_string(cursor->hotSpot.y);
        return "shape " + std::to_string(static_cast<int>(cursor->shape));
    }
    // Builds the text in the same form as Shown(), so that the two can be compared directly.
    [[nodiscard]] static std::string Shape(CursorShape shape)
    {
        return "shape " + std::to_string(static_cast<int>(shape));
    }

    void MoveOver(TestProvider& provider, POINT where = {10, 10}) { cursors->SetCursor(&provider, nullptr, where, 0); }

    display::OffscreenDisplay display;
    ExecutionContext context;
    InterfacePtr<ICursorMgr> cursors = CreateObject<ICursorMgr>(kCursorBoss.bossClass);
    // The same object as `cursors`, seen as its real class to reach the counter and the members
    // that ICursorMgr lacks. The cast holds because kCursorBoss implements ICursorMgr with
    // CountingCursorMgr, and the member must stay declared after `cursors`.
    CountingCursorMgr& manager = static_cast<CountingCursorMgr&>(*cursors);
    TestProvider view;
    TestProvider tool;
};

// Five moves give one question and one load. Once the location matters, five more moves raise the
// questions to 1 + 5 = 6, yet the load count stays at one.
TEST_F(CursorMgrTest, AMoveUnderAnUnchangedProviderAsksAndLoadsNothing)
{
    view.spec = kMoveSpec;
    for (int x = 0; x < 5; ++x)
        MoveOver(view, {x, 0});
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(manager.loads, 1);
    EXPECT_EQ(Shown(), "image 24 at 0,0");

    // Where the location matters the provider is asked each time, but its cursor is loaded once.
    view.locationMatters = true;
    for (int x = 0; x < 5; ++x)
        MoveOver(view, {x, 0});
    EXPECT_EQ(view.asked, 6);
    EXPECT_EQ(manager.loads, 1);

    view.spec = kResizeSpec;
    MoveOver(view);
    EXPECT_EQ(Shown(), Shape(CursorShape::SizeNWSE));
    view.spec = kMoveSpec;
    MoveOver(view);
    // The move cursor was the first load and the resize cursor the second; going back to the move
    // cursor adds none.
    EXPECT_EQ(manager.loads, 2) << "each cursor is loaded once, then taken from the cache";
}

TEST_F(CursorMgrTest, NullProviderShowsTheStandardPointerAndNothingShowsBeforeStartup)
{
    view.spec = kCrossHairSpec;
    MoveOver(view);
    cursors->SetCursor(nullptr, nullptr, {}, 0);
    EXPECT_EQ(cursors->GetCurrentCursorId(), CursorSpec::kStandardPointer);
    EXPECT_EQ(Shown(), Shape(CursorShape::Arrow));

    // After a shutdown, a direct request to show a cursor is refused and the arrow from before
    // stays up. The Startup below is for the fixture's destructor, which shuts the manager down
    // again.
    cursors->Shutdown();
    EXPECT_FALSE(manager.DisplayCursorSpec(kCrossHairSpec));
    EXPECT_EQ(Shown(), Shape(CursorShape::Arrow));
    cursors->Startup();
}

// The delay has to be exceeded and not just reached: at 250 ms the cross-hair is still up, at 251
// ms the busy cursor shows. AnimateWaitCursor is what looks at the time, so advancing the clock
// alone is not enough.
TEST_F(CursorMgrTest, TheDelayedBusyCursorShowsOnlyAfter250Milliseconds)
{
    const ModalCursorKey delayed{ModalCursorKey::kDelayedBusy, ModalCursorKey::kRestoreSaved, 7};
    view.spec = kCrossHairSpec;
    MoveOver(view);
    cursors->BeginWaitCursor(delayed);
    MoveOver(view, {20, 20});
    display::Clock::Advance(250ms);
    cursors->AnimateWaitCursor();
    EXPECT_EQ(Shown(), "image 21 at 10,10") << "not before the time has passed, even when the mouse moves";

    // A nested request while one is pending does not push the time out.
    cursors->BeginWaitCursor(delayed);
    display::Clock::Advance(1ms);
    cursors->AnimateWaitCursor();
    EXPECT_EQ(Shown(), Shape(CursorShape::Wait));
    // Zero means that no delayed request is waiting; the deadline is cleared once the cursor
    // shows.
    EXPECT_EQ(WCursorMgr::WaitCursorDeadline(), 0u);
    // Two requests were begun, so two have to be ended before the next part starts afresh.
    cursors->EndWaitCursor(delayed);
    cursors->EndWaitCursor(delayed);

    cursors->BeginWaitCursor(delayed);
    // Ended before the delay has passed, so the second that follows must find nothing left to
    // show.
    cursors->EndWaitCursor(delayed);
    display::Clock::Advance(1s);
    cursors->AnimateWaitCursor();
    EXPECT_EQ(WCursorMgr::WaitCursorDeadline(), 0u) << "a request that ended in time never shows";
}

TEST_F(CursorMgrTest, TheImmediateBusyCursorShowsAtOnceAndRestoresWhatWasThere)
{
    view.spec = kCrossHairSpec;
    MoveOver(view);
    const ModalCursorKey busy{ModalCursorKey::kBusy, ModalCursorKey::kRestoreSaved, 7};
    cursors->BeginWaitCursor(busy);
    EXPECT_EQ(Shown(), Shape(CursorShape::Wait));
    // An immediate request shows in BeginWaitCursor itself and leaves no deadline behind.
    EXPECT_EQ(WCursorMgr::WaitCursorDeadline(), 0u);
    MoveOver(view);
    EXPECT_EQ(Shown(), Shape(CursorShape::Wait)) << "views do not change the cursor while it is busy";
    cursors->EndWaitCursor(busy);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kCrossHair);
    EXPECT_EQ(Shown(), "image 21 at 10,10");
}

TEST_F(CursorMgrTest, ModalCursorsRestoreInOrderWhicheverEndsFirst)
{
    view.spec = kMoveSpec;
    MoveOver(view);
    // The two keys differ in their last value alone, and that is how EndModalCursor can tell which
    // request is meant.
    const ModalCursorKey first{ModalCursorKey::kPlain, ModalCursorKey::kRestoreSaved, 1};
    const ModalCursorKey second{ModalCursorKey::kPlain, ModalCursorKey::kRestoreSaved, 2};

    // The first request saves the move cursor and the second saves the cross-hair, so ending them
    // in reverse order goes back through the cross-hair to the move cursor.
    cursors->BeginModalCursor(first, kCrossHairSpec);
    cursors->BeginModalCursor(second, kResizeSpec);
    cursors->EndModalCursor(second);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kCrossHair);
    cursors->EndModalCursor(first);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kMove);

    // Ending the older one first changes nothing on screen; the newer one then restores what the older one saved.
    cursors->BeginModalCursor(first, kCrossHairSpec);
    cursors->BeginModalCursor(second, kResizeSpec);
    cursors->EndModalCursor(first);
    EXPECT_EQ(Shown(), Shape(CursorShape::SizeNWSE));
    cursors->EndModalCursor(second);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kMove);
    EXPECT_EQ(Shown(), "image 24 at 0,0");
    // However the requests were ended, no entry may remain; a leftover one would keep later
    // cursors from showing.
    EXPECT_EQ(manager.GetModalDepth(), 0u);
}

TEST_F(CursorMgrTest, ThePointerCursorIsAModalArrowOverWhatTheViewsAskFor)
{
    view.spec = kMoveSpec;
    MoveOver(view);
    cursors->BeginPointerCursor();
    EXPECT_EQ(Shown(), Shape(CursorShape::Arrow));
    MoveOver(view);
    EXPECT_EQ(Shown(), Shape(CursorShape::Arrow));
    // The answer is false even while the pointer cursor is up, so it cannot be used here to find
    // out whether one is showing.
    EXPECT_FALSE(cursors->IsPointerCursorUp()) << "the platform's manager keeps no count of it";
    cursors->EndPointerCursor();
    EXPECT_EQ(Shown(), "image 24 at 0,0");
}

TEST_F(CursorMgrTest, ANewToolDuringAModalCursorShowsWhenTheModalCursorEnds)
{
    tool.spec = kMoveSpec;
    // The use-tool provider stands for whichever tool is current, so a later SetToolCursorProvider
    // changes what it leads to.
    cursors->SetCursor(cursors->GetUseToolCursorProvider(), nullptr, {}, 0);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kCrossHair) << "without a tool, the cross-hair";
    // With kLeave, ending the request restores no saved cursor. The move cursor expected at the
    // end can therefore come from the new tool alone.
    const ModalCursorKey drag{ModalCursorKey::kPlain, ModalCursorKey::kLeave, 3};
    cursors->BeginModalCursor(drag, kResizeSpec);
    cursors->SetToolCursorProvider(&tool);
    // The new tool is noted but not asked while the modal cursor is up; the question waits for
    // EndModalCursor.
    EXPECT_EQ(tool.asked, 0);
    EXPECT_EQ(cursors->GetCurrentCursorId(), CursorSpec::kSizeNWSE);
    cursors->EndModalCursor(drag);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kMove);
}

// Each call here breaks a rule of the manager: its own use-tool provider or null as the tool, a
// change outside a modal state, and ends without a begin. Afterwards the modal depth must still be
// zero and an ordinary SetCursor must work.
TEST_F(CursorMgrTest, MisuseIsReportedAndLeavesAWorkingState)
{
    // These messages are announced beforehand, because the calls below raise them on purpose.
    const ExpectedAssertions expected{"SetToolCursorProvider called with bad value", "SetToolCursorProvider: nil",
                                      "ChangeModalCursor: called while not in modal state",
                                      "EndWaitCursor was called, but a busy cursor isn't up"};
    cursors->SetToolCursorProvider(cursors->GetUseToolCursorProvider());
    cursors->SetToolCursorProvider(nullptr);
    cursors->ChangeModalCursor({}, kCrossHairSpec);
    cursors->EndWaitCursor({ModalCursorKey::kBusy});
    cursors->EndModalCursor({});
    EXPECT_EQ(manager.GetModalDepth(), 0u);
    view.spec = kMoveSpec;
    MoveOver(view);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kMove);
}

// Three ways to miss: an unknown id, a known id tied to a resource file, and a known id looked for
// under another plug-in. In each case the cursor already on screen stays.
TEST_F(CursorMgrTest, CursorsThatCannotBeFoundShowNothingNew)
{
    const ExpectedAssertions expected{"CursorSpec with a resource file found", "Failed to find hotspot info."};
    view.spec = kMoveSpec;
    MoveOver(view);
    // Makes the manager ask again on each move, so that the three specs really reach it.
    view.locationMatters = true;
    for (const CursorSpec& missing : {CursorSpec{.cursorID = 9999}, CursorSpec{.cursorID = kMove, .file = TyFile("x")},
                                      CursorSpec{.cursorID = kMove, .pluginID = 12}}) {
        view.spec = missing;
        MoveOver(view);
        EXPECT_EQ(Shown(), "image 24 at 0,0");
    }
    EXPECT_EQ(CursorResources::LoadHotSpot(0, 9999), std::nullopt);
    EXPECT_FALSE(CursorResources::Exists(CursorSpec{.cursorID = 9999}));
}

// A snap variant's id is the plain id plus 5000. For the cross-hair that is 5287, which does not
// exist, so 287 is answered whether the variant is asked for by the second argument or by the id
// itself. 5012 is answered unchanged.
TEST_F(CursorMgrTest, TheSnapVariantIsUsedOnlyWhereItExists)
{
    EXPECT_EQ(cursors->GetSnapCursor(kCrossHairSpec, 1).cursorID, kCrossHair);
    EXPECT_EQ(cursors->GetSnapCursor(CursorSpec{.cursorID = 5000 + kCrossHair}, 0).cursorID, kCrossHair);
    EXPECT_EQ(cursors->GetSnapCursor(CursorSpec{.cursorID = 5000 + 12}, 0).cursorID, 5012);
}

// A purge drops the loaded cursors, so the same spec is loaded a second time and arrives under a
// new handle, while the picture stays the same.
TEST_F(CursorMgrTest, AfterAPurgeTheSameCursorShowsAgain)
{
    view.spec = kMoveSpec;
    // Without this the second move could be answered from the provider's last reply, and the
    // purged cursor would not be asked for.
    view.locationMatters = true;
    MoveOver(view);
    const HCURSOR before = GetCursor();
    cursors->PurgeCursorCaches();
    MoveOver(view);
    EXPECT_EQ(manager.loads, 2);
    EXPECT_NE(GetCursor(), before);
    EXPECT_EQ(manager.GetDisplayedSpec(), kMoveSpec);
    EXPECT_EQ(Shown(), "image 24 at 0,0");
}

// Hiding counts: two calls to HideCursor need two to UnhideCursor. Obscuring does not: after two
// calls to ObscureCursor, one real movement brings the cursor back.
TEST_F(CursorMgrTest, HiddenCursorsNestAndAnObscuredOneReturnsWhenTheMouseMoves)
{
    MoveOver(view);
    cursors->HideCursor();
    cursors->HideCursor();
    cursors->UnhideCursor();
    EXPECT_TRUE(cursors->IsCursorHidden());
    cursors->UnhideCursor();
    EXPECT_FALSE(cursors->IsCursorHidden());

    const auto dispatcher = FromApplication<IEventDispatcher>();
    ASSERT_TRUE(dispatcher);
    display::InputInjector hands(display);
    // Moves the injected mouse, throws away the events that this queues, and dispatches one move
    // by hand. The dispatched event is given no position, so a movement can be recognised just by
    // where the display's mouse now is.
    auto moveTo = [&](display::Point where) {
        hands.MoveMouse(where);
        while (display.TakeEvent()) { }
        lumoui::ui::MouseEvent move;
        move.type = lumoui::ui::MouseEvent::Type::kMove;
        LmEvent event(move, nullptr);
        dispatcher->DispatchEvent(&event);
    };
    // Fixes the position before the cursor is obscured, so that the second move to the same point
    // is no movement.
    moveTo({30, 30});
    cursors->ObscureCursor();
    cursors->ObscureCursor();
    EXPECT_EQ(Shown(), "hidden");
    moveTo({30, 30});
    EXPECT_EQ(Shown(), "hidden") << "an event with the mouse where it was is no move";
    moveTo({31, 30});
    EXPECT_FALSE(cursors->IsCursorHidden());
    EXPECT_EQ(Shown(), Shape(CursorShape::Arrow));
    moveTo({40, 30});
    // A second unhide for the same obscuring would upset the hide count, so the next move must
    // leave the state alone.
    EXPECT_FALSE(cursors->IsCursorHidden()) << "the watcher shows the cursor once";
}

/// Paints a 40 by 30 readout in packed 24-bit pixels, with one coloured pixel at (30, 25); or nothing at all.
int painted = 0;
// Keeps its value from one test to the next, so a test that paints sets it first.
bool paintNothing = false;
void PaintReadout(void* pixels, std::uint32_t* width, std::uint32_t* height, bool* is32, bool)
{
    ++painted;
    // A width of zero tells the builder that nothing was painted.
    if (paintNothing) {
        *width = 0;
        return;
    }
    *width = 40;
    *height = 30;
    *is32 = false;
    // Rows follow each other without padding, three bytes to a pixel: (25 * 40 + 30) * 3 = 3090 is
    // the first byte of the pixel at (30, 25). The bytes 11, 22, 33 are red, green and blue, and
    // come out as 0xFF112233.
    auto* rgb = static_cast<std::uint8_t*>(pixels) + (25 * 40 + 30) * 3;
    rgb[0] = 0x11;
    rgb[1] = 0x22;
    rgb[2] = 0x33;
}

TEST_F(CursorMgrTest, CustomCursorsArePaintedAndCarryTheArrowIcon)
{
    painted = 0;
    paintNothing = false;
    // The provider has to be asked on each move, since the test counts the paintings.
    view.locationMatters = true;
    view.spec = CursorSpec{.bitmapCreationProc = PaintReadout, .customData = 1};
    MoveOver(view);
    ASSERT_EQ(Shown(), "image 40 at 0,0");
    const auto& image = *display.CurrentCursor()->image;
    EXPECT_EQ(image.PixelAt({30, 25}), 0xFF112233u) << "24-bit pixels become opaque 32-bit ones";
    EXPECT_EQ(image.Height(), 30);
    EXPECT_NE(image.PixelAt({1, 3}), 0u) << "the arrow is drawn over the readout";

    // A cursor spec with custom data is never the one on screen: it is painted again, and the old cursor goes.
    const HCURSOR first = GetCursor();
    MoveOver(view);
    EXPECT_EQ(painted, 2);
    EXPECT_NE(GetCursor(), first);
    // DestroyCursor fails for a handle that no longer exists, which shows that the manager has
    // already destroyed the replaced one.
    EXPECT_FALSE(DestroyCursor(first)) << "the replaced custom cursor was freed";

    // Painting nothing keeps the readout that is up; another cursor then falls back to its plain resource cursor.
    paintNothing = true;
    MoveOver(view);
    EXPECT_EQ(Shown(), "image 40 at 0,0");
    // This spec has a cursor id as well as a paint function, so when nothing is painted there is a
    // resource to show. The spec recorded as displayed is then the plain one, without the paint
    // function.
    view.spec = CursorSpec{.cursorID = kMove, .bitmapCreationProc = PaintReadout};
    MoveOver(view);
    EXPECT_EQ(Shown(), "image 24 at 0,0");
    EXPECT_EQ(manager.GetDisplayedSpec(), kMoveSpec);
}

// The locked state goes through a stream from one manager to another, ReadWrite serving both
// directions. The second manager is never started, as reading its state needs no display.
TEST_F(CursorMgrTest, TheLockedStateIsKeptAndResetQuietly)
{
    view.spec = kMoveSpec;
    MoveOver(view);
    cursors->SetLockedState(true);
    MemoryWriteStream out;
    manager.ReadWrite(out);

    const InterfacePtr<ICursorMgr> other = CreateObject<ICursorMgr>(kCursorBoss.bossClass);
    MemoryReadStream in(out.GetBytes());
    static_cast<CountingCursorMgr&>(*other).ReadWrite(in);
    EXPECT_TRUE(static_cast<CountingCursorMgr&>(*other).IsLocked());

    const int asked = view.asked;
    // The count taken just before shows that unlocking does not ask the provider again as a side
    // effect.
    cursors->ResetLockedState();
    EXPECT_FALSE(manager.IsLocked());
    EXPECT_EQ(view.asked, asked) << "a reset asks for no cursor";
}

// Both providers share a boss, so a test can get from the simple one to the I-beam by querying for
// the other interface.
const BossClass kProvidersBoss{IdFromName<ClassID>("TestCursorProvidersBoss"),
                               {Implementation<SimpleCursorProvider>(), Implementation<IBeamCursorProvider>()}};
const BossClass kCreationBoss{IdFromName<ClassID>("TestCreationCursorBoss"),
                              {Implementation<CreationCursorProvider>()}};
const BossClass kFrameBoss{IdFromName<ClassID>("TestFrameCursorBoss"), {Implementation<WindowFrameCursorProvider>()}};

// Covers the providers whose answer does not depend on a front view: the simple one repeats what
// it was given whatever the modifiers, and the I-beam is upright here because no view is open. The
// frame provider answers kPlatformCursor, for which the manager loads nothing and changes nothing
// on screen.
TEST_F(CursorMgrTest, FixedProvidersAnswerTheirCursorAndTheFrameLeavesThePlatformsAlone)
{
    const InterfacePtr<ICursorProvider> simple = CreateObject<ICursorProvider>(kProvidersBoss.bossClass);
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->GetCursor(nullptr, {}, 0), CursorSpec{}) << "the standard pointer until it is set";
    simple->SetSingleCursor(kCrossHairSpec);
    EXPECT_EQ(simple->GetCursor(nullptr, {}, 0x20), kCrossHairSpec);
    EXPECT_FALSE(simple->LocationAffectsCursor(nullptr));
    const InterfacePtr<IIBeamCursorProvider> iBeam(simple);
    ASSERT_TRUE(iBeam);
    EXPECT_EQ(iBeam->GetCursor(nullptr, {}, 0x02).cursorID, IBeamCursorProvider::kIBeam);

    view.spec = kCrossHairSpec;
    MoveOver(view);
    const InterfacePtr<ICursorProvider> frame = CreateObject<ICursorProvider>(kFrameBoss.bossClass);
    cursors->SetCursor(frame.get(), nullptr, {}, 0);
    EXPECT_EQ(cursors->GetCurrentCursorId(), CursorSpec::kPlatformCursor);
    EXPECT_EQ(Shown(), "image 21 at 10,10") << "over a window frame the cursor is left as it is";
    // The one load is the cross-hair's; the frame's answer added none.
    EXPECT_EQ(manager.loads, 1);
}

/// The front view, whose presentation shows vertical text while `vertical` says so.
struct FrontView {
    // Static, because the implementations that read these flags are created from boss classes and
    // cannot be handed a test's own object.
    static inline bool open = false;
    static inline bool vertical = false;
};

class TestPresentationPlace final : public CZqUnknown<IWidgetParent> {
public:
    using CZqUnknown::CZqUnknown;
    void SetParent(IZqUnknown*) override { }
    IZqUnknown* GetParent() const override { return nullptr; }
    /// The view stands for its presentation.
    IZqUnknown* QueryParentFor(ZqIID iid) const override
    {
        // Answers with the boss's own IZqUnknown, which ShowsVerticalText later compares with the
        // front view's pointer.
        return iid == IDocumentPresentation::kIID ? QueryInterface(IZqUnknown::kIID) : nullptr;
    }
};
class TestFrontViewScale final : public CZqUnknown<IViewScale> {
public:
    using CZqUnknown::CZqUnknown;
    // Tests write this directly, since SetScale does nothing here.
    static inline ZqReal scale = 1;
    ZqReal GetScale() const override { return scale; }
    void SetScale(ZqReal) override { }
};
const BossClass kFrontViewBoss{IdFromName<ClassID>("TestFrontViewBoss"),
                               {Implementation<TestPresentationPlace>(), Implementation<TestFrontViewScale>()}};

// Stands in for the utilities that find the front document. It is added to the utils boss for the
// whole program, so it reports no front view until a test sets `FrontView::open`, and tests must
// close the view again.
class TestFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override { return FrontView::open ? view_.get() : nullptr; }
    bool ShowsVerticalText(const IZqUnknown* presentation) const override
    {
        // Compares identities: the pointer reached through QueryParentFor must be the same
        // IZqUnknown that `view_` holds.
        return FrontView::vertical && presentation == view_.get();
    }

private:
    InterfacePtr<IZqUnknown> view_ = CreateObject<IZqUnknown>(kFrontViewBoss.bossClass);
};
const AddIn kFrontOnUtils{kUtilsBoss, {Implementation<TestFrontDocument>()}};

TEST_F(CursorMgrTest, TheIBeamLiesOnItsSideWhileTheFrontPresentationShowsVerticalText)
{
    const InterfacePtr<IIBeamCursorProvider> iBeam = CreateObject<IIBeamCursorProvider>(kProvidersBoss.bossClass);
    ASSERT_TRUE(iBeam);
    struct Case {
        bool open;
        bool vertical;
        std::uint32_t modifiers;
        std::int32_t cursor;
    };
    // The vertical flag alone does nothing without an open view. With both set, 0x00 and 0x08 give
    // the plain vertical I-beam and 0x02 the one with the plus.
    const Case cases[] = {
        {false, true, 0x02, IBeamCursorProvider::kIBeam},
        {true, false, 0x02, IBeamCursorProvider::kIBeam},
        {true, true, 0x00, IBeamCursorProvider::kVerticalIBeam},
        {true, true, 0x08, IBeamCursorProvider::kVerticalIBeam},
        {true, true, 0x02, IBeamCursorProvider::kVerticalIBeamPlus},
    };
    for (const Case& c : cases) {
        FrontView::open = c.open;
        FrontView::vertical = c.vertical;
        EXPECT_EQ(iBeam->GetCursor(nullptr, {}, c.modifiers), CursorSpec{.cursorID = c.cursor})
            << c.open << c.vertical << c.modifiers;
        // Only the I-beam on its side changes with Ctrl, so only then is the cursor asked again as a key goes down.
        EXPECT_EQ(iBeam->ModifiersAffectCursor(nullptr), c.open && c.vertical) << c.open << c.vertical;
    }
    // Static flags outlast the test; left set, they would turn the I-beam in tests that run later.
    FrontView::open = FrontView::vertical = false;
}

const BossClass kSelectionArrowBoss{IdFromName<ClassID>("TestSelectionArrowBoss"),
                                    {Implementation<SelectionArrowCursorProvider>()}};

// The limits themselves already count as the end of the zoom: 40 for zooming in and 0.05 for
// zooming out. At 39 and at 0.06 the ordinary zoom cursors are still shown.
TEST_F(CursorMgrTest, TheZoomCursorsSayWhenTheFrontViewCanZoomNoFurther)
{
    const InterfacePtr<ICursorProvider> arrow = CreateObject<ICursorProvider>(kSelectionArrowBoss.bossClass);
    ASSERT_TRUE(arrow);
    struct Case {
        bool open;
        ZqReal scale;
        std::uint32_t modifiers;
        std::int32_t cursor;
    };
    using P = SelectionArrowCursorProvider;
    // Without an open view there is no scale to compare, so a scale of 40 still gives the zoom-in
    // cursor. With modifiers 0x20 no zoom is asked for, and the scale does not matter either.
    const Case cases[] = {
        {true, 40, 0x21, P::kCannotZoom}, {true, 39, 0x21, P::kZoomIn},  {true, 0.05, 0x29, P::kCannotZoom},
        {true, 0.06, 0x29, P::kZoomOut},  {false, 40, 0x21, P::kZoomIn}, {true, 40, 0x20, P::kArrowVariant},
    };
    for (const Case& c : cases) {
        FrontView::open = c.open;
        TestFrontViewScale::scale = c.scale;
        EXPECT_EQ(arrow->GetCursor(nullptr, {}, c.modifiers).cursorID, c.cursor)
            << c.open << " " << c.scale << " " << c.modifiers;
    }
    FrontView::open = false;
    TestFrontViewScale::scale = 1;
}

// The provider starts with kCreate and reports that the location matters, so the manager asks it
// on each move. Setting 5287 gives 287, by the same fallback that GetSnapCursor uses.
TEST_F(CursorMgrTest, TheCreationCursorIsTheCrossUntilTheToolSetsOneAndFollowsTheMouse)
{
    const InterfacePtr<ICursorProvider> creation = CreateObject<ICursorProvider>(kCreationBoss.bossClass);
    ASSERT_TRUE(creation);
    EXPECT_EQ(creation->GetCursor(nullptr, {}, 0).cursorID, CreationCursorProvider::kCreate);
    EXPECT_TRUE(creation->LocationAffectsCursor(nullptr));
    // A snap variant that does not exist gives way to the plain cursor, whatever the tool set.
    creation->SetSingleCursor(CursorSpec{.cursorID = 5000 + kCrossHair});
    EXPECT_EQ(creation->GetCursor(nullptr, {}, 0).cursorID, kCrossHair);
    view.spec = creation->GetCursor(nullptr, {}, 0);
    MoveOver(view);
    EXPECT_EQ(cursors->GetCurrentCursorId(), kCrossHair);
}

TEST_F(CursorMgrTest, ScopedRequestsReachTheApplicationsManagerAndRestoreInOrder)
{
    // The scoped requests name no manager and go to the application's own. The fixture's manager
    // is stopped meanwhile, so that just one is at work on the display, and started again at the
    // end.
    cursors->Shutdown();
    const auto application = FromApplication<ICursorMgr>();
    ASSERT_TRUE(application);
    application->Startup();
    view.spec = kCrossHairSpec;
    application->SetCursor(&view, nullptr, {}, 0);
    {
        const AcquireWaitCursor busy;
        // 100 ms is short of the delay, so the busy cursor is pending when the modal cursor
        // begins.
        display::Clock::Advance(100ms);
        busy.Animate();
        EXPECT_EQ(Shown(), "image 21 at 10,10");
        {
            AcquireModalCursor drag(kMoveSpec, 1);
            EXPECT_EQ(Shown(), "image 24 at 0,0");
            drag.Change(kResizeSpec);
            EXPECT_EQ(Shown(), Shape(CursorShape::SizeNWSE));
        }
        // These 300 ms exceed the 250 ms delay by themselves, so the busy cursor is due even if
        // its wait began anew when the drag ended.
        display::Clock::Advance(300ms);
        busy.Animate();
        EXPECT_EQ(Shown(), Shape(CursorShape::Wait)) << "the busy cursor waits again once the modal cursor has ended";
    }
    EXPECT_EQ(Shown(), "image 21 at 10,10");
    application->Shutdown();
    cursors->Startup();
}

// A drag that asks again when it ends shows what the view under the pointer wants by then, not what was there before.
TEST_F(CursorMgrTest, AScopedRequestEndsAsItsRestoreModeSays)
{
    cursors->Shutdown();
    const auto application = FromApplication<ICursorMgr>();
    ASSERT_TRUE(application);
    application->Startup();
    // Each mode leads to a different cursor: the saved cross-hair, the resize cursor the view
    // wants by then, or the move cursor that the drag itself put up.
    const struct {
        std::uint16_t restoreMode;
        std::int32_t after;
    } cases[] = {{ModalCursorKey::kRestoreSaved, kCrossHair},
                 {ModalCursorKey::kAskAgain, CursorSpec::kSizeNWSE},
                 {ModalCursorKey::kLeave, kMove}};
    for (const auto& c : cases) {
        view.spec = kCrossHairSpec;
        application->SetCursor(&view, nullptr, {}, 0);
        {
            const AcquireModalCursor drag(kMoveSpec, 1, ModalCursorKey::kPlain, c.restoreMode);
            EXPECT_EQ(application->GetCurrentCursorId(), kMove);
            // Changed while the drag is up, so that asking again gives another answer than
            // restoring the saved cursor.
            view.spec = kResizeSpec;
        }
        EXPECT_EQ(application->GetCurrentCursorId(), c.after) << c.restoreMode;
    }
    application->Shutdown();
    cursors->Startup();
}

// Checks the choice itself through the static CursorFor, with no manager, display or front view. A
// missing zoom value means that no limit applies: 0x29 gives 292 without a zoom and at 0.06, but
// 300 at 0.05. 0x01 alone leaves the arrow as it is.
TEST(SelectionArrowCursorProvider, ModifierKeysAndTheZoomChooseTheCursor)
{
    struct Case {
        std::uint32_t modifiers;
        std::optional<double> zoom;
        std::int32_t cursor;
    };
    const Case cases[] = {
        {0x00, std::nullopt, 271}, {0x20, std::nullopt, 370}, {0x01, std::nullopt, 271},
        {0x21, std::nullopt, 291}, {0x29, std::nullopt, 292}, {0x29, 0.05, 300},
        {0x29, 0.06, 292},         {0x21, 40.0, 300},         {0x21, 39.9, 291},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SelectionArrowCursorProvider::CursorFor(each.modifiers, each.zoom), each.cursor)
            << "modifiers " << each.modifiers << " zoom " << each.zoom.value_or(-1);
}

// Uses no fixture, because the display must be made with its scale before the manager starts. The
// 21 pixel cross-hair becomes 42 wide, and its hot spot moves from (10, 10) to (20, 20).
TEST(CursorScaleTest, OnADisplayOfScaleTwoCursorsAndTheirHotSpotsAreTwiceAsLarge)
{
    display::OffscreenDisplay display(2.0);
    ExecutionContext context;
    const InterfacePtr<ICursorMgr> cursors = CreateObject<ICursorMgr>(kCursorBoss.bossClass);
    cursors->Startup();
    TestProvider view;
    view.spec = kCrossHairSpec;
    cursors->SetCursor(&view, nullptr, {}, 0);
    const auto* shown = display.CurrentCursor();
    ASSERT_TRUE(shown && shown->image);
    EXPECT_EQ(shown->image->Width(), 42);
    EXPECT_EQ(shown->hotSpot, (display::Point{20, 20}));
    EXPECT_NE(shown->image->PixelAt({20, 2}), 0u) << "the cross-hair's upright, drawn at twice the size";
    cursors->Shutdown();
}

TEST(CursorScaleTest, AtScaleTwoEveryCursorIsDrawnForItAndStaysSharp)
{
    display::OffscreenDisplay display(2.0);
    ExecutionContext context;
    const InterfacePtr<ICursorMgr> cursors = CreateObject<ICursorMgr>(kCursorBoss.bossClass);
    cursors->Startup();
    TestProvider view;
    view.locationMatters = true;
    // The zoom cursors are the selection tool's with Ctrl and Alt held; 371 to 373 show what a drag would do.
    for (const std::int32_t id : {271, 287, 288, 290, 291, 292, 300, 301, 309, 370, 371, 372, 373, 487, 488}) {
        view.spec = CursorSpec{.cursorID = id};
        // A cursor that cannot be found leaves the old one up, so an unchanged handle gives a
        // missing cursor away. Without this check the sharpness of the previous cursor would be
        // measured again.
        const HCURSOR before = GetCursor();
        cursors->SetCursor(&view, nullptr, {}, 0);
        ASSERT_NE(GetCursor(), before) << "cursor " << id << " is nowhere to be found";
        const auto* shown = display.CurrentCursor();
        ASSERT_TRUE(shown && shown->image) << id;
        // A smoothed enlargement leaves half-covered pixels along every edge.
        int blurred = 0;
        for (int y = 0; y < shown->image->Height(); ++y)
            for (int x = 0; x < shown->image->Width(); ++x)
                if (const auto alpha = shown->image->PixelAt({x, y}) >> 24; alpha != 0 && alpha != 0xFF)
                    ++blurred;
        EXPECT_EQ(blurred, 0) << "cursor " << id;
    }
    cursors->Shutdown();
}

/// Pixels that are neither clear nor opaque: the soft edges of an enlarged image.
int BlurredPixels(const display::Bitmap& image)
{
    // The top eight bits of a pixel are its alpha; values other than 0 and 0xFF are counted.
    int blurred = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (const auto alpha = image.PixelAt({x, y}) >> 24; alpha != 0 && alpha != 0xFF)
                ++blurred;
    return blurred;
}

// Loads the same cursor twice at scale three, first without and then with an SVG handler. Soft
// edges show that the image was enlarged, their absence that the drawing was used. The drawn
// cursor is 21 * 3 = 63 pixels wide, with its hot spot at 10 * 3 = 30.
TEST(CursorDrawingTest, ADrawnCursorIsTakenBeforeItsImageAndIsSharpAtEveryScale)
{
    constexpr std::int32_t kCreationCross = 309;
    const CursorSpec cross{.cursorID = kCreationCross};
    // Without a way to draw it, the cursor's image stands in.
    lumoui::ui::UI_NodeManager::Get(true)->SetSVGHandler(nullptr);
    const auto enlarged = CursorResources::LoadImageFor(cross, 3.0);
    ASSERT_TRUE(enlarged);
    EXPECT_GT(BlurredPixels(*enlarged), 0) << "the image is enlarged smoothly";

    lumoui::ui::UI_NodeManager::Get(true)->SetSVGHandler(svgterse::SVGHandler::Create());
    const auto drawn = CursorResources::LoadImageFor(cross, 3.0);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Width(), 63);
    EXPECT_EQ(BlurredPixels(*drawn), 0) << "the drawing is drawn afresh for the scale";
    EXPECT_EQ(drawn->PixelAt({31, 2}), 0xFF000000u) << "the upright's black line";
    EXPECT_EQ(drawn->PixelAt({28, 2}), 0xFFFFFFFFu) << "its white edge";
    EXPECT_EQ(drawn->PixelAt({31, 31}), 0u) << "the centre is left clear";

    // Shown on a display of that scale, its hot spot is the drawing's, scaled up.
    display::OffscreenDisplay display(3.0);
    ExecutionContext context;
    const InterfacePtr<ICursorMgr> cursors = CreateObject<ICursorMgr>(kCursorBoss.bossClass);
    cursors->Startup();
    TestProvider view;
    view.spec = cross;
    cursors->SetCursor(&view, nullptr, {}, 0);
    const auto* shown = display.CurrentCursor();
    ASSERT_TRUE(shown && shown->image);
    EXPECT_EQ(shown->image->Width(), 63);
    EXPECT_EQ(shown->hotSpot, (display::Point{30, 30}));
    cursors->Shutdown();
    // The node manager is shared, so the handler is taken away again for whatever runs next.
    lumoui::ui::UI_NodeManager::Get(true)->SetSVGHandler(nullptr);
}

// The size must be refused before the paint function gets a buffer. Multiplied in 32 bits,
// 0xFFFFFFFF by 0xFFFFFFFF wraps round to 1, so a wrapped product would look like a tiny bitmap.
TEST(CursorDrawingTest, ACustomCursorTooLargeForMemoryIsRefusedAndPaintsNothing)
{
    // Static, so that the lambda can set it without a capture. It hides the counter of the same
    // name outside.
    static bool painted = false;
    const CursorSpec spec{
        .bitmapCreationProc = [](void*, std::uint32_t*, std::uint32_t*, bool*, bool) { painted = true; }};
    CustomCursorBuilder builder;
    std::uint32_t width = 0xFFFFFFFF;
    std::uint32_t height = 0xFFFFFFFF;
    const ExpectedAssertions expected{"CCursorMgr::CreateBitmapForCustomCursor: unable to allocate pixel buffer."};
    EXPECT_FALSE(builder.CreateBitmap(spec, width, height));
    EXPECT_FALSE(painted);
}

TEST(CursorDrawingTest, ACustomCursorWithoutAnIconTakesTheHotSpotOfItsCursorAndSaysWhenItHasNone)
{
    display::OffscreenDisplay display;
    CustomCursorBuilder builder;
    // The custom cursor test leaves this set to true, which would have PaintReadout paint nothing
    // here.
    paintNothing = false;
    const ExpectedAssertions expected{"Failed to find hotspot info."};
    const HCURSOR cursor = builder.Build(CursorSpec{.cursorID = 999, .bitmapCreationProc = PaintReadout});
    EXPECT_TRUE(cursor) << "the readout is shown all the same, pointing from its corner";
    // Build hands the cursor to its caller, and no manager is involved that would destroy it.
    DestroyCursor(cursor);
}

// Each value must lie between -32768 and 32767: both ends are read, while 32768 and -32769 are
// refused and not cut down to fit. A missing second value or text that is no number also gives no
// hot spot.
TEST(CursorResourcesTest, AHotSpotIsTwoSigned16BitValuesAndMayLieOutsideTheImage)
{
    const std::pair<const char*, std::optional<POINT>> cases[] = {
        {"5 7", POINT{5, 7}},      {"-3 -32768", POINT{-3, -32768}}, {"32767 0", POINT{32767, 0}},
        {"32768 0", std::nullopt}, {"0 -32769", std::nullopt},       {"5", std::nullopt},
        {"x y", std::nullopt},
    };
    for (const auto& [text, hotSpot] : cases) {
        std::istringstream in(text);
        const auto read = CursorResources::ReadHotSpot(in);
        // Asserted first, because the comparison below reads the expected value, which is empty
        // for the refused texts.
        ASSERT_EQ(read.has_value(), hotSpot.has_value()) << text;
        if (read) {
            EXPECT_EQ(read->x, hotSpot->x) << text;
            EXPECT_EQ(read->y, hotSpot->y) << text;
        }
    }
}

// A snap variant goes by its plain cursor: 5381 is right-aligned like 381, and 5384 is not, like
// 384. The ids do not form one unbroken range, as 384 and 393 lie between right-aligned ones.
TEST(CursorDrawingTest, RightAlignedCursorsAreTheReadoutsThatPointRight)
{
    struct Case {
        std::int32_t cursor;
        bool rightAligned;
    };
    constexpr Case cases[] = {{381, true},  {383, true},  {388, true},  {394, true},   {396, true},
                              {399, true},  {400, true},  {5381, true}, {5400, true},  {384, false},
                              {393, false}, {401, false}, {450, false}, {5384, false}, {0, false}};
    for (const Case& each : cases)
        EXPECT_EQ(CustomCursorBuilder::IsRightAlignedCursor(CursorSpec{.cursorID = each.cursor}), each.rightAligned)
            << each.cursor;
}

} // namespace
