/*
 * Exercises IRefPointUIUtils on two kinds of view: a plain one that holds just a reference point,
 * and a laid-out one that also has a selection and coordinates. Setting a point runs a command
 * whose data carries the request, and the command stores it on the view's IRefPointData. The
 * default state, the reset and the record instead go from the view to its selection and on to the
 * reference point suite, whose answers come from the shared Selected() state. A test adjusts that
 * state before it calls the utility, and the laid-out fixture resets it for each test.
 */
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubSelectionManager.h"

#include <gtest/gtest.h>

namespace {

/// A view's reference point, as the host keeps it.
class ViewRefPoint final : public CZqUnknown<IRefPointData> {
public:
    using CZqUnknown::CZqUnknown;
    void SetShown(bool shown) override { shown_ = shown; }
    [[nodiscard]] bool IsShown() const override { return shown_; }
    // Position and point are stored together, but the frame is not touched; a caller that has a
    // new frame must also call SetFrame.
    void Store(uint32_t position, ZqPoint point) override
    {
        position_ = position;
        point_ = point;
    }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    void SetHeld(bool held) override { held_ = held; }
    [[nodiscard]] bool IsHeld() const override { return held_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }
    [[nodiscard]] ZqPoint GetOffset() const override { return offset_; }
    void SetOffset(ZqPoint offset) override { offset_ = offset; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }
    void SetFrame(const ZqRect& frame) override { frame_ = frame; }

private:
    bool shown_ = false, enabled_ = false, held_ = false;
    // Begins with no position instead of 0, since 0 is a real position. The test of the failing
    // command asks for position 0 and can so tell that nothing was stored.
    uint32_t position_ = kNoReferencePosition;
    ZqPoint point_, offset_;
    ZqRect frame_ = kEmptyRect;
};
// Has neither a selection nor coordinates. Tests rely on that lack for the cases with no suite and
// with no marker to hit.
const BossClass kView{IdFromName<ClassID>("TestRefPointViewBoss"), {Implementation<ViewRefPoint>()}};

// Carries one request from the utility to SetCmd, which reads it when the command runs.
class CmdData final : public CZqUnknown<ISetReferencePointCmdData> {
public:
    using CZqUnknown::CZqUnknown;
    void Set(IZqUnknown* view, uint32_t position, ZqPoint point, const ZqRect& frame) override
    {
        view_ = view;
        position_ = position;
        point_ = point;
        frame_ = frame;
    }
    [[nodiscard]] IZqUnknown* GetView() const override { return view_; }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }

private:
    // A plain pointer that holds no reference: the view has to stay alive until the command has
    // run.
    IZqUnknown* view_ = nullptr;
    uint32_t position_ = 0;
    ZqPoint point_;
    ZqRect frame_;
};

// Moves the request from its data interface to the view. Nothing here checks the position or the
// point; they are stored as given.
class SetCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }
    void Do() override
    {
        // Finds the request on the command's own boss, which works because DeclareCommand lists
        // SetCmd and CmdData in the same class.
        const InterfacePtr<ISetReferencePointCmdData> request(this);
        // The view in the request must carry IRefPointData, as both test views do.
        const InterfacePtr<IRefPointData> data(request->GetView());
        data->Store(request->GetPosition(), request->GetPoint());
        data->SetFrame(request->GetFrame());
    }
};

// Offers a plain view and a context without the set-reference-point command. Leaving the
// declaration to the tests makes the failure of an undeclared command testable.
class RefPointUIUtilsTest : public testing::Test {
protected:
    /// The host's set-reference-point command, which a test declares when it wants one.
    void DeclareCommand()
    {
        command.bossClass = kSetReferencePointCmdBoss;
        command.interfaces = {Implementation<SetCmd>(), Implementation<CmdData>()};
        context.Model().RegisterClassTable(kHostPluginID, command);
    }

    // Members are built in this order and destroyed in reverse, so the context is there before the
    // utility and the view are obtained and outlives them. Keep it first.
    ExecutionContext context;
    ClassTable command;
    Utils<IRefPointUIUtils> utils;
    InterfacePtr<IControllingUnknown> view = CreateBoss(kView.bossClass);
    // The same view's data, read directly so that a test can check what was stored without
    // trusting the utility's own getters.
    InterfacePtr<IRefPointData> data{view.get()};
};

