/*
 * Drags a page frame within and between two tiled documents using injected mouse and keyboard
 * input, then checks the frames, undo steps, cursors and capture that result. Some tests start the
 * drag directly, others let the view's tracker start it from mouse moves, and one drops data from
 * a foreign OLE source. A drag runs its own loop until it ends, so the input it needs is queued
 * beforehand as steps that are played while it waits. The application frame is the registered drop
 * target and passes each query on to the view under the pointer, or to a target that fails on
 * purpose.
 */
#include "host/dragdrop/FrameDrag.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/dragdrop/FrameDragSource.h"
#include "host/layout/DocumentWindows.h"
#include "host/layout/LayoutView.h"
#include "host/selection/FrameScrap.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dataexchange/CDragDropTarget.h"
#include "hostlib/dataexchange/IDDTargetRegistrar.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDropTargetFinder.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/trackers/ITrackerFactory.h"
#include "hostlib/trackers/TrackerIds.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/window/Regions.h"
#include "plugin/shell/frame/WWindow.h"
#include "plugin/tools/dragdrop/Lm_DDTargetRegistrar.h"
#include "tests/host/layout/DocumentWindowsFixture.h"
#include "tests/support/PlayedSteps.h"
#include "tests/support/PumpMessages.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

/// The application frame as the plug-in makes it: a window whose drop target reaches the views inside it first.
class FrameWindow final : public WWindow {
public:
    using WWindow::WWindow;
};

/// Takes any frames and then fails to insert them, as a target whose document cannot change would.
class FailingTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;

protected:
    // Offers copy and move alike, so the drag gets as far as the drop and fails there, not
    // earlier.
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator&, IDragDropSource*, IDragDropController*) override
    {
        return {{1, kPageItemFlavor, 0, 1}, DragDrop::kCopyAction | DragDrop::kMoveAction};
    }
    ErrorCode ProcessDragDropCommand(IDragDropController*, DropCommand) override { return kFailure; }
};

constexpr auto kFailingTargetBoss = IdFromName<ClassID>("TestFailingDropTargetBoss");
// Registered under the IDragDropTarget ID, so that the frame's target can create it by class ID in
// place of a view's target.
const BossClass kFailingTargetClass{kFailingTargetBoss, {Implementation<FailingTarget>(IDragDropTarget::kIID)}};

class FrameTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;
    /// In place of the views' own targets.
    static inline bool failing = false;

    // Works from the cursor's screen position and not from the point passed in, so a test has to
    // move the real pointer to choose a target.
    InterfacePtr<IDragDropTarget> QueryInternalDropTarget(const ZqPoint&, ZqPoint& local, DataObjectIterator&,
                                                          IDragDropSource*, IDragDropController*) override
    {
        POINT screen;
        GetCursorPos(&screen);
        // With the failing target these screen coordinates are what the caller gets back.
        // Otherwise the finder is handed the same variable.
        local = {static_cast<ZqReal>(screen.x), static_cast<ZqReal>(screen.y)};
        if (failing)
            return CreateObject<IDragDropTarget>(kFailingTargetBoss);
        return FromSession<IDropTargetFinder>()->QueryTargetAt(screen, local);
    }

protected:
    // The frame takes nothing itself. Over a spot where the finder has no view to offer, there is
    // no taker at all.
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator&, IDragDropSource*, IDragDropController*) override
    {
        return DragDrop::kWontAcceptTargetResponse;
    }
    ErrorCode ProcessDragDropCommand(IDragDropController*, DropCommand) override { return kFailure; }
};

constexpr auto kFrameBoss = IdFromName<ClassID>("TestDropFrameBoss");
// One object carries the window, its drop target and the registrar, so the registrar reached from
// frameWindow_ belongs to the same object as the target.
const BossClass kFrameClass{kFrameBoss,
                            {Implementation<FrameWindow>(), Implementation<FrameTarget>(IDragDropTarget::kIID),
                             Implementation<Lm_DDTargetRegistrar>()}};

