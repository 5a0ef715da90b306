/*
 * Reads and changes the reference point of a layout view, which is a position code, a point, an
 * offset, a frame and the shown, held and enabled flags. Two sources meet here: the view's own
 * IRefPointData, and the reference-point suite of the view's selection, which knows where the
 * standard positions lie. Flags, offset and frame are written straight to the data, while a new
 * position from SetReferencePosition, ResetReferencePointFromSelection or SetDefaultState goes
 * through ProcessSetReferencePoint and its command. StoreReferencePoint writes position and point
 * directly, without a command.
 */
#include "plugin/utilities/reference_point/RefPointUIUtils.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "platform/lumo/core/Assertions.h"

namespace {

/// The reference-point suite of the view's selection; empty without one.
InterfacePtr<IReferencePointSuite> QuerySuite(IZqUnknown* view)
{
    // The suite is reached in steps, from the view to its selection, to the selection manager, to
    // the suite, and a gap at any step gives an empty result. A selection that is not yet
    // initialized counts as none and is not asked for its manager.
    const InterfacePtr<IViewSelection> holder(view);
    if (!holder || !holder->IsInitialized())
        return nullptr;
    const auto manager = holder->QuerySelectionManager();
    return manager ? InterfacePtr<IReferencePointSuite>(manager.get()) : nullptr;
}

/// The view's data, reporting `operation` when there is no view.
InterfacePtr<IRefPointData> DataOf(IZqUnknown* view, const char* operation)
{
    // Only a null view is reported. A view that carries no reference-point data gives an empty
    // pointer quietly, and the callers then return their default.
    if (!view) {
        ASSERT_FAIL(operation);
        return nullptr;
    }
    return InterfacePtr<IRefPointData>(view);
}

/// The box of pixels about the marker's centre that counts as the marker.
ZqRect MarkerBox(ZqPoint centre, ZqReal side)
{
    // Built at the origin and then moved, so the centre lies in the middle: a side of 5 reaches
    // 2.5 pixels each way.
    ZqRect box{0, 0, side, side};
    box.SetCenter(centre);
    return box;
}

// Positions run from 0 to kPositionCount - 1. The argument is signed, so codes that turn negative
// in the cast from unsigned are refused as well.
bool IsStandardPosition(int32_t position)
{
    return position >= 0 && position < IReferencePointSuite::kPositionCount;
}

} // namespace

// Quiet on a null view, unlike DataOf; the methods built on it treat a missing view as nothing to
// do, or as false.
InterfacePtr<IRefPointData> RefPointUIUtils::QueryRefPointData(IZqUnknown* view)
{
    return view ? InterfacePtr<IRefPointData>(view) : nullptr;
}

// The view redraws its marker whenever its data changes, so showing, hiding, enabling and disabling need no
// invalidation of their own here.

void RefPointUIUtils::ShowReferencePoint(IZqUnknown* view)
{
    if (const auto data = QueryRefPointData(view))
        data->SetShown(true);
}

void RefPointUIUtils::HideReferencePoint(IZqUnknown* view)
{
    if (const auto data = QueryRefPointData(view))
        data->SetShown(false);
}

bool RefPointUIUtils::IsReferencePointVisible(IZqUnknown* view)
{
    const auto data = QueryRefPointData(view);
    // Both flags must be set: a point that is shown but disabled does not count as visible, and
    // disabling leaves the shown flag as it was.
    return data && data->IsShown() && data->IsEnabled();
}

bool RefPointUIUtils::IsReferencePointHeld(IZqUnknown* view)
{
    const auto data = QueryRefPointData(view);
    return data && data->IsHeld();
}

void RefPointUIUtils::HoldReferencePoint(IZqUnknown* view)
{
    if (const auto data = QueryRefPointData(view))
        data->SetHeld(true);
}

void RefPointUIUtils::ReleaseReferencePoint(IZqUnknown* view)
{
    if (const auto data = QueryRefPointData(view))
        data->SetHeld(false);
}

void RefPointUIUtils::EnableReferencePoint(IZqUnknown* view)
{
    if (const auto data = QueryRefPointData(view))
        data->SetEnabled(true);
}