TEST_F(RefPointUIUtilsTest, WithoutItsCommandSettingThePointFailsAndChangesNothing)
{
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->ProcessSetReferencePoint(view.get(), 4, {5, 6}, {0, 0, 10, 12}), kFailure);
    EXPECT_EQ(utils->SetReferencePosition(view.get(), 0), kFailure);
    EXPECT_EQ(data->GetPosition(), kNoReferencePosition);
    EXPECT_EQ(data->GetPoint(), (ZqPoint{}));
}

TEST_F(RefPointUIUtilsTest, ItsCommandStoresPositionPointAndFrame)
{
    DeclareCommand();
    EXPECT_EQ(utils->ProcessSetReferencePoint(view.get(), 4, {5, 6}, {0, 0, 10, 12}), kSuccess);
    EXPECT_EQ(utils->GetReferencePosition(view.get()), 4u);
    EXPECT_EQ(utils->GetReferencePoint(view.get()), (ZqPoint{5, 6}));
    EXPECT_EQ(utils->GetReferenceFrame(view.get()), (ZqRect{0, 0, 10, 12}));

    // A view whose selection offers no reference point has none.
    utils->ResetReferencePointFromSelection(view.get());
    // The command above left position 4 and a 10 by 12 frame, so these checks show that the reset
    // clears stored values and does not merely find none.
    EXPECT_EQ(utils->GetReferencePosition(view.get()), kNoReferencePosition);
    EXPECT_EQ(utils->GetReferenceFrame(view.get()), kEmptyRect);
}

TEST_F(RefPointUIUtilsTest, TheMarkerIsVisibleOnlyWhileShownAndEnabled)
{
    struct Case {
        bool shown;
        bool enabled;
        bool visible;
    };
    // All four combinations of the two flags. Each pass sets both, so no case depends on the one
    // before it.
    for (const auto& [shown, enabled, visible] :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        shown ? utils->ShowReferencePoint(view.get()) : utils->HideReferencePoint(view.get());
        enabled ? utils->EnableReferencePoint(view.get()) : utils->DisableReferencePoint(view.get());
        EXPECT_EQ(utils->IsReferencePointVisible(view.get()), visible) << shown << enabled;
        // Enabled is reported for itself: in the case {false, true} the marker is invisible and
        // still enabled.
        EXPECT_EQ(utils->IsReferencePointEnabled(view.get()), enabled);
    }
    utils->HoldReferencePoint(view.get());
    EXPECT_TRUE(utils->IsReferencePointHeld(view.get()));
    utils->ReleaseReferencePoint(view.get());
    EXPECT_FALSE(utils->IsReferencePointHeld(view.get()));

    // The offset is kept beside the point and not added to it: after an offset of {1, 2} the point
    // still reads {7, 8}, not {8, 10}.
    utils->StoreReferencePoint(view.get(), kFreeReferencePosition, {7, 8});
    utils->SetReferencePointOffset(view.get(), {1, 2});
    EXPECT_EQ(utils->GetReferencePoint(view.get()), (ZqPoint{7, 8}));
    EXPECT_EQ(utils->GetReferencePointOffset(view.get()), (ZqPoint{1, 2}));
}

TEST_F(RefPointUIUtilsTest, WithoutAViewTheReadersGiveTheirDefaultsAndSay)
{
    // Five of the calls below report. GetReferencePoint()'s text is listed twice and no text names
    // GetReferencePosition, so reading a position without a view reports under the point reader's
    // name. The visibility query and QueryRefPointData have no text here and are expected to stay
    // quiet.
    const ExpectedAssertions expected{"RefPointUIUtils::GetReferencePoint()", "RefPointUIUtils::GetReferencePoint()",
                                      "RefPointUIUtils::GetReferenceFrame()",
                                      "RefPointUIUtils::GetReferencePointOffset()",
                                      "RefPointUIUtils::SetReferenceFrame()"};
    EXPECT_EQ(utils->GetReferencePoint(nullptr), (ZqPoint{}));
    EXPECT_EQ(utils->GetReferencePosition(nullptr), kNoReferencePosition);
    EXPECT_EQ(utils->GetReferenceFrame(nullptr), kEmptyRect);
    EXPECT_EQ(utils->GetReferencePointOffset(nullptr), (ZqPoint{}));
    utils->SetReferenceFrame(nullptr, {1, 1, 2, 2});
    EXPECT_FALSE(utils->IsReferencePointVisible(nullptr));
    EXPECT_FALSE(utils->QueryRefPointData(nullptr));
}

