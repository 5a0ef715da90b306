#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/tools/ToolClassIds.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/sprites/NoHandleSprite.h"
#include "hostlib/sprites/SpriteIds.h"
#include "hostlib/trackers/ITrackerRegister.h"
#include "hostlib/trackers/TrackerIds.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// In place of the application's mouse tracker: remembers whether its tracker started it.
class RecordingTimer final : public CZqUnknown<ITrackerTimer> {
public:
    using CZqUnknown::CZqUnknown;
    uint32_t RunTask(uint32_t, const IdleInterruption&) override { return kEndOfTime; }
    void InstallTask(uint32_t) override { }
    void UninstallTask() override { }
    [[nodiscard]] const char* TaskName() const override { return "RecordingTimer"; }
    void StartTimer(ITracker* tracker, uint32_t, uint32_t, uint32_t outside) override
    {
        started = tracker;
        outsideInterval = outside;
    }
    void StopTimer() override { started = nullptr; }
    static inline ITracker* started = nullptr;
    static inline uint32_t outsideInterval = 0;
};
REGISTER_IMPLEMENTATION(RecordingTimer, kMouseTrackerImpl);

/// The registry as the host's providers see it: what they install.
class RecordingFactory final : public CZqUnknown<ITrackerFactory> {
public:
    using CZqUnknown::CZqUnknown;
    void RegisterTrackers() override { }
    void InstallTracker(ClassID tracked, ClassID tool, ClassID tracker) override
    {
        installed.push_back({tracked, tool, tracker});
    }
    void RemoveTracker(ClassID, ClassID) override { }
    [[nodiscard]] bool IsTrackerRegistered(ClassID, ClassID) const override { return false; }
    [[nodiscard]] InterfacePtr<ITracker> QueryTracker(ClassID tracked, ClassID tool) const override
    {
        for (const auto& entry : installed)
            if (entry[0] == tracked && entry[1] == tool)
                return CreateObject<ITracker>(entry[2]);
        return nullptr;
    }
    std::vector<std::array<ClassID, 3>> installed;
};
/// The plug-in's sprite is not here: the host library's handle-less one stands in for it, and is remembered.
class StandInSprite final : public NoHandleSprite {
public:
    explicit StandInSprite(IZqUnknown* boss)
        : NoHandleSprite(boss)
    {
        last = this;
    }
    ~StandInSprite() override { last = nullptr; }
    static inline StandInSprite* last = nullptr;
};
const BossClass kStandInSprite{kNoHandleAndCrossSpriteBoss, {Implementation<StandInSprite>()}};

const BossClass kRecordingFactory{IdFromName<ClassID>("TestRecordingTrackerFactoryBoss"),
                                  {Implementation<RecordingFactory>()}};

/// Where the view's origin lies on the screen.
constexpr ZqPoint kViewOnScreen{100, 50};

class LayoutTrackersTest : public testing::Test {
protected:
    LayoutTrackersTest()
    {
        view->SetBounds({0, 0, 400, 300});
        view->ShowDocument(document);
        for (const auto& provider : QueryServices<ITrackerRegister>(kTrackerRegisterService))
            provider->Register(*registry);
    }
    ~LayoutTrackersTest() override
    {
        view.reset();
        list->CloseAll();
    }

    static TrackingPoint At(ZqPoint where, uint32_t modifiers = 0)
    {
        const ZqPoint global = where + kViewOnScreen;
        return {where, POINT{static_cast<LONG>(global.x), static_cast<LONG>(global.y)}, modifiers};
    }
    /// Presses with the tool at `from`, moves to `to` in two steps and releases there.
    InterfacePtr<ITracker> Drag(ClassID tool, ZqPoint from, ZqPoint to, uint32_t modifiers = 0)
    {
        auto tracker = registry->QueryTracker(kLayoutViewBoss, tool);
        EXPECT_TRUE(tracker);
        if (!tracker || !tracker->BeginTracking(view->GetBoss(), At(from, modifiers)))
            return tracker;
        tracker->ContinueTracking(At((from + to) / 2, modifiers));
        tracker->ContinueTracking(At(to, modifiers));
        tracker->EndTracking(At(to, modifiers));
        return tracker;
    }
    [[nodiscard]] ZqPoint ToView(ZqPoint pasteboard) const { return view->ToView(pasteboard); }
    [[nodiscard]] UIDRef Layer() const { return DocumentModel::TargetLayer(*dataBase); }
    [[nodiscard]] int32_t Items() const { return InterfacePtr<IPageItemHierarchy>(Layer())->GetChildCount(); }
    [[nodiscard]] UIDRef Item(int32_t index) const
    {
        return {dataBase, InterfacePtr<IPageItemHierarchy>(Layer())->GetChildUID(index)};
    }
    static ZqRect Bounds(const UIDRef& item) { return InterfacePtr<IPageItemGeometry>(item)->GetBoundingBox(); }
    [[nodiscard]] int32_t UndoSteps() const
    {
        return FromSession<IUndoHistory>()->GetUndoStepCount(UIDRef(dataBase, GetUID(document)));
    }