void RefPointUIUtils::DisableReferencePoint(IZqUnknown* view)
{
    if (const auto data = QueryRefPointData(view))
        data->SetEnabled(false);
}

bool RefPointUIUtils::IsReferencePointEnabled(IZqUnknown* view)
{
    const auto data = QueryRefPointData(view);
    return data && data->IsEnabled();
}

ErrorCode RefPointUIUtils::SetReferencePosition(IZqUnknown* view, uint32_t position)
{
    ZqPoint point;
    // Codes below kFreeReferencePosition name places that the suite can work out, so the point is
    // looked up for those alone.
    if (const auto suite = QuerySuite(view); suite && position < kFreeReferencePosition)
        point = suite->GetReferencePosition(view, static_cast<int32_t>(position));
    // The view's present frame is handed back with the new position, so that choosing a position
    // leaves the frame alone.
    return ProcessSetReferencePoint(view, position, point, GetReferenceFrame(view));
}

// The common way to the command for every change of position here. The arguments are passed on as
// given, so position and point must already agree.
ErrorCode RefPointUIUtils::ProcessSetReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point,
                                                    const ZqRect& frame)
{
    // Without the command nothing changes, and the caller must hear so.
    const auto command = CmdUtils::CreateCommand(kSetReferencePointCmdBoss);
    const InterfacePtr<ISetReferencePointCmdData> data(command);
    if (!command || !data)
        return kFailure;
    data->Set(view, position, point, frame);
    return CmdUtils::ProcessCommand(command);
}

void RefPointUIUtils::StoreReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point)
{
    if (const auto data = QueryRefPointData(view))
        data->Store(position, point);
}

ZqPoint RefPointUIUtils::GetReferencePoint(IZqUnknown* view)
{
    const auto data = DataOf(view, "RefPointUIUtils::GetReferencePoint()");
    return data ? data->GetPoint() : ZqPoint{};
}

uint32_t RefPointUIUtils::GetReferencePosition(IZqUnknown* view)
{
    const auto data = DataOf(view, "RefPointUIUtils::GetReferencePoint()");
    return data ? data->GetPosition() : kNoReferencePosition;
}

// Makes the view follow its selection again: takes the suite's current position, looks up its
// point and clears the frame. Without a suite the view is set to kNoReferencePosition.
void RefPointUIUtils::ResetReferencePointFromSelection(IZqUnknown* view)
{
    if (!view)
        return;
    const auto suite = QuerySuite(view);
    const uint32_t position = suite ? static_cast<uint32_t>(suite->GetReferencePoint(view)) : kNoReferencePosition;
    // A freely placed point is kept.
    if (position == kFreeReferencePosition)
        return;
    ZqPoint point;
    if (suite && position < kFreeReferencePosition)
        point = suite->GetReferencePosition(view, static_cast<int32_t>(position));
    // The empty frame replaces whatever the view had, in contrast to SetReferencePosition and
    // SetDefaultState, which carry the frame over.
    ProcessSetReferencePoint(view, position, point, kEmptyRect);
}

void RefPointUIUtils::SetReferencePointOffset(IZqUnknown* view, ZqPoint offset)
{
    if (const auto data = DataOf(view, "RefPointUIUtils::SetReferencePointOffset()"))
        data->SetOffset(offset);
}

ZqPoint RefPointUIUtils::GetReferencePointOffset(IZqUnknown* view)
{
    const auto data = DataOf(view, "RefPointUIUtils::GetReferencePointOffset()");
    return data ? data->GetOffset() : ZqPoint{};
}

void RefPointUIUtils::SetReferenceFrame(IZqUnknown* view, const ZqRect& frame)
{
    if (const auto data = DataOf(view, "RefPointUIUtils::SetReferenceFrame()"))
        data->SetFrame(frame);
}

ZqRect RefPointUIUtils::GetReferenceFrame(IZqUnknown* view)
{
    const auto data = DataOf(view, "RefPointUIUtils::GetReferenceFrame()");
    return data ? data->GetFrame() : kEmptyRect;
}