/// What the selection of the laid-out view answers.
struct SelectionState {
    bool canShow = true;
    bool keepsPosition = true;
    int32_t position = 4;
};
// One state shared by every Suite, because the object model creates the suite and a test has no
// handle to it. It survives from test to test, so the laid-out fixture's constructor puts back the
// defaults.
SelectionState& Selected()
{
    static SelectionState state;
    return state;
}

/// Each position's point lies apart from every other's.
ZqPoint PointOf(int32_t position)
{
    // Position 3 gives {30, 103} and position 0 gives {0, 100}. Even position 0 therefore differs
    // from an empty point, which the tests use to mean no point.
    return {10.0 * position, 100.0 + position};
}

class Suite final : public CZqUnknown<IReferencePointSuite> {
public:
    using CZqUnknown::CZqUnknown;
    bool CanShowReferencePoint(const IZqUnknown*) const override { return Selected().canShow; }
    // The names run crosswise in this interface: GetReferencePoint answers with a position number,
    // while GetReferencePosition answers with that position's point.
    int32_t GetReferencePoint(const IZqUnknown*) override { return Selected().position; }
    int32_t GetPositionCount(const IZqUnknown*) override { return kPositionCount; }
    int32_t IsLine(const IZqUnknown*) override { return 0; }
    ZqLine GetReferenceLine(const IZqUnknown*) override { return {0, 0}; }
    // The flag keepsPosition is answered here, so it is through this query that SetDefaultState
    // learns whether a view's stored position may stay.
    bool CanMoveReferencePoint(const IZqUnknown*) const override { return Selected().keepsPosition; }
    ZqPoint GetReferencePosition(const IZqUnknown*, int32_t position) override { return PointOf(position); }
    int32_t MoveReferencePointTo(const IZqUnknown*, int32_t, const ZqPoint*, ZqPoint*) override { return kFailure; }
    int32_t SetReferencePoint(const IZqUnknown*, int32_t) override { return kFailure; }
};
// Manager and suite share one boss, so the suite can be reached from the selection manager that
// the view hands out.
const BossClass kSelection{IdFromName<ClassID>("TestRefPointSelectionBoss"),
                           {Implementation<StubSelectionManager>(), Implementation<Suite>()}};

/// A view with a selection, that shows the pasteboard at twice its size, 100 pixels right and 50 down in its window.
class ViewSelection final : public CZqUnknown<IViewSelection> {
public:
    using CZqUnknown::CZqUnknown;
    void Initialize(IDataBase*) override { }
    void Shutdown() override { }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] InterfacePtr<ISelectionManager> QuerySelectionManager() const override
    {
        // Without a manager the result is empty, the same as for a view that has no selection.
        return manager_ ? manager_ : nullptr;
    }
    [[nodiscard]] ClassID GetSelectionBossClass() const override { return kSelection.bossClass; }

    // Not part of IViewSelection, so the fixture has to cast to this class to call it.
    void SetManager(InterfacePtr<ISelectionManager> manager) { manager_ = std::move(manager); }

private:
    InterfacePtr<ISelectionManager> manager_;
};

class Coordinates final : public CZqUnknown<IViewCoordinates> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqPoint PasteboardToWindow(ZqPoint pasteboard) const override
    {
        return pasteboard * 2 + ZqPoint{100, 50};
    }
    [[nodiscard]] ZqPoint WindowToPasteboard(ZqPoint inWindow) const override
    {
        // The exact inverse of PasteboardToWindow: {123, 93} in the window becomes {11.5, 21.5} on
        // the pasteboard. Change both together, or the two hit tests will no longer describe the
        // same place.
        return (inWindow - ZqPoint{100, 50}) / 2;
    }
};
const BossClass kLaidOutView{
    IdFromName<ClassID>("TestRefPointLaidOutViewBoss"),
    {Implementation<ViewRefPoint>(), Implementation<ViewSelection>(), Implementation<Coordinates>()}};