/// Goes on while the left button is down, so that a drag from outside can be played.
class OutsideSource final : public IDropSource {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // No count is kept: the source lives on the test's stack and outlasts the DoDragDrop call. The
    // fixed numbers only keep callers from seeing zero.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    // Escape is looked at first, so it cancels even while the button is down. Without it, the drag
    // goes on until the left button is up and then drops.
    HRESULT QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        return escape ? DRAGDROP_S_CANCEL : (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DROPEFFECT) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

/// Two documents side by side in the frame, the left one with a frame.
class FrameDragTest : public DocumentWindowsFixture {
protected:
    FrameDragTest()
    {
        // The flag is static and outlives a test, so each test starts by clearing what an earlier
        // one may have set.
        FrameTarget::failing = false;
        left_ = list_->New();
        right_ = list_->New();
        windows_->Sync();
        // Tiling keeps both views visible and apart, so a screen point over one document cannot
        // fall on the other. The messages are pumped afterwards so that the layout is in place
        // before any point is converted.
        TarnDocumentWindowArrange(TarnDocumentWindowArrangement_Tile);
        PumpMessages(display_);
        // The window object gets its native window before it registers, because Windows keeps drop
        // targets by window handle.
        static_cast<FrameWindow*>(frameWindow_.get())->SetSysWindow(frame_);
        InterfacePtr<IDDTargetRegistrar>(frameWindow_)->RegisterAsTarget();

        // The layout views' own trackers, as the program registers them at startup.
        FromSingleton<ITrackerFactory>(kTrackerRegistryBoss)->RegisterTrackers();

        // The edges are left 100, top 100, right 200 and bottom 160, so the centre is (150, 130),
        // the point the tests press on. The top left corner lies 50 left of it and 30 above it,
        // which gives the expected positions after a drop.
        item_ = FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*left_)),
                                           {100, 100, 200, 160}, IFrameContent::Kind::kEmpty, {});
    }
    // Unregisters while frameWindow_ and the base fixture's native window still exist, since
    // members and base are destroyed after this body.
    ~FrameDragTest() override { InterfacePtr<IDDTargetRegistrar>(frameWindow_)->UnregisterAsTarget(); }

    LayoutView& View(IDocument* document) const { return windows_->WindowOf(*document)->View(); }

    /// Where a pasteboard point of a document's view is on the screen.
    display::Point OnScreen(IDocument* document, ZqPoint pasteboard) const
    {
        const ZqPoint inView = View(document).Viewport().PasteboardToView().Transform(pasteboard);
        // The cast drops the fraction, so a point can be off by up to a pixel. The position checks
        // allow 1 to 1.5 for this.
        POINT point{static_cast<LONG>(inView.x), static_cast<LONG>(inView.y)};
        ClientToScreen(windows_->WindowOf(*document)->GetSysWindow(), &point);
        return {point.x, point.y};
    }

    // Bounding boxes of the direct children of the target layer, in child order. A document
    // without frames gives an empty vector.
    std::vector<ZqRect> Items(IDocument* document) const
    {
        IDataBase* dataBase = DocumentList::DataBaseOf(*document);
        const InterfacePtr<IPageItemHierarchy> layer(DocumentModel::TargetLayer(*dataBase));
        std::vector<ZqRect> bounds;
        for (int32_t i = 0; i < layer->GetChildCount(); ++i)
            bounds.push_back(
                InterfacePtr<IPageItemGeometry>(UIDRef(dataBase, layer->GetChildUID(i)))->GetBoundingBox());
        return bounds;
    }

    /// Plays the steps, one each time the drag waits for input.
    template <class Run>
    auto Playing(std::deque<std::function<void()>> steps, Run run)
    {
        // Lives until run() has returned, so the steps are ready before the drag starts waiting
        // and stay in place for its whole length.
        const PlayedSteps played(std::move(steps));
        return run();
    }

    /// Presses on the frame's centre and drags it to `to`, a point of `document`'s pasteboard.
    ErrorCode DragFrameTo(IDocument* document, ZqPoint to, std::function<void()> end = {})
    {
        // The button has to be down, and its message handled, before the drag starts. The pressed
        // point must be the same as the grab point given to StartFrameDrag, or the frame would
        // land shifted.
        hands_.MoveMouse(OnScreen(left_, {150, 130}));
        hands_.PressButton();
        windows::DispatchPendingMessages();
        const display::Point target = OnScreen(document, to);
        // Moves to three pixels beside the target, then onto it, then plays the ending. Without an
        // ending of its own a call releases the button, which drops.
        return Playing({[&] {
                            hands_.MoveMouse({target.x + 3, target.y});
                        },
                        [&] { hands_.MoveMouse(target); }, end ? end : [&] { hands_.ReleaseButton(); }},
                       [&] {
                           return StartFrameDrag(View(left_), UIDList(item_), {150, 130});
                       });
    }

    [[nodiscard]] int32_t UndoSteps(IDocument* document) const
    {
        // Counted per document, so a drag between two documents can be checked on each side.
        return FromSession<IUndoHistory>()->GetUndoStepCount(Target(document));
    }
    static UIDRef Target(IDocument* document) { return {DocumentList::DataBaseOf(*document), GetUID(document)}; }

    /// With the mouse, as a user does: presses on the frame in the left view, moves it a little there, then on into
    /// `document` at `to`, a point of its pasteboard, where the drag plays `steps`.
    void MoveFrameWithTheMouse(IDocument* document, ZqPoint to, std::deque<std::function<void()>> steps)
    {
        const display::Point press = OnScreen(left_, {150, 130});
        hands_.MoveMouse(press);
        hands_.PressButton();
        windows::DispatchPendingMessages();
        // This small move stays inside the left view, so the view's tracker takes up the gesture
        // before the pointer leaves.
        hands_.MoveMouse({press.x + 10, press.y + 5});
        windows::DispatchPendingMessages();
        // Nothing here starts the drag by name. It begins while the move into the other view is
        // dispatched, and the steps are played from inside that dispatch.
        Playing(std::move(steps), [&] {
            hands_.MoveMouse(OnScreen(document, to));
            windows::DispatchPendingMessages();
            return 0;
        });
    }

    /// The cursor that the drag shows for what a target allows, DROPEFFECT bits.
    static int32_t DragCursorFor(int32_t effect)
    {
        CursorSpec spec;
        return FromSession<IDragDropController>()->GetCursorForDropEffect(spec, effect).cursorID;
    }

    display::InputInjector hands_{display_};
    InterfacePtr<IWindow> frameWindow_ = CreateObject<IWindow>(kFrameBoss);
    IDocument* left_ = nullptr;
    IDocument* right_ = nullptr;
    UIDRef item_;
};

