/*
 * Runs the session's drag-and-drop controller against small windows, targets and a source on an
 * offscreen display, with injected mouse and key input, and checks what happened and in which
 * order. The doubles append short strings to the shared `events`, which the tests compare with a
 * whole list or search for single entries. The fixture opens two windows, each both source and
 * target, and leaves the mouse button down over the left one, so a test can start dragging at
 * once. Most tests then play input steps while the real drag waits; one swaps in a platform double
 * that walks through a list of moves, and others call the OLE entry points directly. The doubles
 * are set up through static flags, so a flag that one test changes has to be put back before the
 * next.
 */
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dataexchange/CDragDropTarget.h"
#include "hostlib/dataexchange/IDDTargetRegistrar.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDragDropSource.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/window/Regions.h"
#include "plugin/shell/frame/WWindow.h"
#include "plugin/tools/dragdrop/Lm_DDTargetRegistrar.h"
#include "plugin/tools/dragdrop/WDragDropController.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"

#include "tests/support/PlayedSteps.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

/// What happened, in order, across the windows, the source and the controller's subject.
std::vector<std::string> events;

// A concrete window for the boss classes below. Tests cast an `IWindow` down to it to hand it a
// system window, so the cast holds only for bosses built with this class.
class TestWindow final : public WWindow {
public:
    using WWindow::WWindow;
};

/// Takes page items, as a copy or a move; `fail` makes it refuse the drop with an error, and `asksDefault` has it ask
/// for the platform's own highlight.
class PageTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;
    // Static, so it applies to the left and the right window alike, whichever of them is the
    // target.
    static inline bool fail = false;
    static inline bool asksDefault = false;

protected:
    // The web address is tried first and is answered with a copy only; page items may be copied or
    // moved. In both cases all the items must have the flavor, so one item without it is enough
    // for a refusal.
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator& items, IDragDropSource*,
                                              IDragDropController*) override
    {
        if (items.AllItemsHaveFlavor(kURLExternalFlavor))
            return {{1, kURLExternalFlavor, 0, 1}, DragDrop::kCopyAction};
        if (!items.AllItemsHaveFlavor(kPageItemFlavor))
            return DragDrop::kWontAcceptTargetResponse;
        return {{1, kPageItemFlavor, 0, 1}, DragDrop::kCopyAction | DragDrop::kMoveAction, asksDefault ? 1u : 0u};
    }
    // Logs the command before it looks for the data, so `events` shows that the target was asked
    // even when it then fails. Item 7 is the ID that `PageSource` adds, and "frame 1" the data it
    // sets; anything else counts as no data.
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DropCommand command) override
    {
        events.push_back(Name() + (command == kMoveWithinSameData ? " moves within" : " inserts"));
        const auto* item = controller->GetDropItem(7);
        if (!item || item->GetExternalData(kPageItemFlavor) != "frame 1") {
            events.push_back(Name() + " finds no data");
            return kFailure;
        }
        // The failure is left in the global error code as well as returned, so a test that sets
        // `fail` has to take that error away again afterwards.
        if (fail) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return kFailure;
        }
        return kSuccess;
    }
    void DoDragEnter() override { events.push_back(Name() + " enter"); }
    void DoDragLeave() override { events.push_back(Name() + " leave"); }

public:
    /// The window's content, on the screen; the last one made is kept in `region`.
    HRGN DoMakeDropHiliteRegion() override
    {
        // This value is a marker and no region of the target's own: on seeing it the controller
        // asks the platform to make the region, which the double logs as "default region".
        if (asksDefault)
            return kDefaultDropHiliteRegion;
        // A new region is made on each call and is not freed here; it passes to the controller,
        // and the highlight test checks that the controller deletes it.
        const RECT bounds = InterfacePtr<IWindow>(this)->GetContentBounds();
        return region = CreateRectRgnIndirect(&bounds);
    }
    static inline HRGN region = nullptr;

private:
    // The target sits on the same object as its window, so the window's title tells which of the
    // two windows logged an event: "left enter" or "right enter".
    [[nodiscard]] std::string Name() const { return InterfacePtr<IWindow>(this)->GetTitle().GetUTF8String(); }
};

/// The selection of a window as a drag source: one item of page-item data.
class PageSource final : public CZqUnknown<IDragDropSource> {
public:
    using CZqUnknown::CZqUnknown;
    // With this off, the drag is refused before anything is announced; with `addsContent` off, it
    // is announced but has no items to carry.
    static inline bool canStart = true;
    static inline bool addsContent = true;
    // What the source answers when asked to give up moved items. A failure here keeps the target
    // from being asked to insert.
    static inline ErrorCode completion = kSuccess;
    /// The last image handed to the controller; `staleImage` hands it one that is freed already.
    static inline HGDIOBJ image = nullptr;
    static inline bool staleImage = false;