    ExecutionContext context;
    bool registered = (context.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    InterfacePtr<RecordingFactory> registry{InterfacePtr<RecordingFactory>::Retain(
        static_cast<RecordingFactory*>(CreateObject<ITrackerFactory>(kRecordingFactory.bossClass).get()))};
    DocumentList* list = DocumentList::Get();
    IDocument* document = list->New();
    IDataBase* dataBase = DocumentList::DataBaseOf(*document);
    lumoui::IntrusivePtr<LayoutView> view = lumoui::MakeRef<LayoutView>();
};

void ExpectRectNear(const ZqRect& actual, const ZqRect& expected)
{
    EXPECT_NEAR(actual.left, expected.left, 1e-6);
    EXPECT_NEAR(actual.top, expected.top, 1e-6);
    EXPECT_NEAR(actual.right, expected.right, 1e-6);
    EXPECT_NEAR(actual.bottom, expected.bottom, 1e-6);
}

TEST_F(LayoutTrackersTest, EveryToolOfTheHostHasOneTrackerForTheLayoutView)
{
    std::vector<ClassID> tools;
    for (const auto& [tracked, tool, tracker] : registry->installed) {
        EXPECT_EQ(tracked, kLayoutViewBoss);
        EXPECT_TRUE(CreateObject<ITracker>(tracker)) << static_cast<uint32_t>(tool);
        tools.push_back(tool);
    }
    EXPECT_THAT(tools, ElementsAre(host_tools::kSelectionTool, host_tools::kFrameTool, host_tools::kTypeTool,
                                   host_tools::kHandTool, host_tools::kZoomTool, host_tools::kTouchSelectionTool));
}

TEST_F(LayoutTrackersTest, TheFrameAndTypeToolsDrawAFrameInOneStepAndAClickDrawsNone)
{
    const ZqPoint from = view->ToPasteboard({50, 40});
    const ZqPoint to = view->ToPasteboard({150, 120});
    Drag(host_tools::kFrameTool, {50, 40}, {150, 120});
    ASSERT_EQ(Items(), 1);
    ExpectRectNear(Bounds(Item(0)), ZqRect::FromCorners(from, to));
    EXPECT_EQ(UndoSteps(), 1);

    // Backwards too: the frame spans the two corners.
    Drag(host_tools::kTypeTool, {300, 200}, {200, 150});
    ASSERT_EQ(Items(), 2);
    EXPECT_EQ(InterfacePtr<IFrameContent>(Item(1))->GetKind(), IFrameContent::Kind::kText);
    EXPECT_EQ(UndoSteps(), 2);

    Drag(host_tools::kFrameTool, {10, 10}, {11, 12});
    EXPECT_EQ(Items(), 2);
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(LayoutTrackersTest, TheSelectionToolMovesFromAFrameAndResizesFromItsHandleEachInOneUndoableStep)
{
    const UIDRef frame = FrameCommands::CreateFrame(Layer(), {100, 100, 200, 200});
    const ZqRect before = Bounds(frame);
    const int32_t steps = UndoSteps();
    const ZqPoint inside = ToView({150, 150});
    Drag(host_tools::kSelectionTool, inside, inside + ZqPoint{20, 10});
    const ZqPoint moved = view->ToPasteboard({static_cast<float>(inside.x + 20), static_cast<float>(inside.y + 10)})
                          - view->ToPasteboard({static_cast<float>(inside.x), static_cast<float>(inside.y)});
    ExpectRectNear(Bounds(frame), {100 + moved.x, 100 + moved.y, 200 + moved.x, 200 + moved.y});
    EXPECT_EQ(UndoSteps(), steps + 1);

    const ZqPoint corner = ToView(Bounds(frame).RightBottom());
    Drag(host_tools::kSelectionTool, corner - ZqPoint{1, 1}, corner + ZqPoint{30, 30});
    EXPECT_EQ(Bounds(frame).LeftTop(), (ZqPoint{100 + moved.x, 100 + moved.y}));
    EXPECT_GT(Bounds(frame).Width(), before.Width());
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(UndoSteps(), steps + 2);

    const UIDRef target(dataBase, GetUID(document));
    FromSession<IUndoHistory>()->Undo(2, target);
    ExpectRectNear(Bounds(frame), before);
}

TEST_F(LayoutTrackersTest, AStepOfAMovePaintsAgainOnlyWhereItsSpriteWasAndIsAndLeavesNoTrail)
{
    // At one and a half pixels to the unit, with the view one unit in from the window's corner: its own pixels lie
    // half a pixel off the window's, and a part painted alone must still meet the rest without a seam.
    constexpr float kScale = 1.5;
    constexpr ZqPoint kViewAt{1, 1};
    constexpr int kWidth = 603, kHeight = 453;
    const auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    root->SetScale(kScale);
    root->SetBounds({0, 0, 402, 302});
    view->SetBounds({1, 1, 400, 300});
    root->AddChild(view);
    const UIDRef frame = FrameCommands::CreateFrame(Layer(), {100, 100, 200, 200});
    std::vector<std::uint32_t> pixels(kWidth * kHeight), fresh(kWidth * kHeight);
    lumoui::scrivet::Scrivet port(lumoui::scrivet::PixelView{pixels.data(), kWidth, kHeight, kWidth}, kScale);
    root->PaintDamage(port);

    const ZqPoint inside = ToView({150, 150});
    const auto tracker = registry->QueryTracker(kLayoutViewBoss, host_tools::kSelectionTool);
    ASSERT_TRUE(tracker->BeginTracking(view->GetBoss(), At(inside)));
    tracker->ContinueTracking(At(inside + ZqPoint{10, 5}));
    // The press selected the frame, and the drag began.
    root->PaintDamage(port);
    tracker->ContinueTracking(At(inside + ZqPoint{20, 10}));

    // Where the frame's outline stands in the view after each step, with the sprite's stand-off.
    const auto moved = [&](ZqPoint mouse) {
        return view->ToPasteboard({static_cast<float>(inside.x + mouse.x), static_cast<float>(inside.y + mouse.y)})
               - view->ToPasteboard({static_cast<float>(inside.x), static_cast<float>(inside.y)});
    };
    const auto coveredBy = [&](ZqPoint delta) {
        ZqRect box = Bounds(frame);
        box.MoveRel(delta);
        const ZqRect device = view->Viewport().PasteboardToView().Transform(box);
        return lumoui::RectF::FromEdges(static_cast<float>(device.left), static_cast<float>(device.top),
                                        static_cast<float>(device.right), static_cast<float>(device.bottom))
            .Inset(-2)
            .Translated({static_cast<float>(kViewAt.x), static_cast<float>(kViewAt.y)});
    };
    const auto covered = [&](ZqPoint mouse) { return coveredBy(moved(mouse)); };
    const auto expectOnly = [&](const lumoui::RectF& expected) -> lumoui::RectF {
        const auto damage = root->TakeDamage();
        EXPECT_EQ(damage.size(), 1u);
        if (damage.empty())
            return {};
        EXPECT_NEAR(damage[0].x, expected.x, 1e-3);
        EXPECT_NEAR(damage[0].y, expected.y, 1e-3);
        EXPECT_NEAR(damage[0].Right(), expected.Right(), 1e-3);
        EXPECT_NEAR(damage[0].Bottom(), expected.Bottom(), 1e-3);
        return damage[0];
    };
    // The two overlap: one rectangle.
    const lumoui::RectF step = expectOnly(covered({10, 5}).United(covered({20, 10})));

    // Painting only that gives the picture that painting everything gives.
    root->Paint(port, step);
    lumoui::scrivet::Scrivet whole(lumoui::scrivet::PixelView{fresh.data(), kWidth, kHeight, kWidth}, kScale);
    root->Paint(whole, root->GetLocalBounds());
    // Smoothing may round a channel the other way where a slanted line crosses the painted part's pixels.
    const auto apart = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
                return true;
        }
        return false;
    };
    int differing = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        differing += apart(pixels[i], fresh[i]) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "a trail, or a seam, where the step was painted";