TEST_F(FrameDragTest, TheTwoDocumentsAreSideBySide)
{
    const HWND a = windows_->WindowOf(*left_)->GetSysWindow();
    const HWND b = windows_->WindowOf(*right_)->GetSysWindow();
    ASSERT_TRUE(IsWindowVisible(a) && IsWindowVisible(b));
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    // Two rectangles are apart when one ends before the other begins on either axis, so windows
    // tiled in a row or in a column both pass. The other tests rely on this.
    EXPECT_TRUE(ra.right <= rb.left || rb.right <= ra.left || ra.bottom <= rb.top || rb.bottom <= ra.top);
}

TEST_F(FrameDragTest, AFrameDraggedIntoAnotherDocumentMovesThereUnderThePointer)
{
    EXPECT_EQ(DragFrameTo(right_, {300, 300}), kSuccess);
    EXPECT_EQ(Items(left_), std::vector<ZqRect>{}) << "a move takes the frame out of its document";
    ASSERT_EQ(Items(right_).size(), 1u);
    // The grab was 50 right of and 30 below the frame's corner, so a drop at (300, 300) puts the
    // corner at (250, 270).
    EXPECT_NEAR(Items(right_)[0].left, 250, 1.5) << "the point that was grabbed stays under the pointer";
    EXPECT_NEAR(Items(right_)[0].top, 270, 1.5);
}