    bool CanStartDrag(IEvent*) override { return canStart; }
    // The image is a region instead of a bitmap, so that its box can be read back: the platform
    // double logs this one as {-10, -5, 30, 15}. The controller takes over the handle and frees it
    // when the drag is over.
    HGDIOBJ CreateDragImage() override
    {
        image = CreateRectRgn(-10, -5, 30, 15);
        // Freeing the region here leaves the controller with a dead handle, so its own attempt to
        // free it fails.
        if (staleImage)
            DeleteObject(image);
        return image;
    }
    void GetDragCursor(CursorSpec&, int32_t, bool) override { }
    // Puts one item with ID 7 into the controller's list and fills it in place. Returning false
    // before that leaves the drag without content, and `StartDrag` then returns false.
    bool AddDragContent(IDragDropController* controller) override
    {
        if (!addsContent)
            return false;
        controller->AddDragItem(7)->SetExternalData(kPageItemFlavor, "frame 1");
        return true;
    }
    // Called for a move to another target, ahead of the insertion there. It is not called for a
    // copy or for a move within the same window.
    ErrorCode CompleteMoveAtSource(IDragDropController*) override
    {
        events.push_back("source gives up the items");
        return completion;
    }
};

// Listens to the controller's subject and puts its messages into the same list as the window
// events, so that the order between the two can be checked.
class DragMessages final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID, void*) override
    {
        // The message is logged as its class ID in decimal, which is why the expected lists hold
        // entries such as "30154".
        events.push_back(std::to_string(static_cast<std::uint32_t>(change)));
    }
};

/// A widget that is only a frame in its window.
class FrameView final : public CZqUnknown<IControlView> {
public:
    using CZqUnknown::CZqUnknown;

    void SetWidgetID(WidgetID) override { }
    [[nodiscard]] WidgetID GetWidgetID() const override { return {}; }
    // The frame is in window coordinates, because the widgets here lie directly in their window
    // with no panel between.
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }
    void Show(bool) override { }
    [[nodiscard]] bool IsVisible() const override { return true; }
    void Enable(bool, bool) override { }
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void SetFrame(const ZqRect& frame, bool) override { frame_ = frame; }
    void Resize(ZqPoint, bool) override { }
    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override { return dimensions; }
    void Invalidate(bool) override { }
    // The two conversions are plain shifts by the frame's corner and undo each other. For a frame
    // that starts at (45, 50), local (10, 20) is (55, 70) in the window, and back again.
    [[nodiscard]] ZqPoint ConvertToWindow(ZqPoint local) const override { return local + frame_.LeftTop(); }
    [[nodiscard]] ZqPoint ConvertFromWindow(ZqPoint inWindow) const override { return inWindow - frame_.LeftTop(); }

private:
    ZqRect frame_;
};

/// The widgets of a window, in order.
class WidgetList final : public CZqUnknown<IPanelControlData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t Length() const override { return static_cast<int32_t>(widgets_.size()); }
    // `at` throws for an index out of range, so a caller must stay below `Length()`.
    [[nodiscard]] InterfacePtr<IControlView> GetWidget(int32_t index) const override { return widgets_.at(index); }
    [[nodiscard]] int32_t GetIndex(const IControlView*) const override { return -1; }
    [[nodiscard]] InterfacePtr<IControlView> FindWidget(WidgetID, int) const override { return nullptr; }
    [[nodiscard]] InterfacePtr<IControlView> FindWidgetWith(ZqIID, int) const override { return nullptr; }
    // The position asked for is ignored and the widget goes to the end, so the order of the
    // widgets is the order in which a test adds them.
    void AddWidget(const InterfacePtr<IControlView>& widget, int32_t) override { widgets_.push_back(widget); }
    void RemoveWidget(int32_t) override { }
    bool SetKeyboardFocus(WidgetID) override { return false; }
    [[nodiscard]] InterfacePtr<IControlView> GetKeyboardFocus() const override { return nullptr; }

private:
    std::vector<InterfacePtr<IControlView>> widgets_;
};

/// Refuses everything, as a window's own target may.
class RefusingTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;

protected:
    // On the panel window this makes sure that a drop can only be taken by a widget, and on a
    // widget it gives a target that lies under the pointer yet accepts nothing.
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator&, IDragDropSource*, IDragDropController*) override
    {
        return DragDrop::kWontAcceptTargetResponse;
    }
    ErrorCode ProcessDragDropCommand(IDragDropController*, DropCommand) override { return kFailure; }
};

/// A thin widget at a window's edge that takes drops a little way beyond its right side too; `keeps` has it hold on
/// to the drag over the window's other widgets.
class EdgeTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;
    static inline bool keeps = false;

    // Claims a strip 20 wide that starts at the frame's right side, with the far end left out: for
    // a frame that ends at 40, x from 40 to 59 is claimed and 60 is not. The height is not looked
    // at, so the strip runs the full height of the window.
    [[nodiscard]] bool HitTest_OutsideBounds(const ZqPoint& windowPoint) override
    {
        const ZqRect frame = InterfacePtr<IControlView>(this)->GetFrame();
        return windowPoint.x >= frame.right && windowPoint.x < frame.right + 20;
    }