// Adds a laid-out view beside the plain one it inherits, so a test can set a view with a suite
// against one without. The command is declared for every test here.
class LaidOutViewTest : public RefPointUIUtilsTest {
protected:
    LaidOutViewTest()
    {
        DeclareCommand();
        Selected() = {};
        // The cast holds because kLaidOutView names ViewSelection as its implementation of
        // IViewSelection. The pointer passed on keeps the selection boss alive after the one
        // returned by CreateBoss is gone.
        if (const InterfacePtr<IViewSelection> selection{laidOut.get()})
            static_cast<ViewSelection*>(selection.get())
                ->SetManager(InterfacePtr<ISelectionManager>(CreateBoss(kSelection.bossClass).get()));
    }

    InterfacePtr<IControllingUnknown> laidOut = CreateBoss(kLaidOutView.bossClass);
    InterfacePtr<IRefPointData> laidOutData{laidOut.get()};
};

TEST_F(LaidOutViewTest, TheMarkerIsHitWithinFivePixelsOfTheViewAndSixOfTheWindow)
{
    // (10, 20) of the pasteboard is (120, 90) of the window.
    utils->StoreReferencePoint(laidOut.get(), kFreeReferencePosition, {10, 20});
    struct Case {
        ZqPoint pasteboard;
        bool hit;
    };
    // At twice the size, 1.25 on the pasteboard is 2.5 pixels, which still hits, while 1.3 is 2.6
    // and misses. The hit area is thus a square five pixels wide with its edges included: the
    // second case is off by 2.5 pixels on both axes and hits.
    for (const auto& [pasteboard, hit] : {Case{{10, 20}, true}, Case{{11.25, 21.25}, true}, Case{{8.75, 18.75}, true},
                                          Case{{11.3, 20}, false}, Case{{10, 18.7}, false}})
        EXPECT_EQ(utils->HitTestReferencePoint(laidOut.get(), pasteboard), hit) << pasteboard.x << "," << pasteboard.y;
    struct WindowCase {
        ZqPoint inWindow;
        bool hit;
    };
    // Here the reach is 3 pixels to each side, edges included: 123 hits and 123.1 misses. The last
    // case passes the pasteboard's own numbers, {10, 20}, which would hit if the stored point were
    // not converted to the window.
    for (const auto& [inWindow, hit] :
         {WindowCase{{120, 90}, true}, WindowCase{{123, 93}, true}, WindowCase{{117, 87}, true},
          WindowCase{{123.1, 90}, false}, WindowCase{{120, 86.9}, false}, WindowCase{{10, 20}, false}})
        EXPECT_EQ(utils->HitTestReferencePointInWindow(laidOut.get(), inWindow), hit)
            << inWindow.x << "," << inWindow.y;

    // A view that cannot place its pasteboard in a window has no marker to hit.
    utils->StoreReferencePoint(view.get(), kFreeReferencePosition, {10, 20});
    EXPECT_FALSE(utils->HitTestReferencePoint(view.get(), {10, 20}));
    EXPECT_FALSE(utils->HitTestReferencePointInWindow(view.get(), {120, 90}));
}