TEST_F(FrameDragTest, CtrlCopiesAndEscapeOrADropOnNothingChangesNothing)
{
    // Ctrl stays down until the drag has returned, so that it still counts at the moment of the
    // drop.
    hands_.PressKey(display::Key::Control);
    EXPECT_EQ(DragFrameTo(right_, {300, 300}), kSuccess);
    hands_.ReleaseKey(display::Key::Control);
    EXPECT_EQ(Items(left_).size(), 1u);
    EXPECT_EQ(Items(right_).size(), 1u);

    // Escape takes the place of the release, so the button is still down when the drag returns and
    // has to be let go afterwards. The right document keeps the single copy from the first drag.
    EXPECT_EQ(DragFrameTo(right_, {400, 400}, [&] { hands_.PressKey(display::Key::Escape); }), kCancel);
    hands_.ReleaseButton();
    EXPECT_EQ(Items(left_).size(), 1u);
    EXPECT_EQ(Items(right_).size(), 1u);
}

TEST_F(FrameDragTest, AMoveThatTheTargetCannotTakeLeavesTheFrameWhereItWas)
{
    // The target agrees to the move and then reports failure from the drop, so the source has to
    // end the drag as cancelled and keep its frame.
    FrameTarget::failing = true;
    EXPECT_EQ(DragFrameTo(right_, {300, 300}), kCancel);
    EXPECT_EQ(Items(left_), (std::vector<ZqRect>{{100, 100, 200, 160}})) << "the source gives the frame back";
    EXPECT_EQ(Items(right_), std::vector<ZqRect>{});
}

TEST_F(FrameDragTest, ADropOnItsOwnDocumentMovesTheFrame)
{
    EXPECT_EQ(DragFrameTo(left_, {180, 150}), kSuccess);
    ASSERT_EQ(Items(left_).size(), 1u);
    // (180, 150) less the grab offset of 50 and 30 gives (130, 120). There is still one frame, so
    // the drop moved it and did not add another.
    EXPECT_NEAR(Items(left_)[0].left, 130, 1.5);
    EXPECT_NEAR(Items(left_)[0].top, 120, 1.5);
}

TEST_F(FrameDragTest, TheSelectionToolsMoveIntoAnotherDocumentMovesOrWithCtrlCopiesTheFrameInOneUndoableStep)
{
    // What a round expects: the number of frames that remain in the left document and the cursor
    // shown over a target that allows both copy and move.
    struct Case {
        bool ctrl;
        std::size_t left;
        int32_t cursor;
    };
    for (const auto& [ctrl, left, cursor] : {Case{false, 0, kDragMoveCursor}, Case{true, 1, kDragCopyCursor}}) {
        SCOPED_TRACE(ctrl ? "Ctrl" : "no key");
        // Both rounds use the same documents, so each one compares with the counts at its own
        // start.
        const int32_t leftSteps = UndoSteps(left_);
        const int32_t rightSteps = UndoSteps(right_);
        if (ctrl)
            hands_.PressKey(display::Key::Control);
        // Worked out before the drag. The pointer enters the right view at (290, 295) and the
        // first played step then brings it here, so the target sees a move before the drop.
        const display::Point target = OnScreen(right_, {300, 300});
        int32_t overTarget = 0;
        int32_t overNothing = 0;
        MoveFrameWithTheMouse(right_, {290, 295},
                              {[&] { hands_.MoveMouse(target); },
                               [&] {
                                   // Asked during the drag and before the release, while Ctrl is
                                   // as the round set it. With the same allowed effects, the key
                                   // alone decides between the move and the copy cursor.
                                   overTarget = DragCursorFor(DROPEFFECT_COPY | DROPEFFECT_MOVE);
                                   overNothing = DragCursorFor(DROPEFFECT_NONE);
                                   hands_.ReleaseButton();
                               }});
        if (ctrl)
            hands_.ReleaseKey(display::Key::Control);
        EXPECT_EQ(overTarget, cursor);
        EXPECT_EQ(overNothing, kDragNoDropCursor);

        EXPECT_EQ(Items(left_).size(), left);
        ASSERT_EQ(Items(right_).size(), 1u);
        EXPECT_NEAR(Items(right_)[0].left, 250, 1.5) << "the point that was grabbed stays under the pointer";
        EXPECT_NEAR(Items(right_)[0].top, 270, 1.5);
        // The move that the tracker began edits nothing of its own: only the drop does.
        if (left == 1) {
            EXPECT_EQ(Items(left_), (std::vector<ZqRect>{{100, 100, 200, 160}}));
        }
        // The drop is one step in the receiving document. A move adds one to the source document
        // as well, for the frame taken out, and a copy adds none there.
        EXPECT_EQ(UndoSteps(right_), rightSteps + 1);
        EXPECT_EQ(UndoSteps(left_), leftSteps + (left == 0 ? 1 : 0));

        // A move is undone in each document separately. This also brings back the starting state
        // that the next round needs.
        FromSession<IUndoHistory>()->Undo(1, Target(right_));
        if (left == 0)
            FromSession<IUndoHistory>()->Undo(1, Target(left_));
        EXPECT_EQ(Items(left_), (std::vector<ZqRect>{{100, 100, 200, 160}}));
        EXPECT_EQ(Items(right_), std::vector<ZqRect>{});
    }
}