protected:
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator&, IDragDropSource*, IDragDropController*) override
    {
        // Accepts whatever the data is, since the test that uses it is about position only. The
        // last field carries the wish to keep the drag.
        return {{1, kPageItemFlavor, 0, 1}, DragDrop::kCopyAction | DragDrop::kMoveAction, 0, 0, keeps ? 1u : 0u};
    }
    ErrorCode ProcessDragDropCommand(IDragDropController*, DropCommand) override
    {
        events.push_back("edge inserts");
        return kSuccess;
    }
    void DoDragEnter() override { events.push_back("edge enter"); }
    void DoDragLeave() override { events.push_back("edge leave"); }
};

/// "{left, top, right, bottom}".
std::string BoxOf(const RECT& box)
{
    return "{" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " + std::to_string(box.right) + ", "
           + std::to_string(box.bottom) + "}";
}

// Overload for a region handle, used for the drag image and the highlight; the result is the
// bounding box, which for these rectangular regions is the region itself.
std::string BoxOf(HGDIOBJ region)
{
    RECT box{};
    GetRgnBox(static_cast<HRGN>(region), &box);
    return BoxOf(box);
}

/// A platform without a drag loop of its own: its drag passes through `moves`, a window and a screen point each, then
/// drops there unless `drops` is false, when the drag simply ends. What the controller asks of it goes into `events`.
class PlatformDouble final : public CDragDropController {
public:
    using CDragDropController::CDragDropController;
    struct Move {
        IWindow* window;
        POINT at;
    };
    // Static, because the controller makes the call into the double and a test has no other way to
    // pass in its route. The window pointers are not owned, so the windows must outlive the list's
    // use.
    static inline std::vector<Move> moves;
    static inline bool drops = true;

    // The new item joins the source list, and the caller fills it through the returned pointer. It
    // is not yet visible to `GetDropItem`, which searches the other list.
    InterfacePtr<IZqDataObject> AddDragItem(int32_t itemID) override
    {
        auto item = CreateObject<IZqDataObject>(kDataObjectBoss);
        item->SetItemID(itemID);
        item->SetController(this);
        item->SetIsDragSource(true);
        fDragSourceItemList.push_back(item);
        return item;
    }
    // Searches the drop list only, so it finds nothing until `BuildItemListFromDrag` has filled
    // that list. The pointer returned is still owned by the list.
    [[nodiscard]] IZqDataObject* GetDropItem(int32_t itemID) const override
    {
        for (const auto& item : fDropTargetItemList)
            if (item->GetItemID() == itemID)
                return item.get();
        return nullptr;
    }
    void TARNAppContainerWouldAcceptGlue(IDragDropTarget*, IDataObject*, int32_t* accept) override { *accept = 0; }
    void TARNAppContainerDropGlue(IDragDropTarget*, IDataObject*, int32_t* done, uint64_t, uint64_t) override
    {
        *done = 0;
    }

protected:
    // Copies the pointers and not the items, so the target reads the very objects that the source
    // filled.
    void BuildItemListFromDrag() override { fDropTargetItemList = fDragSourceItemList; }
    bool Platform_BeginDrag() override { return true; }
    void Platform_EndDrag() override { }
    // Plays a whole drag in one call, using the handler calls that a platform's loop would make:
    // enter the handler, then enter, track and leave windows, then drop. With the moves left,
    // right, right it enters two windows, leaves one on the way and tracks three times.
    bool Platform_DoDrag(IDragDropSource*, IEvent*, HGDIOBJ image) override
    {
        events.push_back("drag with image " + BoxOf(image));
        HandleEnterHandler();
        IWindow* over = nullptr;
        for (const auto& [window, at] : moves) {
            // The old window is left before the new one is entered, which gives "left leave" ahead
            // of "right enter". Moves within one window skip both calls and are only tracked.
            if (window != over && over)
                HandleLeaveWindow();
            if (window != over)
                HandleEnterWindow(window);
            over = window;
            HandleTrackInWindow(at);
        }
        // Returns without leaving the window, as if the drag just stopped. The highlight must then
        // be hidden by the controller itself: the expected list for this case ends in "hide" with
        // no "right leave".
        if (!drops)
            return false;
        // The drop comes before the window is left, because the target under the pointer is needed
        // to take it. The leave calls that follow clear the highlight and the feedback.
        const int32_t dropped = HandleDrop();
        HandleLeaveWindow();
        HandleLeaveHandler();
        return dropped != kNothingDropped;
    }
    // The odd little box is easily told from a window's bounds, so "show {1, 2, 3, 4}" proves that
    // this region was the one shown.
    [[nodiscard]] HRGN Platform_MakeDefaultHighlightRegion(IDragDropTarget*) override
    {
        events.push_back("default region");
        return CreateRectRgn(1, 2, 3, 4);
    }
    // Logs the box while the region is still alive and keeps the bare handle, without owning it,
    // so that the test can later check that it was freed.
    void Platform_ShowHighlight(HRGN region) override
    {
        events.push_back("show " + BoxOf(region));
        shown = region;
    }
    void Platform_HideHighlight() override { events.push_back("hide"); }
    // The flag reflects what the target put in its response, so the longer text appears only when
    // `asksDefault` is set.
    void Platform_TargetChanged(bool highlightRequested) override
    {
        events.push_back(highlightRequested ? "target changed, asking for a highlight" : "target changed");
    }
    void Platform_GetCursorForDropEffect(CursorSpec&, int32_t) override { }
    void Platform_SetDropFeedback(int32_t value) override { events.push_back("feedback " + std::to_string(value)); }
    void Platform_SetCursor(const CursorSpec&, bool) override { }
    [[nodiscard]] bool Platform_IsExternalDragActive() const override { return false; }

public:
    /// The last region that the platform was given to show.
    static inline HRGN shown = nullptr;
};