// Takes a pasteboard point. It and the marker's centre are both converted to window coordinates
// before they are compared, so the target is 5 pixels wide however far the view is zoomed.
bool RefPointUIUtils::HitTestReferencePoint(IZqUnknown* view, ZqPoint point)
{
    const InterfacePtr<IViewCoordinates> coordinates(view);
    if (!coordinates)
        return false;
    constexpr ZqReal kSide = 5;
    const ZqPoint centre = coordinates->PasteboardToWindow(GetReferencePoint(view));
    return MarkerBox(centre, kSide).PointIn(coordinates->PasteboardToWindow(point));
}

// The point is already in window coordinates, so only the marker's centre is converted. The box
// here has a side of 6, reaching 3 pixels each way.
bool RefPointUIUtils::HitTestReferencePointInWindow(IZqUnknown* view, ZqPoint inWindow)
{
    const InterfacePtr<IViewCoordinates> coordinates(view);
    if (!coordinates)
        return false;
    constexpr ZqReal kSide = 6;
    return MarkerBox(coordinates->PasteboardToWindow(GetReferencePoint(view)), kSide).PointIn(inWindow);
}

// Settles the view's reference point for the current selection: decides whether it is enabled,
// picks the position to keep or take over, and sends the result through the command with the frame
// unchanged.
void RefPointUIUtils::SetDefaultState(IZqUnknown* view)
{
    const auto suite = QuerySuite(view);
    ASSERT_MSG(view, "RefPointUIUtils::SetDefaultState, No layout control data");
    ASSERT_MSG(suite, "RefPointUIUtils::SetDefaultState, No active reference point suite");
    if (!view)
        return;
    const bool enable = suite && suite->CanShowReferencePoint(view);
    // The selection lets the view keep the position that the user chose for it.
    const bool keep = suite && suite->CanMoveReferencePoint(view);
    const auto data = QueryRefPointData(view);
    uint32_t position = data ? data->GetPosition() : kNoReferencePosition;
    // The stored position survives only when it is a real one and the selection allows moving the
    // point. A stored 4 stays 4 while `keep` is true; with `keep` false, or a stored free or
    // missing position, the suite's own takes its place. Without a suite there is nothing to take
    // it from.
    if (suite && (position == kFreeReferencePosition || position == kNoReferencePosition || !keep))
        position = static_cast<uint32_t>(suite->GetReferencePoint(view));
    // Without a suite `enable` is false, so the point is disabled.
    enable ? EnableReferencePoint(view) : DisableReferencePoint(view);
    ZqPoint point;
    const ZqRect frame = GetReferenceFrame(view);
    if (position != kNoReferencePosition && suite)
        point = suite->GetReferencePosition(view, static_cast<int32_t>(position));
    ProcessSetReferencePoint(view, position, point, frame);
}

// Describes the point either by a standard position of the selection, with the place the suite
// gives for it, or by the view's stored point alone. A null view is reported and gives a default
// point.
ReferencePointRecord RefPointUIUtils::GetReferencePointData(IZqUnknown* view)
{
    ASSERT_MSG(view, "RefPointUIUtils::GetReferencePointData()");
    const auto suite = view ? QuerySuite(view) : nullptr;
    // Without a suite the selection has no position of its own: the view's point is all there is.
    const int32_t position = suite ? suite->GetReferencePoint(view) : static_cast<int32_t>(kNoReferencePosition);
    // A free or missing position fails this test, and the record is then made from the view's
    // point below.
    if (suite && IsStandardPosition(position))
        return {.kind = ReferencePointRecord::kStandardPoint,
                .position = position,
                .point = suite->GetReferencePosition(view, position)};
    // Kind and position keep the record's defaults; only the point is filled in.
    return {.point = view ? GetReferencePoint(view) : ZqPoint{}};
}

constexpr ImplementationOf<IRefPointUIUtils> kRefPointUIUtilsImpl{91237};
REGISTER_IMPLEMENTATION(RefPointUIUtils, kRefPointUIUtilsImpl);
const AddIn kRefPointUtilsOnUtils{kUtilsBoss, {kRefPointUIUtilsImpl}};