TEST_F(FrameDragTest, TheFramesImageIsTheirBoxRoundTheGrabAndTheViewsHighlightIsTheViewOnTheScreen)
{
    // The frame's box round the pointer as it was round the point pressed, at the view's zoom.
    const display::Point grab = OnScreen(left_, {150, 130});
    const display::Point corner = OnScreen(left_, {100, 100});
    const display::Point opposite = OnScreen(left_, {200, 160});
    // The source object is made and filled by hand, so its image can be looked at without running
    // a drag.
    const auto origin = CreateObject<IFrameDragOrigin>(kFrameDragSourceBoss);
    origin->Set(&View(left_), UIDList(item_), {150, 130});
    // The image comes back as a region that the caller owns and deletes. Its coordinates are
    // relative to the pointer: at a zoom of 1 the box would run from (-50, -30) to (50, 30).
    const HGDIOBJ image = InterfacePtr<IDragDropSource>(origin)->CreateDragImage();
    ASSERT_TRUE(image);
    RECT box{};
    GetRgnBox(static_cast<HRGN>(image), &box);
    DeleteObject(image);
    // The expected offsets are differences of screen points, so they follow whatever zoom the view
    // has.
    EXPECT_NEAR(box.left, corner.x - grab.x, 1);
    EXPECT_NEAR(box.top, corner.y - grab.y, 1);
    EXPECT_NEAR(box.right, opposite.x - grab.x, 1);
    EXPECT_NEAR(box.bottom, opposite.y - grab.y, 1);
    origin->Set(&View(left_), UIDList(), {150, 130});
    EXPECT_EQ(InterfacePtr<IDragDropSource>(origin)->CreateDragImage(), nullptr) << "no frames, no image";

    RECT window{};
    GetWindowRect(windows_->WindowOf(*right_)->GetSysWindow(), &window);
    const display::Point over = OnScreen(right_, {300, 300});
    ZqPoint local;
    // The finder is asked directly with a screen point, without a drag in progress.
    const auto target = FromSession<IDropTargetFinder>()->QueryTargetAt({over.x, over.y}, local);
    ASSERT_TRUE(target);
    const HRGN region = target->DoMakeDropHiliteRegion();
    ASSERT_TRUE(region);
    GetRgnBox(region, &box);
    DeleteObject(region);
    // The region is in screen coordinates: it has to stay within the right document's window and
    // have the pointer strictly inside.
    EXPECT_TRUE(box.left >= window.left && box.right <= window.right && box.top >= window.top
                && box.bottom <= window.bottom && box.left < over.x && box.right > over.x && box.top < over.y
                && box.bottom > over.y)
        << "the view under the pointer, and nothing beyond its window";
}