constexpr auto kPlatformDoubleBoss = IdFromName<ClassID>("TestDragPlatformDoubleBoss");
// Built around the double instead of the session's controller, so a test can create its own
// controller object and leave the shared one alone.
const BossClass kPlatformDoubleClass{kPlatformDoubleBoss, {Implementation<PlatformDouble>()}};

constexpr auto kPanelWindowBoss = IdFromName<ClassID>("TestDropPanelWindowBoss");
// This window has widgets and a target that refuses, and no drag source; its drags come from the
// left window.
const BossClass kPanelWindowClass{kPanelWindowBoss,
                                  {Implementation<TestWindow>(), Implementation<RefusingTarget>(),
                                   Implementation<FrameView>(), Implementation<WidgetList>(),
                                   Implementation<Lm_DDTargetRegistrar>()}};
constexpr auto kEdgeWidgetBoss = IdFromName<ClassID>("TestDropEdgeWidgetBoss");
const BossClass kEdgeWidgetClass{kEdgeWidgetBoss, {Implementation<FrameView>(), Implementation<EdgeTarget>()}};
constexpr auto kTargetWidgetBoss = IdFromName<ClassID>("TestDropTargetWidgetBoss");
// Has a target, unlike the plain widget below, which has none. That difference decides whether the
// edge widget may claim the point above it.
const BossClass kTargetWidgetClass{kTargetWidgetBoss, {Implementation<FrameView>(), Implementation<RefusingTarget>()}};
constexpr auto kPlainWidgetBoss = IdFromName<ClassID>("TestDropPlainWidgetBoss");
const BossClass kPlainWidgetClass{kPlainWidgetBoss, {Implementation<FrameView>()}};

constexpr auto kWindowBoss = IdFromName<ClassID>("TestDropWindowBoss");
// Window, target and source are one object, so a drag that starts and ends on the same window is
// seen as a move within the same data.
const BossClass kWindowClass{kWindowBoss,
                             {Implementation<TestWindow>(), Implementation<PageTarget>(), Implementation<PageSource>(),
                              Implementation<Lm_DDTargetRegistrar>()}};
constexpr auto kObserverBoss = IdFromName<ClassID>("TestDragMessagesBoss");
const BossClass kObserverClass{kObserverBoss, {Implementation<DragMessages>()}};

class DragDropControllerTest : public testing::Test {
protected:
    // Resets the static flags first, since they outlive the fixture, then opens the windows side
    // by side: left covers x from 0 to 400 and right from 500 to 900. So (100, 100) is over the
    // left window and (700, 150) over the right one.
    DragDropControllerTest()
    {
        events.clear();
        PageTarget::fail = false;
        PageTarget::asksDefault = false;
        PageSource::canStart = true;
        PageSource::addsContent = true;
        PageSource::completion = kSuccess;
        PageSource::staleImage = false;
        Open(left, leftWindow, u"left", 0);
        Open(right, rightWindow, u"right", 500);
        subject->AttachObserver(observer.get(), IDragDropController::kIID);
        hands.MoveMouse({100, 100});
        hands.PressButton();
        // Delivers the press before the test starts, so that it is not still waiting in the queue
        // when the drag begins to read input.
        windows::DispatchPendingMessages();
    }
    // The observer comes off and both windows are unregistered while their system windows still
    // exist; only then are these closed. The registrar test has already unregistered the left
    // window, so it gets a second call here.
    ~DragDropControllerTest() override
    {
        subject->DetachObserver(observer.get(), IDragDropController::kIID);
        for (const auto& window : {left, right})
            InterfacePtr<IDDTargetRegistrar>(window)->UnregisterAsTarget();
        CloseOwnerWindow(leftWindow, u"TestDropLeft");
        CloseOwnerWindow(rightWindow, u"TestDropRight");
    }

