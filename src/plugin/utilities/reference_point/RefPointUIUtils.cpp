#include "plugin/utilities/reference_point/RefPointUIUtils.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IViewSelection.h"
#include "platform/lumo/core/Assertions.h"

namespace {

/// The reference-point suite of the view's selection; empty without one.
InterfacePtr<IReferencePointSuite> QuerySuite(IZqUnknown* view)
{
    const InterfacePtr<IViewSelection> holder(view);
    if (!holder || !holder->IsInitialized())
        return nullptr;
    const auto manager = holder->QuerySelectionManager();
    return manager ? InterfacePtr<IReferencePointSuite>(manager.get()) : nullptr;
}

/// The view's data, reporting `operation` when there is no view.
InterfacePtr<IRefPointData> DataOf(IZqUnknown* view, const char* operation)
{
    if (!view) {
        ASSERT_FAIL(operation);
        return nullptr;
    }
    return InterfacePtr<IRefPointData>(view);
}

} // namespace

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
    if (const auto suite = QuerySuite(view); suite && position < kFreeReferencePosition)
        point = suite->GetReferencePosition(view, static_cast<int32_t>(position));
    return ProcessSetReferencePoint(view, position, point, GetReferenceFrame(view));
}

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

constexpr ImplementationOf<IRefPointUIUtils> kRefPointUIUtilsImpl{91237};
REGISTER_IMPLEMENTATION(RefPointUIUtils, kRefPointUIUtilsImpl);
const AddIn kRefPointUtilsOnUtils{kUtilsBoss, {kRefPointUIUtilsImpl}};