    // The view zooms under the drag: the sprite stays over the same place of the pasteboard.
    ASSERT_TRUE(StandInSprite::last);
    const ZqPoint offset = moved({20, 10});
    view->ZoomBy(2);
    (void)root->TakeDamage();
    const auto zoomed = StandInSprite::last->GetDeviceBounds();
    ASSERT_TRUE(zoomed);
    EXPECT_NEAR(zoomed->x + kViewAt.x, coveredBy(offset).x, 1e-3);
    EXPECT_NEAR(zoomed->y + kViewAt.y, coveredBy(offset).y, 1e-3);
    EXPECT_NEAR(zoomed->width, coveredBy(offset).width, 1e-3);

    // Escape: the sprite goes, and only from where it stood.
    tracker->AbortTracking();
    view->SetTrackingSprite(nullptr);
    expectOnly(coveredBy(offset).Intersected(view->GetBounds()));
}

// The view gathers its items once for many paints: a frame that undo or redo brings back, or takes away, is painted
// so at once, a move paints the frame where it went, and a document that closes mid-drag leaves nothing behind.
TEST_F(LayoutTrackersTest, WhatTheViewPaintsFollowsEveryEditUndoAndRedoAndADocumentClosedMidDrag)
{
    constexpr int kWidth = 400, kHeight = 300;
    const auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    root->SetBounds({0, 0, kWidth, kHeight});
    root->AddChild(view);
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    lumoui::scrivet::Scrivet port(lumoui::scrivet::PixelView{pixels.data(), kWidth, kHeight, kWidth}, 1);
    const auto paint = [&] {
        root->Paint(port, root->GetLocalBounds());
        return pixels;
    };
    const auto history = FromSession<IUndoHistory>();
    const UIDRef target(dataBase, GetUID(document));

    const auto blank = paint();
    const UIDRef frame = FrameCommands::CreateFrame(Layer(), {100, 100, 200, 200});
    const auto framed = paint();
    ASSERT_NE(framed, blank);
    ASSERT_EQ(FrameCommands::DeleteItems(UIDList(frame)), kSuccess);
    EXPECT_EQ(paint(), blank) << "deleted";
    history->Undo(1, target);
    EXPECT_EQ(paint(), framed) << "brought back by undo";
    history->Undo(1, target);
    EXPECT_EQ(paint(), blank) << "its creation undone";
    history->Redo(1, target);
    EXPECT_EQ(paint(), framed) << "made again by redo";
    // Moved far enough that none of it stays where it was gathered.
    ASSERT_EQ(FrameCommands::MoveItems(UIDList(frame), {0, 300}), kSuccess);
    const auto moved = paint();
    EXPECT_NE(moved, framed);
    EXPECT_NE(moved, blank);
    history->Undo(1, target);
    EXPECT_EQ(paint(), framed) << "moved back by undo";

    // Mid-drag, undo moves the frame back: the sprite shows it where it now is, moved by the drag.
    ASSERT_EQ(FrameCommands::MoveItems(UIDList(frame), {0, 50}), kSuccess);
    const ZqPoint inside = ToView({150, 200});
    const auto step = [&](ZqPoint mouse) {
        return view->ToPasteboard({static_cast<float>(inside.x + mouse.x), static_cast<float>(inside.y + mouse.y)})
               - view->ToPasteboard({static_cast<float>(inside.x), static_cast<float>(inside.y)});
    };
    auto tracker = registry->QueryTracker(kLayoutViewBoss, host_tools::kSelectionTool);
    ASSERT_TRUE(tracker->BeginTracking(view->GetBoss(), At(inside)));
    tracker->ContinueTracking(At(inside + ZqPoint{20, 10}));
    ASSERT_TRUE(StandInSprite::last);
    history->Undo(1, target);
    tracker->ContinueTracking(At(inside + ZqPoint{30, 10}));
    ZqRect expected{100, 100, 200, 200};
    expected.MoveRel(step({30, 10}));
    const ZqRect onView = view->Viewport().PasteboardToView().Transform(expected);
    const auto shown = StandInSprite::last->GetDeviceBounds();
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->x, onView.left - CSprite::kStandOff, 1e-3);
    EXPECT_NEAR(shown->y, onView.top - CSprite::kStandOff, 1e-3);
    EXPECT_NEAR(shown->Bottom(), onView.bottom + CSprite::kStandOff, 1e-3);

    // Then undo takes the frame away: the drag ends without an edit, and nothing of it stays.
    history->Undo(1, target);
    ASSERT_EQ(Items(), 0);
    const int32_t steps = UndoSteps();
    tracker->ContinueTracking(At(inside + ZqPoint{40, 10}));
    EXPECT_EQ(paint(), blank) << "the drag of a frame that is gone still shows";
    tracker->EndTracking(At(inside + ZqPoint{40, 10}));
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(paint(), blank);

    // A document closed mid-drag.
    history->Redo(1, target);
    ASSERT_EQ(Items(), 1);
    tracker = registry->QueryTracker(kLayoutViewBoss, host_tools::kSelectionTool);
    ASSERT_TRUE(tracker->BeginTracking(view->GetBoss(), At(ToView({150, 150}))));
    tracker->ContinueTracking(At(ToView({170, 160})));
    EXPECT_NE(paint(), framed) << "the drag shows";
    list->Close(*document);

    // As a view that never showed a document.
    const auto otherRoot = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    otherRoot->SetBounds(root->GetBounds());
    const auto ground = lumoui::MakeRef<LayoutView>();
    ground->SetBounds(view->GetBounds());
    otherRoot->AddChild(ground);
    std::vector<std::uint32_t> empty(kWidth * kHeight);
    lumoui::scrivet::Scrivet emptyPort(lumoui::scrivet::PixelView{empty.data(), kWidth, kHeight, kWidth}, 1);
    otherRoot->Paint(emptyPort, otherRoot->GetLocalBounds());
    // The mouse goes on and comes up: nothing of the closed document is drawn, moved or reached.
    tracker->ContinueTracking(At(ToView({190, 170})));
    EXPECT_EQ(paint(), empty) << "the drag of a closed document's frame still shows";
    tracker->EndTracking(At(ToView({190, 170})));
    EXPECT_EQ(paint(), empty);
}