    // The window class is picked by the first letter of the title, so a title has to begin with
    // "l" for the left window only. The system window must be set before `RegisterAsTarget`,
    // because OLE registers a drop target for a window handle.
    void Open(const InterfacePtr<IWindow>& window, HWND& handle, const char16_t* title, int x)
    {
        handle = OpenOwnerWindow(title[0] == u'l' ? u"TestDropLeft" : u"TestDropRight", title);
        MoveWindow(handle, x, 0, 400, 300, TRUE);
        static_cast<TestWindow*>(window.get())->SetSysWindow(handle);
        window->SetTitle(ZqString::Literal(std::u16string_view(title)));
        InterfacePtr<IDDTargetRegistrar>(window)->RegisterAsTarget();
    }

    /// Starts a drag from the left window's selection and plays the steps, one each time the drag waits for input.
    bool Drag(std::deque<std::function<void()>> steps)
    {
        // Lives until `StartDrag` returns, since the steps run from inside that call. Lists that
        // get as far as tracking contain a button release or Escape, which is what ends the drag.
        const PlayedSteps played(std::move(steps));
        return controller->StartDrag(InterfacePtr<IDragDropSource>(left).get(), nullptr, 3);
    }

    // Declared first because the members below depend on it: `hands` is built on the display, and
    // members are destroyed in reverse order, so the display goes last.
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    ExecutionContext context;
    InterfacePtr<IWindow> left = CreateObject<IWindow>(kWindowBoss);
    InterfacePtr<IWindow> right = CreateObject<IWindow>(kWindowBoss);
    HWND leftWindow = nullptr;
    HWND rightWindow = nullptr;
    InterfacePtr<IDragDropController> controller = FromSession<IDragDropController>();
    // The same object as the controller, reached through its other interface.
    InterfacePtr<ISubject> subject{controller};
    InterfacePtr<IObserver> observer = CreateObject<IObserver>(kObserverBoss);
};

using Strings = std::vector<std::string>;

TEST_F(DragDropControllerTest, AMoveToAnotherWindowTakesTheItemsFromTheSourceAndInsertsThemThere)
{
    ASSERT_TRUE(controller);
    const bool dropped = Drag({
        [&] {
            hands.MoveMouse({150, 120});
        },
        [&] {
            hands.MoveMouse({700, 150});
        },
        [&] { hands.ReleaseButton(); },
    });
    EXPECT_TRUE(dropped);
    // Messages and window events are checked as one list: the first two messages come before any
    // target is entered and the last two after the last one is left. The source gives up the items
    // before the target inserts them.
    EXPECT_EQ(events, (Strings{"30154", "30152", "left enter", "left leave", "right enter", "source gives up the items",
                               "right inserts", "right leave", "30153", "30155"}));
    EXPECT_FALSE(controller->IsDragInProgress());
    EXPECT_EQ(controller->GetDropItem(7), nullptr) << "the items go with the drag";
}

// Uses the double because the calls for highlight and feedback are visible only there. In each
// case "left enter" has no "show" after it, while "right enter" does.
TEST_F(DragDropControllerTest, ThePlatformIsAskedToHighlightATargetOnlyOnceThePointerHasLeftTheSourcesOwn)
{
    const std::string rightBox = BoxOf(right->GetContentBounds());
    const struct {
        const char* what;
        bool asksDefault;
        bool drops;
        Strings events;
    } cases[] = {
        {"a drop on the other window",
         false,
         true,
         {"drag with image {-10, -5, 30, 15}", "left enter", "target changed", "feedback 3", "left leave",
          "target changed", "feedback 1", "right enter", "show " + rightBox, "target changed", "feedback 3",
          "feedback 3", "source gives up the items", "right inserts", "right leave", "hide", "target changed",
          "feedback 1"}},
        {"a target that asks for the platform's own highlight",
         true,
         true,
         {"drag with image {-10, -5, 30, 15}", "left enter", "target changed, asking for a highlight", "feedback 3",
          "left leave", "target changed", "feedback 1", "right enter", "default region", "show {1, 2, 3, 4}",
          "target changed, asking for a highlight", "feedback 3", "feedback 3", "source gives up the items",
          "right inserts", "right leave", "hide", "target changed", "feedback 1"}},
        {"a drag that ends over the target",
         false,
         false,
         {"drag with image {-10, -5, 30, 15}", "left enter", "target changed", "feedback 3", "left leave",
          "target changed", "feedback 1", "right enter", "show " + rightBox, "target changed", "feedback 3",
          "feedback 3", "hide"}},
    };
    const auto platform = CreateObject<IDragDropController>(kPlatformDoubleBoss);
    ASSERT_TRUE(platform);
    // The third move stays within the right window, so it adds one more "feedback 3" but no second
    // enter, highlight or "target changed".
    PlatformDouble::moves = {{left.get(), {150, 120}}, {right.get(), {700, 150}}, {right.get(), {710, 160}}};
    for (const auto& c : cases) {
        events.clear();
        PageTarget::asksDefault = c.asksDefault;
        PlatformDouble::drops = c.drops;
        PlatformDouble::shown = nullptr;
        EXPECT_EQ(platform->StartDrag(InterfacePtr<IDragDropSource>(left).get(), nullptr, 3), c.drops) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_FALSE(platform->IsDragInProgress()) << c.what;
        // `DeleteObject` fails for a handle that is already freed, so false here means that the
        // controller has done its part. The check on the image works in the same way.
        EXPECT_FALSE(DeleteObject(PlatformDouble::shown)) << c.what << ": the controller frees the region it showed";
        EXPECT_FALSE(DeleteObject(PageSource::image)) << c.what << ": and the image once the drag is over";
    }
    // The moves hold bare pointers to this test's windows, which are gone once the fixture is.
    PlatformDouble::moves.clear();
}