TEST_F(FrameDragTest, EscapeInTheSelectionToolsDragChangesNothingAndTheViewTracksAgainAfter)
{
    const int32_t steps = UndoSteps(left_);
    // Escape cancels a move and, with Ctrl down, a copy alike.
    for (const bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl ? "Ctrl" : "no key");
        if (ctrl)
            hands_.PressKey(display::Key::Control);
        // Escape is the only step, so the drag ends with the button still down. The key and the
        // button are released after it, and that late release must not edit anything either.
        MoveFrameWithTheMouse(right_, {300, 300}, {[&] { hands_.PressKey(display::Key::Escape); }});
        hands_.ReleaseKey(display::Key::Escape);
        hands_.ReleaseButton();
        if (ctrl)
            hands_.ReleaseKey(display::Key::Control);
        windows::DispatchPendingMessages();
        EXPECT_EQ(Items(left_), (std::vector<ZqRect>{{100, 100, 200, 160}}));
        EXPECT_EQ(Items(right_), std::vector<ZqRect>{});
        EXPECT_EQ(UndoSteps(left_), steps);
        // Nothing has ever been dropped on the right document, so its count is zero and not merely
        // unchanged.
        EXPECT_EQ(UndoSteps(right_), 0);
        EXPECT_EQ(FromSession<IIdleTaskManager>()->GetFlags() & IIdleTaskManager::kMouseTracking, 0u)
            << "the view's own tracking ended when the drag began";
        // Windows mouse capture has to be gone too, or later mouse messages would still go to the
        // window that held it.
        EXPECT_EQ(GetCapture(), nullptr);
    }

    // The view let go of the mouse: a move within it is the tracker's again, and one step.
    const display::Point press = OnScreen(left_, {150, 130});
    hands_.MoveMouse(press);
    hands_.PressButton();
    windows::DispatchPendingMessages();
    const display::Point to = OnScreen(left_, {170, 140});
    // Goes halfway first and then to the end, so that the tracker sees a real movement. From (150,
    // 130) to (170, 140) the frame shifts by 20 and 10, which puts its corner at (120, 110).
    hands_.MoveMouse({(press.x + to.x) / 2, press.y});
    windows::DispatchPendingMessages();
    hands_.MoveMouse(to);
    windows::DispatchPendingMessages();
    hands_.ReleaseButton();
    windows::DispatchPendingMessages();
    ASSERT_EQ(Items(left_).size(), 1u);
    EXPECT_NEAR(Items(left_)[0].left, 120, 1.5);
    EXPECT_NEAR(Items(left_)[0].top, 110, 1.5);
    EXPECT_EQ(UndoSteps(left_), steps + 1);
}

TEST_F(FrameDragTest, EscapeCancelsAMoveOrAResizeWithinTheViewAndTheReleaseEditsNothing)
{
    const int32_t steps = UndoSteps(left_);
    // The pointer stays in one view here, so Escape arrives as an ordinary key message and goes to
    // the window with the focus.
    SetFocus(windows_->WindowOf(*left_)->GetSysWindow());
    // From the frame's middle a drag moves it, from its lower right handle it resizes it.
    for (const ZqPoint from : {ZqPoint{150, 130}, ZqPoint{199, 159}}) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y);
        const display::Point press = OnScreen(left_, from);
        hands_.MoveMouse(press);
        hands_.PressButton();
        windows::DispatchPendingMessages();
        // Two moves, a small one and a larger one, so that the tracker is well under way when
        // Escape arrives.
        hands_.MoveMouse({press.x + 10, press.y + 5});
        windows::DispatchPendingMessages();
        hands_.MoveMouse({press.x + 30, press.y + 20});
        windows::DispatchPendingMessages();
        hands_.PressKey(display::Key::Escape);
        hands_.ReleaseKey(display::Key::Escape);
        windows::DispatchPendingMessages();
        // Checked while the button is still down: Escape itself ends the tracking, not the release
        // that follows.
        EXPECT_EQ(FromSession<IIdleTaskManager>()->GetFlags() & IIdleTaskManager::kMouseTracking, 0u);
        // A second Escape finds no drag, while the button is down and after.
        hands_.PressKey(display::Key::Escape);
        hands_.ReleaseKey(display::Key::Escape);
        windows::DispatchPendingMessages();
        hands_.ReleaseButton();
        windows::DispatchPendingMessages();
        EXPECT_EQ(Items(left_), (std::vector<ZqRect>{{100, 100, 200, 160}}));
        EXPECT_EQ(UndoSteps(left_), steps);
        EXPECT_EQ(GetCapture(), nullptr);
        // The view's UI tree keeps a mouse capture of its own besides the one Windows keeps, and
        // both must be let go.
        EXPECT_EQ(View(left_).GetRootNode()->GetMouseCapture(), nullptr);
    }
    // The view has let go of the mouse: the next drag moves the frame, in one step.
    const display::Point press = OnScreen(left_, {150, 130});
    hands_.MoveMouse(press);
    hands_.PressButton();
    windows::DispatchPendingMessages();
    for (const ZqPoint to : {ZqPoint{160, 130}, ZqPoint{170, 140}}) {
        hands_.MoveMouse(OnScreen(left_, to));
        windows::DispatchPendingMessages();
    }
    hands_.ReleaseButton();
    windows::DispatchPendingMessages();
    ASSERT_EQ(Items(left_).size(), 1u);
    EXPECT_NEAR(Items(left_)[0].left, 120, 1.5);
    EXPECT_EQ(UndoSteps(left_), steps + 1);
}