TEST_F(LaidOutViewTest, TheDefaultStateKeepsTheViewsPositionOnlyWhenTheSelectionLetsIt)
{
    // Holds the position stored in the view, whether the selection lets it stay, and the position
    // expected. A stored 2 stays when allowed and otherwise gives way to 4. A free position or
    // none yields 4 even when keeping is allowed, while 0 is kept, since it is a real position.
    struct Case {
        uint32_t stored;
        bool keeps;
        uint32_t position;
    };
    // The selection's own position is 4.
    for (const auto& [stored, keeps, position] :
         {Case{2, true, 2}, Case{2, false, 4}, Case{kFreeReferencePosition, true, 4},
          Case{kNoReferencePosition, true, 4}, Case{0, true, 0}}) {
        Selected().keepsPosition = keeps;
        // No position has the point {-1, -1}, so finding PointOf(position) afterwards proves that
        // the point was fetched again, even where the position was kept.
        utils->StoreReferencePoint(laidOut.get(), stored, {-1, -1});
        utils->SetDefaultState(laidOut.get());
        EXPECT_EQ(utils->GetReferencePosition(laidOut.get()), position) << stored << keeps;
        EXPECT_EQ(utils->GetReferencePoint(laidOut.get()), PointOf(static_cast<int32_t>(position)));
        EXPECT_TRUE(utils->IsReferencePointEnabled(laidOut.get()));
    }

    // A selection that has no reference point disables the marker; a view of no reference position has no point.
    Selected().canShow = false;
    // The state holds a signed number, so the unsigned constant is cast going in and is compared
    // again as unsigned when read back from the view.
    Selected().position = static_cast<int32_t>(kNoReferencePosition);
    utils->StoreReferencePoint(laidOut.get(), kNoReferencePosition, {-1, -1});
    utils->SetDefaultState(laidOut.get());
    EXPECT_FALSE(utils->IsReferencePointEnabled(laidOut.get()));
    EXPECT_EQ(utils->GetReferencePosition(laidOut.get()), kNoReferencePosition);
    EXPECT_EQ(utils->GetReferencePoint(laidOut.get()), (ZqPoint{}));

    // A freely placed point is kept by a reset from the selection, which replaces any other.
    Selected() = {.position = static_cast<int32_t>(kFreeReferencePosition)};
    // For this position the suite would answer with PointOf, which never gives {7, 7}; reading {7,
    // 7} afterwards means the stored point was left alone.
    utils->StoreReferencePoint(laidOut.get(), kFreeReferencePosition, {7, 7});
    utils->ResetReferencePointFromSelection(laidOut.get());
    EXPECT_EQ(utils->GetReferencePoint(laidOut.get()), (ZqPoint{7, 7}));
}

TEST_F(LaidOutViewTest, WithoutAViewOrASuiteTheDefaultStateSaysSo)
{
    {
        // A single call without a view yields both messages: after noting the absent data it goes
        // on to look for a suite. The inner block ends this expectation before the next one
        // begins.
        const ExpectedAssertions expected{"RefPointUIUtils::SetDefaultState, No layout control data",
                                          "RefPointUIUtils::SetDefaultState, No active reference point suite"};
        utils->SetDefaultState(nullptr);
    }
    // Without a suite the marker is disabled, and the view's position is kept with no point.
    const ExpectedAssertions expected{"RefPointUIUtils::SetDefaultState, No active reference point suite"};
    utils->StoreReferencePoint(view.get(), 3, {5, 5});
    // Enabled first, so that the check below sees the marker being turned off and not just its
    // initial state.
    utils->EnableReferencePoint(view.get());
    utils->SetDefaultState(view.get());
    EXPECT_FALSE(utils->IsReferencePointEnabled(view.get()));
    EXPECT_EQ(utils->GetReferencePosition(view.get()), 3u);
    EXPECT_EQ(utils->GetReferencePoint(view.get()), (ZqPoint{}));
}

TEST_F(LaidOutViewTest, TheRecordIsTheStandardPositionsOrElseTheViewsPoint)
{
    // The view itself has no position stored yet, so the record's position 3 and its point {30,
    // 103} can come only from the selection.
    Selected().position = 3;
    EXPECT_EQ(utils->GetReferencePointData(laidOut.get()),
              (ReferencePointRecord{.kind = ReferencePointRecord::kStandardPoint, .position = 3, .point = PointOf(3)}));

    // A freely placed point, or none, is the view's own: no transform, one point.
    utils->StoreReferencePoint(laidOut.get(), kFreeReferencePosition, {7, 8});
    // The view keeps its free point {7, 8} in both passes; what changes is the selection's answer,
    // which decides whether the view's own point is used.
    for (const uint32_t position : {kFreeReferencePosition, kNoReferencePosition}) {
        Selected().position = static_cast<int32_t>(position);
        const ReferencePointRecord record = utils->GetReferencePointData(laidOut.get());
        // Only the point is given, so kind and position must have their default values: the free
        // position is not copied into the record.
        EXPECT_EQ(record, (ReferencePointRecord{.point = {7, 8}})) << position;
        EXPECT_EQ(record.frameToPasteboard, ZqMatrix{});
        EXPECT_EQ(record.count, 1);
    }
    const ExpectedAssertions expected{"RefPointUIUtils::GetReferencePointData()"};
    EXPECT_EQ(utils->GetReferencePointData(nullptr), ReferencePointRecord{});
}

} // namespace