TEST_F(DragDropControllerTest, AnImageThatCannotBeFreedIsReportedAndTheDragGoesOnWithoutIt)
{
    PageSource::staleImage = true;
    // 6 is the system's code for an invalid handle, the result of deleting the region a second
    // time.
    const ExpectedAssertions expected{"The GDI object was not deleted. Error code: 6"};
    EXPECT_TRUE(Drag({[&] { hands.MoveMouse({700, 150}); }, [&] { hands.ReleaseButton(); }}));
    EXPECT_EQ(std::ranges::count(events, "right inserts"), 1);
}

// Walks the pointer over the strip, the refusing target, the plain widget and a last point, once
// for each case. Without `keeps` the edge widget loses the drag at the second point and regains it
// at (55, 200); with it, the drag stays until the drop, or until the pointer is over no widget at
// all.
TEST_F(DragDropControllerTest, AWidgetThatClaimsPointsBeyondItsEdgeTakesTheDragThereUnlessATargetLiesUnderThePointer)
{
    // A window of widgets right of the other two: the edge widget, then, over the strip that it claims, a target of
    // its own at the top and a plain widget below it.
    const auto panelWindow = CreateObject<IWindow>(kPanelWindowBoss);
    HWND handle = OpenOwnerWindow(u"TestDropPanels", u"panels");
    MoveWindow(handle, 1000, 0, 300, 300, TRUE);
    static_cast<TestWindow*>(panelWindow.get())->SetSysWindow(handle);
    InterfacePtr<IControlView>(panelWindow)->SetFrame({0, 0, 300, 300});
    const InterfacePtr<IPanelControlData> widgets(panelWindow);
    const auto add = [&](ClassID boss, ZqRect frame) {
        const auto widget = CreateObject<IControlView>(boss);
        widget->SetFrame(frame);
        widgets->AddWidget(widget);
    };
    // The edge widget ends at 40, so its strip reaches to 59 and overlaps both widgets that start
    // at 45. Thus (50, 150) is claimed over the plain widget, (50, 20) falls to the refusing
    // target, and (100, 150) is beyond the strip.
    add(kEdgeWidgetBoss, {0, 0, 40, 300});
    add(kTargetWidgetBoss, {45, 0, 200, 50});
    add(kPlainWidgetBoss, {45, 50, 200, 300});
    InterfacePtr<IDDTargetRegistrar>(panelWindow)->RegisterAsTarget();
    const RECT content = panelWindow->GetContentBounds();
    // The frames are relative to the window while the mouse moves on the screen, so the content's
    // corner is added.
    const auto at = [&](int x, int y) { return display::Point{content.left + x, content.top + y}; };

    // The last point is over the plain widget, or right of every widget, where the window holds none at all.
    const struct {
        bool keeps;
        POINT last;
        bool dropped;
        Strings events;
    } cases[] = {
        {false,
         {55, 200},
         true,
         {"30154", "30152", "left enter", "left leave", "edge enter", "edge leave", "edge enter",
          "source gives up the items", "edge inserts", "edge leave", "30153", "30155"}},
        {true,
         {55, 200},
         true,
         {"30154", "30152", "left enter", "left leave", "edge enter", "source gives up the items", "edge inserts",
          "edge leave", "30153", "30155"}},
        {true,
         {260, 150},
         false,
         {"30154", "30152", "left enter", "left leave", "edge enter", "edge leave", "30153", "30155"}},
    };
    // The fixture has left the button down; it is let go here because each case makes its own
    // press over the left window.
    hands.ReleaseButton();
    for (const auto& c : cases) {
        events.clear();
        EdgeTarget::keeps = c.keeps;
        hands.MoveMouse({100, 100});
        hands.PressButton();
        windows::DispatchPendingMessages();
        EXPECT_EQ(Drag({
                      [&] { hands.MoveMouse(at(50, 150)); },
                      [&] { hands.MoveMouse(at(50, 20)); },
                      [&] { hands.MoveMouse(at(100, 150)); },
                      [&] { hands.MoveMouse(at(c.last.x, c.last.y)); },
                      [&] { hands.ReleaseButton(); },
                  }),
                  c.dropped);
        EXPECT_EQ(events, c.events) << (c.keeps ? "a target that keeps the drag" : "one that does not") << " at "
                                    << c.last.x << ", " << c.last.y;
    }
    // The fixture's constructor does not reset this flag, and its destructor knows nothing of the
    // panel window, so both are cleaned up here.
    EdgeTarget::keeps = false;
    InterfacePtr<IDDTargetRegistrar>(panelWindow)->UnregisterAsTarget();
    CloseOwnerWindow(handle, u"TestDropPanels");
}

