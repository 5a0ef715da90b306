#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/reference_point/IRefPointData.h"

/// The command that sets a view's reference point, and what it is told.
inline constexpr ClassID kSetReferencePointCmdBoss{118837};

class ISetReferencePointCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118814};

    /// `view` is the boss of the layout view.
    virtual void Set(IZqUnknown* view, uint32_t position, ZqPoint point, const ZqRect& frame) = 0;
    [[nodiscard]] virtual IZqUnknown* GetView() const = 0;
    [[nodiscard]] virtual uint32_t GetPosition() const = 0;
    [[nodiscard]] virtual ZqPoint GetPoint() const = 0;
    [[nodiscard]] virtual ZqRect GetFrame() const = 0;
};

/// A utility: the reference-point operations of a layout view, given as the view's boss. A view without reference-
/// point data reads as having none (position 10, the point (0, 0), flags off) and takes no changes.
class IRefPointUIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91161};

    [[nodiscard]] virtual InterfacePtr<IRefPointData> QueryRefPointData(IZqUnknown* view) = 0;
    virtual void ShowReferencePoint(IZqUnknown* view) = 0;
    virtual void HideReferencePoint(IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool IsReferencePointVisible(IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool IsReferencePointHeld(IZqUnknown* view) = 0;
    virtual void HoldReferencePoint(IZqUnknown* view) = 0;
    virtual void ReleaseReferencePoint(IZqUnknown* view) = 0;
    virtual void EnableReferencePoint(IZqUnknown* view) = 0;
    virtual void DisableReferencePoint(IZqUnknown* view) = 0;
    [[nodiscard]] virtual bool IsReferencePointEnabled(IZqUnknown* view) = 0;
    /// Takes the point of a standard position from the view's selection and sets it by command.
    virtual ErrorCode SetReferencePosition(IZqUnknown* view, uint32_t position) = 0;
    /// Sets position, point and frame by command; the command's result, or kFailure when there is no such command.
    virtual ErrorCode ProcessSetReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point,
                                               const ZqRect& frame) = 0;
    /// Stores position and point at once, without a command, as a tracker does while it follows the mouse.
    virtual void StoreReferencePoint(IZqUnknown* view, uint32_t position, ZqPoint point) = 0;
    [[nodiscard]] virtual ZqPoint GetReferencePoint(IZqUnknown* view) = 0;
    [[nodiscard]] virtual uint32_t GetReferencePosition(IZqUnknown* view) = 0;
    /// The selection's own position, keeping a freely placed point.
    virtual void ResetReferencePointFromSelection(IZqUnknown* view) = 0;
    virtual void SetReferencePointOffset(IZqUnknown* view, ZqPoint offset) = 0;
    [[nodiscard]] virtual ZqPoint GetReferencePointOffset(IZqUnknown* view) = 0;
    virtual void SetReferenceFrame(IZqUnknown* view, const ZqRect& frame) = 0;
    [[nodiscard]] virtual ZqRect GetReferenceFrame(IZqUnknown* view) = 0;
};