TEST_F(FrameDragTest, DamagedFrameDataFromOutsideIsRefusedAndTheDocumentStaysAsItWas)
{
    // Real scrap text of the fixture's frame, used whole as the good case and cut short as a
    // damaged one.
    const std::string whole = FrameScrap::Write(FrameScrap::Take(UIDList(item_)));
    // Goes from nothing, through foreign text and a proper header with a broken frame line, to a
    // scrap that lacks its last three bytes. The whole scrap must stay last: the rounds before it
    // expect an empty right document, and the checks after the loop look at the frame it adds.
    const std::vector<std::string> damaged = {"", "not a scrap", std::string(FrameScrap::kHeader) + "\nframe 1 2 x",
                                              whole.substr(0, whole.size() - 3), whole};
    for (const auto& bytes : damaged) {
        // Compared by address and not by content, so only the last element counts as whole. The
        // loop has to go by reference for this to work.
        const bool isWhole = &bytes == &damaged.back();
        auto* data = new windows::MemoryDataObject;
        data->SetBytes(ClipboardFormatOf(kPageItemFlavor), bytes);
        const display::Point target = OnScreen(right_, {300, 300});
        hands_.MoveMouse({target.x - 5, target.y});
        // The button goes down before the drag starts, because OutsideSource answers with a drop
        // as soon as it sees the button up.
        hands_.PressButton();
        windows::DispatchPendingMessages();
        OutsideSource source;
        // Starts at a value that is neither of the expected effects, so a drag that never writes
        // it cannot pass.
        DWORD effect = 99;
        const HRESULT result = Playing({[&] { hands_.MoveMouse(target); }, [&] { hands_.ReleaseButton(); }},
                                       [&] { return DoDragDrop(data, &source, DROPEFFECT_COPY, &effect); });
        // Gives up the reference that came with new, once DoDragDrop has returned.
        data->Release();
        // The source reports a drop in every round, since the button was released over the view.
        // Whether the data was taken shows only in the effect.
        EXPECT_EQ(result, DRAGDROP_S_DROP);
        EXPECT_EQ(effect, isWhole ? DROPEFFECT_COPY : DROPEFFECT_NONE) << bytes;
        // The same frame data whole is taken, as a copy, with its top left corner at the drop.
        EXPECT_EQ(Items(right_).size(), isWhole ? 1u : 0u) << bytes;
    }
    ASSERT_EQ(Items(right_).size(), 1u);
    EXPECT_NEAR(Items(right_)[0].left, 300, 1.5);
    EXPECT_NEAR(Items(right_)[0].top, 300, 1.5);
}

} // namespace