TEST_F(DragDropControllerTest, CtrlAtTheStartCopiesAndADropOnTheSourceMovesWithinIt)
{
    // The key has to be down, and its message delivered, before the drag starts; it is held until
    // the drag is over.
    hands.PressKey(display::Key::Control);
    windows::DispatchPendingMessages();
    EXPECT_TRUE(Drag({[&] { hands.MoveMouse({700, 150}); }, [&] { hands.ReleaseButton(); }}));
    hands.ReleaseKey(display::Key::Control);
    EXPECT_EQ(std::ranges::count(events, "source gives up the items"), 0) << "a copy leaves the source alone";
    EXPECT_EQ(std::ranges::count(events, "right inserts"), 1);

    events.clear();
    hands.MoveMouse({100, 100});
    // The first drag ended with a release, so the second needs a fresh press, back over the left
    // window.
    hands.PressButton();
    windows::DispatchPendingMessages();
    // (120, 110) is still over the left window, so source and target are the same: the target is
    // told to move within its data, and the source is not asked to give anything up.
    EXPECT_TRUE(Drag({[&] { hands.MoveMouse({120, 110}); }, [&] { hands.ReleaseButton(); }}));
    EXPECT_EQ(std::ranges::count(events, "left moves within"), 1);
    EXPECT_EQ(std::ranges::count(events, "source gives up the items"), 0);
}

// Each case ends a drag over the right window in its own way, and `StartDrag` must return false
// for all three. The opening and closing messages still have to frame the events, so a drag that
// fails is closed like one that succeeds.
TEST_F(DragDropControllerTest, EscapeAndFailuresDropNothing)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> end;
        Strings absent;
    } cases[] = {
        {"Escape",
         [] {},
         [&] { hands.PressKey(display::Key::Escape); },
         {"source gives up the items", "right inserts"}},
        {"a source that cannot let go",
         [] { PageSource::completion = kFailure; },
         [&] { hands.ReleaseButton(); },
         {"right inserts"}},
        {"a target that fails", [] { PageTarget::fail = true; }, [&] { hands.ReleaseButton(); }, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        c.setUp();
        hands.MoveMouse({100, 100});
        hands.PressButton();
        windows::DispatchPendingMessages();
        EXPECT_FALSE(Drag({[&] { hands.MoveMouse({700, 150}); }, c.end})) << c.what;
        for (const auto& absent : c.absent)
            EXPECT_EQ(std::ranges::count(events, absent), 0) << c.what << ": " << absent;
        EXPECT_EQ(events.front(), "30154") << c.what;
        EXPECT_EQ(events.back(), "30155") << c.what;
        EXPECT_FALSE(controller->IsDragInProgress()) << c.what;
        // After Escape the button is still down, so it is released before the next case presses
        // it. The flags and the global error are cleared for the same reason: a leftover failure
        // would spoil the case that follows.
        hands.ReleaseButton();
        PageSource::completion = kSuccess;
        PageTarget::fail = false;
        ErrorUtils::TakeGlobalError();
    }
}

TEST_F(DragDropControllerTest, ASourceThatRefusesStartsNothingAndOneWithoutContentOnlyOpensAndCloses)
{
    // A refusal comes before the first message, so the list stays empty. In the second half the
    // source agrees but adds nothing, and only the outer pair of messages is sent. No steps are
    // needed, as neither drag gets as far as tracking the pointer.
    PageSource::canStart = false;
    EXPECT_FALSE(Drag({}));
    EXPECT_EQ(events, Strings{});

    PageSource::canStart = true;
    PageSource::addsContent = false;
    EXPECT_FALSE(Drag({}));
    EXPECT_EQ(events, (Strings{"30154", "30155"}));
}