TEST_F(LayoutTrackersTest, ADragRestingBeyondTheViewScrollsItAndTheDragFollows)
{
    view->ZoomBy(4);
    const auto tracker = registry->QueryTracker(kLayoutViewBoss, host_tools::kFrameTool);
    ASSERT_TRUE(tracker->BeginTracking(view->GetBoss(), At({200, 150})));
    EXPECT_EQ(RecordingTimer::started, tracker.get());
    EXPECT_EQ(RecordingTimer::outsideInterval, 50u);
    tracker->ContinueTracking(At({420, 150}));

    const POINT beyond = At({420, 150}).global;
    EXPECT_EQ(tracker->IsOverView(At({399, 150}).global), true);
    EXPECT_EQ(tracker->IsOverView(beyond), false);
    const ZqPoint scrolled = view->Viewport().GetScroll();
    const ZqPoint underMouse = view->ToPasteboard({420, 150});
    tracker->HandleMouseStillOutside(beyond);
    tracker->HandleMouseStillOutside(beyond);
    EXPECT_GT(view->Viewport().GetScroll().x, scrolled.x);
    EXPECT_EQ(view->Viewport().GetScroll().y, scrolled.y);

    tracker->EndTracking(At({420, 150}));
    EXPECT_EQ(RecordingTimer::started, nullptr);
    ASSERT_EQ(Items(), 1);
    // The frame reaches what the mouse points at after the scroll, beyond where it first pointed.
    EXPECT_GT(Bounds(Item(0)).right, underMouse.x);
}