// Calls the drop target that is registered for the right window, as OLE does for a drag from
// another program, so no source of ours takes part.
TEST_F(DragDropControllerTest, DataFromAnotherProgramIsTrackedUnlessItIsThePaletteLibrarysOrDragsAreDisabled)
{
    const struct {
        const char* what;
        std::vector<PMFlavor> flavors;
        bool disabled;
        DWORD effect;
        Strings events;
    } cases[] = {
        {"page items",
         {kPageItemFlavor},
         false,
         DROPEFFECT_COPY | DROPEFFECT_MOVE,
         {"30154", "30152", "right enter", "right leave", "30153", "30155"}},
        {"a web address, which is also offered as a link",
         {kURLExternalFlavor},
         false,
         DROPEFFECT_COPY | DROPEFFECT_LINK,
         {"30154", "30152", "right enter", "right leave", "30153", "30155"}},
        {"the palette library's own", {kPageItemFlavor, kTARNExternalFlavor}, false, DROPEFFECT_NONE, {}},
        {"while drags are disabled", {kPageItemFlavor}, true, DROPEFFECT_NONE, {}},
    };
    // The registration made in `Open` is what this finds.
    IDropTarget* target = windows::RegisteredDropTarget(rightWindow);
    ASSERT_TRUE(target);
    for (const auto& c : cases) {
        events.clear();
        auto* data = new windows::MemoryDataObject;
        for (const PMFlavor flavor : c.flavors)
            data->SetBytes(ClipboardFormatOf(flavor), "frame 1");
        if (c.disabled)
            controller->DisableDragDrop(true);
        // Goes in as what the other program allows and comes back as what the controller chose, so
        // `DROPEFFECT_NONE` means that the data is refused.
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
        target->DragEnter(data, MK_LBUTTON, {700, 150}, &effect);
        EXPECT_EQ(effect, c.effect) << c.what;
        EXPECT_EQ(controller->IsDragInProgress(), !c.events.empty()) << c.what;
        // Sent for refused data too, which must not add any events or leave a drag open.
        target->DragLeave();
        // The controller belongs to the session and not to this case, so drags are enabled again
        // before the next one.
        if (c.disabled)
            controller->DisableDragDrop(false);
        data->Release();
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_FALSE(controller->IsDragInProgress()) << c.what;
    }
}

TEST_F(DragDropControllerTest, WhileDragsAreDisabledTheApplicationContainerNeitherAcceptsNorDrops)
{
    const InterfacePtr<IDragDropTarget> target(right);
    ASSERT_TRUE(target);
    for (const bool disabled : {false, true}) {
        events.clear();
        auto* data = new windows::MemoryDataObject;
        data->SetBytes(ClipboardFormatOf(kPageItemFlavor), "frame 1");
        if (disabled)
            controller->DisableDragDrop(true);
        // Starts at -1, a value the test never expects, so that a 0 afterwards shows that the call
        // really wrote its answer.
        int32_t accept = -1;
        int32_t done = -1;
        WDragDropController::Get()->TARNAppContainerWouldAcceptGlue(target.get(), data, &accept);
        WDragDropController::Get()->TARNAppContainerDropGlue(target.get(), data, &done, 0, 0);
        if (disabled)
            controller->DisableDragDrop(false);
        data->Release();
        ErrorUtils::TakeGlobalError();
        EXPECT_EQ(accept, disabled ? 0 : 1) << disabled;
        // 0 in both cases, for different reasons: disabled, the target is not asked at all;
        // enabled, it is asked but fails because there is no item 7.
        EXPECT_EQ(done, 0) << disabled;
        // Enabled, the target is asked to insert (and finds no item of the source's here); disabled, nothing happens.
        EXPECT_EQ(events.empty(), disabled) << disabled;
        EXPECT_FALSE(controller->IsDragInProgress()) << disabled;
    }
}

// While one drag is over the right window, a drop arrives with a second data object. The call must
// complain, and must neither hold on to the second object nor release it.
TEST_F(DragDropControllerTest, ADropOfOtherDataThanEnteredReleasesWhatWasHeldAndLeavesTheOtherAlone)
{
    auto* other = new windows::MemoryDataObject;
    other->SetBytes(ClipboardFormatOf(kPageItemFlavor), "frame 1");
    const ExpectedAssertions expected{"called with different IDataObject", "called with different IDataObject"};
    Drag({
        [&] {
            hands.MoveMouse({700, 150});
        },
        [&] {
            DWORD effect = DROPEFFECT_NONE;
            WDragDropController::Get()->OLEDropGlue(right.get(), other, MK_LBUTTON, {700, 150}, &effect);
        },
        [&] { hands.ReleaseButton(); },
    });
    // Only the reference that this test holds is left: the drop took none of its own and gave none back.
    other->AddRef();
    // `Release` returns the count that is left. The object starts with one reference and gets one
    // more here, so 1 and then 0 are right; a reference kept by the drop would give 2 and 1.
    EXPECT_EQ(other->Release(), 1u);
    EXPECT_EQ(other->Release(), 0u);
    EXPECT_FALSE(controller->IsDragInProgress());
}

TEST_F(DragDropControllerTest, TheRegistrarRegistersOnceAndMustBeUnregistered)
{
    const InterfacePtr<IDDTargetRegistrar> registrar(left);
    EXPECT_TRUE(registrar->IsRegistered());
    {
        // In a block of its own, so that the assertion is expected from the second registration
        // alone and not from the calls after it.
        const ExpectedAssertions expected{"Lm_DDTargetRegistrar::RegisterAsTarget  - already registered"};
        registrar->RegisterAsTarget();
    }
    registrar->UnregisterAsTarget();
    EXPECT_FALSE(registrar->IsRegistered());
    // OLE gives this answer for a window without a drop target, so the check shows that the
    // registration itself is gone and not just the registrar's own flag.
    EXPECT_EQ(RevokeDragDrop(leftWindow), DRAGDROP_E_NOTREGISTERED);
}

} // namespace