TEST_F(LayoutTrackersTest, TheHandScrollsWithTheMouseAndTheZoomToolZoomsInOrWithAltOut)
{
    view->ZoomBy(4);
    // What was under the press is under the release.
    const ZqPoint grabbed = view->ToPasteboard({200, 150});
    EXPECT_FALSE(view->IsHandScrolling());
    Drag(host_tools::kHandTool, {200, 150}, {150, 120});
    EXPECT_FALSE(view->IsHandScrolling());
    EXPECT_NEAR(view->ToPasteboard({150, 120}).x, grabbed.x, 1e-6);
    EXPECT_NEAR(view->ToPasteboard({150, 120}).y, grabbed.y, 1e-6);
    EXPECT_EQ(Items(), 0);

    const ZqReal zoom = view->Viewport().GetZoom();
    const ZqPoint point = view->ToPasteboard({100, 100});
    Drag(host_tools::kZoomTool, {100, 100}, {100, 100});
    EXPECT_NEAR(view->Viewport().GetZoom(), 2 * zoom, 1e-9);
    // About the point clicked.
    EXPECT_NEAR(view->ToPasteboard({100, 100}).x, point.x, 1e-6);
    Drag(host_tools::kZoomTool, {100, 100}, {100, 100}, lumoui::ui::kAlt);
    EXPECT_NEAR(view->Viewport().GetZoom(), zoom, 1e-9);
}

TEST_F(LayoutTrackersTest, TheViewGreeksWhileTheHandHoldsItUntilReleasedOrTakenAway)
{
    for (const bool released : {true, false}) {
        const auto hand = registry->QueryTracker(kLayoutViewBoss, host_tools::kHandTool);
        ASSERT_TRUE(hand && hand->BeginTracking(view->GetBoss(), At({200, 150})));
        hand->ContinueTracking(At({180, 140}));
        EXPECT_TRUE(view->IsHandScrolling());
        if (released)
            hand->EndTracking(At({180, 140}));
        else
            hand->AbortTracking();
        EXPECT_FALSE(view->IsHandScrolling()) << released;
    }
}

} // namespace
